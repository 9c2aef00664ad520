#include "PrivateMounts.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>

namespace {

// Inside a chroot the root is no mount of its own, so the mounts cannot be made private; and a
// process that had already left its namespace would no longer find its own program through
// /proc/self/exe. So this is asked before anything is changed.
bool RootIsAMountPoint() {
  std::ifstream mounts("/proc/self/mountinfo");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint;
    if (fields >> id >> parent >> device >> root >> mountPoint && mountPoint == "/") return true;
  }
  return false;
}

}  // namespace

bool UsePrivateMounts(std::string& why) {
  if (!RootIsAMountPoint()) {
    why = "the root is no mount point (a chroot?)";
    return false;
  }
  if (::unshare(CLONE_NEWNS) != 0) {
    why = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    return false;
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    why = std::string("making the mounts private: ") + std::strerror(errno);
    return false;
  }
  return true;
}
