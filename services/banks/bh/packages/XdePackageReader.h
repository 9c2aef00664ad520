#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/zip/ZipReader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Reading a signed data package (".xde") of the BH bank: the header of banks/bh/XdePackage.h
// with the archive after it, or a plain ZIP archive ("PK..."). Either holds the appraisal's
// PDF and ".pos" file with their detached signatures, named by the package's entry base name.
// A package comes from outside: it is read into memory whole (nothing is unpacked beside it),
// with its size, the archive's length and every entry's size bounded.

// A package larger than this is refused before it is read.
inline constexpr std::uint64_t kXdePackageSizeLimit = 512ull << 20;
// The most bytes one entry may unpack to.
inline constexpr std::uint64_t kXdeEntrySizeLimit = 256ull << 20;

// "Načítaný xde soubor není platným XDE souborem.", the answer to anything that is no package.
AnsiString XdeNotAPackageText();

// The package's path with its extension (from the last "." of its file name) replaced by
// the given one (".pdf"), or the extension added when the name has none.
AnsiString XdeSiblingPath(const AnsiString& packagePath, const char* extension);

// The package's file name, without its folder, that names its entries: from "BH2" on when
// that text occurs after the name's first character, else the whole name ("2023-0815BH2abc.xde"
// gives "BH2abc.xde"). The entries are this name with its extension replaced.
AnsiString XdeEntryBaseName(const AnsiString& packagePath);

// The package file's bytes; raises Exception with a Czech message when it cannot be read or
// is larger than kXdePackageSizeLimit.
std::string ReadXdePackageFile(const AnsiString& packagePath);

// The archive of the package's bytes, opened with the password of the header's key index
// (none for a plain archive, the empty one for an unknown index). Raises EXdePackageError with
// XdeNotAPackageText for any other start, a damaged header or an archive length outside the
// bytes that follow, and EZipError when the archive does not open.
std::unique_ptr<TZipReader> OpenXdeArchive(std::string packageBytes);

// The entry of that name (letter case aside, as the packages come from Windows); nothing when
// the archive has no such entry. Raises EZipError when the entry is there but cannot be read.
std::optional<std::string> ExtractXdeEntry(const TZipReader& archive, const AnsiString& name);

// The four entries of a package; each is nothing when the package lacks it or it could not
// be read.
struct TXdePackageEntries {
  std::optional<std::string> pdf;
  std::optional<std::string> pdfSignature;
  std::optional<std::string> pos;
  std::optional<std::string> posSignature;
};

// Takes out the four entries in their order; an entry that cannot be read is handed to
// onFailure and left out, and the others are still read.
TXdePackageEntries ReadXdePackageEntries(const TZipReader& archive, const AnsiString& packagePath,
                                         const std::function<void(const EZipError&)>& onFailure);
