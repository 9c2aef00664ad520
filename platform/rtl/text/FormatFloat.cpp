/*
 * Writes a floating-point number according to a picture such as "#,##0.00;(0.00)". FormatFloat
 * cuts the picture into sections, picks one by the value's sign, parses it into tokens and digit
 * counts, and rounds the value to the places counted. Writer then walks the tokens and fills in
 * the digits. The counts steer both the rounding and the zero padding, so parsing has to come
 * before either. Non-finite values, an empty picture and numbers too long for a fixed form leave
 * this path early.
 */
#include "platform/rtl/text/FloatDecimal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

struct Token {
  enum Kind { Literal, IntegerDigit, FractionDigit, Point, Exponent } kind;
  AnsiString text;  // the literal text; for Exponent the "E" or "e" as written
};

// One section of a picture, taken apart.
struct Picture {
  std::vector<Token> tokens;
  int integerPlaces = 0;
  // Counted from the leftmost "0" up to the point, so a "#" to the right of a zero demands a digit
  // too: "#0##" gives 3.
  int minIntegerDigits = 0;
  int fractionPlaces = 0;
  // Counted from the point to the rightmost "0": "0.#0#" gives 2.
  int minFractionDigits = 0;
  bool grouping = false;
  bool scientific = false;
  bool exponentPlus = false;
  int exponentDigits = 0;
};

// The sections of a picture, split at ";" outside quoted text; at most three count.
std::vector<std::string_view> Sections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  // The loop ends at the third ";", so the d of "a;b;c;d" is dropped.
  for (std::size_t i = 0; i < pattern.size() && sections.size() < 3; ++i) {
    const char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  // The remainder forms the last section, so even a pattern without ";" yields one. The views
  // point into the pattern, which must outlive them.
  if (sections.size() < 3) sections.push_back(pattern.substr(start));
  return sections;
}

// "E+00", "e-0" and the like at position i: the number of zeros, or 0 when there is none.
std::size_t ExponentZeros(std::string_view text, std::size_t i) {
  // A letter without a sign and a further character after it is no exponent; Parse then copies it
  // as literal text.
  if (i + 2 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-')) return 0;
  std::size_t n = 0;
  while (i + 2 + n < text.size() && text[i + 2 + n] == '0') ++n;
  return n;
}

void AddLiteral(Picture& picture, std::string_view text) {
  if (!picture.tokens.empty() && picture.tokens.back().kind == Token::Literal)
    picture.tokens.back().text.append(text);
  else
    picture.tokens.push_back({Token::Literal, AnsiString(text)});
}

Picture Parse(std::string_view text) {
  Picture p;
  bool afterPoint = false;
  int firstIntegerZero = -1;
  int lastFractionZero = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      // An unclosed quote runs to the end of the section, where the loop then stops.
      const std::size_t end = std::min(text.find(c, i + 1), text.size());
      AddLiteral(p, text.substr(i + 1, end - i - 1));
      i = end;
    } else if (p.scientific) {
      // Once the exponent has been read, "0", "#", "." and "," lose their meaning and are copied.
      AddLiteral(p, text.substr(i, 1));
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        if (c == '0') lastFractionZero = p.fractionPlaces;
        ++p.fractionPlaces;
        p.tokens.push_back({Token::FractionDigit, {}});
      } else {
        if (c == '0' && firstIntegerZero < 0) firstIntegerZero = p.integerPlaces;
        ++p.integerPlaces;
        p.tokens.push_back({Token::IntegerDigit, {}});
      }
    } else if (c == '.') {
      if (!afterPoint) p.tokens.push_back({Token::Point, {}});
      afterPoint = true;
    } else if (c == ',') {
      p.grouping = true;
    } else if ((c == 'E' || c == 'e') && ExponentZeros(text, i) > 0) {
      const std::size_t zeros = ExponentZeros(text, i);
      p.scientific = true;
      p.exponentPlus = text[i + 1] == '+';
      // Zeros beyond four are consumed but do not widen the exponent.
      p.exponentDigits = int(std::min<std::size_t>(zeros, 4));
      p.tokens.push_back({Token::Exponent, AnsiString(1, c)});
      // Skips the sign and the zeros; the loop's own step passes the letter. For "E+00" that is 3
      // and then 1.
      i += 1 + zeros;
    } else {
      AddLiteral(p, text.substr(i, 1));
    }
  }
  // "#,##0" has 4 integer places with the first zero at index 3, so at least 4 - 3 = 1 digit is
  // written.
  p.minIntegerDigits = firstIntegerZero < 0 ? 0 : p.integerPlaces - firstIntegerZero;
  p.minFractionDigits = lastFractionZero + 1;
  return p;
}

// A scientific picture fixes the significant digits ("0.00E+00" keeps 3), any other the decimals.
TFloatRec Round(const Picture& p, long double value) {
  if (p.scientific)
    return FloatToDecimal(value, std::clamp(p.integerPlaces + p.fractionPlaces, 1, kMaxFloatDigits),
                          kAnyDecimals);
  return FloatToDecimal(value, kMaxFloatDigits, p.fractionPlaces);
}

class Writer {
 public:
  // Keeps references, so the picture, the record and the settings must outlive the writer.
  Writer(const Picture& p, const TFloatRec& rec, const TFormatSettings& settings)
      : p_(p), rec_(rec), settings_(settings) {
    SplitDigits();
  }

  // The minus precedes the whole section, literals included: -5 with "$0" gives "-$5".
  AnsiString Write(bool minus) {
    AnsiString out = minus ? "-" : "";
    int integerIndex = 0;
    std::size_t fractionIndex = 0;
    for (const Token& token : p_.tokens) {
      switch (token.kind) {
        case Token::Literal:
          out += token.text;
          break;
        case Token::IntegerDigit:
          WriteIntegerPlace(out, integerIndex++);
          break;
        case Token::Point:
          // A picture like ".00" has no integer place to carry the integer digits, so they are
          // written just before the separator.
          if (p_.integerPlaces == 0) WriteIntegerDigits(out, 0, int(integer_.size()) - 1);
          // Without fraction digits the separator is left out: 5 with "0.##" gives "5".
          if (!fraction_.empty()) out += settings_.DecimalSeparator;
          break;
        case Token::FractionDigit:
          if (fractionIndex < fraction_.size()) out += fraction_[fractionIndex];
          ++fractionIndex;
          break;
        case Token::Exponent:
          out += token.text;
          WriteExponent(out);
          break;
      }
    }
    return out;
  }

 private:
  // The integer and fraction digits to show; the exponent when scientific.
  void SplitDigits() {
    const std::string& d = rec_.Digits;
    int pointAt = rec_.Exponent;
    if (p_.scientific) {
      // The exponent is what remains after the integer places have taken their digits. 1234 with
      // "00.0E+0" has digits 123 and Exponent 4, so 4 - 2 = 2 and the text is "12.3E+2".
      exponent_ = rec_.IsZero() ? 0 : rec_.Exponent - p_.integerPlaces;
      pointAt = rec_.IsZero() ? 0 : p_.integerPlaces;
    }
    if (pointAt > 0) {
      integer_ = d.substr(0, pointAt);
      // Digits may be shorter than the integer part; the gap is filled with zeros.
      integer_.resize(pointAt, '0');
      fraction_ = d.size() > std::size_t(pointAt) ? d.substr(pointAt) : std::string();
    } else {
      // A point at or before the first digit puts zeros in front: digits "5" with Exponent -1
      // become the fraction "05".
      fraction_ = std::string(-pointAt, '0') + d;
    }
    if (int(integer_.size()) < p_.minIntegerDigits)
      integer_.insert(0, p_.minIntegerDigits - integer_.size(), '0');
    if (int(fraction_.size()) < p_.minFractionDigits) fraction_.resize(p_.minFractionDigits, '0');
  }

  // Places take the integer digits right-aligned; the first place takes any surplus.
  void WriteIntegerPlace(AnsiString& out, int place) {
    // 1234567 in "#,##0" has 7 digits for 4 places, a shift of 3, so the first place writes digits
    // 0 to 3 and the others one each. With 5 the shift is -3 and the first three places write
    // nothing.
    const int shift = int(integer_.size()) - p_.integerPlaces;
    const int last = place + shift;
    WriteIntegerDigits(out, place == 0 ? 0 : last, last);
  }

  void WriteIntegerDigits(AnsiString& out, int first, int last) {
    const int count = int(integer_.size());
    for (int j = std::max(first, 0); j <= last && j < count; ++j) {
      out += integer_[j];
      // The separator follows a digit when a multiple of three digits is still to come, which
      // keeps the grouping right when one place writes several digits.
      const int remaining = count - 1 - j;
      if (p_.grouping && !p_.scientific && settings_.ThousandSeparator != 0 && remaining > 0 &&
          remaining % 3 == 0)
        out += settings_.ThousandSeparator;
    }
  }

  void WriteExponent(AnsiString& out) const {
    if (exponent_ < 0)
      out += '-';
    else if (p_.exponentPlus)
      out += '+';
    AnsiString digits = std::to_string(std::abs(exponent_));
    if (int(digits.size()) < p_.exponentDigits) digits.insert(0, p_.exponentDigits - digits.size(), '0');
    out += digits;
  }

  const Picture& p_;
  const TFloatRec& rec_;
  const TFormatSettings& settings_;
  std::string integer_;
  std::string fraction_;
  int exponent_ = 0;
};

}  // namespace

AnsiString FormatFloat(const AnsiString& pattern, long double value,
                       const TFormatSettings& settings) {
  if (const char* text = NonFiniteText(value)) return text;
  if (pattern.empty()) return FloatToStr(value, settings);
  const std::vector<std::string_view> sections = Sections(pattern);
  const bool hasNegative = sections.size() > 1 && !sections[1].empty();
  const bool hasZero = sections.size() > 2 && !sections[2].empty();

  // The sign is judged before rounding, so -0.001 with "0.00;(0.00)" uses the negative section and
  // gives "(0.00)".
  std::size_t section = value < 0 && hasNegative ? 1 : 0;
  Picture picture = Parse(sections[section]);
  TFloatRec rec = Round(picture, value);
  // Zero is judged after rounding by the section chosen above, so a small nonzero value can also
  // reach the third section.
  if (rec.IsZero() && hasZero) {
    section = 2;
    picture = Parse(sections[section]);
  }
  // Past this many integer digits the record holds no real digits for the remaining places, so the
  // general form is used instead.
  if (!picture.scientific && rec.Exponent > kMaxFloatDigits) return FloatToStr(value, settings);
  // The negative section supplies its own marking, hence no automatic minus outside the first
  // section.
  return Writer(picture, rec, settings).Write(section == 0 && rec.Negative);
}

AnsiString FormatFloat(const AnsiString& pattern, long double value) {
  return FormatFloat(pattern, value, FormatSettings);
}
