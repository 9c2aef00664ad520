/*
 * Checks that fixed texts of the risk and title sections are held in code page 1250, not as UTF-8
 * bytes taken for it, which would show an accented letter as two wrong ones. One test looks at the
 * help captions and the flood-zone caption, the other walks the choice tables.
 */
#include "Utf8ReadAsCp1250.h"

#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "appraisal/sections/risks/RiskLawTexts.h"
#include "appraisal/sections/risks/RiskSectionRules.h"
#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "core/classes/KXBasic.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(FixedTextsCodePageTest, TheRisksHelpCaptionsHoldCodePage1250) {
  // Numbers without a help text or a caption are skipped, so gaps between 0 and 63 are no failure.
  for (int number = 0; number < 64; ++number) {
    const RiskHelpText* help = RiskHelpTextOf(number);
    if (help && help->caption) EXPECT_FALSE(HoldsUtf8ReadAsCp1250(help->caption)) << number << ": " << help->caption;
  }
  EXPECT_FALSE(HoldsUtf8ReadAsCp1250(FloodZoneLawCaption()));
}

TEST(FixedTextsCodePageTest, TheTitleAndRiskChoicesHoldCodePage1250) {
  const std::pair<const char*, const SelItem*> tables[] = {
      {"property types", AllPropertyTypeItems()},
      {"document types", DocumentTypeItems(true)},
      {"other document types", DocumentTypeItems(false)},
      {"risk ratings", RiskRatingItems()},
      {"mitigation reasons", MitigationReasonItems()},
  };
  for (const auto& [name, table] : tables) {
    ASSERT_NE(table, nullptr) << name;
    for (const std::string& text : ChoiceTextsReadAsCp1250(table)) ADD_FAILURE() << name << ": " << text;
  }
}

}  // namespace
