/*
 * Checks the title pages of three banks side by side: the tests change the fixture's appraisal,
 * have pages filled from it and compare the pages' items by name. A table pairs each bank with its
 * page class and filler, so shared expectations run over every bank and only the differences are
 * spelled out. A filler reads the appraisal when it is called, so the appraisal must be set up
 * first. The last two tests bypass the table, for the report functions and for single building
 * items.
 */
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/air/AirTitleClasses.h"
#include "services/banks/equa/EqTitleClasses.h"
#include "services/banks/oberbank/ObTitleClasses.h"
#include "services/banks/partners/PartnersTitleClasses.h"
#include "services/banks/userdefined/UdTitleClasses.h"
#include "services/banks/oberbank/ObTitlePage.h"
#include "services/banks/partners/PartnersTitlePage.h"
#include "services/banks/userdefined/UdTitlePage.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <cstdint>
#include <string>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

// One of the three pages: its class and its filler.
struct TBankTitleCase {
  const char* bank;
  TKXDataClass* pageClass;
  void (*fill)(TKXReview&, TKXDataObject&);
};

// The order is fixed: Ob(), Ud() and Partners() pick their row by position, so a new bank goes at
// the end.
const TBankTitleCase kBankTitleCases[] = {
    {"Oberbank", &DC_TITULNI_OB_V, FillObTitlePage},
    {"user methodology", &DC_TITULNI_UD_V, FillUdTitlePage},
    {"Partners", &DC_TITULNI_PARTNERS_V, FillPartnersTitlePage},
};

class BankTitleFunctionsTest : public BankAppraisalTest {
 protected:
  // Each call fills a new record, so a test that changes the appraisal has to call this again to
  // see the change.
  TKXDataClassObject Page(const TBankTitleCase& bank) {
    TKXDataClassObject record(bank.pageClass);
    bank.fill(*review, record);
    return record;
  }
  TKXDataClassObject Ob() { return Page(kBankTitleCases[0]); }
  TKXDataClassObject Ud() { return Page(kBankTitleCases[1]); }
  TKXDataClassObject Partners() { return Page(kBankTitleCases[2]); }

  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }

  TKXDataClassObject& AddDeed(const char* region, const char* district, const char* town, const char* area,
                              std::uint32_t areaCode, const char* number) {
    TKXDataClassObject& deed = AppendRecord(Identification(), "Listy vlastnictvi");
    deed.SetString("Kraj TXT", region);
    deed.SetString("Okres TXT", district);
    deed.SetString("Obec TXT", town);
    deed.SetString("KU TXT", area);
    deed.SetDword("KU code", areaCode);
    deed.SetString("Nazev", number);
    return deed;
  }

  // Garages and area go to the building's results, the counted area to its data; the page's totals
  // draw on both. Passing kEmptyWord and kNoValue leaves a house unfilled.
  TKXObject* AddHouse(std::uint32_t deedIndex, std::uint16_t garages, double area, double countedArea,
                      bool future = false) {
    TKXObject* house = AddBuilding(deedIndex, future);
    Results(house).SetWord("Pocet garazi", garages);
    Results(house).SetDouble("PP", area);
    Data(house).SetDouble("Zapocitatelna plocha", countedArea);
    return house;
  }

  // Every house stands on deed index 1, so a current and a future one made here count as two
  // states of the same building.
  TKXObject* AddHeatedHouse(std::uint32_t heating, std::uint32_t construction, bool future = false) {
    TKXObject* house = AddBuilding(1, future);
    Data(house).SetDword("Vytapeni", heating);
    Data(house).SetDword("Konstrukcni charakteristika", construction);
    return house;
  }
};

// Three deeds are recorded, but the mode byte decides how many are in use: 0 gives one line from
// the first deed, 1 gives a line for each of the three.
TEST_F(BankTitleFunctionsTest, EveryTitleDeedInUseGivesACadastralLineTheFirstNamed) {
  AddDeed("X", "Y", "Z", "W", 612345, "77");
  AddDeed("Kraj Vysočina"_cp, "Jihlava", "Jihlava", "Bedřichov u Jihlavy"_cp, 600016, "1208");
  AddDeed("A", "B", "C", "D", 1, "2");
  const char* const firstLine = "Kraj X, okres Y, obec Z, k.ú. W, kód k.ú. 612345, LV 77"_cp;
  for (const TBankTitleCase& bank : kBankTitleCases) {
    SCOPED_TRACE(bank.bank);
    Identification().SetByte("LV mode", 0);
    TKXDataClassObject one = Page(bank);
    ASSERT_EQ(one.GetList("Katastralni udaje")->GetCount(), 1);
    EXPECT_EQ(one.GetString("Katastralni udaje.#0.String"), firstLine);
    EXPECT_EQ(one.GetString("Katastralni udaje.#0.Name"), "Katastrální údaje:"_cp);
    Identification().SetByte("LV mode", 1);
    TKXDataClassObject all = Page(bank);
    ASSERT_EQ(all.GetList("Katastralni udaje")->GetCount(), 3);
    EXPECT_EQ(all.GetString("Katastralni udaje.#1.String"),
              "Kraj Vysočina, okres Jihlava, obec Jihlava, k.ú. Bedřichov u Jihlavy, kód k.ú. 600016, LV 1208"_cp);
    EXPECT_EQ(all.GetString("Katastralni udaje.#1.Name"), "");
    EXPECT_EQ(all.GetString("Katastralni udaje.#2.Name"), "");
  }
}

TEST_F(BankTitleFunctionsTest, TheDocumentIsNamedOnlyWhenTheValuationKindIsKnown) {
  struct Case {
    std::uint16_t type;
    std::uint32_t kind;
    const char* valuation;
  };
  // The same kind can have a text for one type and none for another: 3 is a finished new building
  // for type 11 but gives nothing for land type 61. Without a valuation text the whole document
  // name is empty, so no name ends in a loose comma.
  const Case cases[] = {
      {11, 3, "ocenění novostavby dokončené"_cp},
      {11, 1, "ocenění stávajícího stavu"_cp},
      {21, 5, "ocenění stavu s probíhajícími změnami"_cp},
      {61, 4, "současný a budoucí stav"_cp},  // land has its own kinds
      {61, 3, ""},
      {11, 9, ""},
  };
  for (const TBankTitleCase& bank : kBankTitleCases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(bank.bank) + " " + std::to_string(c.type) + "/" + std::to_string(c.kind));
      SetType(c.type, c.kind);
      TKXDataClassObject page = Page(bank);
      const AnsiString typeText = PropertyTypeFullName(std::int16_t(c.type));
      EXPECT_EQ(page.GetString("Typ nemovitosti txt"), typeText);
      EXPECT_EQ(page.GetString("Typ oceneni txt"), c.valuation);
      EXPECT_EQ(page.GetString("Nazev dokumentu"), *c.valuation ? typeText + ", " + c.valuation : AnsiString());
    }
  }
}

// The order's number and date follow the orderer only when given: no caption stands without
// its value.
TEST_F(BankTitleFunctionsTest, TheOrderNumberAndDateAreAppendedOnlyWhenGiven) {
  Title().SetString("Objednatel.Spolecnost", "ABC");
  Title().SetString("HS Kontakt.Spolecnost", "Bankéř"_cp);
  struct Case {
    const char* number;
    const char* date;
    const char* orderer;
  };
  // Number and date are independent. Each brings its own separator, a semicolon with the caption
  // for the number and a comma for the date, and the number comes first.
  const Case cases[] = {
      {"", "", "ABC"},
      {"12", "", "ABC; č. obj.:12"_cp},
      {"", "1.2.2024", "ABC, 1.2.2024"},
      {"12", "1.2.2024", "ABC; č. obj.:12, 1.2.2024"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + "|" + c.date);
    // Both fields are written in each round, the empty ones too, or a value from the round before
    // would remain.
    Title().SetString("Cislo objednavky", c.number);
    Title().SetString("Datum objednavky", c.date);
    EXPECT_EQ(Ob().GetString("Objednatel jmeno"), c.orderer);
    EXPECT_EQ(Ud().GetString("Objednatel jmeno"), c.orderer);
    EXPECT_EQ(Partners().GetString("Objednatel jmeno"), c.orderer);
  }
  EXPECT_EQ(Ob().GetString("Banker jmeno"), "Bankéř"_cp);
}

TEST_F(BankTitleFunctionsTest, OberbankListsTheFirstBuildingUnlessAGroupPartnersEveryOneTheUserMethodologyNone) {
  AddHouse(1, 1, 120.5, 150.0);
  // The land lies between two buildings to show that the lists skip it: four objects give three
  // items.
  AddObject(land);
  AddHouse(2, 2, 80.0, 100.0);
  AddHouse(3, kEmptyWord, kNoValue, kNoValue);  // an unfilled building adds nothing to the totals
  struct Case {
    std::uint16_t type;
    int obItems;
    std::uint32_t obGarages;
    double obArea;
  };
  // For type 11 Oberbank counts only the first house, with 1 garage and 120.5. For type 81 the
  // sums are 1 + 2 = 3 garages and 120.5 + 80.0 = 200.5, and the unfilled third house still gives
  // an item. Partners expects the full sums for both types.
  for (const Case& c : {Case{11, 1, 1, 120.5}, Case{81, 3, 3, 200.5}}) {
    SCOPED_TRACE(c.type);
    SetType(c.type, 1);
    TKXDataClassObject ob = Ob();
    ASSERT_EQ(ob.GetList("Items")->GetCount(), c.obItems);
    EXPECT_EQ(ob.GetString("Items.#0.Zahlavi"), PropertyTypeCaption(std::int16_t(c.type)));
    EXPECT_EQ(ob.GetDword("PG"), c.obGarages);
    EXPECT_DOUBLE_EQ(ob.GetDouble("PPC"), c.obArea);
    TKXDataClassObject partners = Partners();
    ASSERT_EQ(partners.GetList("Items")->GetCount(), 3);
    EXPECT_EQ(partners.GetDword("PG"), 3u);
    EXPECT_DOUBLE_EQ(partners.GetDouble("PPC"), 200.5);
    EXPECT_DOUBLE_EQ(partners.GetDouble("ZPC"), 250.0);
    EXPECT_EQ(partners.GetListClass("Items"), &DC_TITULNI_ITEM_PARTNERS_V);
  }
  {
    // This page's class has no such item, so the lookup is meant to find nothing. The guard has
    // its own block so that it covers nothing after it.
    const ExpectUnresolvedRecordPaths unresolved;
    EXPECT_EQ(Ud().GetList("Items"), nullptr);
  }
  // Without buildings the totals are zero.
  review->Objects(false)->Clear(true);
  TKXDataClassObject none = Ob();
  EXPECT_EQ(none.GetList("Items")->GetCount(), 0);
  EXPECT_EQ(none.GetDword("PG"), 0u);
  EXPECT_DOUBLE_EQ(none.GetDouble("ZPC"), 0.0);
}

// Heating has a single text, which switches to the future building when there is one, while
// construction has a field for each state. In the last row construction therefore stays 4 with 6
// beside it, but heating already shows the text of the future house's 99.
TEST_F(BankTitleFunctionsTest, ConstructionAndHeatingOfTheCurrentStateGiveWayToTheFutureStates) {
  AddHeatedHouse(2, 4);
  // Taken from a page no filler has touched, so the cases can expect a field left alone without
  // naming its default value.
  const TKXDataClassObject fresh(&DC_TITULNI_OB_V);
  const std::uint32_t unwritten = const_cast<TKXDataClassObject&>(fresh).GetDword("Konstrukce BS");
  struct Case {
    std::uint32_t kind;
    bool futureBuilding;
    std::uint32_t construction;
    std::uint32_t futureConstruction;
    const char* heating;
  };
  // The row with the future building has to stay last: the house it adds remains in the appraisal,
  // and a later row of kind 4 would find it too.
  const Case cases[] = {
      {1, false, 4, unwritten, "ústřední / etážové - plyn"_cp},
      {2, false, 4, 4, "ústřední / etážové - plyn"_cp},       // under construction: the same building
      {4, false, 4, unwritten, "ústřední / etážové - plyn"_cp},  // no future building yet
      {4, true, 4, 6, "bez vytápění"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.futureBuilding ? " with a future building" : ""));
    if (c.futureBuilding) AddHeatedHouse(99, 6, true);
    SetType(11, c.kind);
    for (const TBankTitleCase& bank : kBankTitleCases) {
      TKXDataClassObject page = Page(bank);
      EXPECT_EQ(page.GetDword("Konstrukce"), c.construction) << bank.bank;
      EXPECT_EQ(page.GetDword("Konstrukce BS"), c.futureConstruction) << bank.bank;
      EXPECT_EQ(page.GetString("Vytapeni txt"), c.heating) << bank.bank;
    }
  }
  // Partners names the current state's construction.
  EXPECT_EQ(Partners().GetString("Konstrukce txt"), "kovová"_cp);
}

TEST_F(BankTitleFunctionsTest, PartnersNamesTheUseAndTheHouseNumbers) {
  TKXDataClassObject& deed = AddDeed("X", "Y", "Z", "W", 1, "77");
  TKXDataClassObject& building = AppendRecord(deed, "Stavby");
  // The house number is found by index: this record under the deed and the building added below
  // both carry 10, and through that match the page gets the number 12.
  building.SetDword("Index", 10);
  building.SetString("CP", "12");
  AddBuilding(10);
  // 0x24 holds the bits 0x04 and 0x20. The lowest one names the use, so the text is that of 0x04
  // and not the vacant one of 0x20.
  Root().SetByte("Nalez.Druh vyuziti", 0x24);
  Root().SetByte("Nalez.Druh vyuziti BS", 0x10);
  TKXDataClassObject page = Partners();
  EXPECT_EQ(page.GetString("Forma uzivani txt"), "podnikání"_cp);
  EXPECT_EQ(page.GetString("Forma uzivani BS txt"), "částečně obsazen"_cp);
  EXPECT_EQ(page.GetString("Cislo popisne"), "12");
  EXPECT_FALSE(page.GetBool("IsRD") && page.GetBool("IsOstatni"));
}

TEST_F(BankTitleFunctionsTest, KindFlagsOfThePropertyGroup) {
  struct Case {
    std::uint16_t type;
    const char* flag;
    bool other;
  };
  // The other flag is not a sixth group: types 31, 41 and 51 set it next to their own flag, 81
  // sets it alone, and 71 sets none. All five group flags are checked for each type, so a surplus
  // flag fails like a missing one.
  const Case cases[] = {{11, "IsRD", false}, {21, "IsByt", false}, {31, "IsNebyt", true}, {41, "IsChata", true},
                        {51, "IsGaraz", true}, {71, nullptr, false}, {81, nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetType(c.type, 1);
    for (const TBankTitleCase& bank : kBankTitleCases) {
      TKXDataClassObject page = Page(bank);
      for (const char* flag : {"IsRD", "IsByt", "IsNebyt", "IsChata", "IsGaraz"})
        EXPECT_EQ(page.GetBool(flag), c.flag && std::string(c.flag) == flag) << bank.bank << " " << flag;
      // The user methodology's page has no such flag.
      if (bank.pageClass != &DC_TITULNI_UD_V) EXPECT_EQ(page.GetBool("IsOstatni"), c.other) << bank.bank;
    }
  }
}

TEST_F(BankTitleFunctionsTest, TheAppraiserNumberPagesAndLocationOfEveryPage) {
  // This is the user's option group and not the appraisal; the appraiser's name, number and town
  // on the page come from here.
  TKXDataObject& user = *OptionGroup(ogUser);
  user.SetString("Znalec.Jmeno", "Jan");
  user.SetString("Znalec.Prijmeni", "Novák"_cp);
  user.SetString("IC", "12345678");
  user.SetString("Město v 6 pádě"_cp, "Jihlavě"_cp);
  Title().SetString("Cislo odhadu", "45");
  // The population of a place chosen on the identification.
  Identification().SetByte("LV mode", 0);
  Identification().SetDword("KU code", 678431);
  Root().SetDword("Listy vlastnictvi.Pocet obyvatel", 51000);
  Root().SetDword("Rekapitulace.Prodejnost", 1);
  for (const TBankTitleCase& bank : kBankTitleCases) {
    SCOPED_TRACE(bank.bank);
    TKXDataClassObject page = Page(bank);
    EXPECT_EQ(page.GetString("Zhotovitel.ICO"), "12345678");
    EXPECT_NE(AnsiString(page.GetString("Zhotovitel jmeno")).find("Novák"_cp), AnsiString::npos);
    EXPECT_EQ(page.GetString("Mesto6pad"), "Jihlavě"_cp);
    EXPECT_EQ(page.GetString("Cislo odhadu txt"), "45");
    EXPECT_EQ(page.GetDword("Pocet stran priloh"), 0u);
    EXPECT_EQ(page.GetDword("Pocet obyvatel"), 51000u);
    EXPECT_EQ(page.GetString("Prodejnost txt"), "prodejná od 6 do 12 měsíců"_cp);
    EXPECT_EQ(page.GetString("Nazev nemovitosti"), "");
  }
}

// These functions get nothing but the data stack, so each has to find the appraisal there by
// itself. With an empty stack it answers null and not an empty page.
TEST_F(BankTitleFunctionsTest, TheReportFunctionsMakeTheirPageOfTheAppraisalOnTheStack) {
  TDataStack empty;
  for (auto* function : {TitulniOB, TitulniUD, TitulniPB}) EXPECT_EQ(function(empty), nullptr);
  // The stack does not hold the appraisal directly but a record of this class whose pointer item
  // leads to it; the fixture keeps owning the appraisal.
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", review.get());
  Title().SetString("Cislo odhadu", "45");
  const std::pair<TKXDataObject* (*)(TDataStack&), TKXDataClass*> functions[] = {
      {TitulniOB, &DC_TITULNI_OB_V}, {TitulniUD, &DC_TITULNI_UD_V}, {TitulniPB, &DC_TITULNI_PARTNERS_V}};
  for (const auto& [function, pageClass] : functions) {
    TDataStack stack;
    stack.Insert(new TDataStackItem(dsiDataObject, &context));
    auto* page = dynamic_cast<TKXDataClassObject*>(function(stack));
    ASSERT_NE(page, nullptr) << pageClass->GetName();
    EXPECT_EQ(page->GetDataClass(), pageClass);
    EXPECT_EQ(page->GetString("Cislo odhadu txt"), "45");
  }
}

// The four banks' items are one item in different classes.
TEST_F(BankTitleFunctionsTest, ABuildingItemNamesTheUnitOfTheDeedsAndItsShare) {
  TKXDataClassObject& deed = AddDeed("X", "Y", "Z", "W", 1, "1234");
  TKXDataClassObject& unit = AppendRecord(deed, "Jednotky");
  // Index 20 ties this unit to the flat added below; the other building has 99, which no record on
  // the deed carries.
  unit.SetDword("Index", 20);
  unit.SetString("CisloStavby", "12");
  unit.SetString("CisloJednotky", "3");
  unit.SetQword("SPodil 1", 55);
  unit.SetQword("SPodil 2", 1000);
  TKXObject* flat = AddBuilding(20);
  TKXObject* elsewhere = AddBuilding(99);
  AddLand(640.0);
  SetType(21, 1);
  for (TKXDataClass* itemClass :
       {&DC_TITULNI_ITEM_OB_V, &DC_TITULNI_ITEM_PARTNERS_V, &DC_TITULNI_ITEM_AIR_V, &DC_TITULNI_ITEM_EQ_V}) {
    SCOPED_TRACE(itemClass->GetName());
    std::unique_ptr<TKXDataClassObject> item = BuildTitleBuildingItem(*review, *flat->GetMethod(0), 1, *itemClass);
    EXPECT_EQ(item->GetDataClass(), itemClass);
    EXPECT_EQ(item->GetString("CpCj"), "12/3");
    EXPECT_EQ(item->GetQword("SPodil 1"), 55u);
    EXPECT_EQ(item->GetQword("SPodil 2"), 1000u);
    EXPECT_DOUBLE_EQ(item->GetDouble("Pozemek"), 640.0);
    EXPECT_TRUE(item->GetBool("IsSS"));
    std::unique_ptr<TKXDataClassObject> none = BuildTitleBuildingItem(*review, *elsewhere->GetMethod(0), 1, *itemClass);
    EXPECT_EQ(none->GetString("CpCj"), "");
    // A building found on no deed gets the empty marker for its share and not 0, so an unknown
    // share stays apart from a number.
    EXPECT_EQ(none->GetQword("SPodil 1"), kEmptyQword);
  }
}

}  // namespace
