/*
 * Checks how a protocol is made from an appraisal: the question about missing values, the copying
 * of an existing protocol and the prefilling of a new one. The fixture first fills in the values
 * that the completeness check asks for, and each test then removes or changes those it is about.
 * Prefill writes into the fixture's protocol record and may be called repeatedly after changes to
 * the appraisal, so later calls also show that old rows and sums are replaced. Message boxes go to
 * a sink, which needs its answer queued before the call that asks.
 */
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/compute/ProtocolCreation.h"
#include "services/protocols/compute/ProtocolPrefill.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"
#include "tests/support/MessageSink.h"

#include <cmath>

namespace protocolcreationtest {
namespace {

using protocoltest::ProtocolAppraisalFixture;

class ProtocolCreationTest : public ProtocolAppraisalFixture {
 protected:
  // The base constructor has already created the root with its nested records and set class 2, so
  // the values have somewhere to go.
  ProtocolCreationTest() { FillEveryCheckedValue(); }

  // These amounts come back in the expected results. For example, the future value 5000000 less
  // the future land 1000000 gives 4000000 for the building.
  void FillEveryCheckedValue() {
    root.SetDouble("Posouzeni nakladu.CN doporucene", 2000000);
    root.SetDouble("Posouzeni nakladu.NR doporucene", 1500000);
    root.SetDouble("Rekapitulace.Vecna poz SS", 900000);
    root.SetDouble("Rekapitulace.Vecna poz BS", 1000000);
    root.SetDouble("Rekapitulace.Obvykla cena BS", 5000000);
  }

  TKXDataObject& Assessment() { return *root.GetDataObject("Posouzeni nakladu"); }
  void Prefill() { ProtocolPrefill(protocol, appraisal); }
  // Reads a construction row of a record returned by CreateProtocolRecord, whereas Row reads the
  // fixture's own protocol. The row is not checked for null, so the test has to assert the count
  // first.
  TKXDataObject& Made(std::unique_ptr<TKXDataObject>& record, std::uint16_t row) {
    return *static_cast<TKXDataObject*>(record->GetList("Konstrukce P")->GetItem(row)->GetInternalData());
  }

  MessageSink sink;
};

TEST_F(ProtocolCreationTest, MissingValuesAreListedAndNoEndsTheCreation) {
  Configure(11, 21, 2);  // a unit
  root.SetDouble("Rekapitulace.Vecna poz SS", KX_NaN);
  root.SetDouble("Rekapitulace.Obvykla cena BS", KX_NaN);
  root.SetByte("Titulni strana.Typ dokumentu", 3);
  // The answer is queued before the call. With IDNO no record is made and the result is null.
  sink.Answer(IDNO);
  EXPECT_EQ(CreateProtocolRecord(appraisal, nullptr), nullptr);
  ASSERT_EQ(sink.Shown().size(), 1u);
  const MessageBoxRequest& box = sink.Shown()[0];
  EXPECT_EQ(box.caption, "Upozornění"_cp);
  EXPECT_EQ(box.flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  const AnsiString start = "Nejsou vyplněny potřebné údaje pro vytvoření dohlídky. Chybí vyplněny položky:\n\r"_cp;
  EXPECT_EQ(box.text.substr(0, start.size()), start);
  EXPECT_NE(box.text.find("Na kartě Rekapitulace není vyplněna tržní hodnota pro budoucí stav."_cp), AnsiString::npos);
  // The current land price is missing too, but a unit needs none, so the message must not mention
  // the land card.
  EXPECT_EQ(box.text.find("Pozemky"), AnsiString::npos);
  const AnsiString end = "\r\n\r\nPřejete si přesto vytvořit dohlídku?"_cp;
  EXPECT_EQ(box.text.substr(box.text.size() - end.size()), end);
}

TEST_F(ProtocolCreationTest, EachMissingValueHasItsError) {
  struct Case {
    const char* name;
    const char* path;
    std::uint32_t buildingState;
    std::uint8_t documentType;
    const char* message;
  };
  // Class 2 reads its costs from "CN doporucene" and class 1 from "NR doporucene". For the future
  // value the document type chooses the wording, and the unknown type 9 gets the same one as type
  // 2.
  const Case cases[] = {
      {"costs of class 2", "Posouzeni nakladu.CN doporucene", 2, 0, "Na kartě Posouzení nákladů nejsou vyplněné náklady."_cp},
      {"costs of class 1", "Posouzeni nakladu.NR doporucene", 1, 0, "Na kartě Posouzení nákladů nejsou vyplněné náklady."_cp},
      {"current land", "Rekapitulace.Vecna poz SS", 2, 0, "Na kartě Pozemky není vyplněna cena pozemku pro stavající stav."_cp},
      {"future land", "Rekapitulace.Vecna poz BS", 2, 0, "Na kartě Pozemky není vyplněna cena pozemku pro budoucí stav."_cp},
      {"future value, type 0", "Rekapitulace.Obvykla cena BS", 2, 0, "Na kartě Rekapitulace není vyplněna NHZP pro budoucí stav."_cp},
      {"future value, type 2", "Rekapitulace.Obvykla cena BS", 2, 2, "Na kartě Rekapitulace není vyplněna obvyklá cena pro budoucí stav."_cp},
      {"future value, unknown type", "Rekapitulace.Obvykla cena BS", 2, 9, "Na kartě Rekapitulace není vyplněna obvyklá cena pro budoucí stav."_cp},
  };
  for (const Case& c : cases) {
    // Refilling first undoes the previous case, so just one value is missing at a time.
    FillEveryCheckedValue();
    // An amount as small as 0.004 has to count as not filled in, although it is neither zero nor
    // NaN.
    root.SetDouble(c.path, 0.004);
    Configure(11, 11, c.buildingState);
    root.SetByte("Titulni strana.Typ dokumentu", c.documentType);
    // A new sink for each case starts empty, so exactly one box has to come from this case. The
    // answer IDYES makes the check return true in spite of the missing value.
    MessageSink answers;
    answers.Answer(IDYES);
    EXPECT_TRUE(ProtocolCompletenessCheck(root)) << c.name;
    ASSERT_EQ(answers.Shown().size(), 1u) << c.name;
    EXPECT_NE(answers.Shown()[0].text.find(c.message), AnsiString::npos) << c.name << ": " << answers.Shown()[0].text;
  }
}

TEST_F(ProtocolCreationTest, StandaloneNeverAsksAndCopiesAreExact) {
  for (const char* path : {"Posouzeni nakladu.CN doporucene", "Rekapitulace.Vecna poz BS"}) root.SetDouble(path, KX_NaN);
  // Kind 2 is a standalone protocol: the two values removed above are still missing, yet no
  // question appears.
  root.SetByte("Druh odhadu", 2);
  EXPECT_NE(CreateProtocolRecord(appraisal, nullptr), nullptr);
  EXPECT_TRUE(sink.Shown().empty());

  root.SetByte("Druh odhadu", 0);
  protocol.SetString("Cislo protokolu", "7");
  // The third number is the completion. Finding 55 in the new record shows that the row was copied
  // and not prefilled from the appraisal.
  AddRow("Konstrukce P", {100, 100, 55});
  sink.Answer(IDYES);
  std::unique_ptr<TKXDataObject> copy = CreateProtocolRecord(appraisal, &protocol);
  ASSERT_NE(copy, nullptr);
  // One box in total: the same gaps now lead to a question, because "Druh odhadu" is back at 0.
  EXPECT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(copy->GetString("Cislo protokolu"), "7");
  ASSERT_EQ(copy->GetList("Konstrukce P")->GetCount(), 1);
  EXPECT_DOUBLE_EQ(Made(copy, 0).GetDouble("Rozestavenost"), 55);
}

TEST_F(ProtocolCreationTest, AnAppraisalWithoutTitleDeedGetsOne) {
  Prefill();
  // Prefilling changes the appraisal itself here. The record and the list inside it share one
  // name, and the new deed gets id 1, which is also stored as the last index.
  TKXDataObject& deeds = *root.GetDataObject("Listy vlastnictvi");
  ASSERT_EQ(deeds.GetList("Listy vlastnictvi")->GetCount(), 1);
  EXPECT_EQ(deeds.GetDword("Last LV Index"), 1u);
  TKXDataObject& copied = *protocol.GetDataObject("IdentXML");
  ASSERT_EQ(copied.GetList("Listy vlastnictvi")->GetCount(), 1);
  // "#0" in the path picks the first row of the list. The deed has the same id in the protocol's
  // copy as in the appraisal.
  EXPECT_EQ(copied.GetDword("Listy vlastnictvi.#0.Id"), 1u);
  EXPECT_EQ(protocol.GetDataObject("IdentCasual")->GetDword("Last LV Index"), 1u);
}

// Equipment rows give the constructions, their prices from the recommended costs and the
// building's completion, from which the current values follow.
TEST_F(ProtocolCreationTest, EquipmentRowsGivePricesCompletionAndValues) {
  Assessment().SetByte("Typ konstrukce", 0);
  WithMainBuilding(false);
  TKXDataObject& first = AddLine(method, "Vybaveni");
  first.SetDouble("ZP", 40);
  // With no "UP" the share has to come from "ZP", here 40 of 40 + 60.
  first.SetDouble("UP", KX_NaN);
  first.SetDouble("Rozestavenost", 50);
  first.SetByte("Podil", 100);
  TKXDataObject& second = AddLine(method, "Vybaveni");
  second.SetDouble("ZP", 60);
  second.SetDouble("UP", 60);
  second.SetDouble("Rozestavenost", 100);
  second.SetByte("Podil", 100);
  Prefill();
  ASSERT_EQ(Count("Konstrukce P"), 2);
  // The recommended costs of 2000000 are split by share: 40 % is 800000 and 60 % is 1200000.
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("Cena"), 800000);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 1).GetDouble("Cena"), 1200000);
  // Completion is weighted by share: 0.4 * 50 + 0.6 * 100 = 80.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost"), 80);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby B"), 4000000);
  // 80 % of the future building value 4000000 is 3200000. Adding the current land price of 900000
  // gives the 4100000 on the next line.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby"), 3200000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena"), 4100000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 2000000);
}

TEST_F(ProtocolCreationTest, ManualConstructionsShareTheirPrices) {
  struct Case {
    std::vector<double> prices;
    std::vector<double> shares;
  };
  // With a sum of zero there is nothing to divide by, so the lines share equally, each rounded to
  // 33.33. Otherwise a share is price over sum, such as 100 / 1000 = 10 %.
  const Case cases[] = {{{0, 0, 0}, {33.33, 33.33, 33.33}}, {{100, 200, 700}, {10, 20, 70}}};
  Assessment().SetByte("Typ konstrukce", 4);
  for (const Case& c : cases) {
    // The assessment lives through both cases, so its lines are cleared. The protocol is not
    // cleared, and its row count shows that Prefill replaces the old rows.
    Assessment().GetList("Manualni Vybaveni")->Clear(true);
    for (double price : c.prices) AddAssessmentLine("Manualni Vybaveni", "K", price, 30);
    Prefill();
    ASSERT_EQ(Count("Konstrukce P"), c.prices.size());
    for (std::uint16_t i = 0; i < c.prices.size(); ++i) {
      EXPECT_NEAR(Row("Konstrukce P", i).GetDouble("UP"), c.shares[i], 1e-9);
      EXPECT_DOUBLE_EQ(Row("Konstrukce P", i).GetDouble("Cena"), c.prices[i]);
      EXPECT_DOUBLE_EQ(Row("Konstrukce P", i).GetDouble("Rozestavenost"), 30);  // class 2: known
    }
  }
  Configure(11, 11, 4);  // class 3 without the assessment's completion
  Prefill();
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("Rozestavenost"), 0);
}

TEST_F(ProtocolCreationTest, NoMainBuildingGivesTheStandardTable) {
  Assessment().SetByte("Typ konstrukce", 0);
  Prefill();
  ASSERT_EQ(Count("Konstrukce P"), 23);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("UP"), 6.0);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 22).GetDouble("Podil"), 6.9);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost"), 0);
  WithMainBuilding(false);
  // The main building is still set but has no method data. That gives no rows at all, while an
  // appraisal without a main building gets the standard table of 23.
  appraisal.mainMethodData = nullptr;  // an object without a method
  Prefill();
  EXPECT_EQ(Count("Konstrukce P"), 0);
}

TEST_F(ProtocolCreationTest, BudgetSumOfOneGivesEveryRowTheWhole) {
  Assessment().SetByte("Typ konstrukce", 2);
  // For a budget the rows come from "Skladba" and their prices, not from "Vybaveni".
  WithMainBuilding(true);
  for (double price : {0.5, 0.5}) AddLine(method, "Skladba").SetDouble("Cena", price);
  Prefill();
  ASSERT_EQ(Count("Konstrukce P"), 2);
  // The prices add up to 1, so each row has 0.5 / 1 = 50 %.
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 0).GetDouble("UP"), 50);
  EXPECT_EQ(Row("Konstrukce P", 0).GetByte("Realizace"), 1);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 1500000);  // kind 2: the recommended costs to completion
}

TEST_F(ProtocolCreationTest, MinimumPriceOtherBuildingsAndContractNumber) {
  root.SetDouble("Rekapitulace.Obvykla cena min", 3000000);
  root.SetDouble("Rekapitulace.Obvykla cena SS", 4000000);
  root.SetString("Titulni strana.BH Cislo smlouvy", "12/34-5");
  Assessment().SetByte("Typ konstrukce", 0);
  WithLand();
  // The same structure stands in both lists, so class 2 and class 3 each find one row in the list
  // they read.
  AddOtherStructure("Ostatni stavby", "Garáž"_cp, 200000, 50);
  AddOtherStructure("Ostatni stavby BS", "Garáž"_cp, 200000, 50);
  Prefill();
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena Min"), 0);  // class 2
  // Both the slash and the hyphen become underscores.
  EXPECT_EQ(protocol.GetString("BH Cislo smlouvy P"), "12_34_5");
  EXPECT_EQ(Count("Ostatni stavby"), 1);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("RC ostatni"), 200000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost OS"), 50);

  Configure(11, 11, 4);
  Prefill();
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena Min"), 3000000);
  EXPECT_EQ(Count("Ostatni stavby"), 1);  // class 3 takes "Ostatni stavby BS"

  // Methodology 31 takes no other structures even for class 3, and below class 1 takes none under
  // methodology 11. The total then has to be 0 and not the 200000 of an earlier call.
  Configure(31, 11, 4);
  Prefill();
  EXPECT_EQ(Count("Ostatni stavby"), 0);
  Configure(11, 11, 1);
  Prefill();
  EXPECT_EQ(Count("Ostatni stavby"), 0);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("RC ostatni"), 0);
}

TEST_F(ProtocolCreationTest, UnitLandWithoutPriceCountsAsNothing) {
  Configure(11, 21, 2);  // a unit, whose methodology prices no land of units
  Prefill();
  // The future land price of 1000000 is filled in but not used for a unit, so nothing is deducted
  // and the building keeps the whole 5000000.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena pozemku B"), 0);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby B"), 5000000);
  Configure(11, 11, 2);
  Prefill();
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena pozemku B"), 1000000);
}

TEST_F(ProtocolCreationTest, EnergyDataFromTheFindings) {
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  findings.SetDouble("Energeticky vztazna plocha", 150);
  findings.SetDouble("Merna spotreba energie", 120);
  findings.SetDword("Energeticky prukaz", 1);
  Prefill();
  // 150 * 120 / 1000 = 18.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Celkova dodana energie"), 18);
  EXPECT_EQ(protocol.GetString("Energeticky prukaz txt"), "Kategorie A");
}

TEST_F(ProtocolCreationTest, StandaloneTakesCostsAndTheBuildingTypesConstructions) {
  // Kind 3 is standalone as well, so the costs come from the investment and the client's figures
  // instead of the recommended ones.
  root.SetByte("Druh odhadu", 3);
  root.SetDword("Titulni strana.Typ", 70);
  root.SetDouble("Rekapitulace.Investice SS", 3000000);
  Assessment().SetByte("Typ konstrukce", 3);
  Assessment().SetByte("Typ bourani", 1);
  Assessment().SetDouble("Cena bourani klienta", 100000);
  Assessment().SetDouble("CN klienta", 2600000);
  Prefill();
  // The twelve rows depend on the building type 70, not on a main building, which this appraisal
  // does not have.
  ASSERT_EQ(Count("Konstrukce P"), 12);
  EXPECT_EQ(Row("Konstrukce P", 0).GetByte("Konstrukce"), 1);
  EXPECT_DOUBLE_EQ(Row("Konstrukce P", 1).GetDouble("UP"), 28.9);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 3000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("NakladyPH"), 3000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bouraci prace"), 100000);
  // The client's 2600000 less the 100000 for demolition.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("RC stavby"), 2500000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena B"), 0);  // no values for a standalone protocol

  root.SetDword("Titulni strana.Typ", 1);  // a type whose shares the program does not ship
  Prefill();
  // A type without shares also has to remove the twelve rows of the previous call.
  EXPECT_EQ(Count("Konstrukce P"), 0);
}

}  // namespace
}  // namespace protocolcreationtest
