/*
 * Checks the free functions that hold the risk section's decisions: easement marks, insurance
 * advice, mitigation of hazards by the flood zone, captions, the registration address and the
 * rating choices. They work on stored codes and return a value or a small view, so the tests need
 * no record and no fixture. Two encodings recur. A zone mark is a single bit, and a hazard value
 * below ten is the provider's level, while a tens digit in front of it is the level that replaced
 * it.
 */
#include "appraisal/sections/risks/RiskSectionRules.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Bit 0 is the no-easement mark and may not stand beside an easement. Written 5 (1 + 4) becomes 4,
// and an emptied 0 becomes 1 again. When the byte was loaded, 0 means unanswered and must stay 0.
TEST(RiskSectionRulesTest, EasementBoxesKeepTheNoEasementMarkInStep) {
  struct Case {
    // The byte as it stands after the boxes were written and before the rule corrects it.
    std::uint8_t written;
    bool marked;
    bool fromLoaded;
    std::uint8_t expected;
  };
  // Bit 2 marked while the byte was 1, then unmarked; bit 1 beside bit 2. Filled from the data:
  // an unanswered byte stays so, a stored easement still drops the no-easement mark.
  for (const Case& c : {Case{5, true, false, 4}, Case{0, false, false, 1}, Case{3, true, false, 2},
                        Case{6, true, false, 6}, Case{4, false, false, 4}, Case{0, false, true, 0},
                        Case{1, false, true, 1}, Case{5, true, true, 4}, Case{4, false, true, 4}}) {
    SCOPED_TRACE(testing::Message() << int(c.written) << (c.fromLoaded ? " loaded" : ""));
    EXPECT_EQ(EasementMarksAfter(c.written, c.marked, c.fromLoaded), c.expected);
  }
}

// The argument is the mark of one zone: 1 and 2 give 2, no advice, while 4 (zone II) and 16 give
// 1, advice.
TEST(RiskSectionRulesTest, ZoneTwoAndUpAdviseInsurance) {
  EXPECT_EQ(FloodInsuranceAdvice(1), 2);
  EXPECT_EQ(FloodInsuranceAdvice(2), 2);
  EXPECT_EQ(FloodInsuranceAdvice(4), 1);
  EXPECT_EQ(FloodInsuranceAdvice(16), 1);
}

TEST(RiskSectionRulesTest, OnlyTheConditionMethodologiesOfferConditions) {
  EXPECT_TRUE(RisksOfferSuitabilityConditions(9999));
  EXPECT_TRUE(RisksOfferSuitabilityConditions(11));
  // 11 offers conditions and 14 does not, so the rule has to look at the code itself and not at
  // its tens.
  EXPECT_FALSE(RisksOfferSuitabilityConditions(14));
  EXPECT_FALSE(RisksOfferSuitabilityConditions(31));
  EXPECT_FALSE(RisksOfferSuitabilityConditions(1011));
}

TEST(RiskSectionRulesTest, TheZoneMitigatesTheRiverFloodOfTheProvider) {
  struct Case {
    // The units digit is the provider's own level and is kept through each change; a tens digit is
    // the level set in its place. 53 is thus a 3 raised to 5.
    std::uint32_t stored;
    // The chosen zone's bit. 4, 8 and 16 stand for levels 3, 4 and 5, and 2 stands for level 1.
    std::uint32_t mark;
    std::uint32_t value;
    // Raised when the zone's level is above the provider's, Restored when both are equal, and
    // Cleared for marks 1 and 2.
    TRiverFloodReason reason;
  };
  // Stored 3 with mark 8 gives level 4 before the 3, so 43. Stored 53 with mark 4 gives level 3,
  // equal to the provider's, so the tens digit goes and 3 remains. Stored 43 with mark 2 gives 13.
  const Case cases[] = {
      {3, 8, 43, TRiverFloodReason::Raised},    {3, 16, 53, TRiverFloodReason::Raised},
      {53, 4, 3, TRiverFloodReason::Restored},  {43, 2, 13, TRiverFloodReason::Cleared},
      {3, 1, 3, TRiverFloodReason::Cleared},    {5, 16, 5, TRiverFloodReason::Restored},
  };
  for (const Case& c : cases) {
    // Packs both inputs into one number for the failure message: stored 53 with mark 4 shows as
    // 5304.
    SCOPED_TRACE(c.stored * 100 + c.mark);
    const std::optional<TRiverFloodChange> change = RiverFloodForZone(c.stored, c.mark);
    // ASSERT stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(change);
    EXPECT_EQ(change->value, c.value);
    EXPECT_EQ(change->reason, c.reason);
  }
  // A river flood without a level from the provider is left alone.
  EXPECT_FALSE(RiverFloodForZone(kEmptyDword, 8));
  EXPECT_FALSE(RiverFloodForZone(0, 8));
}

TEST(RiskSectionRulesTest, AHazardShowsItsMitigationByTheDirectionOfTheChange) {
  // In 23 the new level 2 is below the provider's 3. A lowered hazard asks for both a reason and a
  // description, and no reason is filled in.
  const THazardMitigationView lowered = HazardMitigationView(23, false, false);
  EXPECT_TRUE(lowered.reasonShown);
  EXPECT_TRUE(lowered.descriptionShown);
  EXPECT_FALSE(lowered.reason);
  for (bool loading : {false, true}) {
    // In 42 the level went up from 2 to 4. Only the description is asked for, and reason 4 is set,
    // while loading as well as afterwards.
    const THazardMitigationView raised = HazardMitigationView(42, loading, false);
    EXPECT_FALSE(raised.reasonShown);
    EXPECT_TRUE(raised.descriptionShown);
    EXPECT_TRUE(raised.raised);
    EXPECT_EQ(raised.reason, 4u);
  }
  // A plain 3 has no replaced level, so nothing is shown. Reason 5 is given only when the third
  // argument is true and the data is not being loaded.
  const THazardMitigationView restored = HazardMitigationView(3, false, true);
  EXPECT_FALSE(restored.reasonShown || restored.descriptionShown);
  EXPECT_EQ(restored.reason, 5u);
  EXPECT_FALSE(HazardMitigationView(3, true, true).reason);
  EXPECT_FALSE(HazardMitigationView(3, false, false).reason);
  EXPECT_FALSE(HazardMitigationView(-1, false, true).descriptionShown);
}

TEST(RiskSectionRulesTest, TheSourceCaptionNamesTheZoneAndItsSource) {
  EXPECT_EQ(FloodZoneSourceCaption(4), "(záplavová zóna III - nastaveno podle MunichRe)"_cp);
  EXPECT_EQ(FloodZoneSourceCaption(1), "(záplavová zóna I - nastaveno podle MunichRe)"_cp);
  EXPECT_EQ(FloodZoneSourceCaption(53), "(záplavová zóna IV - nastaveno podle InterMap)"_cp);
  EXPECT_EQ(FloodZoneSourceCaption(34), "(záplavová zóna II - nastaveno podle InterMap)"_cp);
  EXPECT_TRUE(FloodZoneSourceCaption(2).IsEmpty());
  EXPECT_TRUE(FloodZoneSourceCaption(kEmptyDword).IsEmpty());
}

TEST(RiskSectionRulesTest, TheRegistrationAddressEncodesEachValue) {
  const TKXString site = "https://mapy.example";
  // Values are sent as percent-encoded UTF-8: the blank becomes %20 and ř its two bytes %C5%99. An
  // empty value drops its whole parameter.
  EXPECT_EQ(FloodMapRegistrationAddress(site, "12345678", "Jan Ondřej"_cp, "", ""),
            "https://mapy.example/prihlaseni/sign/up?utm_source=taxaro&ico=12345678&firstName=Jan%20Ond%C5%99ej");
  EXPECT_EQ(FloodMapRegistrationAddress(site, "", "", "", ""), "https://mapy.example/prihlaseni/sign/up?utm_source=taxaro");
  // An & or = left as it is would start a new parameter, and a + could be read as a blank, so all
  // three have to be encoded inside a value.
  EXPECT_EQ(FloodMapRegistrationAddress(site, "", "", "Nový&x=1"_cp, "jan+o@ex.cz"),
            "https://mapy.example/prihlaseni/sign/up?utm_source=taxaro&lastName=Nov%C3%BD%26x%3D1&email=jan%2Bo%40ex.cz");
}

TEST(RiskSectionRulesTest, TheRatingChoicesAreTheFourOfTheReport) {
  // The next line dereferences the item found, so a missing one must stop the test here.
  ASSERT_NE(FindSelItem(1, RiskRatingItems()), nullptr);
  EXPECT_STREQ(FindSelItem(1, RiskRatingItems())->text, "B - dopad na snížení OC do 15-30 %"_cp);
  EXPECT_STREQ(FindSelItem(255, RiskRatingItems())->text, "Neuvedeno");
  EXPECT_EQ(FindSelItem(3, RiskRatingItems()), nullptr);
}

}  // namespace
