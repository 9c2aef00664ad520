/*
 * Checks that FillReportDeedNumbers finds the title deed entry a valuation method refers to and
 * copies its numbers into the "PPTH" items of the root. The fixture puts one building and one unit
 * into a single deed, and each test picks one of them by index before the call. Both target items
 * start empty, so an untouched one can be told from a filled one.
 */
#include "appraisal/review/recapitulation/ReportDeedNumbers.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

namespace {

DataItem deedNumbersRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI, 0, 0, 1, nullptr},
    {"PPTH Cislo popisne", dtString, nullptr, 0, 0, 1, nullptr},
    {"PPTH Cislo jednotky", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInDeedNumbersRoot;

// The index of the deed entry is the single item these tests need from a method.
DataItem deedNumbersMethodItems[] = {
    {"IdxStavbaLV", dtDword, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInDeedNumbersMethod;

class ReportDeedNumbersTest : public ::testing::Test {
 protected:
  // The classes must be declared before the members root and method are constructed from them.
  static void SetUpTestSuite() {
    DeclareStandIn(standInDeedNumbersRoot, "DC_TEST_DEED_NUMBERS_ROOT", deedNumbersRootItems);
    DeclareStandIn(standInDeedNumbersMethod, "DC_TEST_DEED_NUMBERS_METHOD", deedNumbersMethodItems);
  }

  void SetUp() override {
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    TKXDataObject& deed = Append(*root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
    TKXDataObject& building = Append(deed, "Stavby");
    // Building and unit carry different indexes, 5 and 6, so the value in "IdxStavbaLV" selects
    // exactly one of them.
    building.SetDword("Index", 5);
    building.SetString("CP", "123");
    TKXDataObject& unit = Append(deed, "Jednotky");
    unit.SetDword("Index", 6);
    unit.SetString("CisloStavby", "456");
    unit.SetString("CisloJednotky", "456/7");
    root.SetString("PPTH Cislo popisne", "");
    root.SetString("PPTH Cislo jednotky", "");
  }

  TKXDataClassObject root{&standInDeedNumbersRoot};
  TKXDataClassObject method{&standInDeedNumbersMethod};
};

// Index 5 is the building, so its "CP" of 123 is copied and the unit number stays empty.
TEST_F(ReportDeedNumbersTest, BuildingsHouseNumberGoesIntoTheHouseNumber) {
  root.GetDataObject("Titulni strana")->SetWord("Typ nemovitosti", 11);
  method.SetDword("IdxStavbaLV", 5);
  FillReportDeedNumbers(root, &method);
  EXPECT_EQ(root.GetString("PPTH Cislo popisne"), "123");
  EXPECT_TRUE(root.GetString("PPTH Cislo jednotky").IsEmpty());
}

// Index 6 is the unit, which fills both items: "CisloStavby" 456 as the house number and
// "CisloJednotky" 456/7 as its own.
TEST_F(ReportDeedNumbersTest, UnitGivesItsBuildingsNumberAndItsOwn) {
  root.GetDataObject("Titulni strana")->SetWord("Typ nemovitosti", 21);
  method.SetDword("IdxStavbaLV", 6);
  FillReportDeedNumbers(root, &method);
  EXPECT_EQ(root.GetString("PPTH Cislo popisne"), "456");
  EXPECT_EQ(root.GetString("PPTH Cislo jednotky"), "456/7");
}

// Index 99 matches neither entry, and the second call has no method at all; both must return
// without writing.
TEST_F(ReportDeedNumbersTest, NothingFoundOrNoBuildingObjectLeavesTheNumbers) {
  root.GetDataObject("Titulni strana")->SetWord("Typ nemovitosti", 11);
  method.SetDword("IdxStavbaLV", 99);
  FillReportDeedNumbers(root, &method);
  FillReportDeedNumbers(root, nullptr);
  EXPECT_TRUE(root.GetString("PPTH Cislo popisne").IsEmpty());
}

}  // namespace
