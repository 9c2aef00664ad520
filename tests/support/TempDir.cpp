/*
 * Gives each test a scratch folder that lives as long as its TempDir object, plus free functions
 * that read back what the code under test left on disk. Setup failures throw, while cleanup
 * failures are swallowed.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir() {
  const std::filesystem::path pattern = std::filesystem::temp_directory_path() / "taxaro-XXXXXX";
  std::string buffer = pattern.string();
  // mkdtemp overwrites the X's in place, so it needs the writable copy, which then holds the real
  // path.
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buffer;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Without the owner's write and search rights, which a test may have removed, the folder could
  // not be emptied.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = File(name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file.string();
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::filesystem::perms FilePermissions(const std::string& path) {
  // status follows a symbolic link, so the bits are its target's.
  return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}
