#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250.h"

#include <string>
#include <string_view>

namespace {

// Every UTF-16 unit is encoded on its own, so a surrogate pair becomes two 3-byte groups.
void AppendUnit(std::string& out, char16_t unit) {
  if (unit < 0x80) {
    out.push_back(char(unit));
  } else if (unit < 0x800) {
    out.push_back(char(0xC0 | (unit >> 6)));
    out.push_back(char(0x80 | (unit & 0x3F)));
  } else {
    out.push_back(char(0xE0 | (unit >> 12)));
    out.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(char(0x80 | (unit & 0x3F)));
  }
}

struct Lead {
  std::size_t length;  // bytes of the sequence, 0 for a byte that cannot lead one
  std::uint32_t payload;
};

Lead ReadLead(unsigned char b) {
  if (b < 0x80) return {1, b};
  if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu};
  if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu};
  if ((b & 0xF8) == 0xF0) return {4, b & 0x07u};
  if ((b & 0xFC) == 0xF8) return {5, b & 0x03u};
  if ((b & 0xFE) == 0xFC) return {6, b & 0x01u};
  return {0, 0};
}

// Lenient on purpose: texts written by older tools carry stray bytes, and each such byte
// becomes a unit of its own (0xFF00 + byte) that the code page turns into '?'.
std::u16string DecodeUnits(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const Lead lead = ReadLead(b);
    if (lead.length == 0 || lead.length > bytes.size() - i) {
      units.push_back(char16_t(0xFF00 | b));
      ++i;
      continue;
    }
    std::uint32_t value = lead.payload;
    for (std::size_t k = 1; k < lead.length; ++k) value = value << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    units.push_back(char16_t(value & 0xFFFF));
    i += lead.length;
  }
  return units;
}

}  // namespace

void TKXString::ToUTF8() {
  std::string out;
  for (char16_t unit : cp1250::ToUtf16(data_)) AppendUnit(out, unit);
  *this = out;
}

void TKXString::FromUTF8() { *this = cp1250::FromUtf16(DecodeUnits(data_)); }
