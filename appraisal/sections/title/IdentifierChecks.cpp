/*
 * Validates typed identifiers by scanning their characters. Each check accepts an empty text, with
 * null counting as empty, and stops at the first broken rule through IdentifierRefuse, so the user
 * gets one message at a time. Only the order identifier is trimmed first; the others are judged
 * exactly as typed. No state is kept between calls.
 */
#include "appraisal/sections/title/IdentifierChecks.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

bool IdentifierIsDigit(char c) { return c >= '0' && c <= '9'; }
bool IdentifierIsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Cuts characters with codes up to 32 from both ends. The casts matter where char is signed:
// letters of code page 1250 above 127 would be negative there and be cut as blanks. The view
// points into the caller's text and must not outlive it.
std::string_view TrimmedIdentifier(const char* text) {
  std::string_view view = text ? text : "";
  while (!view.empty() && static_cast<unsigned char>(view.front()) <= 32) view.remove_prefix(1);
  while (!view.empty() && static_cast<unsigned char>(view.back()) <= 32) view.remove_suffix(1);
  return view;
}

// The constant false lets a check set its message and refuse in a single return statement.
bool IdentifierRefuse(TKXString& message, const std::string& text) {
  message = text.c_str();
  return false;
}

// Scans digits from pos; true when their count lies in [least, most] and the next character is
// the expected one (0: the end of the text). pos is left on the first character not a digit.
bool ScanEstimateGroup(std::string_view text, std::size_t& pos, std::size_t least, std::size_t most, char next) {
  const std::size_t start = pos;
  while (pos < text.size() && IdentifierIsDigit(text[pos])) ++pos;
  const std::size_t count = pos - start;
  // By now pos has moved past the digits, even on failure, and CheckEstimateNumber builds its
  // message from it. In "12/2x/5" the second group has one digit instead of two, pos stops at
  // index 4 and the message names position 5, the "x".
  if (count < least || count > most) return false;
  if (next == 0) return pos == text.size();
  return pos < text.size() && text[pos] == next;
}

}  // namespace

bool CheckOrderIdentifier(const char* text, TKXString& message) {
  const std::string_view id = TrimmedIdentifier(text);
  if (id.empty()) return true;
  if (id.size() != 15) return IdentifierRefuse(message, "Identifikátor zakázky musí obsahovat 15 znaků."_cp);
  for (std::size_t i = 0; i < 10; ++i)
    if (!IdentifierIsDigit(id[i]))
      return IdentifierRefuse(message, "Prvních 10 znaků identifikátoru zakázky musí obsahovat pouze číslice"_cp);
  for (std::size_t i = 10; i < 15; ++i)
    if (!IdentifierIsCapital(id[i]))
      return IdentifierRefuse(message, "Posledních 5 znaků identifikátoru zakázky musí obsahovat velká písmena"_cp);
  return true;
}

bool CheckEstimateNumber(const char* text, TKXString& message) {
  const std::string_view number = text ? text : "";
  if (number.empty()) return true;
  std::size_t pos = 0;
  // Each ++pos steps over the slash that the call before it has just confirmed. The && keeps this
  // order and ends the scan at the first bad group, leaving pos where the error was found.
  const bool valid = ScanEstimateGroup(number, pos, 1, 3, '/') && ScanEstimateGroup(number, ++pos, 2, 2, '/') &&
                     ScanEstimateGroup(number, ++pos, 1, 4, 0);
  if (valid) return true;
  // The position is 1-based; a scan that reached the end names the place after the text.
  const std::size_t position = pos + 1;
  return IdentifierRefuse(message, "Číslo odhadu není v platném tvaru. Na pozici "_cp + std::to_string(position) +
                             " je zapsán chybný znak.\r\n\r\n"_cp +
                             "Číslo odhadu musí být ve formátu EEE/RR/PPPP. První číslo je evidenční číslo odhadce a "
                             "může být 1 až 3 místné, druhé číslo je označení roku a musí být 2 místné, třetí číslo je "
                             "pořadové číslo odhadu v roce a musí být 1 až 4 místné."_cp);
}

bool CheckClientNumber(const char* text, TKXString& message) {
  for (const char* c = text ? text : ""; *c; ++c)
    if (!IdentifierIsDigit(*c))
      return IdentifierRefuse(message, "Klientské číslo není v platném tvaru. Může obsahovat pouze číslice. Z "
                                       "klientského čísla např. 1234/1 uvádějte číslo před lomítkem. \r\n\r\n"_cp);
  return true;
}

bool CheckPreApplicationNumber(const char* text, TKXString& message) {
  const std::string_view number = text ? text : "";
  if (number.empty()) return true;
  // The length is settled first because the steps below read fixed positions, up to the two
  // characters from index 8.
  if (number.size() != 10) return IdentifierRefuse(message, "Číslo předžádosti musí musí obsahovat 10 znaků."_cp);
  for (char c : number)
    if (!IdentifierIsDigit(c)) return IdentifierRefuse(message, "Číslo předžádosti musí obsahovat pouze číslice"_cp);
  if (number[0] != '9') return IdentifierRefuse(message, "Číslo předžádosti musí začínat číslicí 9"_cp);
  int sum = 0;
  bool doubled = true;
  // Runs from the seventh digit back to the first, doubling the seventh and every second one
  // before it. For "9000000101" only the leading 9 counts: 18 is reduced to 9, the sum is 9 and
  // the check digit 1, which matches the eighth character.
  for (std::size_t i = 7; i-- > 0;) {
    int product = (number[i] - '0') * (doubled ? 2 : 1);
    // Subtracting 9 equals adding the two digits of the product: 16 becomes 7, as 1 + 6.
    if (product > 9) product -= 9;
    sum += product;
    doubled = !doubled;
  }
  // A sum divisible by ten needs its own case, since 10 - 0 would give 10, which is no single
  // digit.
  const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
  if (check != number[7] - '0' || number.substr(8) != "01")
    return IdentifierRefuse(message, "Číslo předžádosti je ve špatném tvaru"_cp);
  return true;
}
