/*
 * Checks how appraisal and protocol file names are put together for three bank units, and how
 * typed text is cleaned before it becomes part of a name. The fixture's Name writes a unit's
 * personal number into the options and the other parts into the open appraisal's title record; the
 * tests then compare whole strings. The last flag asks for the appraisal's folder in front, which
 * has an effect only after SetFileName has run.
 */
#include "services/banks/artesa/ArtesaFileNames.h"
#include "services/banks/investown/InvestownFileNames.h"
#include "services/banks/units/UnitFileNames.h"
#include "services/banks/zevid/MbFileNames.h"

#include "appraisal/document/options/OptionGroups.h"
#include "tests/services/banks/BankAppraisalFixture.h"

namespace {

using banktest::BankAppraisalTest;

// A dash is replaced too, as the finished names use it between their parts. Only the first dot of
// a text changes, so ".." becomes "_." while inner dots and spaces stay.
TEST(UnitFileNamesTest, ANamePartKeepsNeitherSeparatorsNorALeadingDot) {
  const struct {
    const char* text;
    const char* part;
  } cases[] = {
      {"12/2024-A", "12_2024_A"}, {"a@b\\c/d-e", "a_b_c_d_e"}, {"OBJ 7.1", "OBJ 7.1"}, {"", ""},
      {"..", "_."},               {"../x", "_._x"},             {".skryty", "_skryty"},  {"a\tb\nc", "a_b_c"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileNamePart(c.text), c.part) << c.text;
}

class UnitFileNamesFixture : public BankAppraisalTest {
 protected:
  // Only the personal number is kept per bank; the other three values are overwritten by each
  // call, so the last call holds for every unit.
  void Name(const char* bank, const char* personal, const char* number, const char* date, const char* order) {
    OptionGroup(ogBanky)->SetString((std::string(bank) + ".Osobni cislo").c_str(), personal);
    Title().SetString("Cislo odhadu", number);
    Title().SetString("Datum vyhotoveni", date);
    Title().SetString("Cislo objednavky", order);
  }
};

TEST_F(UnitFileNamesFixture, EachUnitNamesItsFilesByItsOwnPersonalNumber) {
  Name("Artesa", "7", "3@4\\5", "01.02.2023", "X/Y-1");
  Name("Investown", "8", "3@4\\5", "01.02.2023", "X/Y-1");
  Name("zEvid", "9", "3@4\\5", "01.02.2023", "X/Y-1");
  EXPECT_EQ(ArtesaAppraisalFileName(*review, ".pdf", false), "7-3_4_5-2023_X_Y_1.pdf");
  EXPECT_EQ(ArtesaProtocolFileName(*review, "12", ".pdf", false), "7-3_4_5-2023AKT12_X_Y_1.pdf");
  EXPECT_EQ(InvestownAppraisalFileName(*review, ".xml", false), "8-3_4_5-2023_X_Y_1.xml");
  EXPECT_EQ(InvestownProtocolFileName(*review, "2", ".pdf", false), "8-3_4_5-2023AKT2_X_Y_1.pdf");
  EXPECT_EQ(MbAppraisalFileName(*review, ".zip", false), "9-3_4_5-2023_X_Y_1.zip");
  EXPECT_EQ(MbProtocolFileName(*review, "3", ".zip", false), "9-3_4_5-2023AKT3_X_Y_1.zip");
}

TEST_F(UnitFileNamesFixture, TheNumbersTheUserTypesCannotLeaveTheAppraisalsFolder) {
  review->SetFileName("/home/odhadce/odhady/x.pos");
  Name("Artesa", "../..", "1/24", "3.4.2024", "99");
  // "../.." turns into "_._..": the leading dot and the slash both become underscores, which
  // leaves a single path component.
  EXPECT_EQ(ArtesaAppraisalFileName(*review, ".pdf", true), "/home/odhadce/odhady/_._..-1_24-2024_99.pdf");
  EXPECT_EQ(ArtesaProtocolFileName(*review, "/../3", ".pdf", true),
            "/home/odhadce/odhady/_._..-1_24-2024AKT_.._3_99.pdf");
}

TEST_F(UnitFileNamesFixture, AFolderOnlyForASavedAppraisalAndAShortDateWhole) {
  Name("Artesa", "123", "45/2024", "12.05.2024", "A-7");
  EXPECT_EQ(ArtesaAppraisalFileName(*review, ".pdf", true), "123-45_2024-2024_A_7.pdf");
  review->SetFileName("/data/Odhady/x.pos");
  EXPECT_EQ(ArtesaAppraisalFileName(*review, ".pdf", true), "/data/Odhady/123-45_2024-2024_A_7.pdf");
  EXPECT_EQ(ArtesaProtocolFileName(*review, "2", ".pdf", true), "/data/Odhady/123-45_2024-2024AKT2_A_7.pdf");
  // The year is otherwise the tail of the date, 2024 from 12.05.2024; a date as short as "24" goes
  // in as it is.
  Title().SetString("Datum vyhotoveni", "24");
  EXPECT_EQ(ArtesaAppraisalFileName(*review, ".pdf", false), "123-45_2024-24_A_7.pdf");
}

}  // namespace
