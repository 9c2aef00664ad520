/*
 * Keeps a reading position over bytes that it does not own, so the buffer must outlive the reader
 * and the views it returns. The value readers all go through Take, which checks the bounds before
 * it moves.
 */
#pragma once

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>

// Reads little-endian values and length-prefixed texts from a file's bytes, refusing with
// EReadError to read or seek past the end.
class TStackBytes {
 public:
  explicit TStackBytes(std::string_view bytes) : bytes_(bytes) {}

  void Seek(std::size_t position) {
    // The position just past the last byte is allowed; nothing remains to read there.
    if (position > bytes_.size()) throw EReadError("Stream read error");
    at_ = position;
  }
  std::size_t Position() const { return at_; }
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - at_; }
  std::string_view Bytes() const { return bytes_; }

  std::uint8_t Byte() { return std::uint8_t(Take(1)[0]); }
  std::uint16_t Word() {
    const std::string_view b = Take(2);
    return std::uint16_t(std::uint8_t(b[0]) | std::uint8_t(b[1]) << 8);
  }
  std::uint32_t Dword() {
    const std::string_view b = Take(4);
    std::uint32_t value = 0;
    // Starts from the highest byte, so 0D 00 00 00 gives 13.
    for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(b[std::size_t(i)]);
    return value;
  }
  AnsiString Text() {
    const std::uint8_t length = Byte();
    return AnsiString(Take(length));
  }
  std::string_view Take(std::size_t count) {
    // The position stays within the size, so Remaining cannot wrap, and a refused read leaves the
    // position unchanged.
    if (count > Remaining()) throw EReadError("Stream read error");
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};
