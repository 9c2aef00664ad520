/*
 * Checks the summary of the valuation that the appraisal export writes into its TOR object. The
 * tests set values on the appraisal, add yield objects or title deeds, and let Summary build a new
 * target through BuildValuationSummary. The last test goes through ExportTitlePhotosAndSummary
 * instead, which copies the photos and decides by the methodology whether the summary is built at
 * all. Since each build starts from a new target, a test can change one value and build again
 * without remains of the former result.
 */
#include "ValuedObjectsFixture.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ValuationSummary.h"

#include <cmath>
#include <memory>

using xmlexporttest::ValuedObjectsExportTest;

namespace {

class ValuationSummaryTest : public ValuedObjectsExportTest {
 protected:
  // The land area is set on the target before the build, because the summary takes it from there
  // and not from the appraisal. The returned reference is valid until the next call, which
  // replaces target.
  TKXDataObject& Summary() {
    target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    target->SetDouble("VymeraPozemkuCelkem", landTotal);
    BuildValuationSummary(*target, Root());
    return *target->GetDataObject("TOR");
  }
  // Adds one yield object with two area records, of which the second has no value. That NaN must
  // be left out, or it would turn the whole sum of areas into NaN.
  void AddYield(double income, double rate, bool future = false) {
    TKXDataObject& data = Data(AddObject("SG_VYNOSY", future));
    data.SetDouble("Vynosy celkem", income);
    data.SetDouble("Urok", rate);
    AddRecord(data, "Vynosy").SetDouble("Vymera", 120.7);
    AddRecord(data, "Vynosy").SetDouble("Vymera", std::nan(""));
  }
  TKXDataObject& AddDeed() {
    const char* list = "Listy vlastnictvi.Listy vlastnictvi";
    // The list takes the record over, so it is not deleted here.
    auto* deed = new TKXDataClassObject(Root().GetListClass(list));
    Root().GetList(list)->Insert(deed);
    return *deed;
  }

  double landTotal = 750.5;
  std::unique_ptr<TKXDataClassObject> target;
};

}  // namespace

TEST_F(ValuationSummaryTest, YieldsGiveTheRateWeightedByIncomeAndTheTotals) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 133);
  Root().SetDword("Rekapitulace.Hlavni ocenovaci metoda", 2);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 9000000);
  Root().SetString("Titulni strana.Datum zapocteni", TKXString("15.1.2025"));
  Root().SetByte("Nalez.Nemovitost pronajata", 1);
  AddYield(300000, 5);
  AddYield(100000, 9);
  // Belongs to the future state and must not count yet; its large income and low rate would change
  // both totals visibly.
  AddYield(500000, 1, true);
  TKXDataObject& tor = Summary();
  // The rate is (300000 * 5 + 100000 * 9) / 400000 = 2400000 / 400000 = 6, where a plain mean of 5
  // and 9 would give 7.
  EXPECT_DOUBLE_EQ(tor.GetDouble("CapitalizationRate"), 6);
  EXPECT_EQ(tor.GetDword("AnnuelNetRentalIncome"), 400000u);
  // Two objects with 120.7 each give 241.4, cut to 241. The cut comes after the sum, as cutting
  // each area first would give 240.
  EXPECT_EQ(tor.GetDword("NetLeasableArea"), 241u);
  EXPECT_EQ(tor.GetString("AssetType"), TKXString("Retail"));
  EXPECT_EQ(tor.GetString("ValuationMethod"), TKXString("Income method"));
  // The area of 750.5 loses its fraction.
  EXPECT_EQ(tor.GetDword("SizeOfLandPlot"), 750u);
  EXPECT_EQ(tor.GetDouble("MarketValue"), 9000000);
  EXPECT_EQ(tor.GetString("ValuationDate"), TKXString("15.1.2025"));
  EXPECT_TRUE(tor.GetBool("OwnerOccupied"));
  EXPECT_EQ(tor.GetString("Country"), TKXString("CZ"));
  EXPECT_EQ(tor.GetString("ValuationType"), TKXString("Fullscope valuation"));
  EXPECT_EQ(tor.GetDword("NumberOfRooms"), 4294967295u);

  // Under reconstruction the future state's yields count.
  Root().SetDword("Titulni strana.Typ stavby", 5);
  // The market value then comes from this item too, while the one set at the start keeps its
  // 9000000.
  Root().SetDouble("Rekapitulace.Obvykla cena BS", 9500000);
  // Just the future object counts now: 500000, neither the 400000 of the present state nor the
  // 900000 of both.
  EXPECT_EQ(Summary().GetDword("AnnuelNetRentalIncome"), 500000u);
  EXPECT_EQ(Summary().GetDouble("MarketValue"), 9500000);
}

TEST_F(ValuationSummaryTest, MissingYieldsAreReportedAsAbsentAndSmallIncomesGiveThePlainProduct) {
  // A pointer, because tor has to follow the new target after each further Summary call.
  TKXDataObject* tor = &Summary();
  EXPECT_TRUE(std::isnan(tor->GetDouble("CapitalizationRate")));
  EXPECT_EQ(tor->GetDword("NetLeasableArea"), 4294967295u);
  EXPECT_EQ(tor->GetDword("AnnuelNetRentalIncome"), 4294967295u);

  // An object that yields nothing differs from having no yield object: the totals turn from absent
  // to 0, and the rate to 0 rather than the NaN of a division by zero.
  AddObjectWithoutMethod("SG_VYNOSY");
  tor = &Summary();
  EXPECT_EQ(tor->GetDword("NetLeasableArea"), 0u);
  EXPECT_EQ(tor->GetDword("AnnuelNetRentalIncome"), 0u);
  EXPECT_EQ(tor->GetDouble("CapitalizationRate"), 0);

  // The object without a method is still there and must not disturb the result: 1 * 7 over an
  // income of 1 gives 7.
  AddYield(1, 7);
  EXPECT_DOUBLE_EQ(Summary().GetDouble("CapitalizationRate"), 7);
  // An income without value leaves the income out and makes the rate unknown.
  AddYield(std::nan(""), 5);
  tor = &Summary();
  EXPECT_TRUE(std::isnan(tor->GetDouble("CapitalizationRate")));
  // The income of 1 from the earlier object remains, since the sum skips the NaN while the rate
  // does not.
  EXPECT_EQ(tor->GetDword("AnnuelNetRentalIncome"), 1u);
}

TEST_F(ValuationSummaryTest, AssetTypesMethodsAndTheLandAreaByTheirTables) {
  struct Case {
    std::uint16_t type;
    const char* asset;
  };
  // The types are samples from the table, including two that share Office and two that fall to
  // Other.
  for (const Case& c : {Case{174, "Office"}, Case{92, "Office"}, Case{120, "Other"}, Case{161, "Land plot"},
                        Case{116, "Logistic"}, Case{144, "Hotel"}, Case{91, "Mixed-use"}, Case{11, "Other"}}) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.type);
    EXPECT_EQ(Summary().GetString("AssetType"), TKXString(c.asset)) << c.type;
  }
  // The index is the method's number. Both 0 and 4 lie outside the three named methods and give
  // Other.
  const char* methods[] = {"Other", "Market method", "Income method", "Cost method", "Other"};
  for (std::uint32_t method = 0; method < 5; ++method) {
    Root().SetDword("Rekapitulace.Hlavni ocenovaci metoda", method);
    EXPECT_EQ(Summary().GetString("ValuationMethod"), TKXString(methods[method]));
  }
  // Cut, not rounded: 1234.9 gives 1234.
  landTotal = 1234.9;
  EXPECT_EQ(Summary().GetDword("SizeOfLandPlot"), 1234u);
  // A land area without value is reported as absent instead of an undefined conversion.
  landTotal = std::nan("");
  EXPECT_EQ(Summary().GetDword("SizeOfLandPlot"), 4294967295u);
}

TEST_F(ValuationSummaryTest, ThePlaceComesFromTheFirstTitleDeedWhenThereIsOne) {
  EXPECT_EQ(Summary().GetString("City"), TKXString(""));
  EXPECT_EQ(Summary().GetString("StreetNr"), TKXString(""));
  TKXDataObject& deed = AddDeed();
  // A new appraisal's deed: no number, the placeholder place (Praha, k.ú. Běchovice) nobody chose.
  EXPECT_EQ(Summary().GetString("City"), TKXString(""));
  deed.SetString("Nazev", TKXString("123"));
  deed.SetString("Obec TXT", TKXString("Brno"));
  deed.SetString("Ulice", TKXString("Údolní"_cp));
  // A second deed with another town must not replace the place of the first.
  AddDeed().SetString("Obec TXT", TKXString("Praha"));
  EXPECT_EQ(Summary().GetString("City"), TKXString("Brno"));
  EXPECT_EQ(Summary().GetString("StreetNr"), TKXString("Údolní"_cp));
  // The number joins the street with a space; before it was set, the street stood alone without a
  // trailing one.
  deed.SetString("Cislo orientacni", TKXString("12a"));
  EXPECT_EQ(Summary().GetString("StreetNr"), TKXString("Údolní 12a"_cp));
}

TEST_F(ValuationSummaryTest, TheTitlePhotosAreCopiedAndOnlyTheHsGroupGetsTheSummary) {
  // A reference to the pointer kept in the record, so a file created here belongs to the title and
  // is seen by the export.
  TKXFile*& photo = Title().GetFile("Titulni obrazek 1");
  if (!photo) photo = new TKXFile();
  TMemoryStream bytes;
  bytes.WriteBuffer("JPEG", 4);
  photo->SetStream(&bytes);
  photo->ChangeName("titul.jpg");
  // Each run gets a new target, so the second result cannot hold anything from the first.
  auto export_ = [this] {
    target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    ExportTitlePhotosAndSummary(MakeAppraisalExportContext(review.get(), target.get()));
  };
  export_();
  ASSERT_TRUE(target->GetFile("Foto1"));
  // Equal hashes show that the content was copied, whatever the name of the file.
  EXPECT_EQ(target->GetFile("Foto1")->GetSHA1Hash(), photo->GetSHA1Hash());
  EXPECT_TRUE(!target->GetFile("Foto2") || target->GetFile("Foto2")->IsEmpty());
  EXPECT_EQ(target->GetString("TOR.Country"), TKXString(""));
  // With this methodology the same call builds the summary as well; nothing else changes between
  // the two runs.
  Root().SetDword("Titulni strana.Metodika", 12);
  export_();
  EXPECT_EQ(target->GetString("TOR.Country"), TKXString("CZ"));
}
