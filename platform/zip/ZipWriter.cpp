/*
 * Collects named byte blocks in memory and turns them into a ZIP archive through libzip. Entries
 * wait in one list until the archive is asked for; saving builds it the same way and passes the
 * bytes on to be written. Building leaves the list unchanged, so it can be repeated, with more
 * entries added in between. libzip writes into a memory source, which is read back after the
 * archive is closed.
 */
#include "platform/zip/ZipWriter.h"

#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

[[noreturn]] void ZipWriterFailed() { throw EZipError("Archiv ZIP nelze vytvořit."_cp); }

struct ZipWriterSourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The archive libzip left in its memory source once it was closed.
std::string ZipWriterSourceBytes(zip_source_t* source) {
  std::string bytes;
  if (zip_source_open(source) < 0) ZipWriterFailed();
  char chunk[65536];
  zip_int64_t read;
  while ((read = zip_source_read(source, chunk, sizeof chunk)) > 0) bytes.append(chunk, std::size_t(read));
  zip_source_close(source);
  // The loop also ends on a read error, which without this check would pass for a complete
  // archive.
  if (read < 0) ZipWriterFailed();
  return bytes;
}

// Cuts after the last separator of either kind: "a/b\c.txt" gives "c.txt". A path ending in a
// separator gives an empty name, which Add refuses.
AnsiString ZipWriterBareName(const AnsiString& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == AnsiString::npos ? path : path.substr(slash + 1);
}

}  // namespace

TZipWriter::TZipWriter(AnsiString password) : password_(std::move(password)) {}

TZipWriter::~TZipWriter() { std::fill(password_.begin(), password_.end(), '\0'); }

void TZipWriter::Add(const AnsiString& path, std::string bytes) {
  AnsiString name = ZipWriterBareName(path);
  if (name.empty()) throw EZipError("Soubor v archivu ZIP nemá jméno."_cp);
  const bool taken = std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
  if (taken) throw EZipError("Archiv ZIP už obsahuje soubor "_cp + name + ".");
  entries_.emplace_back(std::move(name), std::move(bytes));
}

std::string TZipWriter::Bytes() const {
  // libzip writes nothing for an archive without entries: the end record alone is one.
  if (entries_.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, ZipWriterSourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error) : nullptr;
  zip_error_fini(&error);
  if (!archive) ZipWriterFailed();
  // The archive takes a reference of its own, so the buffer outlives zip_close.
  zip_source_keep(buffer.get());
  const std::string password = cp1250::ToUtf8(password_);
  for (const auto& [name, bytes] : entries_) {
    // The final 0 leaves the bytes owned by entries_; libzip reads them as late as zip_close, so
    // they must stay in place until then.
    zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index =
        content ? zip_file_add(archive, cp1250::ToUtf8(name).c_str(), content, ZIP_FL_ENC_UTF_8) : zip_int64_t(-1);
    if (index < 0) {
      // The archive takes the source over only when the add succeeds; after a failure it is still
      // ours to free.
      if (content) zip_source_free(content);
      zip_discard(archive);
      ZipWriterFailed();
    }
    if (!password.empty() &&
        zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, password.c_str()) < 0) {
      zip_discard(archive);
      ZipWriterFailed();
    }
  }
  // A failed close leaves the archive open, so it still has to be discarded.
  if (zip_close(archive) < 0) {
    zip_discard(archive);
    ZipWriterFailed();
  }
  return ZipWriterSourceBytes(buffer.get());
}

void TZipWriter::SaveTo(const AnsiString& path) const { SaveFileReplacing(path, Bytes()); }
