/*
 * Formats single values as lines of an SPZ file and holds the text conversions that the exports
 * share. Each typed writer turns its value into text and ends in one line writer, which puts out
 * the key field, the value and the line end. Only the key writer leaves its line open, for a
 * caller that adds the rest itself. Nothing here keeps state between calls except a letter table
 * built once.
 */
#include "services/banks/hs/spz/SpzEntries.h"

#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"

#include <array>
#include <cctype>

namespace {

// The width counts both brackets, which leaves 18 bytes for the key and its number.
constexpr std::size_t kSpzKeyFieldWidth = 20;
// The longest rich text the bank takes whole; a longer one is cut there and marked "...".
constexpr std::size_t kSpzRichTextLength = 1021;

// An empty text writes nothing, so a line without a value ends right after its key field.
void PutSpzBytes(TStream& stream, const AnsiString& bytes) {
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), bytes.size());
}

// The value goes out unchanged, so it must hold no line break; text from the appraisal has to come
// through WriteSpzText.
void WriteSpzLine(TStream& stream, const char* key, int number, const AnsiString& value) {
  WriteSpzKey(stream, key, number);
  PutSpzBytes(stream, value);
  PutSpzBytes(stream, "\r\n");
}

// Value and empty mark are compared in the same type T. The mark belongs to the source type: 255
// is empty as a byte but prints as "255" as a word.
template <typename T>
void WriteSpzInteger(TStream& stream, const char* key, T value, T empty, int number) {
  WriteSpzLine(stream, key, number, value == empty ? AnsiString() : std::to_string(value));
}

// The base letters of code page 1250's upper half; 0 keeps the byte.
std::array<char, 128> SpzUpperLetterTable() {
  // Starts all zero, so a byte that no list below names, such as that of "ß", is left alone.
  std::array<char, 128> table{};
  // The letters must be bytes of 128 and above, since 128 is taken off to get the index; an ASCII
  // letter here would write outside the table.
  const auto map = [&table](const char* letters, char base) {
    for (const char* p = letters; *p; ++p) table[std::uint8_t(*p) - 128] = base;
  };
  map("ŠŚšśŞş"_cp, 'S');
  map("ŤťŢţ"_cp, 'T');
  map("ŽŹŻžźż"_cp, 'Z');
  map("ŁłĽľĹĺ"_cp, 'L');
  map("ĄąÁÂĂÄáâăä"_cp, 'A');
  map("ŔŕŘř"_cp, 'R');
  map("ĆÇČćçč"_cp, 'C');
  map("ÉĘËĚéęëě"_cp, 'E');
  map("ÍÎíî"_cp, 'I');
  map("ĎĐďđ"_cp, 'D');
  map("ŃŇńň"_cp, 'N');
  map("ÓÔŐÖóôőö"_cp, 'O');
  map("ŮÚŰÜůúűü"_cp, 'U');
  map("Ýý"_cp, 'Y');
  map("µ"_cp, 'U');
  return table;
}

// The text with every CR LF pair taken out.
AnsiString WithoutLineEnds(const AnsiString& text) {
  AnsiString joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Near the end compare takes just what is left, so a final CR does not match and is kept. On a
    // match the extra step skips the LF: "a\r\nb" gives "ab".
    if (text.compare(i, 2, "\r\n") == 0)
      ++i;
    else
      joined += text[i];
  }
  return joined;
}

}  // namespace

// Key "ABC" with number 2 gives "<ABC2", 14 blanks and ">", 20 bytes in all. A key too long for
// the field is not cut; its value then starts further right.
void WriteSpzKey(TStream& stream, const char* key, int number) {
  AnsiString field = "<";
  field += key;
  if (number > 0) field += std::to_string(number);
  // The test also keeps the unsigned subtraction from wrapping round for a long key.
  if (field.size() < kSpzKeyFieldWidth - 1) field.append(kSpzKeyFieldWidth - 1 - field.size(), ' ');
  field += '>';
  PutSpzBytes(stream, field);
}

// Bytes are replaced one for one, so the length stays and a CR LF pair becomes two blanks.
void WriteSpzText(TStream& stream, const char* key, const AnsiString& text, int number) {
  AnsiString value = text;
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  WriteSpzLine(stream, key, number, value);
}

void WriteSpzLiteral(TStream& stream, const char* key, const char* text, int number) {
  WriteSpzLine(stream, key, number, text);
}

void WriteSpzBool(TStream& stream, const char* key, bool flag, int number) {
  WriteSpzLine(stream, key, number, flag ? "True" : "False");
}

void WriteSpzByte(TStream& stream, const char* key, std::uint8_t value, int number) {
  WriteSpzInteger<unsigned>(stream, key, value, kEmptyByte, number);
}
void WriteSpzWord(TStream& stream, const char* key, std::uint16_t value, int number) {
  WriteSpzInteger<unsigned>(stream, key, value, kEmptyWord, number);
}
void WriteSpzDword(TStream& stream, const char* key, std::uint32_t value, int number) {
  WriteSpzInteger<std::uint32_t>(stream, key, value, kEmptyDword, number);
}
void WriteSpzInt8(TStream& stream, const char* key, std::int8_t value, int number) {
  WriteSpzInteger<int>(stream, key, value, kEmptyInt8, number);
}
void WriteSpzInt16(TStream& stream, const char* key, std::int16_t value, int number) {
  WriteSpzInteger<int>(stream, key, value, kEmptyInt16, number);
}
void WriteSpzInt32(TStream& stream, const char* key, std::int32_t value, int number) {
  WriteSpzInteger<std::int32_t>(stream, key, value, kEmptyInt32, number);
}

// NaN stands for a value not filled in and is caught before formatting. With 0 decimals 2.5 gives
// "3".
AnsiString SpzNumberText(double value, int decimals) {
  if (is_NaN(value)) return AnsiString();
  return FloatToStrF(value, ffFixed, 18, decimals);
}

void WriteSpzNumber(TStream& stream, const char* key, double value, int decimals, int number) {
  WriteSpzLine(stream, key, number, SpzNumberText(value, decimals));
}

// "č. 12/3" writes "12", and leading zeros stay. The digits can go straight to the line writer,
// but a text without any may hold line breaks and takes the route that blanks them.
void WriteSpzDigits(TStream& stream, const char* key, const AnsiString& text, int number) {
  const std::size_t first = text.find_first_of("0123456789");
  if (first == AnsiString::npos) {
    WriteSpzText(stream, key, text, number);
    return;
  }
  std::size_t end = first;
  while (end < text.size() && std::isdigit(std::uint8_t(text[end]))) ++end;
  WriteSpzLine(stream, key, number, text.substr(first, end - first));
}

// The pairs go before the length is measured, so the limit applies to the joined text. 1021 bytes
// stay whole; 1022 are cut and come out as 1024 with the dots.
void WriteSpzRichText(TStream& stream, const char* key, const TWPRtfStorage* richText, int number) {
  AnsiString text = richText ? WithoutLineEnds(richText->GetRtfText()->GetPlainText()) : AnsiString();
  if (text.size() > kSpzRichTextLength) text = text.substr(0, kSpzRichTextLength) + "...";
  // A lone line break left in the text must not start a line of its own either.
  WriteSpzText(stream, key, text, number);
}

// TKXString strips in place, so the work is done on a copy and the argument stays as it was.
AnsiString RemoveSpaces(const AnsiString& text) {
  TKXString result(text);
  result.RemoveSpaces();
  return result;
}

AnsiString RemoveSlashes(const AnsiString& text) {
  TKXString result(text);
  result.RemoveSlashes();
  return result;
}

AnsiString SpzAsciiUpper(const AnsiString& text) {
  // Built on the first call and then shared by all later ones.
  static const std::array<char, 128> upperHalf = SpzUpperLetterTable();
  AnsiString result = text;
  for (char& c : result) {
    // Unsigned, so that the upper half compares as 128 and above and indexes the table from 0. For
    // example "č5a" becomes "C5A".
    const auto byte = std::uint8_t(c);
    if (byte >= 'a' && byte <= 'z')
      c = char(byte - 'a' + 'A');
    else if (byte >= 128 && upperHalf[byte - 128])
      c = upperHalf[byte - 128];
  }
  return result;
}

// Replaced one for one: "12/3-A" gives "12_3_A". Other characters, such as ":" or ".", pass
// through.
AnsiString ReplaceFileNameChars(const AnsiString& text) {
  AnsiString result = text;
  for (char& c : result)
    if (c == '@' || c == '/' || c == '-' || c == '\\') c = '_';
  return result;
}
