#pragma once

#include "TempDir.h"

#include <cstddef>
#include <string>

// A small tmpfs mounted on a fresh folder, for tests of a full disk. The mount is made in a
// mount namespace of this process's own, so nothing else on the machine sees it, and it is
// undone when the object goes. Mounting needs privileges a sandbox may not give: then
// Mounted() is false and Why() says what failed, for the test to skip with.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(std::size_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  const std::string& Path() const { return dir_.Path(); }
  std::string File(const std::string& name) const { return dir_.File(name); }

  // Writes a file named "filler" until the file system is full.
  void Fill() const;

  // Mounts it again for reading only, as a disk whose writes the system refuses to anyone,
  // root included. False, with Why(), when that fails.
  bool MakeReadOnly();

 private:
  TempDir dir_;
  bool mounted_ = false;
  std::string why_;
};
