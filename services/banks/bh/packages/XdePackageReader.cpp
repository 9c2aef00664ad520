/*
 * Turns the path of a package file into the contents of its four entries. The intended path is to
 * read the file's bytes, open the archive in them, and take out the entries whose names are
 * derived from the package's own file name. The package path is therefore needed again after the
 * bytes are read, and renaming a package can make its entries impossible to find. Errors of the
 * file or header end the work, while a ZIP error in one entry costs only that entry.
 */
#include "services/banks/bh/packages/XdePackageReader.h"

#include "services/banks/bh/XdePackage.h"
#include "core/system/KXPath.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <fstream>

namespace {

constexpr char kXdePackageHeader[] = "XDEDataExchangePackage\x1A";
// The terminating zero of the literal is not part of the header, which leaves 23 bytes.
constexpr std::size_t kXdePackageHeaderSize = sizeof kXdePackageHeader - 1;

[[noreturn]] void RaiseNotAnXdePackage() { throw EXdePackageError(XdeNotAPackageText()); }

// The signed 32-bit little-endian number at the offset; the caller has checked the bytes are there.
std::int32_t XdeHeaderNumber(const std::string& bytes, std::size_t offset) {
  // Goes from the highest byte down, so the bytes 01 02 00 00 give 513. The cast to an unsigned
  // byte keeps values from 0x80 up from being sign-extended into the higher bits.
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[offset + std::size_t(i)]);
  return std::int32_t(value);
}

// Folds only the letters A to Z; accented letters must match byte for byte.
bool XdeSameEntryName(const std::string& stored, const std::string& wanted) {
  if (stored.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    char a = stored[i], b = wanted[i];
    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

AnsiString XdeNotAPackageText() { return "Načítaný xde soubor není platným XDE souborem."_cp; }

AnsiString XdeSiblingPath(const AnsiString& packagePath, const char* extension) {
  return AnsiString(ReplaceExtension(TKXString(packagePath), extension));
}

AnsiString XdeEntryBaseName(const AnsiString& packagePath) {
  AnsiString name = AnsiString(GetName(TKXString(packagePath)));
  // Starting at 1 makes no difference to a name with "BH2" only at its start, which is returned
  // whole either way.
  const std::size_t bh2 = name.find("BH2", 1);
  return bh2 == AnsiString::npos ? name : name.substr(bh2);
}

std::string ReadXdePackageFile(const AnsiString& packagePath) {
  std::ifstream file(NativePath(packagePath), std::ios::binary | std::ios::ate);
  if (!file) throw Exception("Soubor "_cp + packagePath + " nelze otevřít."_cp);
  // The file was opened at its end, so the position is its size, known before any memory is taken
  // for it.
  const std::streamoff size = file.tellg();
  if (size < 0 || std::uint64_t(size) > kXdePackageSizeLimit)
    throw Exception("Soubor "_cp + packagePath + " je příliš velký."_cp);
  std::string bytes(std::size_t(size), '\0');
  file.seekg(0);
  if (!file.read(bytes.data(), size)) throw Exception("Soubor "_cp + packagePath + " nelze přečíst."_cp);
  return bytes;
}

std::unique_ptr<TZipReader> OpenXdeArchive(std::string packageBytes) {
  if (packageBytes.compare(0, 2, "PK") == 0) return std::make_unique<TZipReader>(std::move(packageBytes));
  if (packageBytes.compare(0, 2, "XD") != 0) RaiseNotAnXdePackage();
  // Two 4-byte numbers follow the header: the key index at offset 23 and the archive length at 27,
  // so the archive starts at 31.
  constexpr std::size_t archiveStart = kXdePackageHeaderSize + 8;
  if (packageBytes.size() < archiveStart || packageBytes.compare(0, kXdePackageHeaderSize, kXdePackageHeader) != 0)
    RaiseNotAnXdePackage();
  const std::int32_t keyIndex = XdeHeaderNumber(packageBytes, kXdePackageHeaderSize);
  const std::int32_t length = XdeHeaderNumber(packageBytes, kXdePackageHeaderSize + 4);
  // The negative test must precede the cast, which would turn -1 into a huge size. The subtraction
  // cannot wrap because the size was checked above; in a package of 100 bytes the length may be at
  // most 69, and bytes after the archive are ignored.
  if (length < 0 || std::size_t(length) > packageBytes.size() - archiveStart) RaiseNotAnXdePackage();
  std::string archive = packageBytes.substr(archiveStart, std::size_t(length));
  packageBytes.clear();
  return std::make_unique<TZipReader>(std::move(archive), XdePackagePassword(keyIndex));
}

std::optional<std::string> ExtractXdeEntry(const TZipReader& archive, const AnsiString& name) {
  const std::string utf8 = cp1250::ToUtf8(name);
  for (int i = 0, count = archive.EntryCount(); i < count; ++i) {
    const std::string stored = archive.EntryName(i);
    // The stored name may be in UTF-8 or in the raw bytes of the given name, so both are tried.
    // The first match is final, even when extracting it raises.
    if (XdeSameEntryName(stored, utf8) || XdeSameEntryName(stored, name))
      return archive.Extract(i, kXdeEntrySizeLimit);
  }
  return std::nullopt;
}

TXdePackageEntries ReadXdePackageEntries(const TZipReader& archive, const AnsiString& packagePath,
                                         const std::function<void(const EZipError&)>& onFailure) {
  const AnsiString base = XdeEntryBaseName(packagePath);
  // An absent entry gives nothing without calling onFailure. Only EZipError is caught; any other
  // exception leaves the whole read.
  auto take = [&](const char* extension) -> std::optional<std::string> {
    try {
      return ExtractXdeEntry(archive, XdeSiblingPath(base, extension));
    } catch (const EZipError& error) {
      if (onFailure) onFailure(error);
      return std::nullopt;
    }
  };
  TXdePackageEntries entries;
  entries.pdf = take(".pdf");
  entries.pdfSignature = take(".pdf.p7s");
  entries.pos = take(".pos");
  entries.posSignature = take(".pos.p7s");
  return entries;
}
