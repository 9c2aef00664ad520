/*
 * Loops over write(2), advancing past the bytes taken; a write of none returns EIO instead of
 * looping on.
 */
#include "platform/rtl/files/WriteAll.h"

#include <cerrno>
#include <unistd.h>

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data += n;
    size -= std::size_t(n);
  }
  return 0;
}
