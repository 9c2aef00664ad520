/*
 * Mounts a tmpfs of a given size over a temporary folder and takes it off again at the end. A
 * failed step leaves its reason in why_, and mounted_ decides whether there is anything to remount
 * or undo.
 */
#include "SmallFileSystem.h"

#include "PrivateMounts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
  if (!UsePrivateMounts(why_)) return;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("taxaro-test", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_ = std::string("mounting a tmpfs: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
  // Detaching works even while a file in it is still open. dir_ is destroyed after this body, so
  // its folder is no longer a mount point by then.
  if (mounted_) ::umount2(Path().c_str(), MNT_DETACH);
}

void SmallFileSystem::Fill() const {
  const int fd = ::open(File("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // A last partial block may still fit.
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

bool SmallFileSystem::MakeReadOnly() {
  if (!mounted_) return false;
  // A remount sets the flags anew, so nosuid and nodev are repeated here to keep them.
  if (::mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0) return true;
  why_ = std::string("mounting the tmpfs again for reading only: ") + std::strerror(errno);
  return false;
}
