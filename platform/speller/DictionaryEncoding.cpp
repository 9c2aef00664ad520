/*
 * Finds the character set of a dictionary from its affix text and converts words between that set
 * and code page 1250. UTF-8 goes through the cp1250 helpers, while the two ISO sets are converted
 * byte by byte with Unicode as the middle step. Code page 1250 and unknown sets pass through
 * unchanged.
 */
#include "platform/speller/DictionaryEncoding.h"

#include "platform/rtl/text/Cp1250.h"

#include <array>
#include <fstream>
#include <sstream>

namespace {

// Unicode of the bytes 0xA0..0xFF of ISO 8859-2; the bytes below are the same as Unicode.
constexpr std::array<char16_t, 96> kLatin2High = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The table starts at 0xA0: byte 0xB9 takes index 25 and gives U+0161.
char16_t Latin2ToUnicode(unsigned char byte) {
  return byte < 0xA0 ? char16_t(byte) : kLatin2High[byte - 0xA0];
}

// Searches the same table backwards, so U+0161 at index 25 becomes 0xB9 again. A character that is
// not in the table, such as the euro sign, becomes the replacement.
char UnicodeToLatin2(char16_t ch) {
  if (ch < 0xA0) return char(ch);
  for (std::size_t i = 0; i < kLatin2High.size(); ++i)
    if (kLatin2High[i] == ch) return char(0xA0 + i);
  return cp1250::kReplacement;
}

// Carriage returns are trimmed too, so files with Windows line ends give the same names.
std::string_view Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Folds only A to Z, independently of the locale, which is enough for the names compared here.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

TDictionaryEncoding EncodingNamed(std::string_view name) {
  if (SameIgnoringCase(name, "UTF-8")) return TDictionaryEncoding::Utf8;
  if (SameIgnoringCase(name, "ISO8859-2") || SameIgnoringCase(name, "ISO-8859-2"))
    return TDictionaryEncoding::Latin2;
  if (SameIgnoringCase(name, "microsoft-cp1250") || SameIgnoringCase(name, "cp1250"))
    return TDictionaryEncoding::Cp1250;
  if (SameIgnoringCase(name, "ISO8859-1") || SameIgnoringCase(name, "ISO-8859-1"))
    return TDictionaryEncoding::Latin1;
  return TDictionaryEncoding::Unknown;
}

}  // namespace

TDictionaryEncoding EncodingFromAffix(std::string_view affixText) {
  std::size_t start = 0;
  while (start < affixText.size()) {
    auto end = affixText.find('\n', start);
    // The last line may lack a newline and then runs to the end of the text.
    if (end == std::string_view::npos) end = affixText.size();
    const auto line = Trimmed(affixText.substr(start, end - start));
    // The blank after the keyword keeps longer words that begin with SET from matching, and the
    // length check comes first so that the fourth character exists. The first match decides, even
    // when its name is not recognised.
    if (line.size() > 3 && line.substr(0, 3) == "SET" && (line[3] == ' ' || line[3] == '\t'))
      return EncodingNamed(Trimmed(line.substr(4)));
    start = end + 1;
  }
  return TDictionaryEncoding::Latin1;
}

TDictionaryEncoding ReadDictionaryEncoding(const std::string& affixPath) {
  std::ifstream in(affixPath, std::ios::binary);
  // An unreadable file gives Unknown, but an empty one that opens gives Latin1, the default for a
  // text without a SET line.
  if (!in) return TDictionaryEncoding::Unknown;
  std::ostringstream text;
  text << in.rdbuf();
  return EncodingFromAffix(text.str());
}

std::string ToDictionaryText(TDictionaryEncoding encoding, const AnsiString& word) {
  switch (encoding) {
    case TDictionaryEncoding::Utf8:
      return cp1250::ToUtf8(word);
    case TDictionaryEncoding::Cp1250:
    case TDictionaryEncoding::Unknown:
      // For Unknown the bytes go out as they are, with no replacement characters.
      return word;
    case TDictionaryEncoding::Latin1:
    case TDictionaryEncoding::Latin2:
      break;
  }
  std::string out;
  out.reserve(word.size());
  for (const char c : word) {
    // The detour through Unicode is needed because the sets place the same letter differently:
    // U+0161 is 0x9A in code page 1250 and 0xB9 in ISO 8859-2. Latin1 equals the first 256 Unicode
    // characters, so there U+00E1 stays 0xE1 while U+0161 is replaced.
    const char16_t ch = cp1250::ToUnicode(static_cast<unsigned char>(c));
    if (encoding == TDictionaryEncoding::Latin2)
      out += UnicodeToLatin2(ch);
    else
      out += ch < 0x100 ? char(ch) : cp1250::kReplacement;
  }
  return out;
}

AnsiString FromDictionaryText(TDictionaryEncoding encoding, std::string_view text) {
  switch (encoding) {
    case TDictionaryEncoding::Utf8:
      return cp1250::FromUtf8(text);
    case TDictionaryEncoding::Cp1250:
    case TDictionaryEncoding::Unknown:
      return AnsiString(text);
    case TDictionaryEncoding::Latin1:
    case TDictionaryEncoding::Latin2:
      break;
  }
  AnsiString out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be signed, and a negative value would give a wrong character or table
    // index.
    const auto byte = static_cast<unsigned char>(c);
    out += cp1250::FromUnicode(encoding == TDictionaryEncoding::Latin2 ? Latin2ToUnicode(byte) : char16_t(byte));
  }
  return out;
}
