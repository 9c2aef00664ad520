/*
 * Gives report tests a ready root record: the classes are declared once for the suite, then for
 * each test the constructor creates the six sub-records and sets default title page codes. Tests
 * change the codes or fill sections and pass the root to a report builder. Tear-down resets the
 * profiles source and frees the options, so neither reaches the next test.
 */
#pragma once

// An appraisal's root record with the sections the report data are made from, and the codes of
// its title page.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "tests/report/data/ReportRecordStandIns.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace reportdatatest {

inline TKXDataClass appraisalTestRoot;
inline DataItem appraisalTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Nalez", dtDataObject, &DC_NALEZ),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Analyza", dtDataObject, &DC_ANALYZA),
    kxrows::EndOfTable(),
};

class ReportAppraisalTest : public testing::Test {
 protected:
  // Runs before the first fixture is constructed, which matters because the member root is built
  // on appraisalTestRoot.
  static void SetUpTestSuite() {
    DeclareStandIn(appraisalTestRoot, "DC_REPORT_DATA_TEST_ROOT", appraisalTestRootItems);
    DeclareReportRecordStandIns();
  }

  ReportAppraisalTest() {
    for (const char* record : {"Titulni strana", "Listy vlastnictvi", "Nalez", "Rizika", "Rekapitulace", "Analyza"})
      root.CreateDataObject(record, TKXDataObject::kNoIndex);
    SetCodes(31, 11, 1);
  }

  void TearDown() override {
    SetReportProfilesSource({});
    FreeOptions();
  }

  // The dotted paths lead into the title page sub-record, so it must exist first. A test may call
  // this repeatedly to report the same data under another methodology.
  void SetCodes(std::uint32_t methodology, std::uint16_t propertyType, std::uint32_t buildingType) {
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetWord("Titulni strana.Typ nemovitosti", propertyType);
    root.SetDword("Titulni strana.Typ stavby", buildingType);
  }

  // Both accessors dereference without a check and rely on the constructor having created the
  // sub-records.
  TKXDataObject& Findings() { return *root.GetDataObject("Nalez"); }
  TKXDataObject& Deeds() { return *root.GetDataObject("Listy vlastnictvi"); }

  TKXDataClassObject root{&appraisalTestRoot};
};

}  // namespace reportdatatest
