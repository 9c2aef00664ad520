#include "core/text/KXString.h"

#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

using CollationTable = std::array<unsigned char, 256>;

constexpr unsigned char kPairWeight = 10;  // the letter ch, between h and i
constexpr unsigned char kOutside = 255;

struct WeightRow {
  unsigned char weight;
  const char* characters;
};

constexpr WeightRow kLetterWeights[] = {
    {0, " "},          {1, "aáäAÁÄ"_cp},   {2, "bB"},         {3, "cC"},           {4, "čČ"_cp},
    {5, "dďDĎ"_cp},    {6, "eéěëEÉĚË"_cp}, {7, "fF"},         {8, "gG"},           {9, "hH"},
    {11, "iíIÍ"_cp},   {12, "jJ"},         {13, "kK"},        {14, "lĺLĹ"_cp},     {15, "mM"},
    {16, "nňNŇ"_cp},   {17, "oóöOÓÖ"_cp},  {18, "pP"},        {19, "qQ"},          {20, "rR"},
    {21, "řŘ"_cp},     {22, "sS"},         {23, "šŠ"_cp},     {24, "tťTŤ"_cp},     {25, "uůúüUŮÚÜ"_cp},
    {26, "vV"},        {27, "wW"},         {28, "xX"},        {29, "yýYÝ"_cp},     {30, "zZ"},
    {31, "žŽ"_cp},     {42, "-"},          {43, "."},
};
constexpr unsigned char kFirstDigitWeight = 32;

constexpr CollationTable BuildWeights() {
  CollationTable table{};
  table.fill(kOutside);
  for (const WeightRow& row : kLetterWeights)
    for (char c : std::string_view(row.characters)) table[static_cast<unsigned char>(c)] = row.weight;
  for (int d = 0; d < 10; ++d) table['0' + d] = static_cast<unsigned char>(kFirstDigitWeight + d);
  return table;
}

constexpr CollationTable kWeights = BuildWeights();

// The platform's upper-casing for the code page: through Unicode and back, keeping a letter
// whose capital the code page lacks (ß, µ). Qt's Unicode tables make it independent of the
// process locale.
CollationTable BuildSystemUpper() {
  CollationTable table{};
  for (int b = 0; b < 256; ++b) {
    table[b] = static_cast<unsigned char>(b);
    const char16_t unicode = cp1250::ToUnicode(static_cast<unsigned char>(b));
    const char32_t upper = QChar::toUpper(char32_t(unicode));
    if (upper == unicode) continue;
    const char mapped = cp1250::FromUnicode(upper);
    if (mapped != cp1250::kReplacement) table[b] = static_cast<unsigned char>(mapped);
  }
  return table;
}

const CollationTable& SystemUpper() {
  static const CollationTable table = BuildSystemUpper();
  return table;
}

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

bool StartsPair(const char* text, std::size_t i) {
  return (text[i] == 'c' || text[i] == 'C') && (text[i + 1] == 'h' || text[i + 1] == 'H');
}

struct Number {
  std::uint32_t value;  // low 32 bits: a longer run wraps around
  std::size_t length;   // digits and the spaces between them
};

Number ReadNumberText(const char* text) {
  Number number{0, 0};
  for (; IsDigit(text[number.length]) || text[number.length] == ' '; ++number.length)
    if (text[number.length] != ' ') number.value = number.value * 10u + std::uint32_t(text[number.length] - '0');
  return number;
}

// The weight test at i. A pair ch that b starts is passed over here as one letter.
int CompareWeights(const char* a, const char* b, std::size_t& i) {
  unsigned wa = kWeights[Byte(a[i])];
  unsigned wb = kWeights[Byte(b[i])];
  if (StartsPair(a, i)) wa = kPairWeight;
  if (StartsPair(b, i)) {
    wb = kPairWeight;
    ++i;
  }
  return wa > wb ? 1 : wa < wb ? -1 : 0;
}

// Tie-break for texts of equal length and equal weights.
int CompareUpperCase(const char* a, const char* b) {
  const CollationTable& upper = SystemUpper();
  for (std::size_t i = 0; a[i]; ++i) {
    const unsigned ua = upper[Byte(a[i])];
    const unsigned ub = upper[Byte(b[i])];
    if (ua != ub) return ua > ub ? 1 : -1;
  }
  return 0;
}

int Collate(const char* a, const char* b, bool numeric) {
  const std::size_t la = std::strlen(a);
  const std::size_t lb = std::strlen(b);
  const std::size_t n = std::min(la, lb);
  for (std::size_t i = 0; i < n; ++i) {
    if (numeric && IsDigit(a[i]) && IsDigit(b[i])) {
      const Number na = ReadNumberText(a + i);
      const Number nb = ReadNumberText(b + i);
      if (na.value != nb.value) return na.value > nb.value ? 1 : -1;
      i += nb.length;
      // Past the end of the shorter text the length decides, as for any common prefix.
      if (i >= n) break;
    } else if (a[i] == b[i] && !StartsPair(a, i) && !StartsPair(b, i)) {
      continue;
    }
    if (const int order = CompareWeights(a, b, i)) return order;
  }
  if (la != lb) return la > lb ? 1 : -1;
  return CompareUpperCase(a, b);
}

}  // namespace

int str_cmp(const char* a, const char* b) { return Collate(a, b, false); }

int str_cmp_num(const char* a, const char* b) { return Collate(a, b, true); }
