#pragma once

#include "TempDir.h"

#include <string>

// An ext4 file system in a file, mounted on a fresh folder with "noauto_da_alloc" (so that
// ext4 does not sync a file renamed over another by itself), whose power a test can cut: the
// file system stops at once without writing its journal, as after a power cut, and is
// mounted again as the next start would find it. The mounts are private to this process (see
// PrivateMounts.h). Needs mkfs.ext4, loop devices and the right to mount; without them
// Mounted() is false and Why() says what failed, for the test to skip with.
class PowerCutDisk {
 public:
  PowerCutDisk();
  ~PowerCutDisk();
  PowerCutDisk(const PowerCutDisk&) = delete;
  PowerCutDisk& operator=(const PowerCutDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  // The mounted folder, and a name in it.
  const std::string& Path() const { return mountPoint_; }
  std::string File(const std::string& name) const { return mountPoint_ + "/" + name; }

  // Writes everything so far to the disk, as a quiet moment before the cut would.
  void Settle() const;
  // Cuts the power and mounts the file system again; false, with Why(), when it cannot.
  bool CutPowerAndRemount();

 private:
  bool Mount();

  TempDir dir_;
  std::string image_;
  std::string mountPoint_;
  bool mounted_ = false;
  std::string why_;
};
