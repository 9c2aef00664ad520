/*
 * Turns a command id into the five-byte code of a marker's footnote and back.
 */
#include "report/engine/template/MarkerCode.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kBase = 222;
constexpr unsigned char kFirstDigit = 33;

}  // namespace

AnsiString EncodeMarker(std::uint32_t id) {
  AnsiString code;
  for (int i = 0; i < kMarkerCodeLength; ++i) {
    // Five digits hold every 32-bit id, and bytes stay within 33 to 254, never zero. Id 500 is 2 *
    // 222 + 56, so its bytes are 89, 35, 33, 33, 33.
    code += char(kFirstDigit + id % kBase);
    id /= kBase;
  }
  return code;
}

std::uint32_t DecodeMarker(std::string_view code) {
  const std::size_t length = code.find('\0') == std::string_view::npos ? code.size() : code.find('\0');
  std::uint32_t id = 0;
  // Starts from the last byte, the most significant digit.
  for (std::size_t i = std::min<std::size_t>(length, kMarkerCodeLength); i-- > 0;) {
    const auto byte = static_cast<unsigned char>(code[i]);
    id = id * kBase + (byte >= kFirstDigit ? byte - kFirstDigit : 0);
  }
  return id;
}
