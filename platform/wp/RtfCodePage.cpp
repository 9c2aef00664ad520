#include "RtfCodePage.h"

#include "platform/rtl/text/Cp1250.h"

#include <array>

namespace rtf {

namespace {

// Unicode of the bytes 0x80..0x9F of code page 1252; from 0xA0 on it equals Latin-1. The five
// bytes the code page leaves unassigned map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kCp1252Specials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Cp1252ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252Specials[byte - 0x80] : char16_t(byte);
}

}  // namespace

char ByteToCp1250(unsigned char byte, int codePage) {
  if (byte < 0x80 || codePage != kCodePage1252) return char(byte);
  return cp1250::FromUnicode(Cp1252ToUnicode(byte));
}

}  // namespace rtf
