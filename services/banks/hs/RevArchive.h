#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/zip/ZipWriter.h"

#include <optional>
#include <string>
#include <utility>

class TBankServices;
class TKXReview;

// Asks for the path of an archive for the interbank REV system in the save dialog of the REV
// exports, in the folder of the option "Adresar" and preset with the name less its ".zip";
// nothing when cancelled. An existing file of the chosen name goes at once: the user agreed to
// replace it, and an export that fails must not leave the old archive looking like its result.
std::optional<AnsiString> ChooseRevArchivePath(TBankServices& services, const AnsiString& zipName);

// The archive of one REV export: its entries are gathered in memory under their bare names and
// the file is written once all of them are in.
class TRevArchive {
 public:
  explicit TRevArchive(AnsiString path) : path_(std::move(path)) {}

  const AnsiString& Path() const { return path_; }
  TZipWriter& Writer() { return writer_; }
  // The file's bytes under its bare name; false when it cannot be read or stored.
  bool AddFile(const AnsiString& path);
  bool Add(const AnsiString& name, std::string bytes);
  // Writes the archive; false with the user told why (no file left then).
  bool Save();
  // Takes away whatever of the archive lies on the disk.
  void Discard();

 private:
  AnsiString path_;
  TZipWriter writer_;
};

// The appraisal's own file as it lies on the disk. While the document holds its file that hold
// is read through and kept, so that the document stays writable; otherwise the file at its path
// is read. Nothing when it cannot be read.
std::optional<std::string> HeldAppraisalFileBytes(TKXReview& appraisal);
