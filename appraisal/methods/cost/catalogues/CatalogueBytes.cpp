/*
 * Reads catalogue files: it lists them, loads one into memory and decodes its bytes through a
 * cursor that raises the catalogue's own message when the data ends too soon.
 */
#include "appraisal/methods/cost/catalogues/CatalogueBytes.h"

#include "core/errors/KXException.h"
#include "core/system/DirIterator.h"
#include "platform/rtl/files/Stream.h"

namespace {

struct CatalogueFileList {
  std::vector<TKXString> paths;
  void Add(const TKXString& path) { paths.push_back(path); }
};

}  // namespace

// Each read passes through here. The check precedes the move, so a failed read leaves position_
// unchanged.
std::string_view TCatalogueBytes::Take(std::size_t count) {
  if (count > Remaining()) Damaged();
  const std::string_view taken = bytes_.substr(position_, count);
  position_ += count;
  return taken;
}

std::uint8_t TCatalogueBytes::Byte() { return std::uint8_t(Take(1)[0]); }

// Low byte first: 34 12 in hexadecimal reads as 0x1234. The casts keep bytes from 0x80 up from
// turning negative.
std::uint16_t TCatalogueBytes::Word() {
  const std::string_view b = Take(2);
  return std::uint16_t(std::uint8_t(b[0]) | std::uint8_t(b[1]) << 8);
}

std::uint32_t TCatalogueBytes::Dword() {
  const std::string_view b = Take(4);
  return std::uint32_t(std::uint8_t(b[0])) | std::uint32_t(std::uint8_t(b[1])) << 8 |
         std::uint32_t(std::uint8_t(b[2])) << 16 | std::uint32_t(std::uint8_t(b[3])) << 24;
}

AnsiString TCatalogueBytes::LengthText() {
  const std::uint32_t length = Dword();
  return AnsiString(Take(length));
}

// The position just past the last byte is allowed; reading a byte there then fails.
void TCatalogueBytes::Seek(std::size_t position) {
  if (position > bytes_.size()) Damaged();
  position_ = position;
}

void TCatalogueBytes::Damaged() const { throw EKXException(damagedMessage_); }

std::vector<TKXString> CatalogueFiles(const TKXString& folder, const char* mask) {
  CatalogueFileList files;
  DirIterator(folder, mask, false, DirIterator::Method(&files, &CatalogueFileList::Add), DirIterator::Method()).Run();
  return files.paths;
}

AnsiString CatalogueFileBytes(const TKXString& path, const AnsiString& unreadableMessage) {
  try {
    TMemoryStream file;
    file.LoadFromFile(AnsiString(path));
    return file.Bytes();
  } catch (const EStreamError&) {
    // Replaces the stream's error with the caller's message; other exceptions pass through.
    throw EKXException(unreadableMessage);
  }
}
