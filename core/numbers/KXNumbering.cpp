/*
 * Writes numbers as text into a TKXString: amounts as Czech words, and counters as letters or
 * Roman numerals. InWord replaces the string, spelling groups of three digits from the lowest up
 * and putting each in front of the text so far. The letter and Roman methods append to what the
 * string already holds, and their lower and upper case variants share one helper. Values a
 * notation cannot express add nothing.
 */
#include "core/text/KXString.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <optional>

namespace {

// Words of one group of three digits: its own words for 1, 2 and 3, and its scale word
// for the group values 1, 2 to 4, and 5 and more.
struct GroupWords {
  const char* ones[3];
  const char* scale[3];
};

// Ordered from the units group up, as InWord peels the groups off. The words for 1 and 2 agree in
// gender with the scale word: 2000 is "dvatisíce", but 2000000000 is "dvěmiliardy".
constexpr GroupWords kGroups[] = {
    {{"jedna", "dvě"_cp, "tři"_cp}, {"", "", ""}},
    {{"jeden", "dva", "tři"_cp}, {"tisíc"_cp, "tisíce"_cp, "tisíc"_cp}},
    {{"jeden", "dva", "tři"_cp}, {"milion", "miliony", "milionů"_cp}},
    {{"jedna", "dvě"_cp, "tři"_cp}, {"miliarda", "miliardy", "miliard"}},
};

constexpr const char* kHundredPrefixes[] = {"",       "jedno",    "dvě"_cp, "tři"_cp, "čtyři"_cp,
                                            "pět"_cp, "šest"_cp, "sedm",    "osm",    "devět"_cp};
constexpr const char* kTens[] = {"",           "",           "dvacet",       "třicet"_cp,    "čtyřicet"_cp,
                                 "padesát"_cp, "šedesát"_cp, "sedmdesát"_cp, "osmdesát"_cp, "devadesát"_cp};
// Used after a tens word, the same in every group: 22 ends in "dva" although a lone 2 in the units
// group is "dvě".
constexpr const char* kUnits[] = {"",         "jedna",    "dva",  "tři"_cp, "čtyři"_cp,
                                  "pět"_cp,   "šest"_cp, "sedm", "osm",    "devět"_cp};
// Indexed by the value itself: only 4 to 19 are used.
constexpr const char* kTeens[] = {"",          "",           "",           "",             "čtyři"_cp,
                                  "pět"_cp,    "šest"_cp,    "sedm",       "osm",          "devět"_cp,
                                  "deset",     "jedenáct"_cp, "dvanáct"_cp, "třináct"_cp,  "čtrnáct"_cp,
                                  "patnáct"_cp, "šestnáct"_cp, "sedmnáct"_cp, "osmnáct"_cp, "devatenáct"_cp};

// Czech declines the word after its count: 1, 2, 3 to 4, and 5 or more each take their own form.
// SpellGroup does not call this for 0.
const char* HundredWord(unsigned hundreds) {
  if (hundreds == 1) return "sto";
  if (hundreds == 2) return "stě"_cp;
  if (hundreds <= 4) return "sta";
  return "set";
}

// Takes the whole group value, not its last digit, so 21 and 101 both take the form for 5 and
// more. A value of 0 would get the form for 2 to 4, so the caller must skip empty groups.
int ScaleIndex(unsigned value) { return value == 1 ? 0 : value <= 4 ? 1 : 2; }

// Expects 1 to 999 and joins the words without spaces: 234 gives "dvě" + "stě" + "třicet" +
// "čtyři". Only a remainder of 1 to 3 takes its word from the group.
AnsiString SpellGroup(unsigned value, const GroupWords& words) {
  AnsiString text;
  if (const unsigned hundreds = value / 100) {
    text += kHundredPrefixes[hundreds];
    text += HundredWord(hundreds);
  }
  const unsigned rest = value % 100;
  if (rest >= 20) {
    text += kTens[rest / 10];
    text += kUnits[rest % 10];
  } else if (rest >= 4) {
    text += kTeens[rest];
  } else if (rest >= 1) {
    text += words.ones[rest - 1];
  }
  text += words.scale[ScaleIndex(value)];
  return text;
}

// The integer part up to the billions group. Negative, infinite and undefined amounts are
// left unspelled: a magnitude without its sign would misstate the amount.
std::optional<std::uint64_t> SpelledPart(double amount) {
  // Written as a negated comparison so that NaN is refused along with negative amounts.
  if (!(amount > 0) || std::isinf(amount)) return std::nullopt;
  // The remainder by 10^12 leaves at most four groups, as many as kGroups can spell, and fits the
  // integer type.
  return static_cast<std::uint64_t>(std::fmod(std::trunc(amount), 1e12));
}

void AppendLetters(TKXString& text, double value, const char* alphabet) {
  const double whole = std::trunc(value);
  if (whole == 0) {
    text += ' ';
    return;
  }
  // Nothing for negative values, as counting down from them never starts; nothing for
  // values no integer holds.
  if (!(whole > 0 && whole < 0x1p63)) return;
  auto n = static_cast<std::uint64_t>(whole);
  AnsiString letters;
  while (n > 0) {
    // The letters form a count without a zero digit, a = 1 to z = 26, so 1 is taken off before
    // each division. 28 becomes 27, giving "b" and leaving 1; that becomes 0, giving "a", so the
    // result is "ab". Without this step 26 would not come out as "z".
    --n;
    letters.insert(letters.begin(), alphabet[n % 26]);
    n /= 26;
  }
  text += letters;
}

struct RomanUnit {
  int value;
  const char* upper;
  const char* lower;
};

// Must stay in descending order, with the subtractive pairs among the plain symbols, because
// AppendRoman takes the largest unit that fits: 1994 becomes M, CM, XC, IV.
constexpr RomanUnit kRomanUnits[] = {
    {1000, "M", "m"}, {900, "CM", "cm"}, {500, "D", "d"}, {400, "CD", "cd"}, {100, "C", "c"},
    {90, "XC", "xc"}, {50, "L", "l"},    {40, "XL", "xl"}, {10, "X", "x"},   {9, "IX", "ix"},
    {5, "V", "v"},    {4, "IV", "iv"},   {1, "I", "i"},
};

void AppendRoman(TKXString& text, int value, bool upper) {
  // Roman numerals have no zero or negatives, and 4000 would need a fourth M.
  if (value <= 0 || value >= 4000) return;
  for (const RomanUnit& unit : kRomanUnits) {
    for (int k = value / unit.value; k > 0; --k) text += upper ? unit.upper : unit.lower;
    value %= unit.value;
  }
}

}  // namespace

void TKXString::InWord(double amount) {
  Clear();
  if (amount == 0) {
    *this = "nula";
    return;
  }
  const std::optional<std::uint64_t> part = SpelledPart(amount);
  if (!part) return;
  AnsiString text;
  std::uint64_t rest = *part;
  for (const GroupWords& group : kGroups) {
    if (rest == 0) break;
    // An empty group adds neither digits nor a scale word: 1000005 gives "pět", skips the
    // thousands, then puts "jedenmilion" in front.
    if (const auto value = unsigned(rest % 1000)) text.insert(0, SpellGroup(value, group));
    rest /= 1000;
  }
  *this = text;
}

void TKXString::InCharacter(double value) { AppendLetters(*this, value, "abcdefghijklmnopqrstuvwxyz"); }

void TKXString::InCharacterC(double value) { AppendLetters(*this, value, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }

void TKXString::InRoman(int value) { AppendRoman(*this, value, false); }

void TKXString::InRomanC(int value) { AppendRoman(*this, value, true); }
