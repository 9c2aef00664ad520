/*
 * Converts whole strings between code page 1250 and UTF-16 or UTF-8, one character at a time
 * through ToUnicode and FromUnicode. Going to Unicode loses nothing, since each byte has a
 * mapping; coming back, what the code page lacks or cannot be decoded becomes kReplacement instead
 * of raising an error.
 */
#include "platform/rtl/text/Cp1250.h"

namespace cp1250 {

std::u16string ToUtf16(std::string_view ansi) {
  std::u16string out;
  out.reserve(ansi.size());
  for (char c : ansi) out.push_back(ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

AnsiString FromUtf16(std::u16string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    // Stepping over the low half here makes a whole pair yield one replacement; U+FFFD below has
    // no byte in the table.
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    out.push_back(FromUnicode(unit >= 0xD800 && unit <= 0xDFFF ? char32_t(0xFFFD) : unit));
  }
  return out;
}

std::string ToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 4);
  for (char c : ansi) {
    const char16_t u = ToUnicode(static_cast<unsigned char>(c));
    // Three bytes are enough because the table stays below U+10000. Byte 0x8A is U+0160 and
    // becomes C5 A0.
    if (u < 0x80) {
      out.push_back(char(u));
    } else if (u < 0x800) {
      out.push_back(char(0xC0 | (u >> 6)));
      out.push_back(char(0x80 | (u & 0x3F)));
    } else {
      out.push_back(char(0xE0 | (u >> 12)));
      out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(char(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

namespace {

// Length of the sequence that starts with the lead byte, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

AnsiString FromUtf8(std::string_view utf8) {
  AnsiString out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = SequenceLength(lead);
    bool valid = length != 0 && i + length <= utf8.size();
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      valid = (c & 0xC0) == 0x80;
      ch = (ch << 6) | (c & 0x3F);
    }
    if (!valid) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a valid character right after a broken lead is still read.
      ++i;
      continue;
    }
    out.push_back(FromUnicode(ch));
    i += length;
  }
  return out;
}

}  // namespace cp1250
