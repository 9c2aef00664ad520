/*
 * Fills the title page records of two banks from one in-memory appraisal and checks what they
 * carry, from prices per square metre and risk texts to appraisal numbers and document names.
 * Page() builds a fresh record from the review as it stands, so a test sets the root, title, deed
 * or building data first and fills afterwards. Checks that hold for both banks run over the
 * kAirEqCases table. The unit label tests skip the pages and call WalkTitleObjectNumbers directly,
 * and the last test enters through the report functions with a data stack.
 */
#include "services/banks/rb/RbRiskList.h"
#include "services/banks/air/AirTitleClasses.h"
#include "services/banks/air/AirTitlePage.h"
#include "services/banks/equa/EqTitleClasses.h"
#include "services/banks/equa/EqTitlePage.h"
#include "services/banks/titlepages/DescribedTitlePages.h"
#include "services/banks/titlepages/PropertyDescription.h"

#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

// One of the two pages: its class, its filler at a given year, and its risk items.
struct TAirEqCase {
  // Used only in failure messages, to tell which pass of a loop broke.
  const char* bank;
  // Doubles as the selector: Page() compares this pointer with the Air class to choose the filler.
  TKXDataClass* pageClass;
  const char* riskText;
  const char* riskFlag;
};

// The order counts, since Air() takes element 0 and Eq() element 1. Page() sends a class other
// than the first one to the Eq filler.
const TAirEqCase kAirEqCases[] = {
    {"Air Bank", &DC_TITULNI_Air_V, "AirRizika", "IsAirRizika"},
    {"Equa bank", &DC_TITULNI_EQ_V, "EQRizika", "IsEQRizika"},
};

// A risk of the appraisal's definitions by its group and number.
struct TRiskPlace {
  std::uint8_t group;
  // Counted from 0 within the group, and also the index under which the answer is stored.
  std::uint8_t number;
  // Item path relative to the "Rizika" record. Its % is filled by the index argument of SetByte,
  // which is the risk's number.
  const char* answers;
};

class AirEqTitlePagesTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // Replaces the 31 stored by the base set-up, and must follow that call because it creates the
    // review behind Root().
    Root().SetDword("Titulni strana.Metodika", 1041);
  }

  // The year reaches the Eq filler only; for the Air page it has no effect. The record is returned
  // by value, so a later change to the appraisal needs another call.
  TKXDataClassObject Page(const TAirEqCase& bank, std::uint16_t year = 2024) {
    TKXDataClassObject record(bank.pageClass);
    if (bank.pageClass == &DC_TITULNI_Air_V)
      FillAirTitlePage(*review, record);
    else
      FillEqTitlePage(*review, record, year);
    return record;
  }
  TKXDataClassObject Air() { return Page(kAirEqCases[0]); }
  TKXDataClassObject Eq(std::uint16_t year = 2024) { return Page(kAirEqCases[1], year); }

  TKXObject* AddCountedBuilding(std::uint32_t deedIndex, double countedArea, bool future = false) {
    TKXObject* object = AddBuilding(deedIndex, future);
    Data(object).SetDouble("Zapocitatelna plocha", countedArea);
    return object;
  }

  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }
  // Creates one deed on first use and returns that same deed afterwards, so the buildings and
  // units a test adds lie together. The outer record and the list inside it share one name.
  TKXDataObject& Deed() {
    TKXList* deeds = Identification().GetList("Listy vlastnictvi");
    if (deeds->GetCount() == 0) AppendRecord(Identification(), "Listy vlastnictvi").SetString("Nazev", "1234");
    return *static_cast<TKXDataObject*>(deeds->GetItem(0)->GetInternalData());
  }

  // The index is an identifier of the caller's choice, not a position in the list; units refer to
  // it through "StavbaIdx".
  TKXDataClassObject& AddDeedBuilding(std::uint32_t index, const char* houseNumber) {
    TKXDataClassObject& building = AppendRecord(Deed(), "Stavby");
    building.SetDword("Index", index);
    building.SetString("CPAll", houseNumber);
    return building;
  }

  // Stores both the link to the building and the building's printed number, so callers keep the
  // two in agreement with AddDeedBuilding().
  TKXDataClassObject& AddDeedUnit(std::uint32_t index, std::uint32_t buildingIndex, const char* building,
                                  const char* unit) {
    TKXDataClassObject& record = AppendRecord(Deed(), "Jednotky");
    record.SetDword("Index", index);
    record.SetDword("StavbaIdx", buildingIndex);
    record.SetString("CisloStavby", building);
    record.SetString("CisloJednotky", unit);
    return record;
  }

  // The first risk of the appraisal's definitions of the kind, with its texts.
  std::optional<TRiskPlace> FirstRiskOfKind(std::uint8_t kind, std::vector<TKXString>& texts) {
    // The second figure of each row is how many risks of that group are tried: 17 means numbers 0
    // to 16.
    const TRiskPlace groups[] = {{0, 17, "Rizika pravo.%"}, {1, 15, "Rizika misto.%"}, {2, 13, "Rizika bremeno.%"},
                                 {3, 18, "Rizika stav.%"}};
    // Returns at the first match, so the last call that was given the texts is the one for the
    // risk returned.
    for (const TRiskPlace& group : groups)
      for (std::uint8_t number = 0; number < group.number; ++number)
        if (ListRiskDefinitions(&Root(), group.group, number, &texts) == kind)
          return TRiskPlace{group.group, number, group.answers};
    return std::nullopt;
  }

  // Gives the RTF source rather than the plain text, so that font controls can be searched for as
  // well.
  static AnsiString RiskRtf(TKXDataObject& page, const char* item) {
    return page.GetRichText(item)->GetRtfText()->GetRtf();
  }
};

// The divisor is the counted area of the used and active buildings together: 80 + 40 = 120 m², and
// 3,000,000 / 120 = 25,000.
TEST_F(AirEqTitlePagesTest, TheUsualPricePerSquareMetreOfTheUsedAndActiveBuildings) {
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 3000000.0);
  TKXObject* first = AddCountedBuilding(1, 80.0);
  AddCountedBuilding(2, 40.0);
  // Inactive, so its 500 m² must stay out. If it counted, the first case would give about 4,839
  // instead of 25,000.
  AddCountedBuilding(3, 500.0)->GetData().SetBool("Is active", false);
  struct Case {
    double firstArea;
    double price;
    double expected;
  };
  // The second building adds 40 m² to each first area. The third row thus leaves 0.5 m², for which
  // no price is expected although 1000 / 0.5 would be 2000.
  const Case cases[] = {
      {80.0, 3000000.0, 25000.0},
      {60.0, 2500050.0, 25001.0},  // 25 000.5 rounded half up
      {-39.5, 1000.0, kNoValue},   // 0.5 m² in all
      {kNoValue, 1000.0, kNoValue},
  };
  for (const TAirEqCase& bank : kAirEqCases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(bank.bank) + " " + std::to_string(c.firstArea));
      Data(first).SetDouble("Zapocitatelna plocha", c.firstArea);
      Root().SetDouble("Rekapitulace.Obvykla cena SS", c.price);
      const double ocj = Page(bank).GetDouble("OCJ SS");
      // NaN compares unequal even to itself, so a missing price needs its own branch.
      if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(ocj));
      else
        EXPECT_DOUBLE_EQ(ocj, c.expected);
    }
  }
}

TEST_F(AirEqTitlePagesTest, ASeparateFutureStateKeepsTheCurrentItemsAndPricesOverItsOwnArea) {
  // Both states are valued on deed index 4, and the page is expected to join them into one item:
  // 100 m² on the DS side, 150 m² on the DB side.
  TKXObject* house = AddCountedBuilding(4, 100.0);
  Data(house).SetDword("Vytapeni", 2);
  TKXObject* future = AddCountedBuilding(4, 150.0, true);
  // A different code from the current state's 2, yet both are expected to read "bez vytápění".
  Data(future).SetDword("Vytapeni", 99);
  Data(future).SetDword("Konstrukcni charakteristika", 4);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 2000000.0);
  Root().SetDouble("Rekapitulace.Obvykla cena BS", 4500000.0);
  SetType(11, 4);
  for (const TAirEqCase& bank : kAirEqCases) {
    SCOPED_TRACE(bank.bank);
    TKXDataClassObject page = Page(bank);
    // An assertion that ends the test, because the checks below read inside item 0.
    ASSERT_EQ(page.GetList("Items")->GetCount(), 1);
    EXPECT_TRUE(page.GetBool("Items.#0.IsSS"));
    EXPECT_TRUE(page.GetBool("Items.#0.IsBS"));
    EXPECT_DOUBLE_EQ(page.GetDouble("Items.#0.DS.Zapocitatelna plocha"), 100.0);
    EXPECT_DOUBLE_EQ(page.GetDouble("Items.#0.DB.Zapocitatelna plocha"), 150.0);
    EXPECT_DOUBLE_EQ(page.GetDouble("OCJ SS"), 20000.0);
    // 4,500,000 / 150 = 30,000. Dividing by the current state's 100 m² would give 45,000.
    EXPECT_DOUBLE_EQ(page.GetDouble("OCJ BS"), 30000.0);
    EXPECT_EQ(page.GetString("Vytapeni txt"), "bez vytápění"_cp);
    EXPECT_EQ(page.GetString("Vytapeni BS txt"), "bez vytápění"_cp);
    EXPECT_EQ(page.GetString("Konstrukce BS txt"), "kovová"_cp);
    EXPECT_EQ(page.GetDword("Konstrukce BS"), 4u);
  }
}

TEST_F(AirEqTitlePagesTest, ARiskAnsweredTwoAddsItsTextAndMarksThePage) {
  std::vector<TKXString> pairTexts;
  // A risk of this kind has a text for answer 1 as well as for answer 2, so both passes of the
  // loop have a line to look for.
  const std::optional<TRiskPlace> pair = FirstRiskOfKind(rdkPair, pairTexts);
  ASSERT_TRUE(pair.has_value()) << "a risk with a text for either answer";
  TKXDataObject& risks = *Root().GetDataObject("Rizika");
  struct Case {
    std::uint8_t answer;
    std::size_t text;
    bool marked;
  };
  // Answer 1 still puts its own text, number 0, in the list but leaves the page unmarked. Text and
  // flag therefore have to be checked separately.
  for (const Case& c : {Case{2, kRiskStatementText, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(int(c.answer));
    risks.SetByte(pair->answers, c.answer, pair->number);
    for (const TAirEqCase& bank : kAirEqCases) {
      TKXDataClassObject page = Page(bank);
      EXPECT_EQ(page.GetBool(bank.riskFlag), c.marked) << bank.bank;
      const AnsiString rtf = RiskRtf(page, bank.riskText);
      // The expected RTF comes from the RB list builder run on the same root, so both pages must
      // print exactly what that list holds.
      EXPECT_EQ(rtf, RbRiskListRtf(BuildRbRiskList(Root()))) << bank.bank;
      EXPECT_NE(rtf.find("Arial Narrow"), AnsiString::npos);
      // RTF counts font size in half-points, so \fs20 is 10 point type.
      EXPECT_NE(rtf.find("\\fs20"), AnsiString::npos);
      // The line break is part of the search, so the text has to run to the end of its line.
      EXPECT_NE(BuildRbRiskList(Root()).lines.find(AnsiString(pairTexts[c.text]) + "\r\n"), AnsiString::npos);
    }
  }
}

TEST_F(AirEqTitlePagesTest, TheAppraisalNumberOfEachBank) {
  // The two personal numbers differ, so a page that reads the other bank's option shows up.
  OptionGroup(ogBanky)->SetString("Airbank.Osobni cislo", "55");
  OptionGroup(ogBanky)->SetString("Equabank.Osobni cislo", "77");
  Title().SetString("Cislo odhadu", "15");
  // The 2023 in the expected numbers comes from this date; the year argument of Eq() is left at
  // 2024.
  Title().SetString("Datum vyhotoveni", "03.05.2023");
  struct Case {
    std::uint8_t kind;
    const char* equa;
  };
  // The Eq page joins personal number, appraisal number and year for kinds 0 and 1, and prints the
  // bare number for 2 and 3. The Air page prints the bare number for all four.
  for (const Case& c : {Case{1, "77/15/2023"}, Case{0, "77/15/2023"}, Case{2, "15"}, Case{3, "15"}}) {
    SCOPED_TRACE(int(c.kind));
    Root().SetByte("Druh odhadu", c.kind);
    EXPECT_EQ(Eq().GetString("Cislo odhadu txt"), c.equa);
    TKXDataClassObject air = Air();
    EXPECT_EQ(air.GetString("Cislo odhadu txt"), "15");
    EXPECT_EQ(air.GetString("Odhadce ICO"), "55");
  }
  // The flag is a lower bound, not a match on one year: 2031 sets it just as 2022 does.
  for (const auto& [year, flag] : {std::pair{2021, false}, std::pair{2022, true}, std::pair{2031, true}})
    EXPECT_EQ(Eq(std::uint16_t(year)).GetBool("Is2022"), flag) << year;
}

TEST_F(AirEqTitlePagesTest, UnitsOfASetGiveTheirLabelsAndTheFirstBuildingsNumber) {
  AddDeedBuilding(10, "12");
  AddDeedBuilding(11, "14");
  AddDeedUnit(20, 10, "12", "1");
  AddDeedUnit(21, 11, "14", "2");
  // The valuations point at the units' indexes 20 and 21, not at the buildings' 10 and 11.
  AddBuilding(20);
  AddBuilding(21);
  SetType(83, 1);
  const TTitleObjectNumbers numbers = WalkTitleObjectNumbers(*review, ReadAppraisalCodes(Root()));
  EXPECT_EQ(numbers.unitNumbers, "12/1, 14/2");
  // The units lie in two buildings, but only the number of the first unit's building is given.
  EXPECT_EQ(numbers.houseNumbers, "12");
  // A house valuation reads no units.
  SetType(11, 1);
  EXPECT_EQ(WalkTitleObjectNumbers(*review, ReadAppraisalCodes(Root())).unitNumbers, "");
}

TEST_F(AirEqTitlePagesTest, AUnitEnteredByHandLeadsWithItsIdentifier) {
  AddDeedBuilding(10, "12");
  TKXDataClassObject& unit = AddDeedUnit(20, 10, "12", "3");
  unit.SetBool("IsManual", true);
  // Here 0 is the value that prints the identifier and 1 the one that leaves it out, the reverse
  // of what the name suggests.
  unit.SetByte("IsPomocnaIdent", 0);
  unit.SetString("PomocnaIdent", "A1");
  AddBuilding(20);
  SetType(21, 1);
  EXPECT_EQ(WalkTitleObjectNumbers(*review, ReadAppraisalCodes(Root())).unitNumbers, "A1, 12/3");
  // The identifier "A1" stays stored; the flag alone removes it from the label.
  unit.SetByte("IsPomocnaIdent", 1);
  EXPECT_EQ(WalkTitleObjectNumbers(*review, ReadAppraisalCodes(Root())).unitNumbers, "12/3");
}

TEST_F(AirEqTitlePagesTest, TheLandPricesComeFromTheLastLandValuationOverHalfASquareMetre) {
  AddLand(800.0, 1200000.0).SetDouble("Celkova cena B", 1600000.0);
  // Exactly on the limit, so an area has to exceed 0.5 to be priced. Were this later land taken,
  // "JC Poz S" would be 1000 / 0.5 = 2000 instead of 1,200,000 / 800 = 1500.
  AddLand(0.5, 1000.0);  // too small to price
  SetType(121, 1);        // a complex lists every land valuation
  for (const TAirEqCase& bank : kAirEqCases) {
    TKXDataClassObject page = Page(bank);
    EXPECT_DOUBLE_EQ(page.GetDouble("JC Poz S"), 1500.0) << bank.bank;
    EXPECT_DOUBLE_EQ(page.GetDouble("JC Poz B"), 2000.0) << bank.bank;
  }
}

TEST_F(AirEqTitlePagesTest, ThePropertyIsDescribedAfterTheDocumentIsNamed) {
  Identification().SetString("KU TXT", "Jihlava");
  SetType(11, 3);
  for (const TAirEqCase& bank : kAirEqCases) {
    SCOPED_TRACE(bank.bank);
    TKXDataClassObject page = Page(bank);
    // Compared with the description function run on the same review, so a change of wording there
    // does not break this test. The document name below is a literal and would.
    EXPECT_EQ(page.GetString("Typ nemovitosti txt"), PropertyDescriptionText(*review));
    EXPECT_EQ(page.GetString("Nazev dokumentu"), "Rodinný dům - bez nebytových prostor, ocenění novostavby dokončené"_cp);
    EXPECT_TRUE(page.GetBool("IsRD"));
    EXPECT_FALSE(page.GetBool("IsOstatni"));
  }
}

TEST_F(AirEqTitlePagesTest, TheReportFunctionsMakeTheirPageOfTheAppraisalOnTheStack) {
  // With nothing on the stack there is no appraisal to read, and the functions answer with null.
  TDataStack empty;
  EXPECT_EQ(TitulniAir(empty), nullptr);
  EXPECT_EQ(TitulniEQ(empty), nullptr);
  // Declared outside the loop because each stack item holds its address. The appraisal goes in as
  // a raw pointer and stays owned by the fixture.
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", review.get());
  Title().SetString("Cislo odhadu", "9");
  // Kind 3 prints the bare number on both pages, so one expected "9" serves both. Kind 0 would add
  // a personal number and a year on the Eq page.
  Root().SetByte("Druh odhadu", 3);
  const std::pair<TKXDataObject* (*)(TDataStack&), TKXDataClass*> functions[] = {{TitulniAir, &DC_TITULNI_Air_V},
                                                                                  {TitulniEQ, &DC_TITULNI_EQ_V}};
  for (const auto& [function, pageClass] : functions) {
    TDataStack stack;
    stack.Insert(new TDataStackItem(dsiDataObject, &context));
    auto* page = dynamic_cast<TKXDataClassObject*>(function(stack));
    ASSERT_NE(page, nullptr) << pageClass->GetName();
    EXPECT_EQ(page->GetDataClass(), pageClass);
    EXPECT_EQ(page->GetString("Cislo odhadu txt"), "9");
  }
}

}  // namespace
