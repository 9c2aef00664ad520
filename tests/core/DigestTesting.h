#pragma once

// Helpers for the tests of the message digests.

#include <cstdint>
#include <string>

// The message's characters as the bytes a digest takes.
inline const std::uint8_t* DigestInput(const std::string& message) {
  return reinterpret_cast<const std::uint8_t*>(message.data());
}

// A message and its digest in hexadecimal.
struct DigestVector {
  std::string message;
  const char* digest;
};
