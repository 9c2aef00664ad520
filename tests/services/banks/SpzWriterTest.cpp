/*
 * Pins down the bytes of single SPZ entries and the results of the text and code conversions. The
 * entry tests write to a memory stream and compare whole bytes or the value after the 20-byte key
 * field; the conversion tests run tables of inputs against expected results. No appraisal is
 * needed, so these are plain tests without a fixture.
 */
#include "SpzFixture.h"

#include "services/banks/hs/spz/SpzCodes.h"
#include "services/banks/hs/spz/SpzEntries.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using banktest::SpzLines;
using banktest::SpzValue;

TEST(SpzEntries, KeyFieldIsTwentyBytesWithTheRowNumber) {
  TMemoryStream stream;
  WriteSpzText(stream, "fd_vl_priezvisko", "Novák"_cp, 10);
  // Row number 0 is not written, and the short key is padded: "<HD", 16 spaces and ">" make 20
  // bytes. The 16 letters of the key above plus "10" and the two brackets fill the field exactly.
  WriteSpzText(stream, "HD", "", 0);
  WriteSpzText(stream, "pr_nbj_zahrada", "x", 1234);
  EXPECT_EQ(stream.Bytes(), std::string("<fd_vl_priezvisko10>Nov\xE1k\r\n") + "<HD" + std::string(16, ' ') + ">\r\n" +
                                "<pr_nbj_zahrada1234>x\r\n");
}

TEST(SpzEntries, EmptyValuesOfEveryKindGiveTheKeyAlone) {
  struct Case {
    const char* name;
    void (*write)(TStream&);
    const char* value;
  };
  // The largest unsigned value, the smallest signed one and NaN mean empty, while 0 and 65534 next
  // to them are real values. WriteSpzDigits keeps only the first run of digits, "123" out of "123
  // 45", and falls back to the whole text when there is none.
  const Case cases[] = {
      {"byte 255", [](TStream& s) { WriteSpzByte(s, "k", 255); }, ""},
      {"byte 0", [](TStream& s) { WriteSpzByte(s, "k", 0); }, "0"},
      {"word 65535", [](TStream& s) { WriteSpzWord(s, "k", 65535); }, ""},
      {"word 65534", [](TStream& s) { WriteSpzWord(s, "k", 65534); }, "65534"},
      {"dword all ones", [](TStream& s) { WriteSpzDword(s, "k", 4294967295u); }, ""},
      {"int8 minimum", [](TStream& s) { WriteSpzInt8(s, "k", -128); }, ""},
      {"int16 -5", [](TStream& s) { WriteSpzInt16(s, "k", -5); }, "-5"},
      {"int32 minimum", [](TStream& s) { WriteSpzInt32(s, "k", INT32_MIN); }, ""},
      {"NaN", [](TStream& s) { WriteSpzNumber(s, "k", KX_NaN); }, ""},
      {"bool", [](TStream& s) { WriteSpzBool(s, "k", true); }, "True"},
      {"digits", [](TStream& s) { WriteSpzDigits(s, "k", "č. 123 45"_cp); }, "123"},
      {"no digits", [](TStream& s) { WriteSpzDigits(s, "k", "abc"); }, "abc"},
  };
  for (const Case& c : cases) {
    TMemoryStream stream;
    c.write(stream);
    // A line that was not written would read as "<missing>", so an expected "" also proves that
    // the key is there.
    EXPECT_EQ(SpzValue(stream.Bytes(), "k"), c.value) << c.name;
  }
}

TEST(SpzEntries, NumbersRoundHalfAwayFromZeroWithoutSeparators) {
  // The halves tell this rounding from rounding to even, which would turn 2.5 into 2 and -0.5 into
  // 0.
  const struct {
    double value;
    const char* text;
  } cases[] = {{-0.5, "-1"},           {2.5, "3"}, {0.5, "1"}, {1234.5, "1235"}, {1234.49, "1234"},
               {1234567.0, "1234567"}, {0.0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(SpzNumberText(c.value, 0), c.text) << c.value;
  EXPECT_EQ(SpzNumberText(KX_NaN, 0), "");
  // At this size the text changes to exponent notation; only the "E" is checked, not the digits.
  EXPECT_NE(SpzNumberText(1e18, 0).find('E'), std::string::npos);
}

TEST(SpzEntries, LineBreaksInATextCannotStartAnEntry) {
  TMemoryStream stream;
  // CR and LF each become one space, so the pair gives two and the last LF one. Left in place,
  // they would make the "<FT" part look like an entry of its own.
  WriteSpzText(stream, "fd_ob_ulica", "Dlouhá\r\n<FT                >This is THE END!\nx"_cp);
  const auto lines = SpzLines(stream.Bytes());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(20), "Dlouhá  <FT                >This is THE END! x"_cp);
}

// A rich text goes on one line: its paragraphs joined, long texts cut at 1021 characters.
TEST(SpzEntries, RichTextIsItsPlainTextOnOneLineCutAt1021Characters) {
  const std::string long1021(1021, 'a');
  struct Case {
    const char* name;
    std::string rtf;
    std::string value;
  };
  // Paragraph and line breaks vanish without a space in their place, and cells are parted by a
  // tab. The limit counts the text after that: 1000 + 21 characters around a paragraph break are
  // exactly 1021 and stay whole, while 1022 are cut to 1021 with "..." added on top.
  const Case cases[] = {
      {"paragraphs joined", "{\\rtf1\\ansi\\ansicpg1250 Střecha\\par sedlová\\par}"_cp, "Střechasedlová"_cp},
      {"bold and a line break", "{\\rtf1\\ansi {\\b Dům}\\line č. 5}"_cp, "Důmč. 5"_cp},
      {"a table row", "{\\rtf1\\ansi \\trowd\\cellx1000\\cellx2000 A\\cell B\\cell\\row}", "A\tB"},
      {"exactly 1021", "{\\rtf1\\ansi " + long1021 + "}", long1021},
      {"1022 cut", "{\\rtf1\\ansi " + long1021 + "b}", long1021 + "..."},
      {"breaks do not count", "{\\rtf1\\ansi " + long1021.substr(0, 1000) + "\\par " + long1021.substr(0, 21) + "}",
       long1021},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    TWPRtfStorage richText;
    richText.GetRtfText()->SetRtf(c.rtf);
    TMemoryStream stream;
    // The row number 2 becomes part of the key, so the value is looked up as "k2".
    WriteSpzRichText(stream, "k", &richText, 2);
    const auto lines = SpzLines(stream.Bytes());
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].substr(0, 4), "<k2 ") << c.name;
    EXPECT_EQ(SpzValue(stream.Bytes(), "k2"), c.value) << c.name;
  }
  TMemoryStream none;
  // Without a storage the line is still written, with an empty value.
  WriteSpzRichText(none, "k", nullptr);
  EXPECT_EQ(SpzValue(none.Bytes(), "k"), "");
}

TEST(SpzTextFunctions, FileNameCharactersBecomeUnderscores) {
  const std::pair<const char*, const char*> cases[] = {
      {"odhad@banka.cz", "odhad_banka.cz"}, {"LV 12/3-4\\5", "LV 12_3_4_5"}, {"Dům č. 5"_cp, "Dům č. 5"_cp}, {"", ""}};
  for (auto [text, expected] : cases) EXPECT_EQ(ReplaceFileNameChars(text), expected) << text;
}

TEST(SpzTextFunctions, SpacesSlashesAndTheLetterTable) {
  EXPECT_EQ(RemoveSpaces("110  00"), "11000");
  EXPECT_EQ(RemoveSlashes("12/34\\5"), "12345");
  // The sharp s has no replacement and keeps its code DF, while the micro sign becomes U.
  EXPECT_EQ(SpzAsciiUpper("Dům A-1 žluťoučký ß µ"_cp), "DUM A-1 ZLUTOUCKY \xDF U");
  EXPECT_EQ(SpzAsciiUpper("ŠŚŞŤŢŽŹŻŁĽĹĄÁÂĂÄŔŘĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŮÚŰÜÝ"_cp), "SSSTTZZZLLLAAAAARRCCCEEEEIIDDNNOOOOUUUUY");
}

TEST(SpzCodes, ConditionPurposeUsageAndLocation) {
  // 1, 2, 7 and 255 share the result 2. The inputs are held as int and cast for the call, since a
  // uint8_t would print as a character in a failure message.
  const std::pair<int, int> conditions[] = {{4, 3}, {3, 3}, {0, 1}, {1, 2}, {2, 2}, {255, 2}, {7, 2}};
  for (auto [in, out] : conditions) EXPECT_EQ(SpzBuildingConditionCode(std::uint8_t(in)), out) << in;
  // The input is a set of bits: 0x01 alone gives 1, but together with 0x10 it gives 6.
  const std::pair<unsigned, int> purposes[] = {{0x0C, 4}, {0x40, 6}, {0x11, 6}, {0x30, 5},
                                               {0, 0},    {0x80, 0}, {0x01, 1}};
  for (auto [in, out] : purposes) EXPECT_EQ(SpzLoanPurposeCode(in), out) << in;
  const std::pair<int, int> usages[] = {{0x06, 7}, {0, 1}, {0x04, 5}, {0x08, 3}, {0x10, 8}, {0x20, 9}};
  for (auto [in, out] : usages) EXPECT_EQ(SpzUsageCode(std::uint8_t(in)), out) << in;
  EXPECT_EQ(SpzLocationCode(0x08), 4);
  EXPECT_EQ(SpzLocationCode(0), 1);
  EXPECT_STREQ(SpzPropertyTypeCode(11), "RD");
  EXPECT_STREQ(SpzPropertyTypeCode(83), "BD");
  EXPECT_STREQ(SpzPropertyTypeCode(173), "BD");
  EXPECT_STREQ(SpzPropertyTypeCode(121), "JIN");
  EXPECT_STREQ(SpzPropertyTypeCode(161), "P");
  // A type without a code gives the text "NONE", not a null pointer.
  EXPECT_STREQ(SpzPropertyTypeCode(999), "NONE");
}

TEST(SpzCodes, YearsFromTheLeadingAndTrailingDigits) {
  // Short years turn at 20: "19" is 2019, "20" is 1920. A zero, a text that does not start with
  // digits and a number above 2147483647 give an empty result.
  const std::pair<const char*, const char*> leading[] = {
      {"1985", "1985"}, {"85", "1985"},      {"15", "2015"},     {"5", "2005"},
      {"19", "2019"},   {"20", "1920"},      {"", ""},           {"0", ""},
      {"rok 1990", ""}, {"99999999999", ""}, {"2147483648", ""}, {"2147483647", "2147483647"}};
  for (auto [text, year] : leading) EXPECT_EQ(LeadingYear(text), year) << text;
  // The digits must end the text, so "2010" followed by words gives nothing. Leading zeros do not
  // count as overflow: the long run ending in 12 is read as 12 and becomes 2012.
  const std::pair<const char*, const char*> trailing[] = {
      {"duben 98", "1998"}, {"3/2010", "2010"}, {"2010 a dál"_cp, ""}, {"x 00000000000000000012", "2012"}};
  for (auto [text, year] : trailing) EXPECT_EQ(TrailingYear(text), year) << text;
}
