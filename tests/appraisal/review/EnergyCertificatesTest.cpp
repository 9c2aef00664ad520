/*
 * Checks how the energy certificates of an appraisal's buildings are merged into one findings
 * record. AddBuilding creates a building and a method record holding its certificate, then links
 * both into the appraisal; Aggregate runs the merge and the tests read the findings. Class and
 * decree are chosen by frequency, areas and supplied energy are summed, and consumption is
 * averaged by area.
 */
#include "appraisal/review/recapitulation/EnergyCertificates.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The entry with a null name ends the list.
DataItem energyMethodItems[] = {
    {"PENB", dtDataObject, &DC_NALEZ, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInEnergyMethod;

class EnergyCertificatesTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, since AddBuilding needs the class declared
  // before it creates a record of it.
  static void SetUpTestSuite() { DeclareStandIn(standInEnergyMethod, "DC_TEST_ENERGY_METHOD", energyMethodItems); }

  TKXDataObject& Record(TKXDataClass* dataClass) {
    // Each record has its own heap allocation, so references handed out earlier stay valid when
    // the vector grows.
    records.push_back(std::make_unique<TKXDataClassObject>(dataClass));
    return *records.back();
  }

  // A used and active building whose certificate has the class, decree, area and consumption.
  TKXDataObject& AddBuilding(std::uint32_t energyClass, std::uint32_t decree, double area, double consumption,
                             const char* section = "SG_OBJEKTY") {
    TKXDataObject& data = Record(&DC_OBJECT);
    data.SetBool("Is used", true);
    data.SetBool("Is active", true);
    TKXDataObject& method = Record(&standInEnergyMethod);
    method.CreateDataObject("PENB", TKXDataObject::kNoIndex);
    TKXDataObject& certificate = *method.GetDataObject("PENB");
    certificate.SetDword("Energeticky prukaz", energyClass);
    certificate.SetDword("Vyhlaska PENB", decree);
    certificate.SetDouble("Energeticky vztazna plocha", area);
    certificate.SetDouble("Merna spotreba energie", consumption);
    // The same amount for every building, so the expected sum shows how many were counted.
    certificate.SetDouble("Celkova dodana energie", 1000);
    // The entry only points at the records, which the fixture keeps owning; erasing an entry
    // destroys no record.
    appraisal.objects.push_back({section, &data, {{&method, nullptr, true, {}}}});
    return certificate;
  }

  void Aggregate() { AggregateEnergyCertificates(appraisal, findings); }

  std::vector<std::unique_ptr<TKXDataObject>> records;
  TKXDataClassObject root{&DC_NALEZ};
  // Must be declared after root, which its initializer uses.
  TRecapAppraisal appraisal{root, {}, {}, {}, nullptr, {}};
  TKXDataClassObject findings{&DC_NALEZ};
};

TEST_F(EnergyCertificatesTest, MostFrequentClassWinsAndTheLowerOneOnATie) {
  AddBuilding(3, 1, 100, 0);
  AddBuilding(3, 3, 100, 0, "SG_OSTATNI");
  // Classes are now 3, 3 and 2, so 3 wins only if the second section counts as well.
  AddBuilding(2, 3, 100, 0, "SG_PRISLUSENSTVI");
  Aggregate();
  EXPECT_EQ(findings.GetDword("Energeticky prukaz"), 3u);
  EXPECT_EQ(findings.GetDword("Vyhlaska PENB"), 3u);
  // Leaves one building of class 3 and one of class 2, a tie that goes to 2. The second run must
  // also replace the findings of the first.
  appraisal.objects.erase(appraisal.objects.begin());
  Aggregate();
  EXPECT_EQ(findings.GetDword("Energeticky prukaz"), 2u);
}

TEST_F(EnergyCertificatesTest, HigherDecreeWinsATie) {
  AddBuilding(2, 1, 100, 0);
  AddBuilding(2, 3, 100, 0);
  Aggregate();
  EXPECT_EQ(findings.GetDword("Vyhlaska PENB"), 3u);
}

TEST_F(EnergyCertificatesTest, SumsAreasAndWeighsConsumptionByArea) {
  AddBuilding(2, 1, 100, 50).SetString("Energeticky prukaz ze dne", "1.1.2020");
  AddBuilding(4, 1, 300, 150).SetString("Energeticky prukaz ze dne", "2.2.2022");
  AddBuilding(0, 1, 500, 999);       // no class
  AddBuilding(3, 1, 0.1, 999);       // area too small
  // Has a valid class and area, so its section alone keeps it out.
  AddBuilding(3, 1, 500, 999, "SG_POZEMKY");
  Aggregate();
  EXPECT_DOUBLE_EQ(findings.GetDouble("Energeticky vztazna plocha"), 400);
  // A plain mean would give 100.
  EXPECT_DOUBLE_EQ(findings.GetDouble("Merna spotreba energie"), 125);  // (100 × 50 + 300 × 150) / 400
  EXPECT_DOUBLE_EQ(findings.GetDouble("Celkova dodana energie"), 2000);
  EXPECT_EQ(findings.GetString("Energeticky prukaz ze dne"), "2.2.2022");
  // No certificate names a source, and the field stays empty instead of becoming 0.
  EXPECT_EQ(findings.GetDword("Hlavni zdroj energie"), kEmptyDword);
}

TEST_F(EnergyCertificatesTest, NoCertificateGivesZeros) {
  Aggregate();
  EXPECT_EQ(findings.GetDword("Energeticky prukaz"), 0u);
  EXPECT_EQ(findings.GetDword("Vyhlaska PENB"), 0u);
  // With no area to divide by, the average must come out as 0 and not NaN.
  EXPECT_EQ(findings.GetDouble("Merna spotreba energie"), 0);
  EXPECT_TRUE(findings.GetString("Energeticky prukaz ze dne").IsEmpty());
}

}  // namespace
