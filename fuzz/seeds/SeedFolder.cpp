/*
 * Stores each seed as one binary file in its harness's folder, which the constructor creates along
 * with missing parents; a seed of the same name is overwritten.
 */
#include "SeedFolder.h"

#include <fstream>
#include <stdexcept>

SeedFolder::SeedFolder(const std::filesystem::path& corpus, const char* reader) : folder_(corpus / reader) {
  std::filesystem::create_directories(folder_);
}

void SeedFolder::Add(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = folder_ / ("seed-" + std::string(name));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  // A stream that failed to open stays failed through the write, so this one check covers both.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void SeedFolder::Add(char selector, std::string_view name, std::string_view bytes) {
  Add(name, std::string(1, selector) + std::string(bytes));
}
