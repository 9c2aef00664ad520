/*
 * Runs four identifier checks over tables of input, expected verdict and expected message. Each
 * test hands its check to one shared helper, which calls it with a message already filled in and
 * compares both results. An empty identifier passes all four checks, and an accepted one leaves
 * the message as it was. Refusals are compared to the full text, line breaks included.
 */
#include "appraisal/sections/title/IdentifierChecks.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IdentifierCase {
  const char* text;
  bool valid;
  const char* message;
};

template <typename Check>
void ExpectIdentifierCases(Check check, std::initializer_list<IdentifierCase> cases) {
  for (const IdentifierCase& c : cases) {
    // The text put in beforehand shows whether a check wrote to the message: accepted input must
    // leave it standing, refused input must replace it. It is set anew for each case, so no
    // refusal carries over.
    TKXString message = "předchozí"_cp;
    EXPECT_EQ(check(c.text, message), c.valid) << c.text;
    EXPECT_EQ(std::string(message.c_str()), c.message) << c.text;
  }
}

TEST(IdentifierChecksTest, TheOrderIdentifierHasTenDigitsAndFiveCapitals) {
  // Blanks and tabs around the identifier are ignored here, unlike in the client and
  // pre-application checks. The length is reported first, then the ten digits, then the capitals.
  ExpectIdentifierCases(CheckOrderIdentifier,
                        {{"", true, "předchozí"_cp},
                         {" 1234567890ABCDE\t", true, "předchozí"_cp},
                         {"1234567890ABCD", false, "Identifikátor zakázky musí obsahovat 15 znaků."_cp},
                         {"123456789XABCDE", false,
                          "Prvních 10 znaků identifikátoru zakázky musí obsahovat pouze číslice"_cp},
                         {"1234567890ABCdE", false,
                          "Posledních 5 znaků identifikátoru zakázky musí obsahovat velká písmena"_cp}});
}

TEST(IdentifierChecksTest, TheAppraisalNumberNamesThePlaceOfTheFault) {
  const std::string rule =
      "Číslo odhadu musí být ve formátu EEE/RR/PPPP. První číslo je evidenční číslo odhadce a může být 1 až 3 "
      "místné, druhé číslo je označení roku a musí být 2 místné, třetí číslo je pořadové číslo odhadu v roce a musí "
      "být 1 až 4 místné."_cp;
  auto at = [&](int position) {
    return "Číslo odhadu není v platném tvaru. Na pozici "_cp + std::to_string(position) +
           " je zapsán chybný znak.\r\n\r\n"_cp + rule;
  };
  // The case table holds bare pointers, so these strings must stay alive until the helper returns.
  const std::string at5 = at(5), at9 = at(9), at1 = at(1), at13 = at(13), at8 = at(8), at3 = at(3);
  // Positions count from 1. A part that is too long is reported where it ends: 1234/25/1 at the
  // slash in place 5, 123/25/45678 at place 13, one past the last character. An empty part is
  // reported where its first digit was due, so 123/25/ gives 8.
  ExpectIdentifierCases(CheckEstimateNumber, {{"", true, "předchozí"_cp},
                                              {"1/25/1", true, "předchozí"_cp},
                                              {"123/25/4567", true, "předchozí"_cp},
                                              {"1234/25/1", false, at5.c_str()},
                                              {"123/2025/1", false, at9.c_str()},
                                              {"/25/1", false, at1.c_str()},
                                              {"123/25/45678", false, at13.c_str()},
                                              {"12a/25/1", false, at3.c_str()},
                                              {"123/25/", false, at8.c_str()}});
}

TEST(IdentifierChecksTest, TheClientNumberIsDigitsOnly) {
  const std::string refusal =
      "Klientské číslo není v platném tvaru. Může obsahovat pouze číslice. Z klientského čísla např. 1234/1 "
      "uvádějte číslo před lomítkem. \r\n\r\n"_cp;
  ExpectIdentifierCases(CheckClientNumber, {{"", true, "předchozí"_cp},
                                            {"1234", true, "předchozí"_cp},
                                            {"1234/1", false, refusal.c_str()},
                                            {" 1234", false, refusal.c_str()}});
}

TEST(IdentifierChecksTest, ThePreApplicationNumberCarriesALuhnCheckDigit) {
  // The leading blank makes eleven characters and draws the length message, so length is tested
  // before digits. Both numbers refused for their form differ from the first accepted one in a
  // single digit.
  ExpectIdentifierCases(CheckPreApplicationNumber,
                        {{"", true, "předchozí"_cp},
                         {"9123456701", true, "předchozí"_cp},
                         {"9000000101", true, "předchozí"_cp},
                         {"9123456801", false, "Číslo předžádosti je ve špatném tvaru"_cp},
                         {"9123456702", false, "Číslo předžádosti je ve špatném tvaru"_cp},
                         {" 9123456701", false, "Číslo předžádosti musí musí obsahovat 10 znaků."_cp},
                         {"912345670a", false, "Číslo předžádosti musí obsahovat pouze číslice"_cp},
                         {"8123456701", false, "Číslo předžádosti musí začínat číslicí 9"_cp}});
}

}  // namespace
