#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>

// Forms of the digest text written by CSHA1::ReportHash.
inline constexpr std::uint8_t SHA1_REPORT_GROUPED = 0;  // "A9993E36 4706816A ..." (44 characters)
inline constexpr std::uint8_t SHA1_REPORT_DECIMAL = 1;  // "169 153 62 ..." (at most 79 characters)
inline constexpr std::uint8_t SHA1_REPORT_PLAIN = 2;    // "A9993E364706816A..." (40 characters)

// Room a report buffer needs beyond its existing text: the longest form and its 0 byte.
inline constexpr std::size_t SHA1_REPORT_SIZE = 80;

// SHA-1 (FIPS 180-1) over a message given in pieces. Use: Update or HashFile any number of
// times, Final, then ReportHash or GetHash. Final wipes the chaining state, so a second
// message needs Reset first.
class CSHA1 {
 public:
  CSHA1();
  ~CSHA1();
  // The block pointer refers to this object's own workspace, so a copy would share it.
  CSHA1(const CSHA1&) = delete;
  CSHA1& operator=(const CSHA1&) = delete;

  void Reset();
  void Update(const std::uint8_t* data, std::uint32_t length);
  // Feeds the file's content through Update in pieces of 8000 bytes. False, with the object
  // unchanged, when the path is null or the file cannot be opened or read to its end.
  bool HashFile(const char* path);
  void Final();

  // Appends the digest text to the zero-terminated text in report, which must have at least
  // SHA1_REPORT_SIZE bytes free after that text. An unknown form replaces the whole text
  // with "Error: Unknown report type!".
  void ReportHash(char* report, std::uint8_t form = SHA1_REPORT_GROUPED) const;
  // The same within a buffer of size bytes: false, with the buffer unchanged, when the
  // result and its 0 byte would not fit.
  bool ReportHash(char* report, std::size_t size, std::uint8_t form) const;
  void GetHash(std::uint8_t* destination) const;

  void Transform(std::uint32_t* state, const std::uint8_t* buffer);

 private:
  std::uint32_t m_state[5];
  std::uint32_t m_count[2];
  std::uint8_t m_buffer[64];
  std::uint8_t m_digest[20] = {};
  std::uint32_t m_workspace[16];
  std::uint32_t* m_block;
};

// The digest of the bytes, reported in the given form; sizes beyond 32 bits are hashed in
// pieces.
AnsiString SHA1Report(const void* data, std::uint64_t size, std::uint8_t form);
