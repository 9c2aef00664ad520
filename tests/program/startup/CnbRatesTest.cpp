/*
 * Checks the parser of the daily exchange rate list and the lookup in its result. ParseCnbRates
 * takes the raw bytes and yields a date and rate rows, FindCnbRate picks a row by its code, and
 * CnbRateUnit builds the unit text from that row. Malformed rows are skipped without failing the
 * whole list.
 */
#include "program/startup/CnbRates.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

CnbRateList Fixture() { return ParseCnbRates(ReadFileBytes(TAXARO_FIXTURES_DIR "/cnb/denni_kurz.txt")); }

TEST(CnbRatesTest, ParsesTheDailyList) {
  const CnbRateList list = Fixture();
  EXPECT_EQ(list.date, "11.12.2026");
  ASSERT_EQ(list.rates.size(), 5u) << "the line without fields and the one with a bad amount are passed over";
  struct RateCase {
    const char* code;
    const char* currency;
    int amount;
    const char* rate;
    const char* unit;
  };
  // The amount enters the unit only when it is not 1: 1 EUR gives "CZK/EUR", 100 JPY gives
  // "CZK/100JPY". The rate stays text with its decimal comma.
  const RateCase cases[] = {
      {"EUR", "euro", 1, "24,335", "CZK/EUR"},
      {"JPY", "jen", 100, "13,941", "CZK/100JPY"},
      {"HUF", "forint", 100, "6,287", "CZK/100HUF"},
      {"USD", "dolar", 1, "20,883", "CZK/USD"},
  };
  for (const RateCase& c : cases) {
    const std::optional<CnbRate> rate = FindCnbRate(list, c.code);
    ASSERT_TRUE(rate) << c.code;
    // Parsed texts are in code page 1250, while the literals here are UTF-8 and must be converted
    // first.
    EXPECT_EQ(rate->currency, AnsiString(cp1250::FromUtf8(c.currency))) << c.code;
    EXPECT_EQ(rate->amount, c.amount) << c.code;
    EXPECT_EQ(rate->rate, c.rate) << c.code;
    EXPECT_EQ(CnbRateUnit(*rate), c.unit) << c.code;
  }
  EXPECT_EQ(FindCnbRate(list, "Maďarsko"_cp), std::nullopt);
  EXPECT_FALSE(FindCnbRate(list, "eur")) << "codes compare exactly";
  EXPECT_FALSE(FindCnbRate(list, "PLN"));
  EXPECT_EQ(FindCnbRate(list, "AUD")->country, "Austrálie"_cp);
}

TEST(CnbRatesTest, OddLists) {
  struct ListCase {
    std::string text;
    AnsiString date;
    std::size_t rates;
  };
  // The date ends at a blank followed by "#", so "11.12.2026#239" stays whole. The second line is
  // a heading and is skipped. In the last row the amounts 0 and -1 drop their lines, while a
  // surplus sixth field does no harm, which leaves one rate.
  const ListCase cases[] = {
      {"", "", 0},
      {"11.12.2026 bez cisla", "11.12.2026 bez cisla", 0},
      {"11.12.2026 #239\r\nhlavička\r\nEMU|euro|1|EUR|24,335\r\n", "11.12.2026", 1},
      {"11.12.2026#239\nh\nEMU|euro|0|EUR|1\nEMU|euro|-1|EUR|1\nEMU|euro|1|EUR|1|navic\n", "11.12.2026#239", 1},
  };
  for (const ListCase& c : cases) {
    const CnbRateList list = ParseCnbRates(c.text);
    EXPECT_EQ(list.date, c.date) << c.text;
    EXPECT_EQ(list.rates.size(), c.rates) << c.text;
  }
  // The last line of a code wins.
  const CnbRateList twice = ParseCnbRates("d #1\nh\nEMU|euro|1|EUR|1,0\nEMU|euro|1|EUR|2,0\n");
  EXPECT_EQ(FindCnbRate(twice, "EUR")->rate, "2,0");
}

}  // namespace
