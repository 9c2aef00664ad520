#pragma once

#include <filesystem>
#include <set>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, without a trailing slash.
  const std::string& Path() const { return path_; }
  // Path() + "/" + name.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Creates the file (and any missing folders above it) with the given bytes.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// The whole content of a file (empty when it cannot be read).
std::string ReadFileBytes(const std::string& path);
// The names of the entries of a folder (not below it).
std::set<std::string> FilesIn(const std::string& folder);
// A file's permission bits, without the set-id and sticky bits.
std::filesystem::perms FilePermissions(const std::string& path);
