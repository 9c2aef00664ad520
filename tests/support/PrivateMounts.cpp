#include "PrivateMounts.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

bool UsePrivateMounts(std::string& why) {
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
