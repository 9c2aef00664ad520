#include "SmallFileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

}  // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
  if (::unshare(CLONE_NEWNS) != 0) {
    why_ = Failure("unshare(CLONE_NEWNS)");
    return;
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    why_ = Failure("making the mounts private");
    return;
  }
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  if (::mount("taxaro-test", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_ = Failure("mounting a tmpfs");
    return;
  }
  mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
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
