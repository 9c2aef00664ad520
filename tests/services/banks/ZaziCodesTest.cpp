/*
 * Pins the tables and small rules that turn the program's codes into the bank's, along with the
 * text code that identifies an appraisal. Nearly everything is called with literal values; the
 * last test instead reads its parts from an appraisal document and must arrive at the same text.
 * Unset values travel as kEmptyByte, kEmptyWord or kEmptyDword, and several tests hold that such a
 * value is not confused with zero.
 */
#include "services/banks/lb/ZaziCodes.h"
#include "services/banks/lb/ZaziExportFill.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Several program types may share one bank code, as 21 and 22 both give 2. A type without an entry
// comes back as it is, for example 73 or 0.
TEST(ZaziCodesTest, PropertyTypesTakeTheBanksCodesAndOthersPassUnchanged) {
  struct Case {
    std::uint16_t program, bank;
  };
  const Case cases[] = {{11, 0},   {12, 1},   {21, 2},   {22, 2},   {31, 7},   {36, 7},   {61, 8},
                        {84, 9},   {92, 36},  {116, 50}, {131, 37}, {133, 39}, {134, 39}, {139, 44},
                        {141, 17}, {151, 10}, {164, 16}, {73, 73},  {74, 74},  {81, 81},  {83, 83},
                        {85, 85},  {121, 121}, {125, 125}, {0, 0},  {165, 165}};
  for (const Case& c : cases) EXPECT_EQ(ZaziPropertyTypeCode(c.program), c.bank) << c.program;
}

// The array index is the state: 0, 1 and 3 give 0, 2 gives 1, and 4 and 5 give 2. From 6 on the
// tested values pass through, 255 included.
TEST(ZaziCodesTest, ValuationTypesFoldIntoThreeCodes) {
  const std::uint16_t expected[] = {0, 0, 1, 0, 2, 2, 6, 7};
  for (std::uint8_t state = 0; state < 8; ++state) EXPECT_EQ(ZaziValuationTypeCode(state), expected[state]) << +state;
  EXPECT_EQ(ZaziValuationTypeCode(255), 255);
}

// The test goes from 0x04 upwards, so 0x0C, holding 0x04 and 0x08, gives 1. The two bits below and
// the two above the range 0x04 to 0x20 do not count, and without a counted bit the result is
// kEmptyDword rather than 0.
TEST(ZaziCodesTest, TheFirstVicinityBitSetDecidesAndNoneLeavesItEmpty) {
  EXPECT_EQ(ZaziVicinityCode(0x04), 1u);
  EXPECT_EQ(ZaziVicinityCode(0x0C), 1u);
  EXPECT_EQ(ZaziVicinityCode(0x08), 2u);
  EXPECT_EQ(ZaziVicinityCode(0x30), 3u);
  EXPECT_EQ(ZaziVicinityCode(0x20), 4u);
  EXPECT_EQ(ZaziVicinityCode(0x03), kEmptyDword);
  EXPECT_EQ(ZaziVicinityCode(0xC0), kEmptyDword);
}

// 0x0401 sets two program bits and yields the single bank bit 0x02, while the two bits of 0x2010
// yield two, 0x11. Bits without a counterpart, as in 0xC040, are dropped, and no connection at all
// is 0, not an empty mark.
TEST(ZaziCodesTest, ConnectionsMapEachPairOfProgramBitsToOneBankBit) {
  EXPECT_EQ(ZaziConnectionCode(0), 0u);
  EXPECT_EQ(ZaziConnectionCode(0x2010), 0x11u);
  EXPECT_EQ(ZaziConnectionCode(0x0401), 0x02u);
  EXPECT_EQ(ZaziConnectionCode(0x0008), 0x01u);
  EXPECT_EQ(ZaziConnectionCode(0x0802), 0x04u);
  EXPECT_EQ(ZaziConnectionCode(0x1000), 0x08u);
  EXPECT_EQ(ZaziConnectionCode(0x0020), 0x20u);
  EXPECT_EQ(ZaziConnectionCode(0x3F), 0x3Fu);
  EXPECT_EQ(ZaziConnectionCode(0xC040), 0u);
}

// With bit 0 set the result is twice the flags, plus 1 when bit 1 is set too: 3 gives 6 + 1 = 7
// and 5 gives 10. Without bit 0 only that 1 can remain, so 6 gives 1 and 4 gives 0.
TEST(ZaziCodesTest, ReconstructionDoublesTheFlagsAndMarksBitTwo) {
  const std::uint32_t expected[] = {0, 2, 1, 7, 0, 10, 1, 15};
  for (std::uint32_t flags = 0; flags < 8; ++flags) EXPECT_EQ(ZaziReconstructionCode(flags), expected[flags]) << flags;
  EXPECT_EQ(ZaziReconstructionCode(kEmptyDword), kEmptyDword);
}

// The second argument is the empty mark of the field the code was read from. It has to match the
// field's width, otherwise an unset code would be counted up like a real one.
TEST(ZaziCodesTest, CodesCountedFromOneKeepAnUnsetCodeUnset) {
  EXPECT_EQ(ZaziCountedFromOne(0, kEmptyByte), 1u);
  EXPECT_EQ(ZaziCountedFromOne(4, kEmptyByte), 5u);
  EXPECT_EQ(ZaziCountedFromOne(kEmptyByte, kEmptyByte), kEmptyDword);
  EXPECT_EQ(ZaziCountedFromOne(kEmptyDword, kEmptyDword), kEmptyDword);
  EXPECT_EQ(ZaziCountedFromOne(254, kEmptyDword), 255u);
}

// A code outside the table gives a null pointer, not an empty text, so a caller has to test for it
// before use.
TEST(ZaziCodesTest, UnitLayoutsAreTheFlatTable) {
  EXPECT_STREQ(ZaziUnitLayoutText(0), "garsoniéra"_cp);
  EXPECT_STREQ(ZaziUnitLayoutText(4), "2+1");
  EXPECT_STREQ(ZaziUnitLayoutText(14), "7+1");
  EXPECT_STREQ(ZaziUnitLayoutText(99), "jiný"_cp);
  EXPECT_EQ(ZaziUnitLayoutText(15), nullptr);
  EXPECT_EQ(ZaziUnitLayoutText(kEmptyDword), nullptr);
}

// Types without a code, such as 5, 104 and 201, give an empty string and not null; EXPECT_STREQ
// tells the two apart.
TEST(ZaziCodesTest, FileNameCodesFollowThePropertyGroup) {
  struct Case {
    std::uint16_t type;
    const char* code;
  };
  const Case cases[] = {{11, "RD"},  {21, "BYT"}, {31, "NB"},  {41, "OIR"}, {51, "JS"},  {61, "PV"},  {71, "JS"},
                        {84, "GRP"}, {92, "PBB"}, {104, ""},   {111, "HAL"}, {121, "ARL"}, {131, "SOV"}, {141, "SUR"},
                        {151, "PV"}, {161, "PO"}, {171, "OST"}, {181, "OST"}, {199, "OST"}, {5, ""},   {201, ""}};
  for (const Case& c : cases) EXPECT_STREQ(LbPropertyTypeCode(c.type), c.code) << c.type;
}

// The whole text has to be a number: "1987/88" is not cut down to 1987, and a leading space or
// sign is refused as well. "0" counts as a year, while an empty text does not.
TEST(ZaziCodesTest, YearsAreWholeNumbersOnly) {
  EXPECT_EQ(ZaziWholeYear("1987"), 1987);
  EXPECT_EQ(ZaziWholeYear("0"), 0);
  EXPECT_EQ(ZaziWholeYear(""), kEmptyWord);
  EXPECT_EQ(ZaziWholeYear("1987/88"), kEmptyWord);
  EXPECT_EQ(ZaziWholeYear(" 1987"), kEmptyWord);
  EXPECT_EQ(ZaziWholeYear("-5"), kEmptyWord);
  EXPECT_EQ(ZaziWholeYear("65535"), kEmptyWord);
  EXPECT_EQ(ZaziWholeYear("cca 1900"), kEmptyWord);
}

// The year is reduced to two digits, so 2000 becomes 00. A missing or unreadable date leaves the
// middle part empty but keeps both separators, as in 1234//45.
TEST(ZaziCodesTest, TheAppraisalCodeJoinsNumberYearAndAppraisal) {
  EXPECT_EQ(LbAppraisalCode("1234", "5.3.2009", "45", '/'), "1234/09/45");
  EXPECT_EQ(LbAppraisalCode("1234", "5.3.2021", "45", '/'), "1234/21/45");
  EXPECT_EQ(LbAppraisalCode("1234", "", "45", '/'), "1234//45");
  EXPECT_EQ(LbAppraisalCode("1234", "nikdy", "45", '/'), "1234//45");
  EXPECT_EQ(LbAppraisalCode("7", "1.1.2000", "3", '-'), "7-00-3");
}

// A suite of its own, because googletest does not allow TEST and TEST_F to share a suite name.
class LbAppraisalCodeTest : public banktest::BankAppraisalTest {};

TEST_F(LbAppraisalCodeTest, TheCodeReadsTheBankSettingsAndTheTitlePage) {
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "1234");
  Title().SetString("Datum vyhotoveni", "5.3.2009");
  Title().SetString("Cislo odhadu", "45");
  EXPECT_EQ(LbAppraisalCode(Root(), '/'), "1234/09/45");
}

}  // namespace
