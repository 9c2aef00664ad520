/*
 * Checks the real valuation methods from their registration to their figures, messages and input
 * frames. The first tests compare the variant tables and the lifetime of entries across
 * registries; the next ones follow a building's reproduction price from the cost method into the
 * yield method. The last ones replace the frame makers with recorders that note the request in
 * globals and create no window. Makers are shared state outside the fixture, so each test that
 * installs one withdraws it again.
 */
#include "core/data/KXConsistList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include <string>

namespace valuationmethodstest {
namespace {

// The index is the variant's own number, which need not match its place in the list.
struct VariantRow {
  const char* code;
  std::uint8_t index;
  const char* groupCaption;
};

TEST_F(ValuationMethodsTest, CostMethodEntryAndVariants) {
  // Asking again returns the entry that SetUp received and does not build a second one.
  EXPECT_EQ(GetVecnaMethod(), costEntry);
  EXPECT_STREQ(costEntry->caption, "Věcná hodnota"_cp);
  EXPECT_EQ(costEntry->id, 1);
  const VariantRow rows[] = {{"Vecna THU", 0, "Věcná hodnota"_cp},
                             {"Vecna AC", 1, "Věcná hodnota"_cp},
                             {"Vecna Rozpocet", 2, "Věcná hodnota"_cp},
                             {"Vecna Simple", 3, "Věcná hodnota Simple"_cp}};
  // Stops the test on a different count, since the loop would otherwise read past the end of the
  // shorter list.
  ASSERT_EQ(costEntry->variants.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TKXMVariant* variant = costEntry->variants[i];
    EXPECT_STREQ(variant->code, rows[i].code);
    EXPECT_EQ(variant->variantIndex, rows[i].index) << rows[i].code;
    EXPECT_STREQ(variant->groupCaption, rows[i].groupCaption) << rows[i].code;
    EXPECT_EQ(variant->firstId, 210) << rows[i].code;
    EXPECT_EQ(variant->secondId, 201) << rows[i].code;
    EXPECT_EQ(variant->dataClass, &DC_VECNA_THU) << rows[i].code;
    EXPECT_EQ(variant->resultDataClass, &DC_VECNA_THU_V) << rows[i].code;
    // These variants belong to the module and not to a registry, so clearing one test's registry
    // leaves them usable for the next test.
    EXPECT_FALSE(variant->owned) << rows[i].code;
    EXPECT_EQ(TKXRegReviewHierarchy::FindVariant(rows[i].code), variant);
  }
}

TEST_F(ValuationMethodsTest, YieldMethodEntryAndVariants) {
  EXPECT_EQ(GetVynosovaMethod(), yieldEntry);
  EXPECT_STREQ(yieldEntry->caption, "Výnosová hodnota"_cp);
  // The numbers jump from 35 to 40 at the ČKOM group: the eighth row has index 40, so a variant
  // cannot be found by using its index as a position.
  const VariantRow rows[] = {
      {"VYNOSOVA_HODNOTA_VAR0", 29, "Výnosová hodnota"_cp},       {"VYNOSOVA_HODNOTA_VAR1", 30, "Výnosová hodnota"_cp},
      {"VYNOSOVA_HODNOTA_VAR2", 31, "Výnosová hodnota"_cp},       {"VYNOSOVA_HODNOTA_VAR3", 32, "Výnosová hodnota"_cp},
      {"VYNOSOVA_HODNOTA_VAR4", 33, "Výnosová hodnota"_cp},       {"VYNOSOVA_HODNOTA_VAR5", 34, "Výnosová hodnota"_cp},
      {"VYNOSOVA_HODNOTA_VAR_BD", 35, "Výnosová hodnota"_cp},     {"VYNOSOVA_HODNOTA_VAR1_CKOM", 40, "Výnosová hodnota ČKOM"_cp},
      {"VYNOSOVA_HODNOTA_VAR2_CKOM", 41, "Výnosová hodnota ČKOM"_cp}, {"VYNOSOVA_HODNOTA_VAR3_CKOM", 42, "Výnosová hodnota ČKOM"_cp},
  };
  ASSERT_EQ(yieldEntry->variants.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TKXMVariant* variant = yieldEntry->variants[i];
    EXPECT_STREQ(variant->code, rows[i].code);
    EXPECT_EQ(variant->variantIndex, rows[i].index) << rows[i].code;
    EXPECT_STREQ(variant->groupCaption, rows[i].groupCaption) << rows[i].code;
    EXPECT_EQ(variant->firstId, 211) << rows[i].code;
    EXPECT_EQ(variant->secondId, 204) << rows[i].code;
    EXPECT_EQ(variant->dataClass, &DC_VYNOSOVA_TRH) << rows[i].code;
    EXPECT_STREQ(variant->description, "Výnosová metoda tržního oceňování"_cp) << rows[i].code;
  }
}

// Another registry (a test's own) gets entries of its own; the module's variants outlive the
// registries, whose clearing releases only the entries.
TEST_F(ValuationMethodsTest, EntriesAreBuiltOncePerRegistry) {
  // A local registry, so the former one must be current again before this scope ends. The checks
  // in between are EXPECTs for that reason: a failing ASSERT would return early and leave a
  // destroyed registry installed.
  TKXRegReviewHierarchy other;
  TKXRegReviewHierarchy* previous = TKXRegReviewHierarchy::Install(&other);
  TKXMMethod* otherCost = GetVecnaMethod();
  EXPECT_NE(otherCost, costEntry);
  EXPECT_EQ(GetVecnaMethod(), otherCost);
  // One method and four variants: only the cost method was asked for here, and the yield entry of
  // the fixture's registry does not show.
  EXPECT_EQ(TKXRegReviewHierarchy::Methods().size(), 1u);
  EXPECT_EQ(TKXRegReviewHierarchy::Variants().size(), 4u);
  TKXRegReviewHierarchy::Clear();
  TKXRegReviewHierarchy::Install(previous);
  // Reads through the first registry's entry after the other was cleared, which proves that the
  // shared variants survived.
  EXPECT_STREQ(costEntry->variants[0]->code, "Vecna THU");
}

// The object's total is the method's value; the detail record takes the figures.
TEST_F(ValuationMethodsTest, ObjectValueAndDetailRecord) {
  // 100 × 1000 = 100000, less 20 % wear = 80000.
  TKXObject* house = AddHouse(0, "100", 1000, 20);
  EXPECT_EQ(house->TotalValue(), 80000);
  // Starts without a class; Compute gives it DC_METHOD_DETAIL.
  TKXDataClassObject detail;
  EXPECT_EQ(house->GetMethod(0)->Compute(&detail), 80000);
  EXPECT_EQ(detail.GetDataClass(), &DC_METHOD_DETAIL);
  EXPECT_EQ(detail.GetDouble("CenaVO"), 80000);
  EXPECT_EQ(detail.GetDouble("CenaBO"), 80000);
  EXPECT_EQ(detail.GetDouble("Mnozstvi"), 100);
  EXPECT_EQ(detail.GetDouble("Opotrebeni"), 20);
  // The mask is compared whole, so an extra bit fails the test just as a missing one does.
  EXPECT_EQ(detail.GetQword("Vyplneno"), (1u << 2) | (1u << 4) | (1u << 5) | (1u << 14) | (1u << 23));
  // The reproduction price is taken before wear, hence 100000 beside a value of 80000.
  EXPECT_EQ(house->GetMethod(0)->GetResultData().GetDouble("RCB"), 100000);
}

// The yield method takes the reproduction price of the buildings valued by the cost method:
// those of its part where the appraisal has separate parts, else all of them.
TEST_F(ValuationMethodsTest, YieldTakesTheBuildingsReproductionPrice) {
  // Reproduction prices of 100000 in part 1 and 200000 in part 2. Without wear, they equal the
  // values.
  AddHouse(1, "100", 1000, 0);
  AddHouse(2, "200", 1000, 0);
  TKXObject* rent = AddObject(yields, 1);
  TKXMethod* yield = rent->GetMethod(0);
  TKXDataClassObject& data = yield->GetData();
  Append(data, "Vynosy").SetDouble("Hodnota", 10000);
  data.SetDouble("Procento pronajmuti", 100);
  data.SetDouble("Urok", 5);
  data.SetDouble("Udrzba P", 1);
  Root().SetByte("Titulni strana.Druh casti", 1);
  // Only part 1 counts: maintenance is 1 % of 100000 = 1000, the net income 10000 − 1000 = 9000,
  // and at a rate of 5 % that gives 180000.
  EXPECT_EQ(rent->TotalValue(), 180000);
  EXPECT_EQ(yield->GetResultData().GetDouble("RC"), 100000);
  Root().SetByte("Titulni strana.Druh casti", 0);
  // Now both houses count: 1 % of 300000 = 3000, leaving 7000, and 7000 / 0.05 = 140000. The
  // second call has to compute afresh, because only the root record changed in between.
  EXPECT_EQ(rent->TotalValue(), 140000);
  EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 300000);
  EXPECT_EQ(SumBuildingRcbByName(review.get(), rent, false), 300000);
  // The fixture puts its houses into Objects(false) alone, so nothing is summed here.
  EXPECT_EQ(SumBuildingRcb(review.get(), rent, true), 0);
}

// The ČKOM variants take the reproduction price their frame stored, not the buildings'.
TEST_F(ValuationMethodsTest, CkomKeepsItsOwnReproductionPrice) {
  // This house would supply 100000, so the 1000 expected below can only come from the method's own
  // record.
  AddHouse(0, "100", 1000, 0);
  TKXObject* rent = AddObject(yields, 0);
  TKXMethod* yield = rent->GetMethod(0);
  yield->SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR1_CKOM"));
  yield->GetData().SetDouble("Reprodukci cena", 1000);
  // Called for its effect: the computation fills the result record that the next line reads.
  rent->TotalValue();
  EXPECT_EQ(yield->GetResultData().GetDouble("RC"), 1000);
}

TEST_F(ValuationMethodsTest, MethodsCheckThemselves) {
  // Replaces the property type from SetUp before the check runs. The unit price of 0 below is what
  // the message complains of.
  Root().SetWord("Titulni strana.Typ nemovitosti", 51);
  TKXObject* house = AddHouse(0, "100", 0, 0);
  TKXConsistList list;
  house->IsConsistent(list);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_STREQ(list.GetItem(0).GetText().c_str(), "Na kartě Věcná hodnota musí být vyplněna jednotková cena."_cp);

  TKXObject* rent = AddObject(yields, 0);
  rent->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR4"));
  // The income is divided by this rate, as in 9000 / 0.05 above, so zero has to be reported and
  // not computed with.
  rent->GetMethod(0)->GetData().SetDouble("Urok", 0);
  // A list of its own, as the first one already holds the house's error and would spoil the count.
  TKXConsistList yieldList;
  rent->IsConsistent(yieldList);
  ASSERT_EQ(yieldList.Count(), 1u);
  EXPECT_STREQ(yieldList.GetItem(0).GetSource().c_str(), "Urok");
}

struct MadeFrame {
  ValuationFrameKind kind;
  TKXMethod* method;
  std::uint8_t variantIndex;
};

// Keeps its content between tests; RecordFrame overwrites all three fields at each request.
MadeFrame lastFrame;

// Returning null means that no control is created, so the frame factories can be tested without a
// window or a parent.
TWinControl* RecordFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl*, std::uint8_t variantIndex) {
  lastFrame = {kind, method, variantIndex};
  return nullptr;
}

TEST_F(ValuationMethodsTest, FrameFactoriesBindTheUnitOverviewAndAskTheMaker) {
  TKXObject* house = AddHouse(0, "100", 1000, 0);
  TKXMethod* method = house->GetMethod(0);
  method->SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna AC"));
  // Installed without a kind, the maker also receives the requests of the cost frame here and of
  // the unit yield frame below. Passing null withdraws it.
  InstallValuationFrameMaker(RecordFrame);
  method->GetVariant()->frame(method, nullptr);
  InstallValuationFrameMaker(nullptr);
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::Cost);
  EXPECT_EQ(lastFrame.method, method);
  EXPECT_EQ(lastFrame.variantIndex, 1);
  // The method must refer to the appraisal's own overview, so that what is edited through the
  // frame lands in the root record.
  EXPECT_EQ(method->GetData().GetDataObject("Prehled jednotek"), Root().GetDataObject("Prehled jednotek"));

  TKXObject* rent = AddObject(yields, 0);
  TKXMethod* yield = rent->GetMethod(0);
  yield->SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR_BD"));
  // With "IsFuture" set, the same slot "Prehled jednotek" is bound to the root's "Prehled jednotek
  // BS" instead.
  yield->GetData().SetBool("IsFuture", true);
  InstallValuationFrameMaker(RecordFrame);
  yield->GetVariant()->frame(yield, nullptr);
  InstallValuationFrameMaker(nullptr);
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::UnitYield);
  EXPECT_EQ(lastFrame.variantIndex, 35);
  EXPECT_EQ(yield->GetData().GetDataObject("Prehled jednotek"), Root().GetDataObject("Prehled jednotek BS"));
  // No maker is installed at this point, so the factory has nobody to ask and returns null.
  EXPECT_EQ(CreateCkomYieldFrame(yield, nullptr), nullptr);
}

int costFrames = 0;

// Counts and then passes the request on, so lastFrame is filled whichever of the two recorders was
// asked.
TWinControl* RecordCostFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl* form, std::uint8_t variantIndex) {
  ++costFrames;
  return RecordFrame(kind, method, form, variantIndex);
}

TEST_F(ValuationMethodsTest, AMakerInstalledForItsKindStandsBesideTheOthers) {
  TKXObject* house = AddHouse(0, "100", 1000, 0);
  TKXMethod* method = house->GetMethod(0);
  method->SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna THU"));
  TKXObject* rent = AddObject(yields, 0);
  TKXMethod* yield = rent->GetMethod(0);
  yield->SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR_BD"));

  // The counter is global, so it is reset before the exact counts below.
  costFrames = 0;
  // Each kind has a maker of its own. The cost recorder is installed first, so the later
  // installation would show up if it displaced it.
  InstallValuationFrameMaker(ValuationFrameKind::Cost, RecordCostFrame);
  InstallValuationFrameMaker(ValuationFrameKind::UnitYield, RecordFrame);
  method->GetVariant()->frame(method, nullptr);
  EXPECT_EQ(costFrames, 1);
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::Cost);
  EXPECT_EQ(lastFrame.variantIndex, 0);
  yield->GetVariant()->frame(yield, nullptr);
  EXPECT_EQ(costFrames, 1) << "the second installer replaced no other kind's maker";
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::UnitYield);

  // Each kind is withdrawn separately; a recorder left behind would answer in later tests.
  InstallValuationFrameMaker(ValuationFrameKind::Cost, nullptr);
  InstallValuationFrameMaker(ValuationFrameKind::UnitYield, nullptr);
  // The recorder returns null as well, so this result alone proves little; the unchanged counter
  // in the next check shows that it was not called.
  EXPECT_EQ(method->GetVariant()->frame(method, nullptr), nullptr);
  EXPECT_EQ(costFrames, 1) << "a withdrawn maker is not asked";
}

}  // namespace
}  // namespace valuationmethodstest
