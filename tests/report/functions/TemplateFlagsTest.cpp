/*
 * Tests how an appraisal's title page and title deeds are turned into the flags and wordings that
 * the templates ask for. The table-driven test sets four title page values, calls SetTemplateFlags
 * and compares selected items of the returned record. The share tests vary only the title deeds
 * and the mode that says how many of them are visited. The last test reaches the same flags
 * through BaseInit, which takes the appraisal from the data stack. Each test has to release the
 * program options with FreeOptions before it ends.
 */
#include "report/functions/TemplateFlags.h"

#include "MessageSink.h"
#include "program/AllBankReview.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250.h"
#include "report/engine/stack/DataStack.h"
#include "appraisal/review/model/Posudek.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One row of input and the expected items. Only the items listed are compared, so a row leaves out
// whatever it makes no statement about; what labels the failure messages.
struct FlagCase {
  const char* what;
  std::uint32_t methodology;
  std::uint32_t detail;
  std::uint16_t propertyType;
  std::uint8_t documentKind;
  std::vector<std::pair<const char*, bool>> flags;
  std::vector<std::pair<const char*, const char*>> texts;
};

class TemplateFlags : public testing::TestWithParam<FlagCase> {
 protected:
  // The destructor's body runs before the members are destroyed, so the options are released while
  // the appraisal still exists.
  ~TemplateFlags() override { FreeOptions(); }

  // The order of the members matters: the sink is created before the appraisal and destroyed after
  // it, and root can be bound only once review exists.
  MessageSink messages;
  TKXReview review{BuildAllBankReview()};
  TKXDataObject& root = review.GetRootData();
};

TEST_P(TemplateFlags, FollowTheBankPropertyAndDocumentKind) {
  const FlagCase& c = GetParam();
  root.SetDword("Titulni strana.Metodika", c.methodology);
  root.SetDword("Titulni strana.MetodikaDetail", c.detail);
  root.SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
  root.SetByte("Titulni strana.Typ dokumentu", c.documentKind);
  const auto flags = SetTemplateFlags(review);
  for (const auto& [name, expected] : c.flags) EXPECT_EQ(flags->GetBool(name), expected) << c.what << ": " << name;
  // The record holds its texts in code page 1250 and the table is written in UTF-8, so each text
  // is converted before the comparison.
  for (const auto& [name, expected] : c.texts)
    EXPECT_EQ(cp1250::ToUtf8(std::string(flags->GetString(name))), expected) << c.what << ": " << name;
  // No row uses a methodology that would set IsPOST, so it must stay false in all of them.
  EXPECT_FALSE(flags->GetBool("IsPOST")) << c.what;
}

// Several rows form pairs that differ in one respect. Methodology 21 means IsHB with detail 1 and
// IsCSOBS with detail 0, while the group flags hold for both. Property type 161 is IsPuda under
// methodology 11 but residential under 31. The document kind picks the wordings: 2 gives "obvyklá
// cena", 3 "tržní hodnota", 0 "NHZP", and the unknown 7 leaves the texts empty without affecting
// the bank's flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFlags,
    testing::Values(
        FlagCase{"CRED developer project of apartment buildings", 1051, 0, 173, 2,
                 {{"IsCRED", true}, {"IsDeveloperskyProjekt", true}, {"IsDeveloperskyProjektBD", true},
                  {"IsDeveloperskyProjektRD", false}, {"IsRezidencniNemovitost", false}, {"IsBytovyDum", false},
                  {"IsZapocitatelnePlochy", false}, {"IsHSGroup", false}},
                 {{"$ocych", "obvyklých cen"}, {"$ocou", "obvyklou cenou"}, {"$OCS", "OC"},
                  {"TypDokumentu1ps", "obvyklá cena"}, {"TypDokumentu2ps", "obvyklé ceny"}}},
        FlagCase{"HB with its detail", 21, 1, 11, 3,
                 {{"IsHB", true}, {"IsCSOBS", false}, {"IsHBGroup", true}, {"IsHBCSOB", true}, {"IsCSOB", false},
                  {"PrintCenaPozemku", true}},
                 {{"$ocych", "tržních hodnot"}, {"TypDokumentu1pp", "tržní hodnoty"}, {"$OC", "Tržní hodnota"}}},
        FlagCase{"ČSOB building society without the detail", 21, 0, 11, 0,
                 {{"IsHB", false}, {"IsCSOBS", true}, {"IsHBGroup", true}, {"IsHBCSOB", true}},
                 {{"$oc", "NHZP"}}},
        FlagCase{"land of the HS group", 11, 0, 161, 1,
                 {{"IsHS", true}, {"IsHSGroup", true}, {"IsPuda", true}, {"IsRezidencniNemovitost", false}},
                 {}},
        FlagCase{"the same land of RB", 31, 0, 161, 1,
                 {{"IsRB", true}, {"IsRBGroup", true}, {"IsPuda", false}, {"IsRezidencniNemovitost", true}},
                 {}},
        FlagCase{"type 84 is a complex but no group", 71, 0, 84, 1,
                 {{"IsGE", true}, {"IsSkupina", false}, {"IsAreal", true}}, {}},
        FlagCase{"UD", 9001, 0, 11, 1, {{"IsUD", true}, {"IsCKOMandUD", true}, {"IsCKOM", false}}, {}},
        FlagCase{"an unknown kind of document has no wordings", 81, 0, 11, 7, {{"IsCKOM", true}},
                 {{"$oc", ""}, {"$ocych", ""}, {"TypDokumentu1pp", ""}}}));

// Adds a title deed whose first unit has the kind of share, or none without a kind.
void AddDeed(TKXDataObject& root, int shareKind) {
  auto* deed = new TKXDataClassObject(&DC_LV);
  // A negative kind means a deed without units. The test also keeps -1 away from the cast to an
  // unsigned number below.
  if (shareKind >= 0) {
    auto* unit = new TKXDataClassObject(&DC_LV_JEDNOTKA);
    unit->SetDword("TypPodiluCode", std::uint32_t(shareKind));
    deed->GetList("Jednotky")->Insert(unit);
  }
  root.GetList("Listy vlastnictvi.Listy vlastnictvi")->Insert(deed);
}

// The last visited deed with units decides; one mode visits the first deed only.
TEST(TemplateFlagsShare, FollowsTheLastVisitedDeedWithUnits) {
  MessageSink messages;
  struct Case {
    const char* what;
    std::uint8_t mode;
    std::vector<int> deeds;
    bool expected;
  };
  // Share kind 1 is the one that sets the flag. With {1, 2, -1} and every deed visited, the third
  // has no units and is passed over, so the second decides with kind 2 and the flag is false. With
  // mode 0 the deeds {1, 2} stop at the first, which gives true.
  const Case cases[] = {
      {"units only on the second deed, first deed visited only", 0, {-1, 1}, false},
      {"the same with every deed visited", 1, {-1, 1}, true},
      {"the last deed with units has another share", 1, {1, 2, -1}, false},
      {"the first deed alone", 0, {1, 2}, true},
      {"no deeds", 1, {}, false},
  };
  for (const Case& c : cases) {
    TKXReview review(BuildAllBankReview());
    TKXDataObject& root = review.GetRootData();
    // Empties the list first, so that the deeds of the case are the only ones whatever a new
    // appraisal starts with.
    root.GetList("Listy vlastnictvi.Listy vlastnictvi")->Clear(true);
    root.SetByte("Listy vlastnictvi.LV mode", c.mode);
    for (int deed : c.deeds) AddDeed(root, deed);
    EXPECT_EQ(SetTemplateFlags(review)->GetBool("IsTypPodilu"), c.expected) << c.what;
  }
  FreeOptions();
}

// The appraisal on the stack gets its flags kept by the report; without one nothing comes.
TEST(TemplateFlagsBaseInit, PushesTheFlagsOfTheStacksAppraisal) {
  MessageSink messages;
  TKXReview review(BuildAllBankReview());
  review.GetRootData().SetDword("Titulni strana.Metodika", 1051);
  TDataStack stack;
  // Nothing is on the stack yet, so there is no appraisal to take flags from.
  EXPECT_EQ(BaseInit(stack), nullptr);
  TKXDataClassObject context(&DC_POSUDEK);
  // BaseInit gets to the appraisal through this pointer, so the review must live as long as the
  // context is in use.
  context.SetPointer("Posudek", &review);
  stack.Insert(new TDataStackItem(dsiDataObject, &context));
  TKXDataObject* flags = BaseInit(stack);
  ASSERT_NE(flags, nullptr);
  EXPECT_TRUE(flags->GetBool("IsCRED"));
  // The context was declared after the stack and is destroyed first, so the stack must drop its
  // item here.
  stack.ClearDataStack();
  FreeOptions();
}

}  // namespace
