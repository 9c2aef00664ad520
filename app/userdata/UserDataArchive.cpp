/*
 * Packs a store's files into a ZIP held in memory and unpacks such a ZIP again, using libzip
 * memory sources instead of files. Writing fills a growing buffer source, which is read out after
 * the archive is closed. Reading checks each entry's name and declared size before unpacking it,
 * and failed checks end in Damaged(), so a caller gets the whole list or an exception.
 */
#include "UserDataArchive.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

[[noreturn]] void Damaged() { throw EUserDataError("Soubor není platným archivem dat programu Taxaro."_cp); }

struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string SourceBytes(zip_source_t* source) {
  if (zip_source_open(source) < 0) throw EUserDataError("Archiv dat nelze vytvořit."_cp);
  std::string bytes;
  char buffer[65536];
  for (zip_int64_t read; (read = zip_source_read(source, buffer, sizeof buffer)) > 0;) bytes.append(buffer, read);
  zip_source_close(source);
  return bytes;
}

// Unpacks exactly the declared size; zip_fread may deliver less than asked, hence the loop, and an
// early end counts as damage.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::uint64_t size) {
  std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(archive, index, 0));
  if (!file) Damaged();
  std::string bytes(size, '\0');
  std::uint64_t done = 0;
  while (done < size) {
    const zip_int64_t read = zip_fread(file.get(), bytes.data() + done, size - done);
    if (read <= 0) Damaged();
    done += std::uint64_t(read);
  }
  // One more read must find the end: a further byte (1) or a read error (-1) means the entry does
  // not match its declared size or is corrupt.
  char extra;
  if (zip_fread(file.get(), &extra, 1) != 0) Damaged();
  return bytes;
}

}  // namespace

std::string WriteUserDataArchive(const std::vector<TUserDataEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) throw EUserDataError("Archiv dat nelze vytvořit."_cp);
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
  if (!archive) throw EUserDataError("Archiv dat nelze vytvořit."_cp);
  // The opened archive owns the source and releases it on closing; this extra reference keeps the
  // buffer alive for SourceBytes.
  zip_source_keep(buffer.get());
  for (const TUserDataEntry& entry : entries) {
    // The 0 leaves the bytes with the caller and libzip does not copy them, so entries must stay
    // unchanged until zip_close has read them.
    zip_source_t* content = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    if (!content || zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_OVERWRITE) < 0) {
      // The archive owns a source only after it was added; before that it is freed here.
      if (content) zip_source_free(content);
      zip_discard(archive);
      throw EUserDataError("Archiv dat nelze vytvořit."_cp);
    }
  }
  if (zip_close(archive) < 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    throw EUserDataError("Archiv dat nelze vytvořit."_cp);
  }
  return SourceBytes(buffer.get());
}

std::vector<TUserDataEntry> ReadUserDataArchive(const std::string& bytes, const std::vector<AnsiString>& allowed,
                                                std::uint64_t maxBytes) {
  // libzip takes no bytes at all for an archive without entries; the export never writes that.
  if (bytes.empty()) Damaged();
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) Damaged();
  std::unique_ptr<zip_t, ArchiveDiscard> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  zip_error_fini(&error);
  if (!archive) {
    // A failed open has not taken over the source; after a successful one the archive frees it.
    zip_source_free(source);
    Damaged();
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  // Names may not repeat, so more entries than allowed names cannot be valid.
  if (count < 0 || std::uint64_t(count) > allowed.size()) Damaged();
  std::vector<TUserDataEntry> entries;
  std::uint64_t total = 0;
  for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_RAW, &stat) < 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      Damaged();
    const AnsiString name = stat.name;
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) Damaged();
    if (std::any_of(entries.begin(), entries.end(), [&](const TUserDataEntry& e) { return e.name == name; })) Damaged();
    // Tested before ReadEntry reserves the declared size. With a limit of 256 MiB, entries of 200
    // and 100 MiB fail at the second, as the total would be 300.
    if (stat.size > maxBytes || total + stat.size > maxBytes) Damaged();
    total += stat.size;
    entries.push_back({name, ReadEntry(archive.get(), i, stat.size)});
  }
  return entries;
}
