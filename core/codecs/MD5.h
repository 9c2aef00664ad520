#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// MD5 (RFC 1321) over a message given in pieces: MD5Init, MD5Update any number of times,
// MD5Final; the digest is then in the record.
struct MD5_CTX {
  std::uint32_t count[2];   // message bits so far: low word, high word
  std::uint32_t state[4];   // chaining words A, B, C, D
  std::uint8_t input[64];   // the block being filled
  std::uint8_t digest[16];  // the state words, each least significant byte first
};

// A seed of 0 gives the MD5 of RFC 1321; another seed shifts the initial words.
void MD5Init(MD5_CTX* context, std::uint32_t seed);
void MD5Update(MD5_CTX* context, const std::uint8_t* data, std::uint32_t length);
void MD5Final(MD5_CTX* context);
// The compression of one block of sixteen words.
void MD5Transform(std::uint32_t state[4], const std::uint32_t words[16]);

// The MD5 of the file's content in the record; the number of bytes read (at most the
// largest 32-bit value), or 0 with the record untouched when the file cannot be opened.
std::int32_t md5file(const char* path, std::uint32_t seed, MD5_CTX* context);

// The MD5 of the text's bytes as 32 lower-case hexadecimal digits.
AnsiString GetMD5Hash(const AnsiString& text);
