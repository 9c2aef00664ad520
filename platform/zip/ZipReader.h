#pragma once

#include "platform/rtl/system/Exception.h"

#include <cstdint>
#include <memory>
#include <string>

// Reading the entries of a ZIP archive held in memory, as an unzipper component offers it:
// the entry count, the entries' names and one entry's bytes. An archive comes from outside,
// so every failure, including an entry larger than the caller allows, raises EZipError with a
// Czech message. An archive whose entries are encrypted with the ZIP format's traditional
// (PKWARE) encryption is read with the password given when it is opened.
class EZipError : public Exception {
 public:
  using Exception::Exception;
};

class TZipReader {
 public:
  // Opens the archive; raises EZipError when the bytes are no readable archive. The password
  // (text in code page 1250, empty for none) decrypts the entries that are encrypted.
  explicit TZipReader(std::string bytes, const std::string& password = {});
  ~TZipReader();
  TZipReader(const TZipReader&) = delete;
  TZipReader& operator=(const TZipReader&) = delete;

  int EntryCount() const;
  // The entry's name as the archive stores it.
  std::string EntryName(int index) const;
  // The entry's bytes; raises EZipError when the entry is damaged or holds more than limit
  // bytes (whatever size its header claims), and when the password is missing or wrong.
  std::string Extract(int index, std::uint64_t limit) const;

 private:
  struct Archive;
  std::string bytes_;
  std::unique_ptr<Archive> archive_;
};
