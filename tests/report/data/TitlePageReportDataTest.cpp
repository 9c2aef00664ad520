/*
 * Checks the texts of the title page and the records that the page and the protocol identification
 * are filled from. Buildings are put into the review with known areas, units and codes, the
 * property and building type are set in the root, and the filled record is read back through paths
 * such as Items.#0. The protocol tests add protocols with deeds of their own instead, and the
 * identification comes from the last of these. Options and the source of report profiles are
 * shared beyond a single test, so the fixture resets them afterwards. Expected Czech texts are
 * converted to code page 1250 before they are compared.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/texts/ChoiceTable.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "services/banks/cred/CredTitleClasses.h"
#include "report/data/TitlePageReportData.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "report/data/EnglishReportTexts.h"
#include "tests/report/data/ReportDataReview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using reportdatatest::AppendRecord;
using reportdatatest::kNoValue;
using reportdatatest::ReportRecord;
using reportdatatest::ReportReviewTest;

// Subject 2004 has wording of its own, and of the types tried with it 1 and 4 have a text while 2
// has none. Types 0 and 6 lie outside the range 1 to 5. A combination without wording returns an
// empty string and not null, which EXPECT_STREQ would tell apart.
TEST(TitlePageTextsTest, TheValuationTypeIsWordedForTheSubject) {
  const struct {
    std::uint32_t type;
    std::uint16_t subject;
    const char* czech;
    const char* english;
  } cases[] = {
      {1, 2001, "ocenění stávajícího stavu"_cp, "evaluation of the current state"},
      {2, 2003, "ocenění novostavby ve výstavbě"_cp, "evaluation of a new building under construction"},
      {3, 2001, "ocenění novostavby dokončené"_cp, "evaluation new buildings completed"},
      {4, 2002, "ocenění stavu v rekonstrukci"_cp, "evaluation under renovation"},
      {5, 2001, "ocenění stavu s probíhajícími změnami"_cp, "evaluation with ongoing changes"},
      {1, 2004, "současný stav"_cp, "current status"},
      {4, 2004, "současný a budoucí stav"_cp, "current and future status"},
      {2, 2004, "", ""},
      {0, 2001, "", ""},
      {6, 2001, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.subject);
    EXPECT_STREQ(ValuationTypeText(c.type, c.subject, false), c.czech);
    EXPECT_STREQ(ValuationTypeText(c.type, c.subject, true), c.english);
  }
}

// Saleability codes count from zero, so 3 is the first one past the end and gives an empty text. A
// heating that is not in the choices gives a null item instead, and callers have to check for it.
TEST(TitlePageTextsTest, SaleabilityHeatingAndCoordinates) {
  EXPECT_STREQ(SaleabilityText(0), "prodejná do 6 měsíců"_cp);
  EXPECT_STREQ(SaleabilityText(1), "prodejná od 6 do 12 měsíců"_cp);
  EXPECT_STREQ(SaleabilityText(2), "prodejná nad 1 rok"_cp);
  EXPECT_STREQ(SaleabilityText(3), "");
  const std::pair<std::uint32_t, const char*> heatings[] = {{1, "dálkové"_cp}, {8, "ústř. TČ"_cp}, {7, "lokál. TP"_cp}};
  for (const auto& [id, caption] : heatings) {
    const SelItem* item = FindSelItem(id, HsHeatingChoices());
    ASSERT_NE(item, nullptr) << id;
    EXPECT_STREQ(item->alt_text, caption);
  }
  EXPECT_EQ(FindSelItem(9, HsHeatingChoices()), nullptr);
  // The expected text is built with the same FloatToStrF call, so the check does not depend on
  // which decimal separator that function writes. Seven decimals are kept.
  EXPECT_EQ(GpsCoordinatesText(49.1951234, 16.6068234),
            FloatToStrF(49.1951234, ffFixed, 18, 7) + "° N; "_cp + FloatToStrF(16.6068234, ffFixed, 18, 7) + "° E"_cp);
  // One missing coordinate empties the whole text; half a position is never printed.
  EXPECT_EQ(GpsCoordinatesText(49.1951234, kNoValue), "");
  EXPECT_EQ(GpsCoordinatesText(kNoValue, 16.0), "");
}

class TitlePageTest : public ReportReviewTest {
 protected:
  // The profile source and the options are not part of the fixture object. Without this reset, an
  // English profile chosen in one test would still word the pages of the next.
  void TearDown() override {
    SetReportProfilesSource({});
    FreeOptions();
    ReportReviewTest::TearDown();
  }

  // The unit number is what pairs a present building with its future one. Heating 3 and
  // construction 1 are fixed here, and several tests expect their wording, so a change of these
  // defaults changes those expectations too.
  TKXObject* AddBuilding(std::uint32_t unit, double floorArea, double countedArea, std::uint16_t garages,
                         bool future = false) {
    TKXObject* object = AddObject(buildings, future);
    TKXMethod* method = object->GetMethod(0);
    // Compute comes first, so that the areas and garages written into the results below are not
    // replaced by computed ones.
    method->Compute(nullptr);
    method->GetData().SetDword("IdxStavbaLV", unit);
    method->GetData().SetDouble("Zapocitatelna plocha", countedArea);
    method->GetData().SetDword("Vytapeni", 3);
    method->GetData().SetDword("Konstrukcni charakteristika", 1);
    method->GetResultData().SetDouble("PP", floorArea);
    method->GetResultData().SetWord("Pocet garazi", garages);
    return object;
  }

  TKXDataClassObject Fill() {
    TKXDataClassObject record = ReportRecord("DC_TITULNI_HS_V");
    FillHsTitlePage(*review, record);
    return record;
  }

  // Both codes are set together because the fillers choose the list of buildings and the wording
  // by one and the state by the other.
  void SetType(std::uint16_t propertyType, std::uint32_t buildingType) {
    Root().SetWord("Titulni strana.Typ nemovitosti", propertyType);
    Root().SetDword("Titulni strana.Typ stavby", buildingType);
  }
};

// Type 81 lists all three buildings: 2 + 1 = 3 garages, 100 + 50 = 150 of floor area and 80 + 40 =
// 120 of counted area. Type 11 takes the first building alone, so its totals are 2, 100 and 80.
TEST_F(TitlePageTest, AComplexListsEveryBuildingWithItsTotals) {
  AddBuilding(1, 100.0, 80.0, 2);
  // The missing area and the empty garage count must be skipped in the totals; adding the marker
  // for an empty word as a number would spoil the garage sum.
  AddBuilding(2, kNoValue, 40.0, kEmptyWord);
  AddBuilding(3, 50.0, kNoValue, 1);
  const struct {
    std::uint16_t propertyType;
    int items;
    std::uint32_t garages;
    double floorArea, countedArea;
  } cases[] = {{81, 3, 3, 150.0, 120.0}, {11, 1, 2, 100.0, 80.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propertyType);
    SetType(c.propertyType, 1);
    TKXDataClassObject record = Fill();
    ASSERT_EQ(record.GetList("Items")->GetCount(), c.items);
    EXPECT_EQ(record.GetDword("PG"), c.garages);
    EXPECT_DOUBLE_EQ(record.GetDouble("PPC"), c.floorArea);
    EXPECT_DOUBLE_EQ(record.GetDouble("ZPC"), c.countedArea);
    EXPECT_EQ(record.GetString("Items.#0.Zahlavi"), PropertyTypeCaption(std::int16_t(c.propertyType)));
    EXPECT_EQ(record.GetString("Items.#0.Vytapeni txt"), "ústř. el."_cp);
    EXPECT_EQ(record.GetString("Items.#0.Konstrukce txt"),
              "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp);
    EXPECT_TRUE(record.GetBool("Items.#0.IsSS"));
    EXPECT_FALSE(record.GetBool("Items.#0.IsBS"));
  }
}

// Type 4 expects a separate future building. While there is none, the item shows just the present
// state and the future texts stay empty, and the fill still goes through.
TEST_F(TitlePageTest, ASeparateFutureStateIsTakenFromTheSameUnit) {
  AddBuilding(4, 100.0, 80.0, 0);
  SetType(11, 4);
  TKXDataClassObject alone = Fill();
  EXPECT_TRUE(alone.GetBool("Items.#0.IsSS"));
  EXPECT_FALSE(alone.GetBool("Items.#0.IsBS"));
  EXPECT_EQ(alone.GetString("Items.#0.Vytapeni BS txt"), "");
  // The page's construction is the first future building's; the item's, the same unit's.
  TKXObject* first = AddBuilding(9, 1.0, 1.0, 0, true);
  first->GetMethod(0)->GetData().SetDword("Konstrukcni charakteristika", 3);
  // Added after unit 9 on purpose: an item that took the first future building would show an area
  // of 1 instead of 120.
  TKXObject* same = AddBuilding(4, 120.0, 90.0, 0, true);
  same->GetMethod(0)->GetData().SetDword("Vytapeni", 5);
  TKXDataClassObject matched = Fill();
  EXPECT_EQ(matched.GetDword("Konstrukce"), 1u);
  EXPECT_EQ(matched.GetDword("Konstrukce BS"), 3u);
  EXPECT_TRUE(matched.GetBool("Items.#0.IsBS"));
  EXPECT_DOUBLE_EQ(matched.GetDouble("Items.#0.BS.PP"), 120.0);
  EXPECT_EQ(matched.GetString("Items.#0.Vytapeni BS txt"), "lokál. plyn"_cp);
  EXPECT_EQ(matched.GetString("Items.#0.Konstrukce BS txt"), "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp);
  // Under construction the future state is the present building itself.
  SetType(11, 2);
  TKXDataClassObject building = Fill();
  EXPECT_EQ(building.GetDword("Konstrukce BS"), 1u);
  EXPECT_FALSE(building.GetBool("Items.#0.IsSS"));
  EXPECT_TRUE(building.GetBool("Items.#0.IsBS"));
  // 100 is the present building's area. The future building of the same unit, with 120, is still
  // in the review and must not be used for this type.
  EXPECT_DOUBLE_EQ(building.GetDouble("Items.#0.BS.PP"), 100.0);
}

// The page's heating is worded from the family-house table for family houses and from the
// general table otherwise; a separate future state's building takes the general table.
TEST_F(TitlePageTest, TheHeatingOfThePageFollowsTheKindOfProperty) {
  // Code 99 tells the two tables apart: it is missing from the family-house table, so type 11
  // prints nothing, while type 31 finds it in the general one. In the row with building type 4 the
  // house gets the text after all, because the wording then comes from the future building's code.
  // 7777 gives an empty text.
  TKXObject* present = AddBuilding(1, 100.0, 80.0, 0);
  const struct {
    std::uint16_t propertyType;
    std::uint32_t buildingType;
    std::uint32_t heating, futureHeating;
    const char* expected;
  } cases[] = {
      {11, 1, 51, 0, "Lokální - plynový kondenzační kotel (novější)"},
      {81, 1, 51, 0, "Lokální - plynový kondenzační kotel (novější)"},
      {11, 1, 99, 0, ""},
      {31, 1, 99, 0, "Bez vytápění"},
      {31, 1, 1, 0, "Dálkové (zdroj mimo budovu)"},
      {11, 4, 51, 99, "Bez vytápění"},
      {11, 1, 7777, 0, ""},
  };
  TKXObject* future = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.propertyType << "/" << c.buildingType << "/" << c.heating);
    SetType(c.propertyType, c.buildingType);
    present->GetMethod(0)->GetData().SetDword("Vytapeni", c.heating);
    if (c.futureHeating != 0) {
      // Made when a row first asks for it, so the rows before run without a future building. It
      // stays for the last row, whose building type 1 must ignore it.
      if (!future) future = AddBuilding(1, 100.0, 80.0, 0, true);
      future->GetMethod(0)->GetData().SetDword("Vytapeni", c.futureHeating);
    }
    // The table holds the texts in UTF-8 while the record holds code page 1250, so without the
    // conversion any accented letter would make the comparison fail.
    EXPECT_EQ(Fill().GetString("Vytapeni txt"), cp1250::FromUtf8(c.expected));
  }
}

// Under the English report profile the property type and the heating are worded in English; a
// value that the Czech table lacks stays empty in either language.
TEST_F(TitlePageTest, TheEnglishProfileGivesThePropertyTypeAndTheHeatingInEnglish) {
  // The rows for 99 show that the Czech table decides first: the flat gets its English text, but
  // the family house stays empty, although an English caption for that code exists.
  TKXObject* house = AddBuilding(1, 100.0, 80.0, 0);
  // The option stores just a profile number; this list is what ties the number to a profile, so it
  // has to be in place before the page is filled.
  SetReportProfilesSource([] { return ChoiceTable({{3, "Standard"}, {7, "Standard ENG"}}); });
  const struct {
    std::int32_t profile;
    std::uint16_t propertyType;
    std::uint32_t heating;
    const char* type;
    const char* heatingText;
  } cases[] = {
      {3, 11, 51, "Rodinný dům - bez nebytových prostor", "Lokální - plynový kondenzační kotel (novější)"},
      {7, 11, 51, "Family house - without non-residential premises", "Local - gas condensing boiler (newer)"},
      {7, 11, 21, "Family house - without non-residential premises", "Central/storey - gas condensing boiler (newer)"},
      {7, 21, 99, "Residential unit - flat", "No heating"},
      {7, 11, 99, "Family house - without non-residential premises", ""},
      {7, 173, 1, "Development project - apartment building", "District heating (source outside the building)"},
      {7, 9999, 7777, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.profile << "/" << c.propertyType << "/" << c.heating);
    OptionGroup(ogPrint)->SetInt32("Profil", c.profile);
    SetType(c.propertyType, 1);
    house->GetMethod(0)->GetData().SetDword("Vytapeni", c.heating);
    TKXDataClassObject record = Fill();
    EXPECT_EQ(record.GetString("Typ nemovitosti txt"), cp1250::FromUtf8(c.type));
    EXPECT_EQ(record.GetString("Vytapeni txt"), cp1250::FromUtf8(c.heatingText));
  }
}

// Every property type and every heating of the general table has its English text.
TEST(EnglishReportTexts, EveryPropertyTypeAndHeatingHasItsEnglishText) {
  // The walk stops at the end marker and passes over ids from kSelItemGroupStart upwards. A
  // property type added to the table without an English name fails here with its id in the
  // message.
  for (const SelItem* row = AllPropertyTypeItems(); row->id != kSelItemEnd; ++row)
    if (row->id < kSelItemGroupStart) EXPECT_NE(EnglishPropertyTypeName(row->id), nullptr) << row->id;
  // The same walk over the general heating list, whose codes the English page may have to word.
  for (const SelItem* row = HeatingItems(HeatingList::C); row->id != kSelItemEnd; ++row)
    if (row->id < kSelItemGroupStart) EXPECT_NE(EnglishHeatingCaption(row->id), nullptr) << row->id;
}

// Kinds 0 and 1 print three parts: the personal number 7 from the options, the appraisal's own 12
// and the year 2024 taken from the date of issue. Kinds 2 and 3 print the appraisal's number
// alone.
TEST_F(TitlePageTest, TheAppraisalNumberAndTheCadastralCaptionFollowTheKindAndLanguage) {
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "7");
  Root().SetString("Titulni strana.Cislo odhadu", "12");
  Root().SetString("Titulni strana.Datum vyhotoveni", "1.1.2024");
  AppendRecord(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi").SetString("Nazev", "55");
  const std::pair<std::uint8_t, const char*> kinds[] = {{0, "7/12/2024"}, {1, "7/12/2024"}, {2, "12"}, {3, "12"}};
  for (const auto& [kind, number] : kinds) {
    Root().SetByte("Druh odhadu", kind);
    EXPECT_EQ(Fill().GetString("Cislo odhadu txt"), number) << int(kind);
  }
  TKXDataClassObject czech = Fill();
  EXPECT_EQ(czech.GetString("Katastralni udaje.#0.Name"), "Katastrální údaje:"_cp);
  EXPECT_EQ(czech.GetString("Typ oceneni txt"), "ocenění stávajícího stavu"_cp);
  SetReportProfilesSource([] { return ChoiceTable({{3, "Standard"}, {7, "Standard ENG"}}); });
  OptionGroup(ogPrint)->SetInt32("Profil", 7);
  TKXDataClassObject english = Fill();
  EXPECT_EQ(english.GetString("Katastralni udaje.#0.Name"), "Cadastral data:");
  // One deed gives one block of cadastral data; the English caption replaces the Czech one and is
  // not added as a second row.
  EXPECT_EQ(english.GetList("Katastralni udaje")->GetCount(), 1);
  EXPECT_EQ(english.GetString("Typ oceneni txt"), "evaluation of the current state");
}

// The page is filled three times while data are added to the same deeds, so each check shows what
// the latest addition switched on.
TEST_F(TitlePageTest, PartiesLocationAndFlags) {
  TKXDataObject& page = *Root().GetDataObject("Titulni strana");
  page.SetString("Objednatel.Spolecnost", "Banka a.s.");
  page.SetString("Cislo objednavky", "OB-1");
  page.SetString("Datum objednavky", "2.3.2024");
  Root().SetDword("Rekapitulace.Prodejnost", 1);
  TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
  // A latitude alone is no position: the flag stays off and the text empty until the longitude is
  // set at the end of the test.
  deeds.SetDouble("GPS lat", 49.5);
  deeds.SetDword("Pocet obyvatel", 12000);
  SetType(21, 1);
  // No place chosen yet: no population of it.
  EXPECT_EQ(Fill().GetDword("Pocet obyvatel"), kEmptyDword);
  deeds.SetByte("LV mode", 0);
  // The population of 12000 was stored before the first fill too; choosing the place is what lets
  // it through to the page.
  deeds.SetDword("KU code", 610003);
  TKXDataClassObject record = Fill();
  // The customer's name, the order number and the order date are joined into one text.
  EXPECT_EQ(record.GetString("Objednatel jmeno"), "Banka a.s.; č. obj.:OB-1, 2.3.2024"_cp);
  EXPECT_EQ(record.GetString("Prodejnost txt"), "prodejná od 6 do 12 měsíců"_cp);
  EXPECT_FALSE(record.GetBool("IsGPS"));
  EXPECT_EQ(record.GetString("GPS coord"), "");
  EXPECT_EQ(record.GetDword("Pocet obyvatel"), 12000u);
  EXPECT_TRUE(record.GetBool("IsByt"));
  EXPECT_FALSE(record.GetBool("IsRD"));
  deeds.SetDouble("GPS lon", 16.25);
  EXPECT_TRUE(Fill().GetBool("IsGPS"));
}

class ProtocolIdentificationTest : public TitlePageTest {
 protected:
  // Builds a protocol with an identification of its own: a deed mode, one deed and one used
  // parcel. The returned reference lets a test go on setting fields of the protocol itself.
  TKXDataClassObject& AddProtocol(const char* parcel) {
    TKXDataClassObject& protocol = AppendRecord(Root(), "Protokoly");
    // The nested object must be created before the next line fetches and dereferences it.
    protocol.CreateDataObject("IdentCasual", TKXDataObject::kNoIndex);
    TKXDataObject& ident = *protocol.GetDataObject("IdentCasual");
    ident.SetByte("LV mode", 1);
    TKXDataClassObject& deed = AppendRecord(ident, "Listy vlastnictvi");
    TKXDataClassObject& land = AppendRecord(deed, "Pozemky");
    land.SetDword("Index", 1);
    land.SetString("PCKmen", parcel);
    land.SetBool("IsUsed", true);
    return protocol;
  }
};

// Without a protocol both functions return false, so callers have to check the result. With two
// protocols the parcel is 200 alone: the last one is taken and the earlier one is not merged into
// it.
TEST_F(ProtocolIdentificationTest, TheLastProtocolIdentifiesTheProperty) {
  TKXDataClassObject record = ReportRecord("DC_TITULNI_HS_V");
  EXPECT_FALSE(FillProtocolIdentification(*review, record));
  EXPECT_FALSE(FillHsProtocolIdentification(*review, record));
  AddProtocol("100");
  AddProtocol("200");
  ASSERT_TRUE(FillProtocolIdentification(*review, record));
  EXPECT_EQ(record.GetString("Pozemky"), "200");
}

TEST_F(ProtocolIdentificationTest, TheCredBanksRecordTakesTheSameIdentification) {
  AddProtocol("300");
  Root().SetString("Titulni strana.Cislo odhadu", "8");
  Root().SetString("Titulni strana.Datum vyhotoveni", "2025");
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "7");
  // This record is built straight from its class and not by name, to show that the same function
  // fills a record of another class.
  TKXDataClassObject record(&DC_TITULNI_CRED_V);
  ASSERT_TRUE(FillProtocolIdentification(*review, record));
  EXPECT_EQ(record.GetString("Pozemky"), "300");
  // Here the date is just a year, and the number still ends with it.
  EXPECT_EQ(record.GetString("Cislo odhadu txt"), "7/8/2025");
  EXPECT_NE(record.GetDataObject("Zhotovitel"), nullptr);
  // Nothing is filled here: the checks are on the class itself, whose new record must already have
  // its nested DS with a counted area of type double.
  TKXDataClassObject item(&DC_TITULNI_ITEM_CRED_V);
  EXPECT_NE(item.GetDataObject("DS"), nullptr);
  EXPECT_EQ(item.TestData("DS.Zapocitatelna plocha"), dtDouble);
}

// Two results go to two places: the property type's wording into the report record, the energy
// texts and flags back into the protocol. Types 165 and 181 have no wording here and leave the
// text empty.
TEST_F(ProtocolIdentificationTest, TheHsProtocolWordsTheTypeAndWritesTheEnergyTexts) {
  const struct {
    std::uint16_t propertyType;
    const char* text;
  } types[] = {
      {71, "Bytový dům - rozdělený na jednotky - bez nebytových prostor"_cp},
      {72, "Bytový dům - rozdělený na jednotky - s nebytovými prostory"_cp},
      {11, "Rodinný dům - bez nebytových prostor"_cp},
      {165, ""},
      {181, ""},
  };
  TKXDataClassObject& protocol = AddProtocol("100");
  for (const auto& t : types) {
    SetType(t.propertyType, 1);
    TKXDataClassObject record = ReportRecord("DC_TITULNI_HS_V");
    ASSERT_TRUE(FillHsProtocolIdentification(*review, record));
    EXPECT_EQ(record.GetString("Typ nemovitosti txt"), t.text) << t.propertyType;
  }
  // The first row raises the reference flag that was off before. The other two differ just in that
  // earlier value, and it comes through unchanged. Decree 2 is worded as 78/2013 and decree 1 as
  // 148/2007.
  const struct {
    std::uint32_t label, decree;
    std::uint16_t propertyType;
    bool referenceBefore, reference, sources;
    const char* decreeText;
  } energies[] = {
      {2, 2, 11, false, true, false, "č. 78/2013 Sb."_cp},
      {3, 1, 81, true, true, true, "č. 148/2007 Sb."_cp},
      {3, 1, 81, false, false, true, "č. 148/2007 Sb."_cp},
  };
  for (const auto& e : energies) {
    SCOPED_TRACE(testing::Message() << e.label << " reference before " << e.referenceBefore);
    SetType(e.propertyType, 1);
    // Set again in each row, because the filler writes to this same flag and the protocol is
    // shared by the rows.
    protocol.SetBool("IsReferencniEnergie", e.referenceBefore);
    protocol.SetDword("Energeticky prukaz", e.label);
    protocol.SetDword("Vyhlaska PENB", e.decree);
    TKXDataClassObject record = ReportRecord("DC_TITULNI_HS_V");
    FillHsProtocolIdentification(*review, record);
    EXPECT_EQ(protocol.GetString("Vyhlaska PENB txt"), e.decreeText);
    EXPECT_EQ(protocol.GetBool("IsReferencniEnergie"), e.reference);
    EXPECT_EQ(protocol.GetBool("IsVykonZdroju"), e.sources);
  }
  // Without a valid label the protocol's energy items stay as they are.
  for (const std::uint32_t label : {0u, 8u}) {
    protocol.SetDword("Energeticky prukaz", label);
    protocol.SetDword("Vyhlaska PENB", 2);
    // Decree 2 has a text of its own, so finding this word again after the fill proves that
    // nothing was written for labels 0 and 8.
    protocol.SetString("Vyhlaska PENB txt", "ponecháno"_cp);
    TKXDataClassObject record = ReportRecord("DC_TITULNI_HS_V");
    FillHsProtocolIdentification(*review, record);
    EXPECT_EQ(protocol.GetString("Vyhlaska PENB txt"), "ponecháno"_cp) << label;
  }
}

}  // namespace
