/*
 * Turns code page 1250 text into ISO 8859-2 and wraps it as encoded words for mail headers. A
 * table for the upper 128 bytes is worked out at compile time by matching the two code pages
 * through Unicode. EncodeMimeWord converts before it encodes in Base64, and EncodeMimeAddress
 * applies it to the name in front of the box.
 */
#include "MimeText.h"

#include "platform/rtl/text/Cp1250.h"

#include <QByteArray>

#include <array>

namespace {

// Unicode of the bytes 0xA0..0xFF of ISO 8859-2 (0x80..0x9F are controls there).
constexpr std::array<char16_t, 96> kIsoHighPart = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Entry i stands for byte 0x80 + i. Byte 0x8A is U+0160, found at position 9 of the ISO table, so
// entry 10 becomes 0xA9. The euro sign at 0x80 has no match and keeps the blank set beforehand.
constexpr std::array<char, 128> MakeConversion() {
  std::array<char, 128> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = ' ';
    const char16_t unicode = cp1250::kHighHalf[i];
    for (std::size_t j = 0; j < kIsoHighPart.size(); ++j)
      if (kIsoHighPart[j] == unicode) table[i] = char(0xA0 + j);
  }
  return table;
}

constexpr std::array<char, 128> kToIso88592 = MakeConversion();

}  // namespace

AnsiString ConvertToIso88592(const AnsiString& cp1250) {
  AnsiString converted = cp1250;
  // The casts matter where char is signed: a high byte would otherwise be negative, fail the
  // comparison and never be converted. One byte replaces one byte, so the length stays.
  for (char& c : converted)
    if (static_cast<unsigned char>(c) >= 0x80) c = kToIso88592[static_cast<unsigned char>(c) - 0x80];
  return converted;
}

AnsiString EncodeMimeWord(const AnsiString& cp1250) {
  const QByteArray base64 = QByteArray::fromStdString(ConvertToIso88592(cp1250)).toBase64();
  return "=?iso-8859-2?B?" + base64.toStdString() + "?=";
}

AnsiString EncodeMimeAddress(const AnsiString& address) {
  const std::size_t open = address.find('<');
  if (open == AnsiString::npos) return address;
  // The blanks before "<" stay outside the encoded word, which must be separated from what
  // follows: "Jan <box>" becomes "=?iso-8859-2?B?SmFu?= <box>".
  std::size_t nameEnd = open;
  while (nameEnd > 0 && address[nameEnd - 1] == ' ') --nameEnd;
  return EncodeMimeWord(address.substr(0, nameEnd)) + address.substr(nameEnd);
}
