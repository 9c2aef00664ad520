/*
 * Runs UpdateProtocolFromAppraisal on an appraisal and checks what lands in the protocol's lists
 * and totals. A test first fills the appraisal, then calls Update with the button the user is to
 * press, then reads the protocol back. The construction table depends on that answer, while
 * demolition, costs, other buildings, prices and energy data are also taken over after a No. Some
 * tests update the same protocol several times, so a later expectation also shows that an earlier
 * value was overwritten.
 */
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/compute/ProtocolStandardConstructions.h"
#include "services/protocols/compute/ProtocolUpdate.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"
#include "tests/support/MessageSink.h"

#include <cmath>
#include <cstring>

namespace protocolupdatetest {
namespace {

using protocoltest::ProtocolAppraisalFixture;

// The protocol, the appraisal, its root record and the method and land records come from the base
// fixture; this class adds the recorded message boxes and the list of changed items.
class ProtocolUpdateTest : public ProtocolAppraisalFixture {
 protected:
  // The answer is queued before the call, because the question is put while the update runs and
  // takes its reply from the sink.
  ProtocolUpdateOutcome Update(int answer) {
    sink.Answer(answer);
    return UpdateProtocolFromAppraisal(protocol, appraisal, refresh);
  }

  TKXDataObject& Assessment() { return *root.GetDataObject("Posouzeni nakladu"); }

  MessageSink sink;
  ProtocolRefresh refresh;
};

TEST(ProtocolStandardConstructionsTable, NumbersNamesAndShares) {
  const auto table = ProtocolStandardConstructions();
  ASSERT_EQ(table.size(), 23u);
  double sum = 0;
  for (const auto& row : table) {
    sum += row.share;
    // Numbers have gaps, so a row's position can't stand in for its number: the row at index 22
    // carries 24, while its printed name says 23.
    EXPECT_NE(row.number, 11);
    EXPECT_NE(row.number, 23);
  }
  EXPECT_NEAR(sum, 100, 1e-9);
  EXPECT_STREQ(table[0].name, " 1. Základy včetně zemních prací"_cp);
  EXPECT_EQ(table[11].number, 12);
  EXPECT_STREQ(table[11].name, "12. Okna");
  EXPECT_EQ(table[22].number, 24);
  EXPECT_STREQ(table[22].name, "23. Ostatní"_cp);
}

// The shares come from the prices: 100 and 300 make 400, hence 25 and 75. The completion of the
// main building is then 25 × 40 % + 75 × 0 % = 10.
TEST_F(ProtocolUpdateTest, AsksBeforeRebuildingAndAutomaticRowsShareByPrice) {
  Assessment().SetByte("Typ konstrukce", 3);
  AddAssessmentLine("Automaticke Vybaveni", "Hrubá stavba"_cp, 100, 40);
  AddAssessmentLine("Automaticke Vybaveni", "Dokončení"_cp, 300, 0);
  const ProtocolUpdateOutcome outcome = Update(IDYES);
  ASSERT_EQ(sink.Shown().size(), 1u);
  // The two line breaks at the end belong to the text and are compared with it.
  EXPECT_EQ(sink.Shown()[0].text, "Chcete smazat a aktualizovat tabulku konstrukcí?\n\n"_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Dotaz programu Taxaro");
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  EXPECT_TRUE(outcome.constructionsRebuilt);
  ASSERT_EQ(Count("Konstrukce P"), 2);
  EXPECT_EQ(Row("Konstrukce P", 0).GetString("Nazev"), "Hrubá stavba"_cp);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("UP"), 25);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 1).GetDouble("Podil"), 75);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("Rozestavenost"), 40);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 10);
}

TEST_F(ProtocolUpdateTest, AnswerNoKeepsConstructionsButRefreshesTheRest) {
  Assessment().SetByte("Typ konstrukce", 0);
  Assessment().SetByte("Typ bourani", 1);
  Assessment().SetDouble("Cena bourani klienta", 50000);
  root.SetDouble("Rekapitulace.Investice SS", 2000000);
  // Taken before the update rather than written as a number, so the test holds however many rows
  // the fixture starts with.
  const std::uint16_t before = Count("Konstrukce P");
  const ProtocolUpdateOutcome outcome = Update(IDNO);
  EXPECT_FALSE(outcome.constructionsRebuilt);
  EXPECT_EQ(Count("Konstrukce P"), before);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bourani cena"), 50000);
  // The client's demolition price is stored twice, as the price itself and as the demolition cost
  // that later weighs in the total completion.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bouraci prace"), 50000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 2000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("RC stavby"), 10000000);  // no reproduction cost in the appraisal
  EXPECT_TRUE(refresh.Has("Naklady"));
}

// With type 1 and no main building set up, a Yes fills the table from the 23 standard
// constructions, numbers included: the last row gets 24.
TEST_F(ProtocolUpdateTest, WithoutMainBuildingTheStandardTable) {
  Assessment().SetByte("Typ konstrukce", 1);
  Update(IDYES);
  ASSERT_EQ(Count("Konstrukce P"), 23);
  TKXDataObject& first = Row("Konstrukce P", 0);
  EXPECT_DOUBLE_EQ(first.GetDouble("UP"), 6.0);
  EXPECT_DOUBLE_EQ(first.GetDouble("Rozestavenost"), 100);
  // The accented name is a different item from the one above: the plain one holds 100, this one
  // reads 0.
  EXPECT_DOUBLE_EQ(first.GetDouble("Rozestavěnost"_cp), 0);
  EXPECT_EQ(Row("Konstrukce P", 22).GetByte("Konstrukce"), 24);
}

// Shares are price / total × 100 to two decimals, with the rounding rest on the first row. Prices
// 1, 1, 1 give 33.33 three times, which is 99.99, so the first row becomes 33.34.
TEST_F(ProtocolUpdateTest, BudgetSharesNormalisedTo100) {
  struct Case {
    std::vector<double> prices;
    std::vector<double> shares;
  };
  const Case cases[] = {{{30, 30, 40}, {30, 30, 40}}, {{1, 1, 1}, {33.34, 33.33, 33.33}}, {{0.5, 0.5}, {50, 50}}};
  Assessment().SetByte("Typ konstrukce", 2);
  WithMainBuilding(true);
  for (const Case& c : cases) {
    // Without emptying the list, the second case would find the first one's lines too and end with
    // six rows instead of three.
    method.GetList("Skladba")->Clear(true);
    for (double price : c.prices) {
      TKXDataObject& line = AddLine(method, "Skladba");
      line.SetString("Název konstrukce"_cp, "K");
      line.SetDouble("Cena", price);
      line.SetDouble("Rozestavenost", 100);
    }
    Update(IDYES);
    ASSERT_EQ(Count("Konstrukce P"), c.prices.size());
    double sum = 0;
    for (std::uint16_t i = 0; i < c.prices.size(); ++i) {
      EXPECT_NEAR(Row("Konstrukce P", i).GetDouble("UP"), c.shares[i], 1e-9) << i;
      sum += Row("Konstrukce P", i).GetDouble("Podil");
    }
    EXPECT_NEAR(sum, 100, 1e-9);
  }
}

// A line with an empty UP and S4 set gets its ZP of 40 as share. A UP of 0 is a real value and
// stays 0, not replaced by the ZP of 60, and such a row is marked as not realised.
TEST_F(ProtocolUpdateTest, EquipmentRowsKeepTheirSharesAndMissingOnesHaveNoCompletion) {
  Assessment().SetByte("Typ konstrukce", 0);
  WithMainBuilding(false);
  TKXDataObject& missing = AddLine(method, "Vybaveni");
  missing.SetDouble("ZP", 40);
  missing.SetDouble("UP", KX_NaN);
  missing.SetBool("S4", true);
  missing.SetByte("Podil", 100);
  TKXDataObject& line = AddLine(method, "Vybaveni");
  line.SetDouble("ZP", 60);
  line.SetDouble("UP", 0);
  line.SetDouble("Rozestavenost", 50);
  line.SetByte("Podil", 80);
  Update(IDYES);
  ASSERT_EQ(Count("Konstrukce P"), 2);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("UP"), 40);
  // Tested with isnan because NaN equals nothing, itself included, so an equality check could not
  // pass.
  EXPECT_TRUE(std::isnan(Row("Konstrukce P", 0).GetDouble("Rozestavenost")));
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 1).GetDouble("UP"), 0);
  EXPECT_EQ(Row("Konstrukce P", 1).GetByte("Realizace"), 0);
  EXPECT_EQ(Row("Konstrukce P", 1).GetByte("Podil100"), 80);
}

// The fence at 100 % is finished and left out. The garage and the shed remain: 300 000 + 100 000 =
// 400 000, shares 75 and 25, completion 75 × 50 % + 25 × 10 % = 40.
TEST_F(ProtocolUpdateTest, OtherBuildingsUnderConstructionAreTaken) {
  Configure(11, 11, 2);
  WithLand();
  AddOtherStructure("Ostatni stavby", "Garáž"_cp, 300000, 50);
  AddOtherStructure("Ostatni stavby", "Plot", 100000, 100);
  AddOtherStructure("Ostatni stavby", "Kůlna"_cp, 100000, 10);
  const ProtocolUpdateOutcome outcome = Update(IDNO);
  EXPECT_TRUE(outcome.otherBuildingsShown);
  EXPECT_TRUE(protocol.GetBool("IsOstatniStavby"));
  ASSERT_EQ(Count("Ostatni stavby"), 2);
  EXPECT_DOUBLE_EQ(Row("Ostatni stavby", 0).GetDouble("UP"), 75);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("RC ostatni"), 400000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("VRoz ostatni"), 40);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost OS"), 40);
}

// In the 0.04 case the list stays empty although the cost is still written to the total; the other
// two cases leave the total at 0 as well.
TEST_F(ProtocolUpdateTest, OtherBuildingsLeftOutByClassSumAndMethodology) {
  struct Case {
    const char* name;
    std::uint32_t methodology;
    std::uint32_t buildingState;
    double cost;
    double expectedCost;
  };
  const Case cases[] = {
      {"building class 1", 11, 1, 300000, 0},
      {"costs of 0.04 only", 11, 2, 0.04, 0.04},
      {"methodology 32", 32, 2, 300000, 0},
  };
  WithLand();
  for (const Case& c : cases) {
    // The garage of the previous case has to go first, or its cost would be added to this one's.
    land.GetList("Ostatni stavby")->Clear(true);
    AddOtherStructure("Ostatni stavby", "Garáž"_cp, c.cost, 50);
    Configure(c.methodology, 11, c.buildingState);
    Update(IDNO);
    EXPECT_EQ(Count("Ostatni stavby"), 0) << c.name;
    EXPECT_DOUBLE_EQ(protocol.GetDouble("RC ostatni"), c.expectedCost) << c.name;
  }
}

TEST_F(ProtocolUpdateTest, Methodology32StartingPricesAndMinimum) {
  root.SetDouble("Rekapitulace.Obvykla cena SS", 4000000);
  root.SetDouble("Rekapitulace.Obvykla cena min", 3500000);
  Configure(32, 11, 4);
  Update(IDNO);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena S"), 4000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena Min"), 3500000);
  // The protocol still holds 3 500 000 from the update above, so the 0 expected below proves that
  // the minimum is overwritten outside state 4, not just left alone.
  Configure(32, 11, 2);
  Update(IDNO);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena Min"), 0);
  // An empty minimum in the appraisal falls back to the starting price, here 4 000 000.
  root.SetDouble("Rekapitulace.Obvykla cena min", KX_NaN);
  Configure(31, 11, 4);
  Update(IDNO);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena Min"), 4000000);
}

TEST_F(ProtocolUpdateTest, EnergyDataFromFindingsOrFromTheBuildingsMethod) {
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  findings.SetDword("Energeticky prukaz", 3);
  findings.SetDword("Vyhlaska PENB", 2);
  findings.SetDouble("Energeticky vztazna plocha", 150);
  findings.SetDouble("Merna spotreba energie", 120);
  findings.SetString("Zpracovatel PENB", "Novák"_cp);
  Update(IDNO);
  EXPECT_EQ(protocol.GetDword("Energeticky prukaz"), 3u);
  // Area times specific consumption, divided by a thousand: 150 × 120 / 1000 = 18.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Celkova dodana energie"), 18);
  EXPECT_EQ(protocol.GetString("Energeticky prukaz txt"), "Kategorie C");
  EXPECT_EQ(protocol.GetString("Vyhlaska PENB txt"), "č. 78/2013 Sb."_cp);
  EXPECT_EQ(protocol.GetString("Zpracovatel PENB"), "Novák"_cp);

  Configure(11, 121, 2);  // a development under methodology group 1
  // The findings filled in above are still there with class 3 and their own author, so reading 6
  // below shows that the building's method now takes their place.
  WithMainBuilding(false);
  method.SetDword("PENB.Energeticky prukaz", 6);
  method.SetString("PENB.Zpracovatel PENB", "Dvořák"_cp);
  Update(IDNO);
  EXPECT_EQ(protocol.GetDword("Energeticky prukaz"), 6u);
  EXPECT_EQ(protocol.GetString("Zpracovatel PENB"), "Dvořák"_cp);
}

}  // namespace
}  // namespace protocolupdatetest
