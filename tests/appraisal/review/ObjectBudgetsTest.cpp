/*
 * Checks which recapitulation objects ApplyObjectBudgets turns on for the property type,
 * methodology code and other settings of the title page. Each test writes the deciding fields into
 * one small root record, fills a list with records whose flags start false, runs the function and
 * reads the flags back. The lists only point at the records, so the fixture keeps them alive
 * beside the appraisal.
 */
#include "appraisal/review/recapitulation/ObjectBudgets.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

DataItem budgetRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Druh odhadu", dtByte, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInBudgetRoot;

class ObjectBudgetsTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object exists, as it must: the root member is built from
  // standInBudgetRoot, which gets its items here.
  static void SetUpTestSuite() { DeclareStandIn(standInBudgetRoot, "DC_TEST_BUDGET_ROOT", budgetRootItems); }

  void SetUp() override {
    // The nested record has to exist before the next lines, because Title() dereferences what
    // GetDataObject returns.
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    Title().SetDword("Metodika", 11);
    Title().SetDword("Typ stavby", 1);
    root.SetByte("Druh odhadu", 0);
  }

  TKXDataObject& Title() { return *root.GetDataObject("Titulni strana"); }

  // The record lives on the heap under records, so the pointer stored in the list stays good while
  // both vectors grow and after the list is cleared. Both flags start false, so a true seen later
  // was set by ApplyObjectBudgets.
  TKXDataObject& Add(TRecapObjects& list, const char* section) {
    records.push_back(std::make_unique<TKXDataClassObject>(&DC_OBJECT));
    TKXDataObject& data = *records.back();
    data.SetBool("Is used", false);
    data.SetBool("Is active", false);
    list.push_back({section, &data, {}});
    return data;
  }

  std::vector<bool> Active(const TRecapObjects& list) {
    std::vector<bool> active;
    for (const TRecapObjectView& object : list) active.push_back(object.data->GetBool("Is active"));
    return active;
  }

  TKXDataClassObject root{&standInBudgetRoot};
  std::vector<std::unique_ptr<TKXDataObject>> records;
  // Tests go on changing root after this member is built and expect a different answer, so it has
  // to see the live record. It must stay declared after root, since members are constructed in
  // declaration order.
  TRecapAppraisal appraisal{root, {}, {}, {}, nullptr, {}};
};

TEST_F(ObjectBudgetsTest, HouseTakesOneBuildingWhileAComplexTakesThemAll) {
  struct Case {
    std::uint16_t type;
    std::vector<bool> active;
  };
  for (const Case& c : {Case{11, {true, false}}, Case{121, {true, true}}}) {
    SCOPED_TRACE(c.type);
    appraisal.objects.clear();
    Title().SetWord("Typ nemovitosti", c.type);
    Add(appraisal.objects, "SG_OBJEKTY");
    Add(appraisal.objects, "SG_OBJEKTY");
    ApplyObjectBudgets(appraisal);
    EXPECT_EQ(Active(appraisal.objects), c.active);
  }
}

TEST_F(ObjectBudgetsTest, AgriculturalLandUsesEveryParcelObjectAndOtherLandOnlyTheFirst) {
  struct Case {
    std::uint16_t type;
    std::vector<bool> active;
  };
  for (const Case& c : {Case{161, {true, true, true}}, Case{61, {true, false, false}}}) {
    SCOPED_TRACE(c.type);
    appraisal.objects.clear();
    Title().SetWord("Typ nemovitosti", c.type);
    for (int i = 0; i < 3; ++i) Add(appraisal.objects, "SG_POZEMKY");
    ApplyObjectBudgets(appraisal);
    EXPECT_EQ(Active(appraisal.objects), c.active);
    EXPECT_TRUE(appraisal.objects[0].data->GetBool("Is used"));
    // For type 61 the third parcel object is neither active nor used; for 161 it is both.
    EXPECT_EQ(appraisal.objects[2].data->GetBool("Is used"), c.type == 161);
  }
}

TEST_F(ObjectBudgetsTest, MethodSwitchesCountOnlyForMethodology21AndAreNeverChanged) {
  Title().SetWord("Typ nemovitosti", 11);
  Title().SetBool("IsVynosovaMetodaSS", false);
  Title().SetBool("IsPorovnavaciMetodaSS", true);
  Title().SetBool("IsPrehledJednotekSS", false);
  Title().SetBool("IsPrehledJednotekBS", false);
  Add(appraisal.objects, "SG_VYNOSY");
  Add(appraisal.objects, "SG_POROVNANI");
  ApplyObjectBudgets(appraisal);
  EXPECT_EQ(Active(appraisal.objects), (std::vector<bool>{true, true}));
  Title().SetDword("Metodika", 21);
  // The same records go through again: SG_VYNOSY was just turned on, so this run must also clear a
  // flag, not merely leave it unset.
  ApplyObjectBudgets(appraisal);
  EXPECT_EQ(Active(appraisal.objects), (std::vector<bool>{false, true}));
  EXPECT_FALSE(Title().GetBool("IsPrehledJednotekSS"));
  EXPECT_FALSE(Title().GetBool("IsPrehledJednotekBS"));
}

TEST_F(ObjectBudgetsTest, MethodSwitchesFollowTheBankOfTheCode) {
  static constexpr TBankMethodology kEntries[] = {{501, "Chosen"}, {502, "Fixed"}};
  static constexpr TBankTraitRow kTraits[] = {{TBankTrait::MethodsChosenPerState, 501}};
  static const TBankDescription kBank{.id = "switches", .group = 50, .methodologies = kEntries, .traits = kTraits};
  const ScopedBankRegistry banks{&kBank};
  Title().SetWord("Typ nemovitosti", 11);
  Title().SetBool("IsVynosovaMetodaSS", false);
  Title().SetBool("IsPorovnavaciMetodaSS", true);
  Add(appraisal.objects, "SG_VYNOSY");
  Add(appraisal.objects, "SG_POROVNANI");
  // The records are shared by the four cases, so SG_VYNOSY has to go off for 501 with kind 0 and
  // come back on for 501 with kind 1.
  struct Case {
    std::uint32_t methodology;
    std::uint8_t kind;
    bool yieldActive;
  };
  // 21 has no bank here; 502 is the same bank's code without the trait; kind 1 ignores the boxes.
  for (const Case& c : {Case{501, 0, false}, Case{501, 1, true}, Case{502, 0, true}, Case{21, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.methodology) + "/" + std::to_string(c.kind));
    Title().SetDword("Metodika", c.methodology);
    root.SetByte("Druh odhadu", c.kind);
    ApplyObjectBudgets(appraisal);
    EXPECT_EQ(Active(appraisal.objects), (std::vector<bool>{c.yieldActive, true}));
  }
}

TEST_F(ObjectBudgetsTest, FutureObjectsTakePartOnlyInASeparateFutureState) {
  Title().SetWord("Typ nemovitosti", 11);
  Add(appraisal.futureObjects, "SG_OBJEKTY");
  Add(appraisal.futureObjects, "SG_OBJEKTY");
  ApplyObjectBudgets(appraisal);
  EXPECT_EQ(Active(appraisal.futureObjects), (std::vector<bool>{false, false}));
  // With the value 1 from SetUp neither future object came on; with 4 the one-building limit of
  // type 11 applies to them, giving true and false.
  Title().SetDword("Typ stavby", 4);
  ApplyObjectBudgets(appraisal);
  EXPECT_EQ(Active(appraisal.futureObjects), (std::vector<bool>{true, false}));
}

}  // namespace
