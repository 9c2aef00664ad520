/*
 * Pins how one line of a rent roll text is cleaned and then taken apart field by field. Each
 * reader cuts the text up to the next semicolon off the front of the line and converts it to a
 * number, a text or a date, so the order of the calls decides which column is read. Conversion
 * depends on the format settings passed in, and failure is reported by the return value.
 */
#include "appraisal/methods/comparison/rentroll/RentRollFields.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr TFormatSettings kComma = TFormatSettings::Czech();
constexpr TFormatSettings kPoint = TFormatSettings::Invariant();

struct RentRollNumberCase {
  const char* field;
  TFormatSettings settings;
  bool succeeds;
  double number;  // NaN: empty
};

TEST(RentRollFieldsTest, ReadsANumberOrADateAndRefusesOtherText) {
  // Dates come back as day serials with the time as a fraction: 15.3.2023 12:00 is 45000 + 0.5.
  // Spaces inside a number are dropped, also the non-breaking \xA0; its literal is split in two
  // because the hex escape would otherwise swallow the digits that follow. 1e999 is beyond the
  // range of a double and fails.
  const RentRollNumberCase cases[] = {
      {"1 250,50", kComma, true, 1250.5},
      {"1  250,50", kComma, true, 1250.5},
      {" 1\xA0" "250,5 ", kComma, true, 1250.5},
      {"3.333", kPoint, true, 3.333},
      {"-0,5", kComma, true, -0.5},
      {"", kComma, true, NAN},
      {"   ", kComma, true, NAN},
      {"abc", kComma, false, NAN},
      {"1,5", kPoint, false, NAN},
      {"1-5-2024", kComma, false, NAN},
      {"15.3.2023", kComma, true, 45000},
      {"15.3.2023 12:00", kComma, true, 45000.5},
      {"1.5.2024 06:00", kComma, true, 45413.25},
      {"12:00", kComma, false, NAN},
      // Dates the parser refuses fail instead of standing for the year 0.
      {"45.13.2023", kComma, false, NAN},
      {"1.2.x", kComma, false, NAN},
      {"15.3.2023 xx:yy", kComma, false, NAN},
      {"1e999", kPoint, false, NAN}};
  for (const RentRollNumberCase& c : cases) {
    AnsiString line = AnsiString(c.field) + ";next;";
    // Starting from 7 shows that a failed or empty read overwrites the number with NaN and does
    // not leave the previous one standing.
    double number = 7;
    EXPECT_EQ(ReadRentRollNumber(line, number, c.settings), c.succeeds) << c.field;
    if (std::isnan(c.number))
      EXPECT_TRUE(std::isnan(number)) << c.field << " gave " << number;
    else
      EXPECT_DOUBLE_EQ(number, c.number) << c.field;
    // The field is consumed even when it cannot be read, so one bad number does not shift the
    // columns after it.
    EXPECT_EQ(line, "next;") << c.field;
  }
}

TEST(RentRollFieldsTest, ALineWithoutAFurtherSemicolonGivesEmptyFieldsAndStays) {
  AnsiString line = "first;second";
  AnsiString text;
  EXPECT_TRUE(ReadRentRollText(line, text));
  EXPECT_EQ(text, "first");
  // Only a semicolon ends a field, so "second" is never returned: a line must end with a semicolon
  // for its last field to be read.
  EXPECT_TRUE(ReadRentRollText(line, text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(ReadRentRollText(line, text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(line, "second");
  double number = 0;
  EXPECT_TRUE(ReadRentRollNumber(line, number, kComma));
  EXPECT_TRUE(std::isnan(number));
}

TEST(RentRollFieldsTest, TextIsTrimmedAndQuotesMeanNothing) {
  AnsiString line = "  Nájemce a.s.  ;\"A;B\";"_cp;
  AnsiString text;
  ReadRentRollText(line, text);
  EXPECT_EQ(text, "Nájemce a.s."_cp);
  ReadRentRollText(line, text);
  // The semicolon inside the quotes still separates, so "A;B" arrives as two fields, each keeping
  // its one quote.
  EXPECT_EQ(text, "\"A");
  ReadRentRollText(line, text);
  EXPECT_EQ(text, "B\"");
}

TEST(RentRollFieldsTest, CleaningDropsCurrencySignsQuotesAndTheLostSquareMetre) {
  struct Case {
    AnsiString line;
    const char* cleaned;
  };
  const Case cases[] = {
      {"'A/B';\x80;7", "AB;;7"},
      {"'A/B';\x80" "7", "AB;7"},
      {"\"Office\";\"120 m?\";$5;", "Office;120 ;5;"},
      {"mm??m", "mm"},
      {"Kanceláře;m;?"_cp, "Kanceláře;m;"_cp},
  };
  for (const Case& c : cases) {
    AnsiString line = c.line;
    CleanRentRollLine(line);
    EXPECT_EQ(line, c.cleaned) << c.line;
  }
}

TEST(RentRollFieldsTest, LooksLikeADateWithAColonOrExactlyTwoPoints) {
  // Exactly two points are required so that 1.5 or a number grouped by points is not taken for a
  // date.
  EXPECT_TRUE(LooksLikeDateTime("12:00"));
  EXPECT_TRUE(LooksLikeDateTime("1.2.2024"));
  EXPECT_FALSE(LooksLikeDateTime("1.250.000.5"));
  EXPECT_FALSE(LooksLikeDateTime("1.5"));
  EXPECT_EQ(RemoveNumberSpaces(" 1 250\xA0" "000 "), "1250000");
}

TEST(RentRollFieldsTest, DatesAreKeptWithPointsAndSerialsWritten) {
  struct Case {
    const char* field;
    bool succeeds;
    const char* text;
  };
  // A serial loses its time of day, 45000,75 becoming 15.3.2023, and one too large for a date is
  // refused.
  const Case cases[] = {
      {"45413", true, "1.5.2024"},     {"45000", true, "15.3.2023"},  {"45000,75", true, "15.3.2023"},
      {" 31.12.2030 ", true, "31.12.2030"}, {"", true, ""},           {"abc", false, ""},
      {"1e300", false, ""},            {"-1e300", false, ""},
  };
  for (const Case& c : cases) {
    AnsiString line = AnsiString(c.field) + ";";
    // The old text has to be replaced by an empty one on failure too.
    AnsiString text = "old";
    EXPECT_EQ(ReadRentRollDate(line, text, kComma), c.succeeds) << c.field;
    EXPECT_EQ(text, c.text) << c.field;
  }
}

}  // namespace
