#include "PowerCutDisk.h"

#include "PrivateMounts.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// ext4's shutdown request and its flag for stopping without writing the journal, from the
// kernel's ext4 sources (they are not in the system headers).
constexpr unsigned long kExt4Shutdown = _IOR('X', 125, std::uint32_t);
constexpr std::uint32_t kWithoutLogFlush = 0x2;

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace

PowerCutDisk::PowerCutDisk() : image_(dir_.File("disk.img")), mountPoint_(dir_.File("disk")) {
  if (!UsePrivateMounts(why_)) return;
  std::error_code error;
  std::filesystem::create_directory(mountPoint_, error);
  std::filesystem::resize_file(dir_.Write("disk.img", ""), 32u << 20, error);
  if (error || !Run("mkfs.ext4 -q -F " + image_)) {
    why_ = "mkfs.ext4 could not make a file system";
    return;
  }
  mounted_ = Mount();
}

PowerCutDisk::~PowerCutDisk() {
  if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
}

bool PowerCutDisk::Mount() {
  if (Run("mount -o loop,noauto_da_alloc " + image_ + " " + mountPoint_)) return true;
  why_ = "the ext4 file system could not be mounted through a loop device";
  return false;
}

void PowerCutDisk::Settle() const {
  const int fd = ::open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

bool PowerCutDisk::CutPowerAndRemount() {
  const int fd = ::open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::uint32_t flags = kWithoutLogFlush;
  const bool cut = fd >= 0 && ::ioctl(fd, kExt4Shutdown, &flags) == 0;
  if (fd >= 0) ::close(fd);
  if (!cut) {
    why_ = std::string("ext4 refused to shut down: ") + std::strerror(errno);
    return false;
  }
  // A busy machine may still hold the shut-down file system for a moment (its loop device's
  // writes end on their own), so a busy answer is asked again for up to two seconds.
  int unmounted = ::umount2(mountPoint_.c_str(), 0);
  for (int retry = 0; unmounted != 0 && errno == EBUSY && retry < 100; ++retry) {
    ::usleep(20000);
    unmounted = ::umount2(mountPoint_.c_str(), 0);
  }
  if (unmounted != 0) {
    why_ = std::string("unmounting after the cut: ") + std::strerror(errno);
    return false;
  }
  mounted_ = Mount();
  return mounted_;
}
