/*
 * Checks what ExportFindings writes into the Nalez part of the XML object: choices turned into
 * codes, the energy certificate by bank, the rules for land and for units, and the copying of
 * texts and access parcels. A test fills the source through Findings() and Root(), runs Exported()
 * and reads the result through Of(). The target is new for each run but the source is not, so
 * later steps in a test build on the values set before them. Empty numbers read as
 * kNoFindingsValue or NaN, empty texts as an empty string.
 */
#include "AppraisalExportFixture.h"

#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/rtf/PlainTextRtf.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportFindings.h"

#include <cmath>
#include <memory>
#include <string>

using xmlexporttest::AppraisalExportTest;

// The highest 32-bit value, which is what an empty dword item reads as; 0 is therefore a real
// value in the checks below.
static constexpr std::uint32_t kNoFindingsValue = 4294967295u;

class FindingsTest : public AppraisalExportTest {
 protected:
  std::unique_ptr<TKXDataClassObject> Exported() {
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    ExportFindings(MakeAppraisalExportContext(review.get(), target.get()));
    return target;
  }
  TKXDataObject& Findings() { return *Root().GetDataObject("Nalez"); }
  // Returns a reference into the target. Of(Exported()) works for a value read in the same
  // expression, but a reference kept from it would dangle.
  static TKXDataObject& Of(const std::unique_ptr<TKXDataClassObject>& target) { return *target->GetDataObject("Nalez"); }
};


TEST_F(FindingsTest, ChoicesBecomeTheCodesOfTheXml) {
  struct Case {
    // A set of bits that is mapped to another set: bits 10 and 12 give 10, which is 2 + 8, bits 4
    // and 5 keep their value 48, and bits 6 to 9 add nothing.
    std::uint32_t utilities;
    // Also bits, but a single code comes out, one less than the number of the lowest bit set: bit
    // 4 gives 3, and bits 3 and 5 together give 2. No bit gives 0.
    std::uint8_t surroundings;
    // Several choices share a code: 1 and 3 become 1, 8 and 10 become 4.
    std::uint32_t reconstruction;
    // Counted from 0 here and from 1 in the XML, so 4 becomes 5; 255 is the empty byte.
    std::uint8_t state;
    std::uint32_t utilitiesCode;
    std::uint32_t surroundingsCode;
    std::uint32_t reconstructionCode;
    std::uint32_t stateCode;
  };
  const Case cases[] = {
      {(1u << 10) | (1u << 12), 1u << 4, 10, 0, 10, 3, 4, 1},
      {(1u << 0) | (1u << 13), (1u << 3) | (1u << 5), 1, 4, 3, 2, 1, 5},
      {(1u << 6) | (1u << 7) | (1u << 8) | (1u << 9), 1u << 2, 6, 2, 0, 1, 2, 3},
      {(1u << 4) | (1u << 5), 1u << 5, 3, 255, 48, 4, 1, kNoFindingsValue},
      {0, 0, 8, 1, 0, 0, 4, 2},
  };
  for (const Case& c : cases) {
    Findings().SetDword("Druh pripojky", c.utilities);
    Findings().SetByte("Druh polohy", c.surroundings);
    Findings().SetDword("Rekonstrukce", c.reconstruction);
    Findings().SetByte("Technicky stav", c.state);
    auto target = Exported();
    EXPECT_EQ(Of(target).GetDword("NapojeniNaSite"), c.utilitiesCode) << c.utilities;
    EXPECT_EQ(Of(target).GetDword("OkoliNemovitosti"), c.surroundingsCode) << int(c.surroundings);
    EXPECT_EQ(Of(target).GetDword("RekonstrukceDomu"), c.reconstructionCode) << c.reconstruction;
    // An empty technical state stays empty rather than becoming 256.
    EXPECT_EQ(Of(target).GetDword("StavebneTechnickyStavDomu"), c.stateCode) << int(c.state);
  }
  // 0xC5 is 1100 0101 in binary. The two upper bits do not reach the XML, and 4 + 1 = 5 remains.
  Findings().SetByte("Druh vyuziti", 0xC5);
  // The BS items are filled before the first check, which thereby also shows that they are ignored
  // until Typ stavby becomes 4.
  Findings().SetByte("Druh vyuziti BS", 0x03);
  Findings().SetDword("Druh pripojky BS", 1u << 11);
  EXPECT_EQ(Of(Exported()).GetDword("VyuzitiNemovitosti"), 5u);
  // Under reconstruction the future state's choices count.
  Root().SetDword("Titulni strana.Typ stavby", 4);
  EXPECT_EQ(Of(Exported()).GetDword("VyuzitiNemovitosti"), 3u);
  EXPECT_EQ(Of(Exported()).GetDword("NapojeniNaSite"), 4u);
}

TEST_F(FindingsTest, TheEnergyCertificateFollowsTheBank) {
  Findings().SetDouble("Energeticky vztazna plocha", 80);
  Findings().SetDouble("Merna spotreba energie", 250);
  Findings().SetDouble("Primarni energie", 111);
  Findings().SetDword("Vyhlaska PENB", 4);
  Findings().SetDword("Hlavni zdroj energie", 2);
  Findings().SetString("Energeticky prukaz ze dne", TKXString("1.2.2024"));
  Findings().SetDword("Duvod nezajisteni", 3);

  Root().SetDword("Titulni strana.Metodika", 11);
  Findings().SetDword("Energeticky prukaz", 2);
  auto hs = Exported();
  // Derived from consumption and area: 250 * 80 / 1000 = 20.
  EXPECT_DOUBLE_EQ(Of(hs).GetDouble("CelkovaDodanaEnergie"), 20.0);
  EXPECT_DOUBLE_EQ(Of(hs).GetDouble("MernaSpotrebaEnergie"), 250.0);
  EXPECT_EQ(Of(hs).GetDword("PredpisEPC"), 4u);
  // The source holds 3, but a reason for a missing certificate is not exported while there is one.
  EXPECT_EQ(Of(hs).GetDword("DuvodNezajisteniPENB"), kNoFindingsValue);
  EXPECT_EQ(Of(hs).GetDword("HlavniZdrojEnergie"), kNoFindingsValue);
  EXPECT_EQ(Of(hs).GetDword("EnergetickyPrukazStavby"), 2u);

  // 8 means no certificate under this methodology. The reason now appears, and the figures and the
  // regulation stay empty although the source still has them.
  Findings().SetDword("Energeticky prukaz", 8);
  auto hsWithout = Exported();
  EXPECT_EQ(Of(hsWithout).GetDword("DuvodNezajisteniPENB"), 3u);
  EXPECT_TRUE(std::isnan(Of(hsWithout).GetDouble("CelkovaDodanaEnergie")));
  EXPECT_TRUE(std::isnan(Of(hsWithout).GetDouble("EnergetickyVztaznaPlocha")));
  EXPECT_EQ(Of(hsWithout).GetDword("PredpisEPC"), kNoFindingsValue);

  Root().SetDword("Titulni strana.Metodika", 31);
  Findings().SetDword("Energeticky prukaz", 3);
  auto rb = Exported();
  // Under code 31 the 250 goes into the total without being multiplied, and the specific
  // consumption stays empty.
  EXPECT_DOUBLE_EQ(Of(rb).GetDouble("CelkovaDodanaEnergie"), 250.0);
  EXPECT_TRUE(std::isnan(Of(rb).GetDouble("MernaSpotrebaEnergie")));
  // The source still holds 4, which code 11 passed on unchanged; here it becomes 3.
  EXPECT_EQ(Of(rb).GetDword("PredpisEPC"), 3u);
  EXPECT_EQ(Of(rb).GetDword("HlavniZdrojEnergie"), 2u);

  Findings().SetDword("Energeticky prukaz", 0);
  auto rbWithout = Exported();
  // The total is a real zero here, not empty as under code 11. NaN would fail this comparison.
  EXPECT_EQ(Of(rbWithout).GetDouble("CelkovaDodanaEnergie"), 0.0);
  EXPECT_EQ(Of(rbWithout).GetDword("PredpisEPC"), kNoFindingsValue);

  Root().SetDword("Titulni strana.Metodika", 25);
  Findings().SetDword("Energeticky prukaz", 3);
  Findings().SetString("Evidencni cislo prukazu PENB", TKXString("E-1"));
  auto cmss = Exported();
  // Code 25 mixes the two: the total is calculated as under code 11, and the regulation becomes 3
  // as under code 31.
  EXPECT_DOUBLE_EQ(Of(cmss).GetDouble("CelkovaDodanaEnergie"), 20.0);
  EXPECT_EQ(Of(cmss).GetDword("PredpisEPC"), 3u);
  EXPECT_EQ(std::string(AnsiString(Of(cmss).GetString("EvidencniCisloPrukazu"))), "E-1");
  EXPECT_EQ(std::string(AnsiString(Of(cmss).GetString("DatumPorizeniEPC"))), "1.2.2024");
}

TEST_F(FindingsTest, LandUnderTheRbGroupCountsAsCriterionFourInTheExportOnly) {
  Root().SetDword("Titulni strana.Metodika", 31);
  // It takes both the methodology 31 and this property type to turn criterion 2 into 4; type 11
  // below keeps the 2.
  Root().SetWord("Titulni strana.Typ nemovitosti", 61);
  Findings().SetDword("Kriterium taxonomie", 2);
  Findings().SetWord("Rok taxonomie", 2019);
  auto land = Exported();
  EXPECT_EQ(Of(land).GetDword("KriteriumRekonstrukce"), 4u);
  EXPECT_EQ(Of(land).GetWord("RokRekonstrukceEUTax"), 2019);
  // The replacement must not be written back, or the export would change the user's appraisal.
  EXPECT_EQ(Findings().GetDword("Kriterium taxonomie"), 2u);
  EXPECT_EQ(std::string(AnsiString(Of(land).GetString("RokKolaudace"))), "");
  EXPECT_EQ(Of(land).GetDword("RekonstrukceDomu"), kNoFindingsValue);
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  EXPECT_EQ(Of(Exported()).GetDword("KriteriumRekonstrukce"), 2u);
}

TEST_F(FindingsTest, UnitsGetTheirStoreysAndFlatsTheirOwnState) {
  Findings().SetWord("Pocet NP", 5);
  Findings().SetWord("Pocet bytu", 12);
  // The items ending in J describe the flat itself and feed the exported items ending in Bytu; the
  // two counts above belong to the building.
  Findings().SetDword("Rekonstrukce J", 4);
  Findings().SetByte("Technicky stav J", 0);
  Findings().SetWord("Rok celkove rekonstrukce J", 2015);
  struct Case {
    std::uint16_t propertyType;
    bool storeys;
    bool flat;
  };
  // The sets of units are units too (their subject is 2003), so they give their storeys as well.
  for (const Case& c : {Case{21, true, true}, Case{83, true, true}, Case{85, true, true}, Case{11, false, false}}) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    auto target = Exported();
    EXPECT_EQ(Of(target).GetDword("PocetNP"), c.storeys ? 5u : kNoFindingsValue) << c.propertyType;
    // This count was never filled, so it has to stay empty for units too and not turn into 0.
    EXPECT_EQ(Of(target).GetDword("PocetPP"), kNoFindingsValue) << c.propertyType;
    EXPECT_EQ(Of(target).GetDword("PocetBytovychJednotek"), c.storeys ? 12u : kNoFindingsValue);
    // 4 becomes 2, and the state 0 below becomes 1, as they would by the building's own mapping.
    EXPECT_EQ(Of(target).GetDword("RekonstrukceBytu"), c.flat ? 2u : kNoFindingsValue) << c.propertyType;
    EXPECT_EQ(Of(target).GetDword("StavebneTechnickyStavBytu"), c.flat ? 1u : kNoFindingsValue);
    EXPECT_EQ(std::string(AnsiString(Of(target).GetString("RokCelkoveRekonstrukceBytu"))), c.flat ? "2015" : "");
    EXPECT_EQ(std::string(AnsiString(Of(target).GetString("RokDilciRekonstrukceBytu"))), "");
  }
}

TEST_F(FindingsTest, DescriptionsAndAccessParcelsAreCopied) {
  Findings().GetRichText("Celkovy popis TXT")->GetRtfText()->SetRtf(PlainTextRtf("Byt 2+1", "Arial", 20));
  auto* parcel = new TKXDataClassObject(Findings().GetListClass("Pristupove pozemky"));
  parcel->SetString("Parcelni cislo", TKXString("123/4"));
  Findings().GetList("Pristupove pozemky")->Insert(parcel);
  auto target = Exported();
  // No source text was set for this item; the export writes the Czech word for "not stated"
  // instead of leaving it empty.
  EXPECT_EQ(Of(target).GetRichText("Mistopis")->GetRtfText()->GetPlainText(), "Neuvedeno");
  EXPECT_EQ(Of(target).GetRichText("CelkovyPopis")->GetRtfText()->GetPlainText(), "Byt 2+1");
  TKXList* exported = Of(target).GetList("PristupovePozemky");
  // An empty list has to stop the test before its first item is read.
  ASSERT_EQ(exported->GetCount(), 1u);
  auto* copy = dynamic_cast<TKXDataObject*>(exported->GetItem(0));
  ASSERT_NE(copy, nullptr);
  // Different addresses show that the parcel was copied and is not shared by the source list and
  // the exported one.
  EXPECT_NE(copy, parcel);
  EXPECT_EQ(std::string(AnsiString(copy->GetString("Parcelni cislo"))), "123/4");
}
