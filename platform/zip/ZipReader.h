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

// Why reading failed, for callers that answer each cause with a text of their own.
enum class TZipFailure {
  Damaged,            // no archive, a cut or damaged one, or an entry that is not there
  WrongPassword,      // an encrypted entry without its password or with another one
  CrcMismatch,        // the entry's bytes do not match the checksum stored with them
  UnsupportedMethod,  // compression or encryption the reader does not know
  TooLarge,           // the entry holds more bytes than the caller allows
};

class EZipError : public Exception {
 public:
  explicit EZipError(AnsiString message, TZipFailure failure = TZipFailure::Damaged)
      : Exception(std::move(message)), failure_(failure) {}
  TZipFailure Failure() const { return failure_; }

 private:
  TZipFailure failure_;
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
  // bytes (whatever size its header claims), when the password is missing or wrong, when its
  // checksum does not match and when its method is unknown, each with its TZipFailure.
  std::string Extract(int index, std::uint64_t limit) const;

 private:
  struct Archive;
  std::string bytes_;
  std::unique_ptr<Archive> archive_;
};
