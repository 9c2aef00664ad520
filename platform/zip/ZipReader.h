#pragma once

#include "platform/rtl/system/Exception.h"

#include <cstdint>
#include <memory>
#include <string>

// Reading the entries of a ZIP archive held in memory, as an unzipper component offers it:
// the entry count, the entries' names and one entry's bytes. An archive comes from outside,
// so every failure, including an entry larger than the caller allows, raises EZipError with a
// Czech message.
class EZipError : public Exception {
 public:
  using Exception::Exception;
};

class TZipReader {
 public:
  // Opens the archive; raises EZipError when the bytes are no readable archive.
  explicit TZipReader(std::string bytes);
  ~TZipReader();
  TZipReader(const TZipReader&) = delete;
  TZipReader& operator=(const TZipReader&) = delete;

  int EntryCount() const;
  // The entry's name as the archive stores it.
  std::string EntryName(int index) const;
  // The entry's bytes; raises EZipError when the entry is damaged or holds more than limit
  // bytes (whatever size its header claims).
  std::string Extract(int index, std::uint64_t limit) const;

 private:
  struct Archive;
  std::string bytes_;
  std::unique_ptr<Archive> archive_;
};
