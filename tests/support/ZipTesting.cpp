/*
 * Builds a ZIP archive in memory through libzip and returns its bytes, throwing when the archive
 * cannot be opened, filled or closed.
 */
#include "ZipTesting.h"

#include <zip.h>

#include <stdexcept>

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  // libzip writes nothing for an archive without entries: the end record alone is one.
  if (entries.empty()) return std::string("PK\x05\x06", 4) + std::string(18, '\0');
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  zip_error_fini(&error);
  if (!archive) throw std::runtime_error("no archive");
  // The archive owns the buffer and zip_close drops that reference. The extra one taken here keeps
  // the buffer readable afterwards, until zip_source_free below.
  zip_source_keep(buffer);
  for (const auto& [name, bytes] : entries) {
    // The 0 leaves the bytes with the caller. libzip reads them only in zip_close, so the entries
    // must live until then.
    zip_source_t* content = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!content || zip_file_add(archive, name.c_str(), content, 0) < 0) throw std::runtime_error("no entry");
  }
  if (zip_close(archive) < 0) throw std::runtime_error("not written");
  std::string result;
  if (zip_source_open(buffer) == 0) {
    char chunk[4096];
    for (zip_int64_t read; (read = zip_source_read(buffer, chunk, sizeof chunk)) > 0;) result.append(chunk, std::size_t(read));
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  return result;
}
