#pragma once

// An appraisal's title page and risk record for the tests of the risk definitions, with the
// report profile they are worded in.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/text/KXString.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/texts/ChoiceTable.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

inline TKXDataClass riskTestRootClass;
inline DataItem riskTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::EndOfTable(),
};

// Property types and building types of the title page.
inline constexpr std::uint16_t kRiskTestHouse = 11;
inline constexpr std::uint16_t kRiskTestFlat = 21;
inline constexpr std::uint16_t kRiskTestLand = 61;
inline constexpr std::uint32_t kRiskTestExisting = 1;
inline constexpr std::uint32_t kRiskTestUnderConstruction = 2;

class RiskTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DeclareStandIn(riskTestRootClass, "DC_RISK_TEST_ROOT", riskTestRootItems); }

  RiskTest() { root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex); }

  void TearDown() override {
    SetReportProfilesSource({});
    FreeOptions();
  }

  void SetContext(std::uint32_t methodology, std::uint16_t type, std::uint32_t buildingType = kRiskTestExisting) {
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetWord("Titulni strana.Typ nemovitosti", type);
    root.SetDword("Titulni strana.Typ stavby", buildingType);
  }

  // The report profile chosen in the print options, by its name.
  static void ChooseProfile(const char* name) {
    const std::string profile = name;
    SetReportProfilesSource([profile] { return ChoiceTable({{3, "Standard"}, {7, profile}}); });
    OptionGroup(ogPrint)->SetInt32("Profil", 7);
  }

  static std::vector<std::string> Strings(const std::vector<TKXString>& texts) {
    std::vector<std::string> result;
    for (const TKXString& text : texts) result.emplace_back(text.c_str());
    return result;
  }

  TKXDataClassObject root{&riskTestRootClass};
  TKXDataClassObject risks{&DC_RIZIKA};
};
