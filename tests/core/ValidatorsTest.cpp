/*
 * Checks the input validators, which take a value and a message string and return whether the
 * value is accepted. Text validators mostly run through ExpectValidation, which takes a table of
 * values and messages and checks the result and the message together. Empty text is accepted
 * throughout, so a required field has to be enforced elsewhere. The messages are compared in full,
 * which makes their wording part of the tested behaviour. ValidateEmails and the validators of
 * numeric types are called directly.
 */
#include "core/text/Validators.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using TextValidator = bool (*)(const char*, TKXString&);

// The message column also carries the expected result: null means the value passes and the message
// string stays as it was.
struct TextCase {
  const char* value;
  const char* message;  // null: accepted
};

// Runs each case with a message string that already holds text: a refusal must replace it,
// an acceptance leave it.
void ExpectValidation(TextValidator validate, const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    // A null value is itself a test case, so it is replaced by a readable text before it is
    // printed.
    SCOPED_TRACE(testing::Message() << "value '" << (c.value ? c.value : "(null)") << "'");
    TKXString message("before");
    const bool accepted = validate(c.value, message);
    EXPECT_EQ(accepted, c.message == nullptr);
    EXPECT_EQ(AnsiString(message), c.message ? c.message : "before");
  }
}

const char* const kNotANumber = "Zadaný údaj není platné číslo."_cp;
const char* const kNotAboveZero = "Zadané číslo musí být větší než 0."_cp;
const char* const kAtLeastOne = "Zadaná hodnota musí být nejméně 1."_cp;
const char* const kNotPositive = "Zadaná hodnota musí být kladná."_cp;
const char* const kBadEmail = "Emailová adresa je v nesprávném tvaru."_cp;

}  // namespace

TEST(Validators, NumberTextsWithinTheirRange) {
  // Blanks in front are skipped, and null passes like empty text. The message depends on how far
  // reading gets: 1000 is a number above the limit, whereas 2147483648, one more than a signed
  // 32-bit integer holds, is reported as not being a number at all.
  ExpectValidation(ValidateStringPNUM3, {
                                            {"", nullptr},
                                            {nullptr, nullptr},
                                            {"1", nullptr},
                                            {"999", nullptr},
                                            {"  42", nullptr},
                                            {"0", kNotAboveZero},
                                            {"-5", kNotAboveZero},
                                            {"1000", "Zadané číslo musí být maximálně 999."_cp},
                                            {"12a", kNotANumber},
                                            {"1.5", kNotANumber},
                                            {"2147483648", kNotANumber},
                                            {"99999999999", kNotANumber},
                                        });
  // The digit in the validator's name is the number of digits allowed, so the limits run 9, 999,
  // 9999 and so on. Each pair of cases sits on both sides of its limit.
  ExpectValidation(ValidateStringPNUM1,
                   {{"9", nullptr}, {"10", "Zadané číslo musí být maximálně 9."_cp}, {"0", kNotAboveZero}});
  // From four digits up the limit in the message is grouped with a space, "9 999", although the
  // typed value has none.
  ExpectValidation(ValidateStringPNUM4, {{"9999", nullptr}, {"10000", "Zadané číslo musí být maximálně 9 999."_cp}});
  ExpectValidation(ValidateStringPNUM5, {{"99999", nullptr}, {"100000", "Zadané číslo musí být maximálně 99 999."_cp}});
  ExpectValidation(
      ValidateStringPNUM6,
      {{"999999", nullptr}, {"1000000", "Zadané číslo musí být maximálně 999 999."_cp}, {"x", kNotANumber}});
}

TEST(Validators, Dates) {
  // The month may be a number or a Czech month name. 2019 is not a leap year, so 29.2. is refused,
  // and a date without a year is too. Blanks alone are not treated as empty text here.
  ExpectValidation(ValidateDate, {
                                     {"", nullptr},
                                     {"5.10.2020", nullptr},
                                     {"5. října 2020"_cp, nullptr},
                                     {"29.2.2019", "Chybně zadané datum."_cp},
                                     {"5.10", "Chybně zadané datum."_cp},
                                     {"   ", "Chybně zadané datum."_cp},
                                 });
}

TEST(Validators, EmailAddresses) {
  ExpectValidation(ValidateEmail, {
                                      {"", nullptr},
                                      {"jan.novak@example.cz", nullptr},
                                      {"a!#$%&'*+-/=?^_`{|}~z@x-y.example.museum", nullptr},
                                      {"a@b.cz", nullptr},
                                      {"a@b.co", nullptr},
                                      {"a@b.abcdef", nullptr},
                                      {"a@b.c", kBadEmail},
                                      {"a@b.abcdefg", kBadEmail},
                                      {"a@b.c2", kBadEmail},
                                      {"jan..novak@example.cz", kBadEmail},
                                      {".jan@example.cz", kBadEmail},
                                      {"jan.@example.cz", kBadEmail},
                                      {"jan@example", kBadEmail},
                                      {"jan@@example.cz", kBadEmail},
                                      {"jan novak@example.cz", kBadEmail},
                                      {"jan@example.cz ", kBadEmail},
                                      {"jiří@example.cz"_cp, kBadEmail},
                                      {"a@b.cz; c@d.cz", nullptr},
                                      {"a@b.cz;c@d.cz", kBadEmail},
                                      {"a@b.cz; c@d", kBadEmail},
                                  });
}

TEST(Validators, EmailListsNameTheFirstBadAddress) {
  // Both strings must outlive the table below, which stores only the pointers returned by c_str().
  const std::string second = "2. emailová adresa je v nesprávném tvaru.\r\n"_cp;
  const std::string first = "1. emailová adresa je v nesprávném tvaru.\r\n"_cp;
  struct ListCase {
    const char* value;
    const char* message;
  };
  const std::vector<ListCase> cases = {
      {"a@b.cz", ""},
      {"a@b.cz;", ""},
      {" a@b.cz ; c@d.cz ", ""},
      {"a@b.cz;;c@d.cz", ""},
      {"a@b.cz; c@d", second.c_str()},
      {"x; a@b.cz", first.c_str()},
      {"a@b.cz;c@d.cz;bad;e@f.cz", "3. emailová adresa je v nesprávném tvaru.\r\n"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    TKXString message("before");
    // ExpectValidation doesn't fit here, because an accepted list empties the message instead of
    // leaving it alone.
    EXPECT_EQ(ValidateEmails(c.value, message), *c.message == 0);
    EXPECT_EQ(AnsiString(message), c.message);
  }
  // Empty input is the exception to that: it returns true and leaves the message untouched.
  TKXString untouched("before");
  EXPECT_TRUE(ValidateEmails("", untouched));
  EXPECT_EQ(AnsiString(untouched), "before");
}

TEST(Validators, BirthOrCompanyNumberCharacters) {
  // The cases concern the character set: the slash is optional, while a hyphen or a blank in the
  // same place is refused.
  const char* const bad = "Položka RČ/IČO obsahuje neplatné znaky. Povolené znaky jsou číslice 0-9 a znak /."_cp;
  ExpectValidation(
      ValidateRCICO,
      {{"", nullptr}, {"800101/1234", nullptr}, {"8001011234", nullptr}, {"800101-1234", bad}, {"800101 1234", bad}});
}

TEST(Validators, Numbers) {
  TKXString message;
  EXPECT_TRUE(ValidateNonZeroInt(1, message));
  EXPECT_FALSE(ValidateNonZeroInt(0, message));
  EXPECT_EQ(AnsiString(message), kAtLeastOne);
  // Despite the name, negative values are refused as well as zero.
  EXPECT_FALSE(ValidateNonZeroInt(std::numeric_limits<std::int32_t>::min(), message));

  // These values would slip through if cut to 32 bits or judged by their lower half: the low 32
  // bits of -(2^32) + 5 are 5, which looks like a valid positive number.
  for (const std::int64_t refused : {std::int64_t(0), std::int64_t(-1), -(std::int64_t(1) << 32) + 5,
                                     -(std::int64_t(1) << 40), std::numeric_limits<std::int64_t>::min()}) {
    SCOPED_TRACE(refused);
    TKXString m;
    EXPECT_FALSE(ValidateNonZeroInt64(refused, m));
    EXPECT_EQ(AnsiString(m), kAtLeastOne);
  }
  // The opposite case: the low 32 bits of 2^32 are all zero, so a shortened value would be refused
  // wrongly.
  EXPECT_TRUE(ValidateNonZeroInt64(std::int64_t(1) << 32, message));

  TKXString dword;
  // Read as a signed number, 0xFFFFFFFF would be -1 and fail, so the check has to stay unsigned.
  EXPECT_TRUE(ValidateNonZeroDword(0xFFFFFFFFu, dword));
  EXPECT_FALSE(ValidateNonZeroDword(0, dword));
  EXPECT_EQ(AnsiString(dword), kAtLeastOne);

  TKXString real("before");
  // Zero counts as positive for this validator, unlike for the integer ones above.
  EXPECT_TRUE(ValidatePositiveDouble(0.0, real));
  EXPECT_TRUE(ValidatePositiveDouble(12.5, real));
  EXPECT_EQ(AnsiString(real), "before");
  EXPECT_FALSE(ValidatePositiveDouble(-0.01, real));
  EXPECT_EQ(AnsiString(real), kNotPositive);
  TKXString nan;
  // Every ordering comparison with NaN is false, so a test written only as "less than zero" would
  // accept it.
  EXPECT_FALSE(ValidatePositiveDouble(std::nan(""), nan));
  EXPECT_EQ(AnsiString(nan), kNotPositive);
}

TEST(Validators, NonZeroDigitTexts) {
  // The message names the first bad character, counted from 1: the letter in "12a4" is at position
  // 3 and the minus in "-5" at position 1.
  const std::string third =
      "Zadaný údaj obsahuje neplatné znaky. Na pozici 3 je zadán neplatný znak. Povolené znaky jsou pouze číslice 0-9"_cp;
  const std::string first =
      "Zadaný údaj obsahuje neplatné znaky. Na pozici 1 je zadán neplatný znak. Povolené znaky jsou pouze číslice 0-9"_cp;
  // Once all characters are digits, the value itself is judged. "0007" is 7 and passes, "0000" is
  // zero, and 99999999999 gets a message of its own.
  ExpectValidation(ValidateNonZeroString, {
                                              {"", nullptr},
                                              {"12", nullptr},
                                              {"0007", nullptr},
                                              {"12a4", third.c_str()},
                                              {"-5", first.c_str()},
                                              {"0000", kNotPositive},
                                              {"99999999999", "Zadaná hodnota musí být kladné číslo."_cp},
                                          });
}

TEST(Validators, OrderIdentifiers) {
  // The cases fix an upper limit of 15 characters, and a shorter text such as "abc" passes.
  // Leading blanks count towards the length: three blanks and 13 digits make 16 and are refused.
  const char* const tooLong =
      "Identifikátor zakázky musí obsahovat 15 znaků. Pokud identifikátor zakázky neznáte nechte pole prázdné."_cp;
  // Text made only of blanks passes like an empty field even when it is longer than 15 characters.
  // Here there are 20 spaces, and below 18 characters that include tabs and line ends.
  const std::string spaces(20, ' ');
  const std::string controls = " \t\r\n \t\r\n \t\r\n \t\r\n \t";
  ExpectValidation(ValidateHashId, {
                                       {"", nullptr},
                                       {"123456789012345", nullptr},
                                       {"abc", nullptr},
                                       {"1234567890123456", tooLong},
                                       {spaces.c_str(), nullptr},
                                       {controls.c_str(), nullptr},
                                       {"   1234567890123", tooLong},
                                   });
}

TEST(Validators, CompanyNumbers) {
  // The length is checked before the characters: "12345678a" has nine characters and a letter, and
  // gets the length message.
  const char* const tooLong = "IČ organizace může obsahovat nejvíce 8 znaků."_cp;
  const char* const badCharacters = "IČ organizace obsahuje neplatné znaky. Povolené znaky jsou číslice 0-9."_cp;
  ExpectValidation(ValidateICO, {
                                    {"", nullptr},
                                    {"12345678", nullptr},
                                    {"123", nullptr},
                                    {"123456789", tooLong},
                                    {"12345678a", tooLong},
                                    {"1a3", badCharacters},
                                    {"1234 678", badCharacters},
                                });
}

TEST(Validators, VatNumbers) {
  // Each refused value breaks a single rule. "CZ12345678X" has a valid length of 11 and fails on
  // its last character, and a digit in the second place counts as a bad country code. The accented
  // capital in the ČZ case is no country letter either.
  const char* const length = "DIČ musí obsahovat nejméně 10 a nejvíce 12 znaků."_cp;
  const char* const country = "První dva znaky DIČ musí obsahovat kód země zapsaný velkými písmeny."_cp;
  const char* const characters = "DIČ obsahuje neplatné znaky. Povolené znaky jsou kód země a číslice 0-9."_cp;
  ExpectValidation(ValidateDIC, {
                                    {"", nullptr},
                                    {"CZ12345678", nullptr},
                                    {"CZ1234567890", nullptr},
                                    {"cz12345678", country},
                                    {"C212345678", country},
                                    {"1Z12345678", country},
                                    {"ČZ12345678"_cp, country},
                                    {"CZ1234567", length},
                                    {"CZ12345678901", length},
                                    {"CZ12345678X", characters},
                                    {"CZ12-45678", characters},
                                });
}
