#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Reads the little-endian fields of a price-catalogue file held in memory. The files come from
// outside: every field, length and position is checked against the bytes there are, and a
// read past them raises EKXException with the message the reader was given (which names the
// file).
class TCatalogueBytes {
 public:
  TCatalogueBytes(std::string_view bytes, AnsiString damagedMessage)
      : bytes_(bytes), damagedMessage_(std::move(damagedMessage)) {}

  std::uint8_t Byte();
  std::uint16_t Word();
  std::uint32_t Dword();
  // The next count bytes.
  std::string_view Take(std::size_t count);
  // A text as the ÚRS files hold it: a 32-bit length, then that many bytes.
  AnsiString LengthText();

  std::size_t Position() const { return position_; }
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  void Seek(std::size_t position);

  // Raises the reader's message.
  [[noreturn]] void Damaged() const;

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
  AnsiString damagedMessage_;
};

// The files of the folder whose names match the mask, in name order (case-insensitive).
std::vector<TKXString> CatalogueFiles(const TKXString& folder, const char* mask);
// The whole file; EKXException with the message when it cannot be read.
AnsiString CatalogueFileBytes(const TKXString& path, const AnsiString& unreadableMessage);
