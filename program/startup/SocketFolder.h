#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

// A folder that holds local sockets. A socket's address holds at most 107 characters, and a
// folder may lie deeper than that (a runtime folder in a deep temporary folder): a socket in it
// is then reached through the folder held open, as "/proc/self/fd/<descriptor>/<name>", which
// the system follows to the folder itself.
class TSocketFolder {
 public:
  // The longest address the path through the descriptor takes besides the socket's name.
  static constexpr std::size_t kLongestPrefix = sizeof("/proc/self/fd/4294967295/") - 1;

  explicit TSocketFolder(const AnsiString& folder);
  ~TSocketFolder();
  TSocketFolder(const TSocketFolder&) = delete;
  TSocketFolder& operator=(const TSocketFolder&) = delete;

  // The socket's own path in the folder.
  AnsiString Path(const AnsiString& name) const;

  // An address of the socket no longer than `longest` characters: its own path where that is
  // short enough, else the path through the folder held open (opened on first need and kept
  // while this object lives, for every address handed out meanwhile). The own path, too long,
  // when the folder cannot be opened.
  AnsiString Address(const AnsiString& name, std::size_t longest);

 private:
  AnsiString folder_;
  int descriptor_ = -1;
};
