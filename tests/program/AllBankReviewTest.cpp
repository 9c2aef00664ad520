/*
 * Holds the methodology that BuildAllBankReview returns against expected values written out by
 * hand: its identity, its sections with their slots and variants, its texts and its pages. The
 * classes are registered once for the suite, and repeated builds return one shared object, so
 * descriptors can be compared by address and a test that changes shared state has to put it back.
 * The later tests go from description to use: they call a page's frame routine and make objects
 * whose methods must follow the slots of their section.
 */
#include "program/AllBankReview.h"
#include "program/AppraisalWindowHooks.h"
#include "program/ClassRegistration.h"
#include "core/data/KXConsistList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AllBankReviewTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }
};

// Puts a bar after each text and a dash for a null one, so the entries "A" and null give A|-| and
// a single comparison covers count, order and gaps.
std::string Joined(const std::vector<const char*>& texts) {
  std::string joined;
  for (const char* text : texts) joined += std::string(text ? text : "-") + "|";
  return joined;
}

TEST_F(AllBankReviewTest, IsBuiltOnceAndRegisteredByItsCode) {
  TKXMReview* methodology = BuildAllBankReview();
  ASSERT_NE(methodology, nullptr);
  // The same pointer has to come back, because other tests build again and compare slots and
  // sections by address.
  EXPECT_EQ(BuildAllBankReview(), methodology);
  EXPECT_EQ(TKXRegReviewHierarchy::FindMethodology("REV_ALL_BANK"), methodology);
  EXPECT_EQ(methodology->id, 3840);
  EXPECT_STREQ(methodology->name, "Taxaro All");
  // Expected texts with Czech letters carry _cp, so that their bytes match those the methodology
  // holds.
  EXPECT_STREQ(methodology->description, "Ocenění pro bankovní účely."_cp);
  EXPECT_STREQ(methodology->shortKind, "Odhad");
  EXPECT_EQ(methodology->rootDataClass, &DC_REVIEW_DATA);
  EXPECT_EQ(methodology->staticDataClass, &DC_STATIC_DATA_ALL_BANK);
  ASSERT_TRUE(methodology->rootPrototype);
  EXPECT_EQ(methodology->rootPrototype->GetDword("Object UID"), 1u);
  EXPECT_NE(methodology->prepareData, nullptr);
  EXPECT_EQ(methodology->windowBuilder, &CreateAppraisalWindow);
}

// The methodology's check is the general appraisal check: a new, empty appraisal is far from
// complete and says so.
TEST_F(AllBankReviewTest, ANewAppraisalIsCheckedByTheGeneralCheck) {
  ASSERT_NE(BuildAllBankReview()->check, nullptr);
  TKXReview review{BuildAllBankReview()};
  TKXConsistList list;
  review.IsConsistent(list);
  EXPECT_GT(list.Count(), 0u);
}

// One expected slot. The variants are their codes in order, each followed by a bar, and rows of
// one section must stand together, since a change of section code moves the walk on.
struct SlotRow {
  const char* section;
  const char* slot;
  bool always;
  const char* variants;
};

TEST_F(AllBankReviewTest, OffersEverySectionWithItsSlotsAndVariantsInOrder) {
  const SlotRow kSlots[] = {
      {"SG_OBJEKTY", "VecnaHodnota", true, "Vecna THU|Vecna AC|Vecna Rozpocet|Vecna Simple|"},
      {"SG_OSTATNI", "VecnaHodnotaOstatni", true, "Vecna THU|Vecna AC|Vecna Rozpocet|"},
      {"SG_PRISLUSENSTVI", "VecnaHodnotaPrislusenstvi", true, "Vecna THU|"},
      {"SG_POZEMKY", "PozemkyTrh", true, "Pozemky PM|"},
      {"SG_POROVNANI", "PorovnavaciTrh", false, "POROVNAVACI_HODNOTA_VAR|POROVNAVACI_HODNOTA_BD_VAR|"},
      {"SG_VYNOSY", "VynosTrh", false,
       "VYNOSOVA_HODNOTA_VAR0|VYNOSOVA_HODNOTA_VAR1|VYNOSOVA_HODNOTA_VAR2|VYNOSOVA_HODNOTA_VAR3|"
       "VYNOSOVA_HODNOTA_VAR4|VYNOSOVA_HODNOTA_VAR5|VYNOSOVA_HODNOTA_VAR_BD|VYNOSOVA_HODNOTA_VAR1_CKOM|"
       "VYNOSOVA_HODNOTA_VAR2_CKOM|"},
      {"SG_ORNA_PUDA", "ZP-Porov-OP", true, "ZS bpejporov|ZS jtcporov|"},
      {"SG_ORNA_PUDA", "ZP-Vynos-OP", true, "ZS hrre|"},
      {"SG_TRAVNI_POROST", "ZP-Porov-TTP", true, "ZS bpejporov|ZS jtcporov|"},
      {"SG_TRAVNI_POROST", "ZP-Vynos-TTP", true, "ZS trava hrre|"},
      {"SG_VINICE", "ZP-Vynos-VIN", true, "ZS vinice vynos|"},
      {"SG_CHMELNICE", "ZP-Vynos-CHM", true, "ZS chmelnice|"},
      {"SG_SADY", "ZP-Vynos-SAD", true, "ZS sad|"},
      {"SG_LESY", "ZP-Vynos-LES", true, "ZS les|"},
      {"SG_OSTATNI_ZP", "ZP-Vynos-OSTATNI", true, "ZS ostatni|"},
  };
  TKXMReview* methodology = BuildAllBankReview();
  // The table changes section twelve times, so with thirteen sections the index raised in the loop
  // stays within the list.
  ASSERT_EQ(methodology->sections.size(), 13u);
  std::size_t sectionIndex = 0;
  std::size_t slotIndex = 0;
  for (const SlotRow& row : kSlots) {
    TKXMSection* section = methodology->sections[sectionIndex];
    // A new section code in the table closes the section before it, whose slots must all have been
    // used by then. For SG_ORNA_PUDA two rows have matched when SG_TRAVNI_POROST comes up, so
    // slotIndex is 2 and must equal its slot count.
    if (std::string(section->code) != row.section) {
      EXPECT_EQ(slotIndex, section->methodDescs.size()) << section->code;
      section = methodology->sections[++sectionIndex];
      slotIndex = 0;
    }
    ASSERT_STREQ(section->code, row.section);
    ASSERT_LT(slotIndex, section->methodDescs.size()) << row.slot;
    TKXMethodDesc* slot = section->methodDescs[slotIndex++];
    EXPECT_STREQ(slot->code, row.slot);
    EXPECT_EQ(slot->alwaysTakesPart != 0, row.always) << row.slot;
    ASSERT_NE(slot->method, nullptr) << row.slot;
    std::string variants;
    for (TKXMVariant* variant : slot->variants) {
      ASSERT_NE(variant, nullptr) << row.slot;
      variants += std::string(variant->code) + "|";
      EXPECT_EQ(variant->dataClass != nullptr, true) << variant->code;
    }
    EXPECT_EQ(variants, row.variants) << row.slot;
  }
  // Index 12 is the thirteenth section, so the walk has gone through to the last one.
  EXPECT_EQ(sectionIndex, 12u);
  EXPECT_STREQ(methodology->sections[6]->name, "Orná půda"_cp);
  EXPECT_STREQ(methodology->sections[12]->caption2, "Ocenění ostatních zemědělských pozemků"_cp);
}

TEST_F(AllBankReviewTest, OnlyTheCostSlotsGiveTheirVariantsTexts) {
  TKXMReview* methodology = BuildAllBankReview();
  TKXMethodDesc* buildings = methodology->FindSection("SG_OBJEKTY")->methodDescs[0];
  EXPECT_EQ(Joined(buildings->captions), std::string("Věcná hodnota dle THU|Věcná hodnota dle vyhlášky|"_cp) +
                                             "Věcná hodnota dle rozpočtu|Zjednodušená věcná hodnota|"_cp);
  EXPECT_STREQ(buildings->descriptions[1], "Ocenění staveb věcnou hodnotou dle cenového předpisu"_cp);
  // Nine dashes for the nine income variants: the list still has an entry for each variant, but
  // the entry is null.
  EXPECT_EQ(Joined(methodology->FindSection("SG_VYNOSY")->methodDescs[0]->captions), "-|-|-|-|-|-|-|-|-|");
}

TEST_F(AllBankReviewTest, HasItsTwentyFourPagesInOrder) {
  TKXMReview* methodology = BuildAllBankReview();
  std::string ids;
  for (const auto& page : methodology->interfaceItems) ids += std::to_string(page->id) + " ";
  // The checks after this one use positions, not ids: pages[8] is the page with id 19 and
  // pages[16] the one with id 8. Moving a page therefore shifts them as well.
  EXPECT_EQ(ids, "1 130 131 132 3 23 4 10 19 22 15 16 7 14 17 129 8 18 33 32 9 6 30 11 ");
  const auto& pages = methodology->interfaceItems;
  EXPECT_STREQ(pages[8]->caption.c_str(), "Přehled jednotek - \n\rbudoucí stav"_cp);
  EXPECT_STREQ(pages[0]->iconFile.c_str(), "Graphics\\TitulniStrana.ico");
  EXPECT_NE(pages[0]->dataFrame, nullptr);
  EXPECT_EQ(pages[2]->dataFrame, nullptr);
  EXPECT_NE(pages[2]->pageFrame, nullptr);
  EXPECT_STREQ(pages[16]->sectionCode.c_str(), "SG_VYNOSY");
  EXPECT_FALSE(pages[15]->scrolling);
  EXPECT_TRUE(pages[18]->hasCheckBox);
  EXPECT_STREQ(pages[18]->checkBoxPath.c_str(), "Rent Roll.IsUsed");
  EXPECT_FALSE(pages[22]->shown);
  EXPECT_TRUE(pages[21]->shown && pages[21]->available && pages[21]->scrolling && !pages[21]->hasCheckBox);
}

// A made-up address that is only compared in this test, so no real control has to exist.
TWinControl* const kMarkerFrame = reinterpret_cast<TWinControl*>(0x10);
TWinControl* MarkerFrame(TForm*, TWinControl*) { return kMarkerFrame; }

TEST_F(AllBankReviewTest, PagesPassToTheFramesTheWindowInstalls) {
  TKXReviewInterfaceItem& risks = *BuildAllBankReview()->interfaceItems[5];
  EXPECT_EQ(risks.dataFrame(nullptr, nullptr), nullptr);
  // The routine is installed after the methodology was built, and the same page must still reach
  // it, so the page has to look it up when called. The routine it replaces is kept and put back at
  // the end, as the setting outlives this test.
  const TKXPageFrameRoutine previous = SetAppraisalPageFrame(AppraisalPageFrame::Risks, MarkerFrame);
  EXPECT_EQ(risks.dataFrame(nullptr, nullptr), kMarkerFrame);
  // The neighbouring page must still give null, which shows that the installed routine serves only
  // the page it was set for.
  EXPECT_EQ(BuildAllBankReview()->interfaceItems[4]->dataFrame(nullptr, nullptr), nullptr);
  SetAppraisalPageFrame(AppraisalPageFrame::Risks, previous);
}

// A new appraisal's object of any section holds a method of every slot, and each of them takes
// the data class of any variant its slot offers.
TEST_F(AllBankReviewTest, AnObjectOfEverySectionHoldsAMethodOfEverySlot) {
  TKXReview document(BuildAllBankReview());
  for (TKXMSection* section : BuildAllBankReview()->sections) {
    TKXObject object(&document, section);
    ASSERT_EQ(object.Methods().GetCount(), section->methodDescs.size()) << section->code;
    for (std::uint16_t i = 0; i < object.Methods().GetCount(); ++i) {
      auto* method = static_cast<TKXMethod*>(object.Methods().GetItem(i));
      TKXMethodDesc* slot = section->methodDescs[i];
      EXPECT_EQ(method->GetDescriptor(), slot);
      // The last variant is taken so that slots with several are moved off their first:
      // ZP-Porov-OP goes to "ZS jtcporov", and the method's data must then be of that variant's
      // class.
      method->SetVariant(slot->variants.back());
      EXPECT_EQ(method->GetData().GetDataClass(), slot->variants.back()->dataClass) << slot->code;
    }
  }
}

}  // namespace
