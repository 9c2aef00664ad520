/*
 * Checks the rules behind the findings section without any window: which blocks are shown, which
 * typed values are accepted and with what message, how a change of one item clears or fills
 * others, and how an access parcel is verified. Layout and check functions are given plain values
 * and return a result, while the record rules change a findings record or parcel line in place.
 * Verification runs through two installable services, which are replaced here by fakes. The
 * methodology code leads to a group: 11 gives group 1, 21 group 2 and 31 group 3, and many rules
 * depend on that group.
 */
#include "appraisal/sections/findings/AccessParcels.h"
#include "appraisal/sections/findings/FindingsChecks.h"
#include "appraisal/sections/findings/FindingsLayout.h"
#include "appraisal/sections/findings/FindingsRecordRules.h"
#include "appraisal/sections/findings/ParcelVerification.h"
#include "appraisal/sections/findings/PropertyStateRules.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Building type 0 is an existing building, so the caption asks for the year of completion and the
// future property state is hidden.
TEST(FindingsLayoutTest, AFamilyHouseUnderHorackaShowsGroupOnePanelsAndTheVerifiedSheet) {
  const TFindingsLayout layout = LayOutFindings({.propertyType = 11, .buildingType = 0, .methodologyCode = 11});
  EXPECT_EQ(layout.group, 1u);
  EXPECT_FALSE(layout.landTypes);
  EXPECT_TRUE(layout.completionBlock);
  EXPECT_FALSE(layout.buildingAndUnit);
  EXPECT_STREQ(layout.completionCaption, "Stavba dokončena v roce (cca):"_cp);
  EXPECT_TRUE(layout.remainingLife);
  EXPECT_TRUE(layout.splitOldParcels);
  EXPECT_EQ(layout.energyPanel, TEnergyPanel::group1);
  EXPECT_TRUE(layout.standardReconstruction);
  EXPECT_FALSE(layout.group2Reconstruction);
  EXPECT_TRUE(layout.verifiedSheet);
  EXPECT_FALSE(layout.cadastralDetails);
  EXPECT_FALSE(layout.valuationApproach);
  EXPECT_TRUE(layout.lease);
  EXPECT_TRUE(layout.helpIcons);
  EXPECT_FALSE(layout.combinedSources);
  EXPECT_EQ(layout.reasons, Group1MissingCertificateItems);
  EXPECT_FALSE(layout.propertyStateFuture);
}

// The same context is laid out twice and differs only in the internal flag, so the wear item
// depends on that flag and not on the property type or group.
TEST(FindingsLayoutTest, AFlatUnderCsobShowsTheUnitBlockGroupTwoPanelsAndWearForTheBanksUsers) {
  TFindingsContext context{.propertyType = 21, .buildingType = 0, .methodologyCode = 21};
  TFindingsLayout layout = LayOutFindings(context);
  EXPECT_TRUE(layout.buildingAndUnit);
  EXPECT_FALSE(layout.wear);
  EXPECT_FALSE(layout.standardReconstruction);
  EXPECT_TRUE(layout.group2Reconstruction);
  EXPECT_TRUE(layout.energyDemandPanel);
  EXPECT_TRUE(layout.cadastralDetails);
  EXPECT_FALSE(layout.verifiedSheet);
  EXPECT_FALSE(layout.remainingLife);
  EXPECT_FALSE(layout.helpIcons);
  EXPECT_STREQ(layout.completionCaption, "Stavba dokončena v roce:"_cp);
  context.internal = true;
  EXPECT_TRUE(LayOutFindings(context).wear);
  // Both arguments must fit: the row appears for methodology 21 with value 3, but not with value
  // 1, nor for methodology 22.
  EXPECT_TRUE(Group2ReferenceShown(21, 3));
  EXPECT_FALSE(Group2ReferenceShown(21, 1));
  EXPECT_FALSE(Group2ReferenceShown(22, 3));
}

// Property type 61 is land and 121 an area. Fields left out of the braces keep their defaults, so
// each context names only what its case is about.
TEST(FindingsLayoutTest, LandHidesCompletionAndCertificateAndAreasHideTheTopBlockInGroupOne) {
  const TFindingsLayout land = LayOutFindings({.propertyType = 61, .buildingType = 0, .methodologyCode = 31});
  EXPECT_TRUE(land.landTypes);
  EXPECT_FALSE(land.completionBlock);
  EXPECT_FALSE(land.certificateBlock);
  EXPECT_TRUE(land.euTaxonomy);
  EXPECT_EQ(land.panelWithoutCertificate, TEnergyPanel::none);
  // The same subject number is what LayOutPropertyState takes further down, where 2004 selects the
  // land rows.
  EXPECT_EQ(land.propertyStateSubject, 2004);
  // Land hides the energy panels with the certificate, but the group's own steps come after.
  const TFindingsLayout landGroup1 = LayOutFindings({.propertyType = 61, .methodologyCode = 11});
  EXPECT_FALSE(landGroup1.certificateBlock);
  // The certificate block is hidden, yet group 1 still gets its own energy panel; group 3 above
  // and group 2 below end with none for the same land.
  EXPECT_EQ(landGroup1.panelWithoutCertificate, TEnergyPanel::group1);
  const TFindingsLayout landGroup2 = LayOutFindings({.propertyType = 61, .methodologyCode = 21});
  EXPECT_TRUE(landGroup2.group2Reconstruction);
  EXPECT_TRUE(landGroup2.energyDemandPanel);
  EXPECT_FALSE(landGroup2.completionBlock);
  EXPECT_EQ(landGroup2.panelWithoutCertificate, TEnergyPanel::none);
  const TFindingsLayout area = LayOutFindings({.propertyType = 121, .buildingType = 0, .methodologyCode = 11});
  EXPECT_FALSE(area.topBlock);
  EXPECT_FALSE(area.certificateBlock);
  EXPECT_EQ(area.panelWithoutCertificate, TEnergyPanel::none);
  // Building type 2 is not built yet, which changes the caption to the expected year and turns on
  // the future state. Methodology 999 shows what is left when the energy panels of the groups do
  // not apply.
  const TFindingsLayout unbuilt = LayOutFindings({.propertyType = 11, .buildingType = 2, .methodologyCode = 999});
  EXPECT_STREQ(unbuilt.completionCaption, "Předpokládaný rok dokončení stavby:"_cp);
  EXPECT_TRUE(unbuilt.propertyStateFuture);
  EXPECT_TRUE(unbuilt.valuationApproach);
  EXPECT_EQ(unbuilt.energyPanel, TEnergyPanel::none);
  EXPECT_FALSE(unbuilt.group2Reconstruction);
  const TFindingsLayout noEconomicLife = LayOutFindings({.propertyType = 11, .methodologyCode = 11, .economicLifeEmpty = true});
  EXPECT_FALSE(noEconomicLife.economicLife);
}

// The second argument is the chosen certificate item: 0 stands for no certificate and -1 for no
// choice. In group 1 the choice 0 asks for a reason, while group 3 never shows one for it.
TEST(FindingsLayoutTest, TheCertificateChoiceShowsTheDateAndPanelOrTheReason) {
  const TFindingsLayout group1 = LayOutFindings({.propertyType = 11, .methodologyCode = 11});
  const TCertificateView none = ViewCertificate(group1, 0);
  EXPECT_TRUE(none.reason);
  EXPECT_FALSE(none.date);
  EXPECT_EQ(none.panel, TEnergyPanel::none);
  const TCertificateView classC = ViewCertificate(group1, 3);
  EXPECT_TRUE(classC.date);
  EXPECT_FALSE(classC.reason);
  EXPECT_EQ(classC.panel, TEnergyPanel::group1);
  const TFindingsLayout group3 = LayOutFindings({.propertyType = 11, .methodologyCode = 31});
  EXPECT_FALSE(ViewCertificate(group3, 0).reason);
  EXPECT_EQ(ViewCertificate(group3, 7).panel, TEnergyPanel::group3);
  EXPECT_FALSE(ViewCertificate(group3, -1).date);
  EXPECT_TRUE(Group1ReferenceShown(2));
  EXPECT_FALSE(Group1ReferenceShown(1));
}

// The format is checked before the limit: 0 gets the message about a plain year, although it is
// below 1800 as well, and only a four-digit year such as 1799 reaches the second message. An empty
// text passes, and other groups accept free text such as "cca 1990".
TEST(FindingsChecksTest, TheCompletionYearIsAPlainYearFrom1800InGroupOneOnly) {
  struct Case {
    const char* text;
    std::uint32_t group;
    bool accepted;
    const char* message;
  };
  // Adjacent literals are joined before the suffix applies, so one _cp at the end converts the
  // whole message.
  const char* methodology = "V metodice Horácké spořitelny musí být zadaný údaj Stavba dokončena v roce prostý "
                            "letopočet (např. 1990)."_cp;
  const char* early = "Údaj Stavba dokončena v roce musí být minimálně rok 1800."_cp;
  const Case cases[] = {
      {"0", 1, false, methodology},  {"19x0", 1, false, methodology}, {"12345", 1, false, methodology},
      {"1799", 1, false, early},     {"1800", 1, true, ""},           {"", 1, true, ""},
      {"19x0", 2, true, ""},         {"cca 1990", 0, true, ""},
  };
  for (const Case& c : cases) {
    // A new message for each case, because accepted input must leave it empty and a text from the
    // previous case would hide a failure.
    TKXString message;
    EXPECT_EQ(CheckCompletionYear(c.text, c.group, message), c.accepted) << c.text;
    EXPECT_STREQ(message.c_str(), c.message) << c.text;
  }
}

TEST(FindingsChecksTest, TheCertificateDateIsNotInTheFutureNorOlderThanTenYearsExceptInGroupThree) {
  TKXDateTime today;
  // A fixed day keeps the limits steady. Ten years back from 15 December 2026 there are two leap
  // days, so 3652 days earlier is 15 December 2016, still accepted, and 3653 days earlier is one
  // day too old.
  today.EncodeDate(2026, 12, 15);
  auto text = [&](std::int32_t days) { return (today + days).DateToString(edfDot); };
  TKXString message;
  EXPECT_TRUE(CheckCertificateDate(text(0).c_str(), 1, today, message));
  EXPECT_TRUE(CheckCertificateDate(text(-3652).c_str(), 1, today, message));
  EXPECT_TRUE(CheckCertificateDate("", 1, today, message));
  EXPECT_FALSE(CheckCertificateDate(text(1).c_str(), 1, today, message));
  EXPECT_STREQ(message.c_str(), "Uvedené datum ještě nenastalo!"_cp);
  EXPECT_FALSE(CheckCertificateDate(text(-3653).c_str(), 1, today, message));
  EXPECT_STREQ(message.c_str(), "Nelze použít průkaz starší 10-ti let!"_cp);
  // Group 3 has no age limit, so the date just refused for group 1 passes.
  EXPECT_TRUE(CheckCertificateDate(text(-3653).c_str(), 3, today, message));
  // Emptied so that the text found after the next call can only come from the unreadable date and
  // not from an earlier refusal.
  message = "";
  EXPECT_FALSE(CheckCertificateDate("32.13.2020", 1, today, message));
  EXPECT_FALSE(message.IsEmpty());
}

// The limit itself is already too much: 1540 is refused for class D and 1539.99 passes. The
// message names the class by its letter, while the function takes its number, 4 for D and 2 for B.
TEST(FindingsChecksTest, TheClassLimitsRefuseTheLimitItselfAndTheLastFailingCheckSpeaks) {
  TKXString message;
  EXPECT_FALSE(CheckGroup1Consumption(1540, 4, message));
  EXPECT_STREQ(message.c_str(), "Celková dodaná energie pro třídu D nesmí přesáhnout 1540 kWh/(m2*rok)"_cp);
  EXPECT_TRUE(CheckGroup1Consumption(1539.99, 4, message));
  EXPECT_FALSE(CheckGroup1Consumption(240, 1, message));
  EXPECT_TRUE(CheckGroup1Consumption(239.9, 1, message));
  EXPECT_FALSE(CheckGroup1Consumption(0, 1, message));
  EXPECT_STREQ(message.c_str(), "Celková dodaná energie nesmí být nula"_cp);
  EXPECT_FALSE(CheckGroup1Consumption(-5, 7, message));
  EXPECT_STREQ(message.c_str(), "Celková dodaná energie nesmí být záporná"_cp);
  // Class 0 has no upper limit, so even 99999 passes.
  EXPECT_TRUE(CheckGroup1Consumption(99999, 0, message));
  EXPECT_FALSE(CheckGroup1PrimaryEnergy(240, 2, message));
  EXPECT_STREQ(message.c_str(), "Primární energie z neobnovitelných zdrojů pro třídu B nesmí přesáhnout 240 kWh/(m2*rok)"_cp);
  EXPECT_TRUE(CheckGroup1PrimaryEnergy(239.9, 2, message));
  // Zero is allowed for the primary energy, although the consumption check above refuses it.
  EXPECT_TRUE(CheckGroup1PrimaryEnergy(0, 2, message));
  EXPECT_FALSE(CheckGroup1ReferenceArea(-1, message));
  EXPECT_STREQ(message.c_str(), "Celková energeticky vztažná plocha nesmí být záporná"_cp);
  // Amounts below a hundredth count as zero: an area of 0.004 gets the message for zero, and a
  // group 2 consumption of -0.004 is not negative, while -0.01 is.
  EXPECT_FALSE(CheckGroup1ReferenceArea(0.004, message));
  EXPECT_STREQ(message.c_str(), "Celková energeticky vztažná plocha nesmí být nula"_cp);
  EXPECT_FALSE(CheckGroup2Consumption(-0.01, message));
  EXPECT_STREQ(message.c_str(), "Celková dodaná energie nesmí být záporné číslo."_cp);
  EXPECT_TRUE(CheckGroup2Consumption(-0.004, message));
  EXPECT_FALSE(CheckGroup2ReferenceArea(0, message));
  EXPECT_TRUE(CheckGroup2ReferenceArea(0.01, message));
}

// Rules are tried in order: first character, then every character, then the last one, then the
// number of dots. So 12.3. breaks both of the last two rules but is told only about its last
// position, while 1..2 ends in a digit and reaches the dot count. Positions in the message count
// from 1, and an empty number passes.
TEST(FindingsChecksTest, TheEvidenceNumberGetsTheMessageOfItsFirstFailingRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"0123", "Evidenční číslo průkazu obsahuje neplatné znaky. Na první pozici je zadán neplatný znak. Povolené "
               "znaky jsou pouze číslice 1-9."_cp},
      {"12a", "Evidenční číslo průkazu obsahuje neplatné znaky. Na pozici 3 je zadán neplatný znak. Povolené znaky "
              "jsou pouze číslice 0-9 a znak . (tečka)."_cp},
      {"12.3.", "Na poslední pozici je zadán neplatný znak. Povolené znaky jsou pouze číslice 0-9."_cp},
      {"1.2.3", "Evidenční číslo průkazu obsahuje více než jeden znak . (tečka)."_cp},
      {"1..2", "Evidenční číslo průkazu obsahuje více než jeden znak . (tečka)."_cp},
  };
  for (const auto& [text, expected] : cases) {
    TKXString message;
    EXPECT_FALSE(CheckEvidenceNumber(text, message)) << text;
    EXPECT_STREQ(message.c_str(), expected) << text;
  }
  TKXString message;
  for (const char* text : {"5.0", "123.45", ""}) EXPECT_TRUE(CheckEvidenceNumber(text, message)) << text;
}

// Gives each test its own new findings record, so the years, bits and parcel lines set by one test
// never reach another.
class FindingsRecordTest : public testing::Test {
 protected:
  FindingsRecordTest() : findings(&DC_NALEZ) {}
  TKXDataClassObject findings;
};

// Text before the first digit is skipped and spaces around the slash are allowed. A letter
// directly after the stem ends the reading, so 12a/3 loses its subdivision, whereas a letter after
// the subdivision only cuts it: 123 / 45a gives 45.
TEST_F(FindingsRecordTest, OldAccessParcelNumbersSplitIntoStemAndSubdivisionWithTheDeedsArea) {
  const std::pair<const char*, TParcelNumberParts> cases[] = {
      {"12a/3", {"12", ""}},     {"parc. č. 56 / 7"_cp, {"56", "7"}}, {"st. 123/4", {"123", "4"}},
      {"123 / 45a", {"123", "45"}}, {"bez čísla"_cp, {"", ""}},
  };
  for (const auto& [text, parts] : cases) {
    const TParcelNumberParts split = SplitParcelNumber(text);
    EXPECT_EQ(split.stem, parts.stem) << text;
    EXPECT_EQ(split.subdivision, parts.subdivision) << text;
  }
  TKXDataObject& old = *AppendListRecord(&findings, "Pristupove pozemky");
  old.SetString("Parcelni cislo", "parc. č. 56 / 7"_cp);
  TKXDataObject& done = *AppendListRecord(&findings, "Pristupove pozemky");
  done.SetString("Parcelni cislo", "99/1");
  // The stem differs from the old number 99/1 on purpose: if the line were split again, it would
  // become 99 and the area code 1 would be replaced too. A line that already has a stem must be
  // left as it is.
  done.SetString("PCKmen", "98");
  done.SetDword("KU code", 1);
  SplitOldAccessParcels(findings, 612345);
  EXPECT_STREQ(old.GetString("PCKmen").c_str(), "56");
  EXPECT_STREQ(old.GetString("PCPoddeleni").c_str(), "7");
  EXPECT_EQ(old.GetDword("KU code"), 612345u);
  EXPECT_STREQ(done.GetString("PCKmen").c_str(), "98");
  EXPECT_EQ(done.GetDword("KU code"), 1u);
}

// The handler is told which cell changed and reads the new value from the record, so the value has
// to be set before each call. Both numbers, the land kind and the manual mark pass through the
// same function.
TEST_F(FindingsRecordTest, TheVerifiedSheetKeepsTheNumberKindAndManualMarkInStep) {
  TKXDataObject& line = *AppendListRecord(&findings, "Pristupove pozemky");
  StartAccessParcel(line, 700001);
  EXPECT_EQ(line.GetDword("KU code"), 700001u);
  line.SetString("PCKmen", "56");
  AccessParcelCellChanged(line, apcStem);
  EXPECT_STREQ(line.GetString("Parcelni cislo").c_str(), "56");
  line.SetString("PCPoddeleni", "7");
  AccessParcelCellChanged(line, apcSubdivision);
  EXPECT_STREQ(line.GetString("Parcelni cislo").c_str(), "56/7");
  // Before the manual mark is set, the land kind comes from verification and cannot be typed;
  // afterwards it is the other way round, and verification is switched off.
  EXPECT_FALSE(AccessParcelCellEnabled(line, apcLandKind));
  EXPECT_TRUE(AccessParcelCellEnabled(line, apcVerify));
  line.SetBool("IsManual", true);
  AccessParcelCellChanged(line, apcManual);
  // Marking a line as manual counts as validation, since no verification can follow.
  EXPECT_TRUE(line.GetBool("IsValidated"));
  EXPECT_TRUE(AccessParcelCellEnabled(line, apcLandUse));
  EXPECT_FALSE(AccessParcelCellEnabled(line, apcVerify));
  line.SetString("DruhPozemku", "ostatní plocha"_cp);
  // The typed land kind is copied into the older item Druh poz, so both hold the same text.
  AccessParcelCellChanged(line, apcLandKind);
  EXPECT_STREQ(line.GetString("Druh poz").c_str(), "ostatní plocha"_cp);
  line.SetString("ZpusobVyuziti", "silnice");
  // Taking the manual mark away also takes back the validation and empties the typed kind and use,
  // because those values were never verified.
  line.SetBool("IsManual", false);
  AccessParcelCellChanged(line, apcManual);
  EXPECT_FALSE(line.GetBool("IsValidated"));
  EXPECT_TRUE(line.GetString("DruhPozemku").IsEmpty());
  EXPECT_TRUE(line.GetString("ZpusobVyuziti").IsEmpty());
}

// Bit 1 is total and bit 2 partial reconstruction; 0x3C sets the four bits above them, which stand
// for single parts. Checking total clears them all and leaves 1, and checking partial then
// replaces it with 2.
TEST_F(FindingsRecordTest, ReconstructionBoxesExcludeEachOtherAndEmptyTheYearsOfUncheckedBoxes) {
  for (const TReconstructionItems& items : {kBuildingReconstruction, kUnitReconstruction}) {
    findings.SetDword(items.bits, 0x3C);
    findings.SetWord(items.totalYear, 2001);
    findings.SetWord(items.partialYear, 2010);
    CheckTotalReconstruction(findings, items);
    // The check only changes the bits. The years follow in this separate step, which empties the
    // year of each box that is no longer checked and keeps the other.
    EmptyUnusedReconstructionYears(findings, items);
    EXPECT_EQ(findings.GetDword(items.bits), 1u);
    EXPECT_EQ(findings.GetWord(items.totalYear), 2001);
    EXPECT_EQ(findings.GetWord(items.partialYear), kEmptyWord);
    findings.SetWord(items.partialYear, 2012);
    CheckPartialReconstruction(findings, items);
    EmptyUnusedReconstructionYears(findings, items);
    EXPECT_EQ(findings.GetDword(items.bits), 2u);
    EXPECT_EQ(findings.GetWord(items.totalYear), kEmptyWord);
    EXPECT_EQ(findings.GetWord(items.partialYear), 2012);
  }
  // The second argument is a bit position, so part 2 is the value 4. Its row needs both the
  // partial bit and its own bit: 4 alone or part 3 shows nothing, and an empty value counts as no
  // bits.
  EXPECT_TRUE(Group2PartRowShown(2 | 4, 2));
  EXPECT_FALSE(Group2PartRowShown(4, 2));
  EXPECT_FALSE(Group2PartRowShown(2 | 4, 3));
  EXPECT_FALSE(Group2PartRowShown(kEmptyDword, 2));
}

// The product is divided by 1000: 150 * 200 gives 30 and 150 * 100 gives 15. An empty factor must
// empty the total as well, otherwise the old 15 would stay beside a missing input.
TEST_F(FindingsRecordTest, TheTotalDeliveredEnergyFollowsBothFactors) {
  findings.SetDouble("Energeticky vztazna plocha", 150);
  findings.SetDouble("Merna spotreba energie", 200);
  UpdateTotalDeliveredEnergy(findings);
  EXPECT_DOUBLE_EQ(findings.GetDouble("Celkova dodana energie"), 30);
  findings.SetDouble("Merna spotreba energie", 100);
  UpdateTotalDeliveredEnergy(findings);
  EXPECT_DOUBLE_EQ(findings.GetDouble("Celkova dodana energie"), 15);
  findings.SetDouble("Merna spotreba energie", KX_NaN);
  UpdateTotalDeliveredEnergy(findings);
  EXPECT_TRUE(std::isnan(findings.GetDouble("Celkova dodana energie")));
  // The demand value is one above the certificate choice, and no choice (-1) is treated like
  // choice 0, so the result never drops below 1.
  EXPECT_EQ(EnergyDemandForCertificate(3), 4u);
  EXPECT_EQ(EnergyDemandForCertificate(0), 1u);
  EXPECT_EQ(EnergyDemandForCertificate(-1), 1u);
}

// Only giving up the criterion empties the taxonomy year; another criterion keeps it.
TEST_F(FindingsRecordTest, TaxonomyLeaseAndAccessKindsShowAndClearWhatTheyGovern) {
  findings.SetWord("Rok taxonomie", 2020);
  TaxonomyCriterionChanged(findings, 2);
  EXPECT_EQ(findings.GetWord("Rok taxonomie"), 2020);
  TaxonomyCriterionChanged(findings, kNoTaxonomyCriterion);
  EXPECT_EQ(findings.GetWord("Rok taxonomie"), kEmptyWord);
  EXPECT_FALSE(LeaseCommentShown(0));
  EXPECT_TRUE(LeaseCommentShown(1));
  // Lease value 1 asks for a comment but no evaluation, which starts with the values 2, 4 and 8.
  // An empty value shows no comment.
  EXPECT_FALSE(LeaseEvaluationShown(1));
  for (std::uint8_t lease : {2, 4, 8}) EXPECT_TRUE(LeaseEvaluationShown(lease));
  EXPECT_FALSE(LeaseCommentShown(kEmptyByte));
  EXPECT_FALSE(AccessCommentShown(1));
  // Access kind 1 alone needs no comment; another kind next to it, here 16, does.
  EXPECT_TRUE(AccessCommentShown(1 | 16));
  EXPECT_FALSE(AccessCommentShown(kEmptyDword));
}

// Modes 3 and 4 are the ones that act. There a kind other than 1 offers the condition, and kind 1
// alone or no kind removes it. Modes 1 and 2 leave the condition alone whatever the kinds are.
TEST_F(FindingsRecordTest, TheAccessConditionIsOfferedAtEveryChangeOnlyUnderSheetModes) {
  const struct {
    std::uint8_t mode;
    std::uint32_t kinds;
    TAccessConditionStep step;
  } cases[] = {
      {4, 16, TAccessConditionStep::offer},  {3, 2 | 1, TAccessConditionStep::offer},
      {3, 1, TAccessConditionStep::remove},  {4, 0, TAccessConditionStep::remove},
      {1, 16, TAccessConditionStep::none},   {2, 1, TAccessConditionStep::none},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AccessConditionStep(c.mode, c.kinds), c.step) << int(c.mode) << " " << c.kinds;
}

// The name ends at its first comma and the address behind it is dropped; an owner without a comma
// is kept whole.
TEST_F(FindingsRecordTest, OwnersAreCutAtTheirAddressJoinedAndBoundedFromTheWeb) {
  EXPECT_EQ(JoinOwnerNames({"Novák Jan, Praha 1"_cp, "Nováková Eva, Brno"_cp}), "Novák Jan, Nováková Eva"_cp);
  EXPECT_EQ(JoinOwnerNames({}), "");
  EXPECT_EQ(JoinOwnerNames({"Obec Lhota"}), "Obec Lhota");
  EXPECT_EQ(OwnerTextFromWeb("Novák Jan"), "Novák Jan"_cp);
  // Text from the web is read as UTF-8 and turned into code page 1250, where a character it does
  // not have becomes a question mark. The next case is not valid UTF-8 and is therefore kept as
  // code page 1250 text.
  EXPECT_EQ(OwnerTextFromWeb("Nov\xC3\xA1k \xE2\x82\xAC \xF0\x9F\x8F\xA0"), "Novák € ?"_cp);
  EXPECT_EQ(OwnerTextFromWeb("Nov\xE1k"), "Novák"_cp);
  // Longer text is cut to exactly the limit, not refused.
  EXPECT_EQ(OwnerTextFromWeb(std::string(5000, 'x')).size(), kOwnerTextLimit);
}

// Subject 2003 is a unit, 2001 a house and 2004 land. Land shows land use in place of use, only
// the house has the long list of utilities, and the future state follows the second argument.
TEST(PropertyStateRulesTest, RowsFollowTheSubjectAndBoxesExcludeEachOther) {
  const TPropertyStateRows unit = LayOutPropertyState(2003, false);
  EXPECT_TRUE(unit.use && unit.shortUtilities && !unit.landUse && !unit.longUtilities && !unit.futureState);
  const TPropertyStateRows house = LayOutPropertyState(2001, true);
  EXPECT_TRUE(house.use && house.longUtilities && !house.landUse && !house.shortUtilities && house.futureState);
  const TPropertyStateRows land = LayOutPropertyState(2004, false);
  EXPECT_TRUE(land.landUse && land.shortUtilities && !land.use && !land.longUtilities);
  // The third argument is a bit position and the last tells whether the box was checked. Checking
  // position 1 replaces bit 0, and unchecking leaves nothing checked.
  EXPECT_EQ(ExclusiveBits(0x01, kUseBits, 1, true), 0x02);
  EXPECT_EQ(ExclusiveBits(0x02, kUseBits, 1, false), 0x00);
  // Exclusion works within part of the bits only: 0x07 with position 4 checked becomes 0x13, so
  // bit 2 gives way while bits 0 and 1 stay. An empty byte below is treated as no boxes checked.
  EXPECT_EQ(ExclusiveBits(0x07, kSurroundingsBits, 4, true), 0x13);
  EXPECT_EQ(ExclusiveBits(kEmptyByte, kUseBits, 0, true), 0x01);
}

// The utilities are a wide bit set, so bit 10 is included to show that the copy is not cut to a
// byte. The location kind is not part of the copy, and its future item stays empty.
TEST(PropertyStateRulesTest, TheCopyTakesLandUseUseAndEveryUtilityBit) {
  TKXDataClassObject findings(&DC_NALEZ);
  findings.SetByte("Vyuziti pozemku", 0x10);
  findings.SetByte("Druh vyuziti", 0x04);
  findings.SetDword("Druh pripojky", 0x1 | 0x8 | (1u << 10));
  findings.SetByte("Druh polohy", 0x04);
  CopyCurrentStateToFuture(findings);
  EXPECT_EQ(findings.GetByte("Vyuziti pozemku BS"), 0x10);
  EXPECT_EQ(findings.GetByte("Druh vyuziti BS"), 0x04);
  EXPECT_EQ(findings.GetDword("Druh pripojky BS"), 0x1u | 0x8u | (1u << 10));
  EXPECT_EQ(findings.GetByte("Druh polohy BS"), kEmptyByte);
}

// Stands in for the cadastre: verifies one parcel, or refuses.
class FakeParcelVerifier : public TStandaloneParcelVerifier {
 public:
  // Copies what a successful verification leaves behind: the validated mark and land kind in the
  // line, and the parcel's area code, stem and subdivision as text for the owner lookup.
  bool VerifyStandaloneParcel(TKXDataObject& line, AnsiString& error, bool, TVerifiedParcel& parcel) override {
    if (!error_.empty()) {
      error = error_;
      return false;
    }
    line.SetBool("IsValidated", true);
    line.SetString("Druh poz", "ostatní plocha"_cp);
    parcel = {"612345", "56", "7"};
    return true;
  }
  // Any text set here makes the next verification fail with it; empty means success.
  AnsiString error_;
};

class FakeOwnerLookup : public TParcelOwnerLookup {
 public:
  std::vector<AnsiString> ParcelOwners(const TParcelOwnerQuery& query) override {
    // Keeps the last query and counts the calls, so a test can check both what was asked and that
    // nothing was asked.
    asked = query;
    ++calls;
    return {"Novák Jan, Praha 1"_cp, "Nováková Eva, Brno"_cp};
  }
  TParcelOwnerQuery asked;
  int calls = 0;
};

// Installs the fakes for the length of one test. Each install call returns the service that was
// there before, which must be kept for the destructor to put back.
class ParcelVerificationTest : public testing::Test {
 protected:
  ParcelVerificationTest() : line(&DC_PRISTUP_POZ) {
    previousVerifier = InstallStandaloneParcelVerifier(&verifier);
    previousLookup = InstallParcelOwnerLookup(&lookup);
  }
  ~ParcelVerificationTest() override {
    // Restored in the destructor body, which runs before the members are destroyed, so the
    // installed pointers never refer to a dead fake.
    InstallStandaloneParcelVerifier(previousVerifier);
    InstallParcelOwnerLookup(previousLookup);
    // The login settings are written into the shared options and not into the fixture, so they
    // have to be released here to keep them out of the next test.
    FreeOptions();
  }
  TKXDataObject& Browser() { return *OptionGroup(ogBrowser); }
  FakeParcelVerifier verifier;
  FakeOwnerLookup lookup;
  TStandaloneParcelVerifier* previousVerifier;
  TParcelOwnerLookup* previousLookup;
  TKXDataClassObject line;
};

// Follows one parcel through both services: the verifier's parcel and the user's login form the
// query, the area code turns from text into a number, and the returned owners are joined without
// their addresses.
TEST_F(ParcelVerificationTest, AVerifiedParcelGetsItsOwnersWithTheUsersLogin) {
  Browser().SetDword("WSDP typ", 1);
  Browser().SetString("KN Username", "odhadce");
  Browser().SetString("KN Password", "tajne");
  AnsiString error;
  ASSERT_TRUE(VerifyAccessParcel(line, Browser(), error));
  EXPECT_TRUE(line.GetBool("IsValidated"));
  EXPECT_STREQ(line.GetString("Vlastnik").c_str(), "Novák Jan, Nováková Eva"_cp);
  EXPECT_EQ(lookup.asked.areaCode, 612345);
  EXPECT_EQ(lookup.asked.number, "56");
  EXPECT_EQ(lookup.asked.subdivision, "7");
  EXPECT_EQ(lookup.asked.loginType, 1);
  EXPECT_EQ(lookup.asked.user, "odhadce");
  EXPECT_EQ(lookup.asked.password, "tajne");
}

// Login type 99 still verifies the parcel and only leaves out the owners.
TEST_F(ParcelVerificationTest, LoginType99SkipsTheOwnersAndARefusalStopsWithItsText) {
  Browser().SetDword("WSDP typ", kNoOwnerLookup);
  AnsiString error;
  ASSERT_TRUE(VerifyAccessParcel(line, Browser(), error));
  EXPECT_EQ(lookup.calls, 0);
  EXPECT_TRUE(line.GetString("Vlastnik").IsEmpty());
  verifier.error_ = "Zadanou parcelu se nepodařilo v KN ověřit."_cp;
  // Set back to a type that does look up owners, so the count of 0 below is due to the refusal and
  // not to the login type.
  Browser().SetDword("WSDP typ", 1);
  EXPECT_FALSE(VerifyAccessParcel(line, Browser(), error));
  EXPECT_EQ(error, "Zadanou parcelu se nepodařilo v KN ověřit."_cp);
  EXPECT_EQ(lookup.calls, 0);
}

// Uses no fixture, so the default services answer. This holds only while ParcelVerificationTest
// puts the previous services back after each of its tests.
TEST(ParcelVerificationDefaultsTest, WithoutTheCadastreServicesTheUserIsToldSo) {
  TKXDataClassObject line(&DC_PRISTUP_POZ);
  AnsiString error;
  EXPECT_FALSE(VerifyAccessParcel(line, line, error));
  EXPECT_EQ(error, AnsiString(kMissingFeatureText));
}

}  // namespace
