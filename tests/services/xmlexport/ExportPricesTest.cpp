/*
 * Checks what ExportPrices writes into the Ceny part of a DC_XML_ODHAD object. A test sets inputs
 * on the fixture's appraisal tree, calls Prices() to run the export into a new target, and
 * compares the items of the object it gets back. Inputs stay set between calls in the same test,
 * so later expectations build on earlier settings. Where the export has nothing to give, the tests
 * expect 4294967295 in a dword and NaN in a double.
 */
#include "ValuedObjectsFixture.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportPrices.h"

#include <cmath>
#include <memory>

using xmlexporttest::ValuedObjectsExportTest;

namespace {

class PricesTest : public ValuedObjectsExportTest {
 protected:
  // Each call destroys the target of the call before, so a reference or pointer obtained earlier
  // must not be used after calling this again. Fetch a new one after changing the inputs.
  TKXDataObject& Prices() {
    target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    ExportPrices(MakeAppraisalExportContext(review.get(), target.get()));
    return *target->GetDataObject("Ceny");
  }
  TKXDataObject& Recapitulation() { return *Root().GetDataObject("Rekapitulace"); }
  TKXDataObject& Assessment() { return *Root().GetDataObject("Posouzeni nakladu"); }

  std::unique_ptr<TKXDataClassObject> target;
};

}  // namespace

TEST_F(PricesTest, PricesAndTheDocumentKindComeFromTheRecapitulation) {
  Recapitulation().SetDouble("Obvykla cena SS", 3500000);
  // A price that is not a number must arrive as NaN, not as zero.
  Recapitulation().SetDouble("Kupni cena", std::nan(""));
  Recapitulation().SetString("Kupni cena ze dne", TKXString("1.2.2025"));
  Recapitulation().SetDouble("JCZP Garaze", 250000);
  Recapitulation().SetDouble("JCZP Jednotkova cena", 61000);
  Recapitulation().GetRichText("Zduvodneni ceny")->GetRtfText()->SetRtf("Podle srovnání"_cp);
  struct Case {
    const char* kind;
    std::uint32_t code;
  };
  // The match is exact and case-sensitive: "BKSP" gives 1 but "bksp" gives 4294967295, the same as
  // an empty or unknown kind. Zero cannot stand for "none" here, because it is the code of BKSN.
  for (const Case& c : {Case{"BKSP", 1}, Case{"BKSN", 0}, Case{"KSP", 3}, Case{"REZS", 6}, Case{"", 4294967295u},
                        Case{"bksp", 4294967295u}, Case{"XYZ", 4294967295u}}) {
    Recapitulation().SetBookCode("Druh dokladu", TKXString(c.kind));
    EXPECT_EQ(Prices().GetDword("KupniCenaDruhDokladu"), c.code) << c.kind;
  }
  TKXDataObject& c = Prices();
  EXPECT_EQ(c.GetDouble("ObvyklaCenaStavajici"), 3500000);
  EXPECT_TRUE(std::isnan(c.GetDouble("KupniCena")));
  EXPECT_EQ(c.GetString("KupniCenaZeDne"), TKXString("1.2.2025"));
  EXPECT_EQ(c.GetDouble("CenoveUkazatele.HodnotaGaraze"), 250000);
  EXPECT_EQ(c.GetDouble("CenoveUkazatele.JCZapocitatelnePlochy"), 61000);
  EXPECT_FALSE(c.GetRichText("ZduvodneniObvyklaCena")->IsEmpty());
}

TEST_F(PricesTest, SaleabilityGivesTheMonthsToSell) {
  struct Case {
    std::uint32_t saleability;
    std::uint32_t months;
  };
  // Codes 0 to 2 give 6 * (code + 1) months, so 2 gives 18. Code 3 has no sale period, yet the
  // code itself is still copied unchanged.
  for (const Case& c : {Case{0, 6}, Case{1, 12}, Case{2, 18}, Case{3, 4294967295u}, Case{4294967295u, 4294967295u}}) {
    Recapitulation().SetDword("Prodejnost", c.saleability);
    TKXDataObject& prices = Prices();
    EXPECT_EQ(prices.GetDword("ProdejniDoba"), c.months) << c.saleability;
    EXPECT_EQ(prices.GetDword("ProdejnostNemovitosti"), c.saleability);
  }
}

TEST_F(PricesTest, AnExistingPropertyHasNoConstructionAssessmentNorFutureValues) {
  // This value must not show up while the property counts as existing. The reconstruction test
  // below sets the same 6 and gets regime 2.
  Assessment().SetDword("StavebniRad", 6);
  Recapitulation().SetDouble("Vecna celkem SS", 2000000);
  Recapitulation().SetDouble("Vecna poz SS", 500000);
  Recapitulation().SetDouble("Vecna celkem BS", 2500000);
  TKXDataObject& c = Prices();
  for (const char* item :
       {"ZpusobProvedeniVystavby", "RelevantnostRozpoctu", "PosouzeniRezimuVystavby", "VelkaRenovace"})
    EXPECT_EQ(c.GetDword(item), 4294967295u) << item;
  EXPECT_EQ(c.GetString("DatumPovoleniVystavby"), TKXString(""));
  EXPECT_EQ(c.GetDouble("StavajiciStav.VecnaHodnota"), 2000000);
  EXPECT_EQ(c.GetDouble("StavajiciStav.HodnotaPozemku"), 500000);
  // The material value is expected to be NaN even though its source, "Vecna celkem BS", was set to
  // 2500000 above.
  for (const char* item : {"VecnaHodnota", "ReprodukcniHodnota", "ReprodukcniHodnotaProPojisteni",
                           "ReprodukcniHodnotaHlavniStavby", "PorovnavaciHodnota", "VynosovaHodnota", "HodnotaPozemku"})
    EXPECT_TRUE(std::isnan(c.GetDouble((std::string("BudouciStav.") + item).c_str()))) << item;
  EXPECT_EQ(c.GetList("StavbyVRekonstrukci")->GetCount(), 0);
  // The RB building society's regime is 5 when none is given.
  Root().SetDword("Titulni strana.Metodika", 32);
  EXPECT_EQ(Prices().GetDword("PosouzeniRezimuVystavby"), 5u);
}

TEST_F(PricesTest, AReconstructionReportsItsRegimePermitAndBuildings) {
  // Type 4 is what turns on the assessment items and the future values that the test above expects
  // to be missing.
  Root().SetDword("Titulni strana.Typ stavby", 4);
  Recapitulation().SetDouble("Vecna celkem BS", 2500000);
  Recapitulation().SetDouble("Porovnavaci BS", 2600000);
  Assessment().SetDword("ZpusobProvedeni", 1);
  Assessment().SetDword("StavebniRad", 6);
  Assessment().SetDword("VelkaRenovace", 1);
  Assessment().SetString("DatumZahajeniRizeni", TKXString("3.3.2024"));
  // A pointer rather than a reference, because it has to be moved to the new object after each
  // further export.
  TKXDataObject* c = &Prices();
  EXPECT_EQ(c->GetDword("PosouzeniRezimuVystavby"), 2u);
  EXPECT_EQ(c->GetDword("ZpusobProvedeniVystavby"), 1u);
  EXPECT_EQ(c->GetDword("VelkaRenovace"), 1u);
  EXPECT_EQ(c->GetDouble("BudouciStav.VecnaHodnota"), 2500000);
  EXPECT_EQ(c->GetDouble("BudouciStav.PorovnavaciHodnota"), 2600000);
  // No building valued and no units overview: no building under reconstruction.
  EXPECT_EQ(c->GetList("StavbyVRekonstrukci")->GetCount(), 0);
  EXPECT_EQ(c->GetString("DatumPovoleniVystavby"), TKXString(""));

  // The date of the proceedings stays set through the whole test. It is exported as the permit
  // date only with 2 here and the submitted flag at 1; the checks with 6, and with the flag at 0,
  // expect an empty string.
  Assessment().SetDword("StavebniRad", 2);
  Assessment().SetDword("StavebniPovoleniPredlozeno", 1);
  Data(AddObject("SG_OBJEKTY")).SetDword("IdxStavbaLV", 17);
  c = &Prices();
  EXPECT_EQ(c->GetString("DatumPovoleniVystavby"), TKXString("3.3.2024"));
  ASSERT_EQ(c->GetList("StavbyVRekonstrukci")->GetCount(), 1);
  EXPECT_EQ(Item(*c, "StavbyVRekonstrukci", 0).GetDword("StavbaLVIndex"), 17u);
  Assessment().SetDword("StavebniPovoleniPredlozeno", 0);
  // This export replaces target, so c is stale until it is assigned again below.
  EXPECT_EQ(Prices().GetString("DatumPovoleniVystavby"), TKXString(""));

  // With a units overview the assessment's own list counts.
  Root().SetWord("Titulni strana.Typ nemovitosti", 81);
  for (std::uint32_t index : {4u, 5u}) AddRecord(Assessment(), "StavbyVRekonstrukci").SetDword("StavbaLVIndex", index);
  c = &Prices();
  // Two and not three: the records 4 and 5 replace the valued object's 17 instead of being added
  // to it.
  ASSERT_EQ(c->GetList("StavbyVRekonstrukci")->GetCount(), 2);
  EXPECT_EQ(Item(*c, "StavbyVRekonstrukci", 1).GetDword("StavbaLVIndex"), 5u);
}
