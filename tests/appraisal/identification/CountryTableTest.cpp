/*
 * Checks the country table itself and the two lookups built on it. The table test walks the rows
 * for code lengths, repeated codes and a few exact rows. The lookup test passes each text both to
 * ValidateState, which accepts codes and names, and to CountryNameOfCode, which answers for codes
 * alone.
 */
#include "appraisal/identification/texts/CountryTable.h"

#include "core/text/KXString.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(CountryTableTest, EveryCodeOnceTheQuotedRowsAndTheOrderOfTheShortNames) {
  std::set<std::string> alpha2;
  std::set<std::string> alpha3;
  for (const CountryRow& row : CountryTable) {
    EXPECT_EQ(std::strlen(row.alpha2), 2u) << row.alpha2;
    EXPECT_EQ(std::strlen(row.alpha3), 3u) << row.alpha3;
    EXPECT_GT(std::strlen(row.shortName), 0u);
    EXPECT_GT(std::strlen(row.fullName), 0u);
    alpha2.insert(row.alpha2);
    alpha3.insert(row.alpha3);
  }
  // A code that occurs twice is stored once in the set, so a duplicate row would leave fewer
  // entries than kCountryCount.
  EXPECT_EQ(alpha2.size(), kCountryCount);
  EXPECT_EQ(alpha3.size(), kCountryCount);
  EXPECT_STREQ(CountryTable[0].alpha2, "AF");
  EXPECT_STREQ(CountryTable[0].fullName, "Afghánská islámská republika"_cp);
  // Švýcarsko closes the table because rows are ordered by the Czech short name, not by code.
  EXPECT_STREQ(CountryTable[kCountryCount - 1].alpha2, "CH");
  struct Quoted {
    const char* alpha2;
    const char* alpha3;
    const char* full;
    const char* shortName;
  };
  for (const Quoted& q : {Quoted{"CZ", "CZE", "Česká republika"_cp, "Česko"_cp},
                          Quoted{"DE", "DEU", "Spolková republika Německo"_cp, "Německo"_cp},
                          Quoted{"SK", "SVK", "Slovenská republika"_cp, "Slovensko"_cp},
                          Quoted{"GB", "GBR", "Spojené království Velké Británie a Severního Irska"_cp, "Velká Británie"_cp},
                          Quoted{"CH", "CHE", "Švýcarská konfederace"_cp, "Švýcarsko"_cp},
                          Quoted{"XK", "XXK", "Kosovská republika"_cp, "Kosovo"}}) {
    // Without this flag a missing row would pass unnoticed, as the inner comparisons would simply
    // not run.
    bool found = false;
    for (const CountryRow& row : CountryTable)
      if (std::strcmp(row.alpha2, q.alpha2) == 0) {
        found = true;
        EXPECT_STREQ(row.alpha3, q.alpha3);
        EXPECT_STREQ(row.fullName, q.full);
        EXPECT_STREQ(row.shortName, q.shortName);
      }
    EXPECT_TRUE(found) << q.alpha2;
  }
}

TEST(CountryTableTest, StatesAreCodesOfTheirLengthOrNamesExactly) {
  struct StateCase {
    const char* text;
    bool valid;
    const char* name;
  };
  // Matching is case-sensitive: "DE" and "Česko" pass, "de" and "česko" don't. "XX" has the right
  // length but is no listed code.
  for (const StateCase& c : {StateCase{"DE", true, "Německo"_cp}, StateCase{"de", false, nullptr},
                             StateCase{"SVK", true, "Slovensko"}, StateCase{"CZE", true, "Česko"_cp},
                             StateCase{"Česká republika"_cp, true, nullptr}, StateCase{"Česko"_cp, true, nullptr},
                             StateCase{"česko"_cp, false, nullptr}, StateCase{"", false, nullptr},
                             StateCase{"XX", false, nullptr}, StateCase{"Kosovo", true, nullptr}}) {
    SCOPED_TRACE(c.text);
    TKXString message;
    EXPECT_EQ(ValidateState(c.text, message), c.valid);
    if (!c.valid) {
      EXPECT_STREQ(message.c_str(), "Zadaný údaj není platný název státu."_cp);
    }
    // Names that ValidateState accepts still give null here: "Kosovo" is valid as a state yet is
    // not a code.
    const char* name = CountryNameOfCode(c.text);
    if (c.name)
      EXPECT_STREQ(name, c.name);
    else
      EXPECT_EQ(name, nullptr);
  }
}

}  // namespace
