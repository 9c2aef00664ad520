/*
 * Checks single input values and explains a refusal in Czech. The text checks first turn the
 * pointer into a view with TextOf, then test from the coarsest rule to the finest and stop at the
 * first that fails, so the message names only that one. Refusals with a fixed text go through
 * Refuse, while those that carry a number format the message themselves. An accepted value
 * normally leaves message as it was; ValidateEmails is the exception, as it clears message before
 * checking its list.
 */
#include "core/text/Validators.h"

#include "core/text/RegexMatch.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <string_view>

namespace {

// Each "(# ...){0}" group matches nothing: it carries a comment.
const char* const kEmailPattern =
    R"re([A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(# první znak nemuže být tecka){0})re"
    R"re((\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*(# tecka, další cásti jména v emailové adrese){0})re"
    R"re(@(# zavinác, oddelení jména a domény){0})re"
    R"re([A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(# doména){0})re"
    R"re((\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*(# tecka, doména){0})re"
    R"re(\.[A-Za-z]{2,6}(# top level doména na záver){0})re"
    R"re((;.(# oddelení emailu stredníkem, whitespace){0})re"
    R"re([A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(# první znak nemuže být tecka){0})re"
    R"re((\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*(# tecka, další cásti jména v emailové adrese){0})re"
    R"re(@(# zavinác, oddelení jména a domény){0})re"
    R"re([A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(# doména){0})re"
    R"re((\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*(# tecka, doména){0})re"
    R"re(\.[A-Za-z]{2,6}(# top level doména na záver){0})re"
    R"re()*)re"_cp;

const char* const kNotANumber = "Zadaný údaj není platné číslo."_cp;
const char* const kNotAboveZero = "Zadané číslo musí být větší než 0."_cp;
const char* const kAtLeastOne = "Zadaná hodnota musí být nejméně 1."_cp;
const char* const kNotPositive = "Zadaná hodnota musí být kladná."_cp;

// A view must not be built from a null pointer, so null becomes the empty view here and the
// callers need no test of their own.
std::string_view TextOf(const char* value) { return value ? std::string_view(value) : std::string_view(); }

// Always returns false, so a check can store its message and refuse in one return statement.
bool Refuse(TKXString& message, AnsiText text) {
  message = text;
  return false;
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
// Spaces and control characters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// True for an empty text too, since there is no character to object to.
bool OnlyOf(std::string_view text, std::string_view allowed) { return text.find_first_not_of(allowed) == text.npos; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Shared body of the PNUM checks, which differ only in the maximum and its message. With a maximum
// of 999, "abc" is reported as not a number, "0" as not above zero and "1000" with tooLarge. The
// maximum itself is accepted.
bool ValidateRange(const char* value, TKXString& message, int maximum, const char* tooLarge) {
  const std::string_view text = TextOf(value);
  if (text.empty()) return true;
  int number = 0;
  if (!TryStrToInt(AnsiString(text), number)) return Refuse(message, kNotANumber);
  if (number < 1) return Refuse(message, kNotAboveZero);
  if (number > maximum) return Refuse(message, tooLarge);
  return true;
}

}  // namespace

bool ValidateStringPNUM6(const char* value, TKXString& message) {
  return ValidateRange(value, message, 999999, "Zadané číslo musí být maximálně 999 999."_cp);
}

bool ValidateStringPNUM5(const char* value, TKXString& message) {
  return ValidateRange(value, message, 99999, "Zadané číslo musí být maximálně 99 999."_cp);
}

bool ValidateStringPNUM4(const char* value, TKXString& message) {
  return ValidateRange(value, message, 9999, "Zadané číslo musí být maximálně 9 999."_cp);
}

bool ValidateStringPNUM3(const char* value, TKXString& message) {
  return ValidateRange(value, message, 999, "Zadané číslo musí být maximálně 999."_cp);
}

bool ValidateStringPNUM1(const char* value, TKXString& message) {
  return ValidateRange(value, message, 9, "Zadané číslo musí být maximálně 9."_cp);
}

bool ValidateDate(const char* value, TKXString& message) {
  const std::string_view text = TextOf(value);
  if (text.empty()) return true;
  TKXDateTime date;
  // Only the verdict of the parse is used: the reason kept in date is dropped in favour of one
  // general message.
  if (!date.DateFromString(TKXString(AnsiString(text)), edfAny)) return Refuse(message, "Chybně zadané datum."_cp);
  return true;
}

bool ValidateEmail(const char* value, TKXString& message) {
  const std::string_view text = TextOf(value);
  if (text.empty()) return true;
  // The pattern gets value itself, which cannot be null here because a null text has already
  // returned as empty.
  if (!RegexMatch(kEmailPattern, value)) return Refuse(message, "Emailová adresa je v nesprávném tvaru."_cp);
  return true;
}

bool ValidateEmails(const char* value, TKXString& message) {
  std::string_view rest = TextOf(value);
  if (rest.empty()) return true;
  message.Clear();
  for (int counter = 1;; ++counter) {
    const std::size_t semicolon = rest.find(';');
    // The copy gives the piece its own terminating 0 byte, which a view into the middle of the
    // list lacks. Without a semicolon substr takes all that is left.
    const AnsiString candidate(TrimBlanks(rest.substr(0, semicolon)));
    // Receives the general message of ValidateEmail and is thrown away, as the caller gets the
    // numbered one instead.
    TKXString addressMessage;
    if (!ValidateEmail(candidate.c_str(), addressMessage)) {
      message.PrintF("%d. emailová adresa je v nesprávném tvaru.\r\n"_cp, counter);
      return false;
    }
    if (semicolon == rest.npos) return true;
    rest.remove_prefix(semicolon + 1);
  }
}

bool ValidateRCICO(const char* value, TKXString& message) {
  if (!OnlyOf(TextOf(value), "0123456789/"))
    return Refuse(message, "Položka RČ/IČO obsahuje neplatné znaky. Povolené znaky jsou číslice 0-9 a znak /."_cp);
  return true;
}

bool ValidateNonZeroInt(std::int32_t value, TKXString& message) {
  // Refuse runs only when the comparison fails, and its false becomes the result.
  return value > 0 || Refuse(message, kAtLeastOne);
}

bool ValidateNonZeroInt64(std::int64_t value, TKXString& message) {
  return value > 0 || Refuse(message, kAtLeastOne);
}

bool ValidateNonZeroDword(std::uint32_t value, TKXString& message) {
  // An unsigned value has nothing below zero, so testing for zero is enough.
  return value != 0 || Refuse(message, kAtLeastOne);
}

bool ValidatePositiveDouble(double value, TKXString& message) {
  // Every comparison with NaN is false, which sends it to Refuse; minus zero equals zero and
  // passes.
  return value >= 0 || Refuse(message, kNotPositive);
}

bool ValidateNonZeroString(const char* value, TKXString& message) {
  const std::string_view text = TextOf(value);
  if (text.empty()) return true;
  // Looks for the first foreign character before converting, so that its place can be reported.
  // Signs and spaces are refused here too. The index counts from 0 and the message from 1: "12a"
  // reports position 3.
  if (const std::size_t bad = text.find_first_not_of("0123456789"); bad != text.npos) {
    message.PrintF(
        "Zadaný údaj obsahuje neplatné znaky. Na pozici %d je zadán neplatný znak. Povolené znaky jsou pouze číslice 0-9"_cp,
        int(bad + 1));
    return false;
  }
  int number = 0;
  // Only digits reach this point, so what remains to be refused is a number too large for int,
  // such as 99999999999.
  if (!TryStrToInt(AnsiString(text), number)) return Refuse(message, "Zadaná hodnota musí být kladné číslo."_cp);
  // Catches zero in any length, "0" as well as "000"; a negative number cannot get this far
  // because of its sign.
  if (number == 0) return Refuse(message, kNotPositive);
  return true;
}

bool ValidateHashId(const char* value, TKXString& message) {
  const std::string_view text = TextOf(value);
  // The blank test comes first, so a field holding twenty spaces passes although it is longer than
  // the limit.
  if (TrimBlanks(text).empty() || text.size() <= 15) return true;
  return Refuse(message,
                "Identifikátor zakázky musí obsahovat 15 znaků. Pokud identifikátor zakázky neznáte nechte pole prázdné."_cp);
}

bool ValidateICO(const char* value, TKXString& message) {
  const std::string_view text = TextOf(value);
  // Length is tested before content, so nine letters are reported as too long and not as invalid
  // characters.
  if (text.size() > 8) return Refuse(message, "IČ organizace může obsahovat nejvíce 8 znaků."_cp);
  if (!OnlyOf(text, "0123456789"))
    return Refuse(message, "IČ organizace obsahuje neplatné znaky. Povolené znaky jsou číslice 0-9."_cp);
  return true;
}

bool ValidateDIC(const char* value, TKXString& message) {
  const std::string_view text = TextOf(value);
  if (text.empty()) return true;
  // Must stay ahead of the tests below: it guarantees that text[0], text[1] and substr(2) lie
  // inside the text. "CZ12345678", with 10 characters, is the shortest form that passes.
  if (text.size() < 10 || text.size() > 12) return Refuse(message, "DIČ musí obsahovat nejméně 10 a nejvíce 12 znaků."_cp);
  if (!IsCapital(text[0]) || !IsCapital(text[1]))
    return Refuse(message, "První dva znaky DIČ musí obsahovat kód země zapsaný velkými písmeny."_cp);
  for (const char c : text.substr(2))
    if (!IsDigit(c)) return Refuse(message, "DIČ obsahuje neplatné znaky. Povolené znaky jsou kód země a číslice 0-9."_cp);
  return true;
}
