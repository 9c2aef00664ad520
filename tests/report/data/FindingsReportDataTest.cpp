/*
 * Checks what FillFindingsReport makes of an appraisal's findings. A test writes codes, bit masks
 * and figures into Findings(), calls Fill, and compares the texts and flags of the report record
 * it returns. The reconstruction years and the delivered energy go the other way: they are written
 * into the findings, so tests seed those fields first and read them there. The findings live
 * through all rows of a test's table, so a row must set or clear whatever an earlier row could
 * have left.
 */
#include "report/data/FindingsReportData.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/report/data/ReportDataAppraisal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using reportdatatest::AppendRecord;
using reportdatatest::kNoValue;
using reportdatatest::ReportAppraisalTest;
using reportdatatest::ReportRecord;

class FindingsReportTest : public ReportAppraisalTest {
 protected:
  // Each call fills a new DC_NALEZ_V record, so no expectation can be met by a value from the call
  // before. Assigning to result destroys the previous record, and a reference returned earlier
  // must not be used afterwards.
  TKXDataClassObject& Fill() {
    result = std::make_unique<TKXDataClassObject>(ReportRecord("DC_NALEZ_V"));
    FillFindingsReport(root, *result);
    return *result;
  }

  std::unique_ptr<TKXDataClassObject> result;
};

// The transport byte feeds two fields: bits 0 to 2 give the on-foot text, bits 3 and 4 the by-car
// text, so 0x11 puts one entry in each. For the location, 0x28 (bits 3 and 5) gives two entries
// and 0x03 none, because bits 0 and 1 have no text.
TEST_F(FindingsReportTest, TransportAndLocationBitsBecomeTextsInTheirOrder) {
  const struct {
    std::uint8_t transport;
    const char* onFoot;
    const char* byCar;
  } transports[] = {
      {0x11, "MHD", "silnice II., III. třídy"_cp},
      {0x07, "MHD, železnice, autobus"_cp, ""},
      {0x18, "", "dálnice/silnice I. tř, silnice II., III. třídy"_cp},
      {0x00, "", ""},
  };
  for (const auto& t : transports) {
    SCOPED_TRACE(int(t.transport));
    Findings().SetByte("Druh dopravy", t.transport);
    TKXDataClassObject& report = Fill();
    EXPECT_EQ(report.GetString("Dostupnost pesky txt"), t.onFoot);
    EXPECT_EQ(report.GetString("Dostupnost autem txt"), t.byCar);
  }
  const std::pair<std::uint8_t, const char*> locations[] = {
      {0x28, "průmyslová zóna, ostatní"_cp},
      {0x3C, "bytová zóna, průmyslová zóna, nákupní zóna, ostatní"_cp},
      {0x03, ""},
  };
  for (const auto& [bits, text] : locations) {
    Findings().SetByte("Druh polohy", bits);
    EXPECT_EQ(Fill().GetString("Poloha vzhledem k uzivani txt"), text) << int(bits);
  }
}

// kEmptyWord marks a count that was not given and must be left out of the sum, so {2, kEmptyWord}
// gives 2. With neither count given the result is 0, not an empty value.
TEST_F(FindingsReportTest, FloorsCountOnlyTheGivenNumbers) {
  const struct {
    std::uint16_t underground, above;
    std::uint32_t floors;
  } cases[] = {{1, 3, 4}, {kEmptyWord, 3, 3}, {2, kEmptyWord, 2}, {kEmptyWord, kEmptyWord, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    Findings().SetWord("Pocet PP", c.underground);
    Findings().SetWord("Pocet NP", c.above);
    EXPECT_EQ(Fill().GetDword("Pocet podlazi"), c.floors) << c.underground << "+" << c.above;
  }
}

// Bit 0x1 means a total reconstruction and 0x2 a partial one; each sets its flag and lets its own
// year through. In the first row the partial year 2010 is given but 0x2 is off, so the renovation
// date comes out empty. A total reconstruction without a year still sets ZS, and the seeded 1999
// has to go even when no year replaces it.
TEST_F(FindingsReportTest, ReconstructionYearsAreWrittenAfreshIntoTheFindings) {
  const struct {
    const char* name;
    std::uint16_t propertyType;
    const char* bits;
    std::uint32_t reconstruction;
    std::uint16_t totalYear, partialYear;
    bool total, partial;
    const char* change;
    const char* renovation;
  } cases[] = {
      {"unit, total with year", 21, "Rekonstrukce J", 0x1, 2015, 2010, true, false, "2015", ""},
      {"unit, total without year", 21, "Rekonstrukce J", 0x1, kEmptyWord, 2010, true, false, "", ""},
      {"house, partial", 11, "Rekonstrukce", 0x2, 2001, 2018, false, true, "", "2018"},
      {"house, both", 11, "Rekonstrukce", 0x3, 2001, 2018, true, true, "2001", "2018"},
      {"house reads its own bits", 11, "Rekonstrukce J", 0x3, 2001, 2018, false, false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetCodes(31, c.propertyType, 1);
    const bool unit = c.propertyType / 10 == 2;
    // Both masks are cleared because the last row fills only the J mask: it would otherwise still
    // find 0x3 in Rekonstrukce from the row before and report the house as reconstructed.
    Findings().SetDword("Rekonstrukce", 0);
    Findings().SetDword("Rekonstrukce J", 0);
    Findings().SetDword(c.bits, c.reconstruction);
    Findings().SetWord(unit ? "Rok celkove rekonstrukce J" : "Rok celkove rekonstrukce", c.totalYear);
    Findings().SetWord(unit ? "Rok dilci rekonstrukce J" : "Rok dilci rekonstrukce", c.partialYear);
    // Left from an earlier report.
    Findings().SetString("Datum zmeny", "1999");
    Findings().SetString("Datum rekonstrukce", "1999");
    TKXDataClassObject& report = Fill();
    EXPECT_EQ(report.GetBool("ZS"), c.total);
    EXPECT_EQ(report.GetBool("RS"), c.partial);
    EXPECT_EQ(Findings().GetString("Datum zmeny"), c.change);
    EXPECT_EQ(Findings().GetString("Datum rekonstrukce"), c.renovation);
    // The same report again changes nothing.
    Fill();
    EXPECT_EQ(Findings().GetString("Datum zmeny"), c.change);
    EXPECT_EQ(Findings().GetString("Datum rekonstrukce"), c.renovation);
  }
}

// Bit 0x2 opens the list and higher bits choose its entries: the unit mask 0x44 prints nothing,
// 0x46 prints two. The house and unit texts are both filled under the same property codes, unlike
// ZS and RS, which follow the property type.
TEST_F(FindingsReportTest, PartialReconstructionsAreListedWhenThePartialBitIsOn) {
  Findings().SetDword("Rekonstrukce", 0x2 | 0x8 | 0x20);
  Findings().SetDword("Rekonstrukce J", 0x4 | 0x40);
  TKXDataClassObject& report = Fill();
  EXPECT_EQ(report.GetString("Dilci rekonstrukce txt"), "fasáda, zateplení, interiér"_cp);
  EXPECT_EQ(report.GetString("Dilci rekonstrukce J txt"), "");
  Findings().SetDword("Rekonstrukce J", 0x2 | 0x4 | 0x40);
  EXPECT_EQ(Fill().GetString("Dilci rekonstrukce J txt"), "sociální zařízení, dveře"_cp);
}

// Labels 2, 3 and 7 count as a category, 0 and 8 do not, and 0x101, whose low byte is 1, does.
// Methodologies 11, 21 and 31 then open the HS, HB and RB panels. Under 1061 the label still
// counts, but no panel opens and the decree text stays empty.
TEST_F(FindingsReportTest, TheEnergyLabelDecidesTheEsgPanelOfTheBankGroup) {
  const struct {
    const char* name;
    std::uint32_t methodology;
    std::uint16_t propertyType;
    std::uint32_t label;
    bool labelled, hs, hb, rb, referenceEnergy, sources;
    const char* decree;
    // "Průkaz nebyl zajištěn." only where the appraiser answered.
    bool missing;
  } cases[] = {
      {"HS house", 11, 11, 2, true, true, false, false, true, false, "č. 78/2013 Sb."_cp, false},
      {"HS complex", 11, 81, 3, true, true, false, false, true, true, "č. 78/2013 Sb."_cp, false},
      {"HB", 21, 11, 2, true, false, true, false, false, false, "č. 78/2013 Sb."_cp, false},
      {"RB", 31, 11, 7, true, false, false, true, false, false, "č. 78/2013 Sb."_cp, false},
      {"other group", 1061, 11, 2, true, false, false, false, false, false, "", false},
      {"label 8", 11, 11, 8, false, false, false, false, false, false, "", true},
      {"label 0 (Není)", 11, 11, 0, false, false, false, false, false, false, "", true},
      {"left Neuvedeno", 11, 11, kEmptyDword, false, false, false, false, false, false, "", false},
      {"label 0x101", 11, 11, 0x101, true, true, false, false, true, false, "č. 78/2013 Sb."_cp, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetCodes(c.methodology, c.propertyType, 1);
    Findings().SetDword("Energeticky prukaz", c.label);
    Findings().SetDword("Vyhlaska PENB", 2);
    Findings().SetDouble("Energeticky vztazna plocha", 200.0);
    Findings().SetDouble("Merna spotreba energie", 150.0);
    // Seeded again in each row because Fill may overwrite it. With a label it becomes 200 * 150 /
    // 1000 = 30, under 1061 too; without one the 7 must survive.
    Findings().SetDouble("Celkova dodana energie", 7.0);
    TKXDataClassObject& report = Fill();
    EXPECT_EQ(report.GetBool("Is Energeticky prukaz"), c.labelled);
    // Not simply the opposite of the flag above: the answers 0 and 8 set it, while kEmptyDword, a
    // question left open, sets neither.
    EXPECT_EQ(report.GetBool("IsNon Energeticky prukaz"), c.missing);
    EXPECT_EQ(report.GetBool("IsESG_HS"), c.hs);
    EXPECT_EQ(report.GetBool("IsESG_HB"), c.hb);
    EXPECT_EQ(report.GetBool("IsESG_RB"), c.rb);
    EXPECT_EQ(report.GetBool("IsReferencniEnergie"), c.referenceEnergy);
    EXPECT_EQ(report.GetBool("IsVykonZdroju"), c.sources);
    EXPECT_EQ(report.GetString("Vyhlaska PENB txt"), c.decree);
    EXPECT_DOUBLE_EQ(Findings().GetDouble("Celkova dodana energie"), c.labelled ? 30.0 : 7.0);
  }
}

// Label 3 would have the energy computed, but the area is missing. kNoValue is NaN and would carry
// through the product, so the 7 already there has to stay.
TEST_F(FindingsReportTest, TheDeliveredEnergyNeedsBothFigures) {
  SetCodes(11, 11, 1);
  Findings().SetDword("Energeticky prukaz", 3);
  Findings().SetDouble("Energeticky vztazna plocha", kNoValue);
  Findings().SetDouble("Merna spotreba energie", 150.0);
  Findings().SetDouble("Celkova dodana energie", 7.0);
  Fill();
  EXPECT_DOUBLE_EQ(Findings().GetDouble("Celkova dodana energie"), 7.0);
}

// The access is stated only once its kind is chosen, and a secured access names the parcels it
// runs over, or ends before them when none is listed.
TEST_F(FindingsReportTest, AccessTextsFollowTheAccessCodes) {
  // Code 16 gives the minus sentence, 1, 4 and 32 the plus one, and 0 none even with parcels
  // listed. The description flag depends on the code as well as the text: 4 and 16 raise it when a
  // description is present, while 1 and 32 leave it off although their rows have one.
  const struct {
    std::uint32_t access;
    bool described;
    bool parcels;
    bool withDescription;
    const char* risk;
  } cases[] = {
      {0, false, true, false, ""},
      {16, true, false, true, "- Není zajištěn přístup k nemovitosti přímo z veřejné komunikace"_cp},
      {1, true, false, false, "+ Přístup k nemovitosti přímo z veřejné komunikace je zajištěn"_cp},
      {4, false, true, false, "+ Přístup k nemovitosti přímo z veřejné komunikace je zajištěn přes pozemky 120/1, 121"_cp},
      {4, true, false, true, "+ Přístup k nemovitosti přímo z veřejné komunikace je zajištěn"_cp},
      {32, true, true, false, "+ Přístup k nemovitosti přímo z veřejné komunikace je zajištěn přes pozemky 120/1, 121"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.access);
    Findings().SetDword("Druh pristupu", c.access);
    TWPRtfStorage* description = Findings().GetRichText("Druh pristupu popis");
    ASSERT_NE(description, nullptr);
    description->GetRtfText()->SetRtf(c.described ? "{\\rtf1 cesta}" : "");
    // The list keeps its records between rows. Uncleared, the second row with code 4 would still
    // name both parcels, and the last row would list them twice.
    Findings().GetList("Pristupove pozemky")->Clear(true);
    if (c.parcels)
      for (const char* number : {"120/1", "121"}) AppendRecord(Findings(), "Pristupove pozemky").SetString("Parcelni cislo", number);
    TKXDataClassObject& report = Fill();
    EXPECT_EQ(AnsiString(report.GetString("RizikoPristupu")), AnsiString(c.risk));
    EXPECT_EQ(report.GetBool("IsPristupPopis"), c.withDescription);
  }
  // Bit 0x20 gives 1; 0x1F, which has the five bits below it but not that one, gives 2.
  Findings().SetDword("Druh pripojky", 0x20);
  Findings().SetDword("Druh pripojky BS", 0x1F);
  TKXDataClassObject& report = Fill();
  EXPECT_EQ(report.GetByte("Pristup k pozemkum"), 1);
  EXPECT_EQ(report.GetByte("Pristup k pozemkum BS"), 2);
}

// A utility is printed as connected whether its public box (bits 10 to 13) or its own is ticked.
TEST_F(FindingsReportTest, AUtilityConnectedPubliclyOrOwnIsPrintedConnected) {
  // A public bit sits ten places above the own bit it joins, so 0x1400 comes down to 0x05. In the
  // fourth row 0x401 folds into 0x01 and 0x2008 into 0x08, a utility ticked both ways counting
  // once, and 0x30 passes unchanged, which makes 0x39. Bits 6 to 9, set in 0x3C0, must not reach
  // the result.
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 0},
      {0x0A, 0x0A},                // own sewer and electricity
      {0x400 | 0x1000, 0x05},      // public water and gas
      {0x401 | 0x2008 | 0x30, 0x39},  // water both ways, electricity both ways, phone, paved access
      {0x3C0, 0},                  // bits beside the utilities
  };
  for (const auto& [utilities, connected] : cases) {
    Findings().SetDword("Druh pripojky", utilities);
    EXPECT_EQ(Fill().GetDword("Pripojeno"), connected) << std::hex << utilities;
  }
}

// Parcels are listed in the order they were added. Energy labels count letters from A, so 7 is G.
// A technical state with no wording, here 9, leaves its text empty.
TEST_F(FindingsReportTest, AccessParcelsAndChosenCodesAreNamed) {
  AppendRecord(Findings(), "Pristupove pozemky").SetString("Parcelni cislo", "120/1");
  AppendRecord(Findings(), "Pristupove pozemky").SetString("Parcelni cislo", "121");
  Findings().SetByte("Technicky stav", 2);
  Findings().SetByte("Technicky stav J", 9);
  Findings().SetDword("Energeticky prukaz J", 7);
  TKXDataClassObject& report = Fill();
  EXPECT_EQ(report.GetString("Pozemky"), "120/1, 121");
  EXPECT_EQ(report.GetString("Technicky stav txt"), "dobře udržovaná"_cp);
  EXPECT_EQ(report.GetString("Technicky stav J txt"), "");
  EXPECT_EQ(report.GetString("Energeticky prukaz J txt"), "Kategorie G");
  EXPECT_TRUE(report.GetBool("Is Energeticky prukaz J"));
}

// The location is named with its group; under the English report profile the location, the
// technical states and the energy labels are worded in English.
TEST_F(FindingsReportTest, TheChosenCodesAreWordedInEnglishUnderTheEnglishProfile) {
  Findings().SetDword("Poloha v obci", 23);
  Findings().SetByte("Technicky stav", 4);
  Findings().SetByte("Technicky stav J", 1);
  Findings().SetDword("Energeticky prukaz", 3);
  Findings().SetDword("Energeticky prukaz J", 0);
  TKXDataClassObject& czech = Fill();
  EXPECT_EQ(czech.GetString("Poloha v obci txt"), "Širší centrum - zástavba RD"_cp);
  EXPECT_EQ(czech.GetString("Technicky stav txt"), "k celkové rekonstrukci"_cp);
  EXPECT_EQ(czech.GetString("Energeticky prukaz txt"), "Kategorie C");
  SetReportProfilesSource([] { return ChoiceTable({{3, "Standard"}, {7, "Standard ENG"}}); });
  OptionGroup(ogPrint)->SetInt32("Profil", 7);
  TKXDataClassObject& english = Fill();
  EXPECT_EQ(english.GetString("Poloha v obci txt"), "Wider centre - family houses");
  EXPECT_EQ(english.GetString("Technicky stav txt"), "in need of complete renovation");
  EXPECT_EQ(english.GetString("Technicky stav J txt"), "very well maintained");
  EXPECT_EQ(english.GetString("Energeticky prukaz txt"), "Category C");
  EXPECT_EQ(english.GetString("Energeticky prukaz J txt"), "None");
  Findings().SetDword("Poloha v obci", 99);
  EXPECT_EQ(Fill().GetString("Poloha v obci txt"), "");
  // The source was set through a free function, not through the fixture, so it is emptied here to
  // keep these two profiles out of later tests.
  SetReportProfilesSource({});
}

// Each row changes the methodology, property type and building type together, so a column shows
// what a combination gives, not which code decides it. The lease and description flags are on in
// all three rows. IsBS is off for building type 1 and on for 2 and 4.
TEST_F(FindingsReportTest, PanelsFollowTheMethodologyAndTheProperty) {
  const struct {
    std::uint32_t methodology;
    std::uint16_t propertyType;
    std::uint32_t buildingType;
    bool lease, cadastral, approach, accessParcels, description, building, buildingRight;
  } cases[] = {
      {11, 11, 1, true, false, false, true, true, false, false},
      {21, 181, 2, true, true, false, false, true, true, true},
      {9991, 11, 4, true, true, true, false, true, true, false},
  };
  Findings().SetBool("Is Majetkopravni vztah", true);
  Findings().SetByte("Nemovitost pronajata", 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.methodology);
    SetCodes(c.methodology, c.propertyType, c.buildingType);
    TKXDataClassObject& report = Fill();
    EXPECT_EQ(report.GetBool("IsPanelPronajem"), c.lease);
    EXPECT_EQ(report.GetBool("IsPanelPronajemPopis"), c.lease);
    EXPECT_EQ(report.GetBool("IsKatastralniSpecifikace"), c.cadastral);
    EXPECT_EQ(report.GetBool("IsAnalyzaOceneni"), c.approach);
    EXPECT_EQ(report.GetBool("IsOverovatPristupovePozemky"), c.accessParcels);
    EXPECT_EQ(report.GetBool("IsCelkovyPopis"), c.description);
    EXPECT_EQ(report.GetBool("IsBS"), c.building);
    EXPECT_EQ(report.GetBool("IsPanelPravoStavby"), c.buildingRight);
  }
}

}  // namespace
