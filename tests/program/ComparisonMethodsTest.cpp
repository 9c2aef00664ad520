// The market comparison and the land valuation by comparison in the general methodology: their
// entries replace the stand-ins at start-up, they take part in the appraisal's computation,
// check and recapitulation, and questions come only after the user's own edit.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "program/PendingMethodEntries.h"
#include "program/ReviewPreparation.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/land/LandComparisonMethod.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"
#include "appraisal/methods/comparison/market/MarketComparisonMethod.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/recapitulation/ReviewRecapitulation.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the market comparison and the land valuation through whole appraisals held in memory. A
// test fills the fixture's document with section objects and sets fields of the root record that
// choose the valuation rule. It then asks an object for its total, its check or its frame and
// reads back the numbers, messages or pointers. Computing has side effects that the tests rely on:
// it writes result flags, areas and root fields, so a changed setting shows only after the next
// TotalValue. Lexicon factory, method entries, registry and frame maker are shared by the process,
// so whatever replaces one puts it back.
class ComparisonMethodsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The classes must be registered before a fixture is made, because its constructor already
    // builds a review and writes record items by name.
    RegisterClasses();
    TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
  }
  // The factory is static and would outlive this suite, so it is taken away again for the suites
  // that run after it.
  static void TearDownTestSuite() { TKXReview::SetLexikonFactory(nullptr); }

  // Sets the root values the tests start from. Several tests overwrite Metodika or Typ nemovitosti
  // before they compute, so a new default here matters only to those that do not.
  ComparisonMethodsTest() {
    Root().SetByte("Listy vlastnictvi.Identifikace mode", 2);
    Root().SetDword("Titulni strana.Metodika", 1);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetDword("Titulni strana.Typ stavby", 1);
  }

  TKXDataClassObject& Root() { return document.GetRootData(); }

  // Takes the review as a parameter because one test fills a second review beside the fixture's.
  // The object goes into the list of Objects(false) as a raw pointer and no test deletes it. Only
  // method 0 is made to take part, which is the one the tests work with.
  static TKXObject* AddObject(TKXReview& review, const char* sectionCode) {
    auto* object = new TKXObject(&review, review.GetMethodology()->FindSection(sectionCode));
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    object->GetMethod(0)->SetTakesPart(true);
    review.Objects(false)->Insert(object);
    return object;
  }

  // A comparison of three comparables by a typed floor area of 58.77 m², with the seven basic
  // coefficient definitions.
  TKXObject* AddComparison() {
    TKXObject* object = AddObject(document, "SG_POROVNANI");
    TKXDataObject& data = object->GetMethod(0)->GetData();
    // Each row is price, floor area and coefficient.
    const double comparables[][3] = {{3150000, 61.3, 0.95}, {2890000, 55.2, 1.02}, {3400000, 66.0, 1.0}};
    for (const auto& row : comparables) {
      TKXDataClassObject& comparable = Append(data, "Seznam");
      comparable.SetDouble("Cena", row[0]);
      comparable.SetDouble("Plocha", row[1]);
    }
    // The template has to follow the comparables: the loop below writes into element 0 of each
    // one's Koeficienty list, which nothing else in this helper fills.
    ApplyCoefficientTemplate(data, BasicCoefficientTemplate, false);
    // As the comparable window leaves it: the total is the product of the coefficients.
    for (std::uint16_t i = 0; i < 3; ++i) {
      Element(Element(data, "Seznam", i), "Koeficienty", 0).SetDouble("Hodnota", comparables[i][2]);
      Element(data, "Seznam", i).SetDouble("KC", comparables[i][2]);
    }
    // With the automatic areas off, the typed 58.77 is what the computation uses.
    // TakesTheAreasOfTheAppraisalsObjects switches them on again after calling this helper.
    data.SetBool("Plochy automaticky", false);
    data.SetDouble("Plocha", 58.77);
    return object;
  }

  // Two parcels given as area and unit price: 750 × 1200 = 900000 and 500 × 800 = 400000. The
  // tests build on their sums, 1300000 for the value and 1250 for the area.
  TKXObject* AddLand() {
    TKXObject* object = AddObject(document, "SG_POZEMKY");
    TKXDataObject& data = object->GetMethod(0)->GetData();
    const double parcels[][2] = {{750, 1200}, {500, 800}};
    for (const auto& row : parcels) {
      TKXDataClassObject& parcel = Append(data, "Pozemky");
      parcel.SetDouble("Rozloha", row[0]);
      parcel.SetDouble("Jednotkova cena", row[1]);
    }
    return object;
  }

  // Declared before the document, so it is constructed first and destroyed last: the review is
  // created and computed while the fixed time exists.
  rtl_clock::FixedTime clock{rtl_clock::TimePoint(std::chrono::seconds(1'780'000'000))};
  TKXReview document{BuildAllBankReview()};
};

// Compares addresses, not only texts, so an entry that merely carries the same codes and captions
// would fail. The methodology's section, the pending entry and the module's own function must all
// give one and the same object.
TEST_F(ComparisonMethodsTest, TheModulesEntriesReplaceTheStandIns) {
  TKXMMethod* comparison = GetPorovnavaciTrhMethod();
  EXPECT_EQ(BuildAllBankReview()->FindSection("SG_POROVNANI")->methodDescs[0]->method, comparison);
  EXPECT_EQ(GetPendingMethodEntry(PendingMethod::PorovnavaciTrh), comparison);
  EXPECT_STREQ(comparison->caption, "Porovnávací hodnota"_cp);
  EXPECT_EQ(comparison->id, 1);
  // Stops the test here if a variant is missing, since the loop below indexes both.
  ASSERT_EQ(comparison->variants.size(), 2u);
  const struct {
    const char* code;
    std::uint8_t index;
    const char* caption;
  } variants[] = {{"POROVNAVACI_HODNOTA_VAR", 1, "Porovnávací metoda"_cp},
                  {"POROVNAVACI_HODNOTA_BD_VAR", 2, "Porovnávací metoda pro ocenění bytových domů"_cp}};
  // The two variants differ in code, index and caption but share their ids and both record
  // classes. The index is the position plus one.
  for (std::size_t i = 0; i < 2; ++i) {
    const TKXMVariant* variant = comparison->variants[i];
    EXPECT_STREQ(variant->code, variants[i].code);
    EXPECT_EQ(variant->variantIndex, variants[i].index);
    EXPECT_STREQ(variant->caption, variants[i].caption);
    EXPECT_EQ(variant->firstId, 212);
    EXPECT_EQ(variant->secondId, 202);
    EXPECT_EQ(variant->dataClass, &DC_POROVNAVACI_TRH);
    EXPECT_EQ(variant->resultDataClass, &DC_POROVNAVACI_TRH_V);
  }
  TKXMMethod* land = GetPozemkyPMMethod();
  EXPECT_EQ(BuildAllBankReview()->FindSection("SG_POZEMKY")->methodDescs[0]->method, land);
  EXPECT_STREQ(land->caption, "Pozemky PM");
  ASSERT_EQ(land->variants.size(), 1u);
  EXPECT_EQ(land->variants[0]->firstId, 202);
  EXPECT_EQ(land->variants[0]->secondId, 205);
  EXPECT_EQ(land->variants[0]->dataClass, &DC_POZEMKY_PM);
  EXPECT_STREQ(land->variants[0]->description, "Tržní ocenění pozemků porovnávací metodou"_cp);
}

// Follows the values from the objects' totals through the computed detail to the recapitulation,
// where the same two numbers must arrive unchanged.
TEST_F(ComparisonMethodsTest, ValuesEnterTheDetailAndTheRecapitulation) {
  TKXObject* comparison = AddComparison();
  TKXObject* land = AddLand();
  Element(land->GetMethod(0)->GetData(), "Pozemky", 1).SetBool("Zastaveno", true);
  Root().SetDword("Titulni strana.Metodika", 102);
  // Price / area × coefficient gives about 48817.29, 53402.17 and 51515.15, with a mean of
  // 51244.87. The expected total is exactly 51200 × 58.77, which is that mean taken to whole
  // hundreds.
  EXPECT_EQ(comparison->TotalValue(), 3009024);
  // This is 80000 less than the plain sum of 1300000, a fifth of the 400000 of the second parcel,
  // the one with Zastaveno set.
  EXPECT_EQ(land->TotalValue(), 1220000);
  TKXDataClassObject detail;
  comparison->GetMethod(0)->Compute(&detail);
  EXPECT_EQ(detail.GetQword("Vyplneno"), 0x01004024u);
  EXPECT_EQ(detail.GetDouble("CenaVO"), 3009024);
  EXPECT_EQ(detail.GetDouble("Plocha"), 58.77);
  // Already in the root record before the recapitulation runs. The area counts both parcels in
  // full, 750 + 500, although the value of one is reduced.
  EXPECT_EQ(Root().GetDouble("Rekapitulace.Plocha pozemku"), 1250);
  RecapitulateReview(document);
  TKXDataObject& recapitulation = *Root().GetDataObject("Rekapitulace");
  EXPECT_EQ(Element(recapitulation, "SS", 0).GetDouble("Hodnota pozemku"), 1220000);
  EXPECT_EQ(Element(recapitulation, "SS", 0).GetDouble("Porovnavaci hodnota"), 3009024);
}

// Report preparation computes without asking and leaves the offer to the next edit, after
// which the user's two Yes add both mandatory coefficients everywhere.
TEST_F(ComparisonMethodsTest, EveryComputationOffersTheMissingMandatoryCoefficientsOnce) {
  TKXObject* comparison = AddComparison();
  TKXDataObject& data = comparison->GetMethod(0)->GetData();
  MessageSink messages;
  TKXConsistList list;
  comparison->IsConsistent(list);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(std::string(list.GetItem(1).GetText()), "V porovnávací metodě chybí povinný koeficient Fyzická rizika."_cp);
  // The answers are queued before the computation because the questions come up in the middle of
  // it, one for each missing coefficient.
  messages.Answer(IDYES);
  messages.Answer(IDYES);
  // Called only for the computation it runs; the returned data belongs to the caller and is
  // deleted at once.
  delete document.PrepareReportData();
  ASSERT_EQ(messages.Shown().size(), 2u) << "the report's computation asks as well";
  EXPECT_EQ(std::string(messages.Shown()[0].caption), "Dotaz programu Taxaro");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  // The seven basic definitions and the two accepted ones. The additions stand at the end, so each
  // comparable has them at indexes 7 and 8.
  EXPECT_EQ(CountOf(data, "Koeficienty"), 9);
  for (std::uint16_t i = 0; i < 3; ++i) {
    TKXDataObject& comparable = Element(data, "Seznam", i);
    EXPECT_EQ(std::string(Element(comparable, "Koeficienty", 7).GetString("Id").c_str()), "K8");
    EXPECT_EQ(Element(comparable, "Koeficienty", 8).GetDword("Typ"), 12u);
  }
  comparison->TotalValue();
  EXPECT_EQ(messages.Shown().size(), 2u) << "nothing is missing any more";
}

// The second TotalValue must find the refusals remembered: no further message is shown and the
// definitions stay at seven.
TEST_F(ComparisonMethodsTest, ADeclinedMandatoryCoefficientIsNotOfferedAgain) {
  TKXObject* comparison = AddComparison();
  TKXDataObject& data = comparison->GetMethod(0)->GetData();
  MessageSink messages;
  messages.Answer(IDNO);
  messages.Answer(IDNO);
  comparison->TotalValue();
  ASSERT_EQ(messages.Shown().size(), 2u);
  comparison->TotalValue();
  EXPECT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(CountOf(data, "Koeficienty"), 7);
}

TEST_F(ComparisonMethodsTest, TheCheckAsksForEachParcelsUnitPrice) {
  Root().SetDword("Titulni strana.Metodika", 11);
  Root().SetByte("Titulni strana.Druh casti", 1);
  TKXObject* land = AddLand();
  // Replaces the 1200 typed by AddLand with a value the check takes as not entered. The other
  // parcel keeps its 800, so exactly one message is expected.
  Element(land->GetMethod(0)->GetData(), "Pozemky", 0).SetDouble("Jednotkova cena", KX_NaN);
  TKXConsistList list;
  land->IsConsistent(list);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(std::string(list.GetItem(0).GetText()), "Musí být zadána jednotková cena pozemku."_cp);
}

// Land valued with a unit is priced by the appraisal's own rule: its methodology's, or a set of
// units divided into parts.
TEST_F(ComparisonMethodsTest, TheLandOfUnitsFollowsTheAppraisalsOwnRule) {
  TKXObject* land = AddLand();
  TKXDataClassObject& results = land->GetMethod(0)->GetResultData();
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  Root().SetDword("Titulni strana.Metodika", 2);
  EXPECT_EQ(land->TotalValue(), 0);
  EXPECT_TRUE(results.GetBool("IsBezCen"));
  Root().SetDword("Titulni strana.Metodika", 3);
  EXPECT_EQ(land->TotalValue(), 1300000);
  EXPECT_FALSE(results.GetBool("IsBezCen"));
  Root().SetDword("Titulni strana.Metodika", 2);
  Root().SetWord("Titulni strana.Typ nemovitosti", 83);
  Root().SetByte("Titulni strana.Druh casti", 1);
  land->TotalValue();
  EXPECT_FALSE(results.GetBool("IsBezCen"));
  Root().SetByte("Titulni strana.Druh casti", 0);
  land->TotalValue();
  EXPECT_TRUE(results.GetBool("IsBezCen"));
}

// The areas follow the appraisal's building and land objects.
TEST_F(ComparisonMethodsTest, TakesTheAreasOfTheAppraisalsObjects) {
  TKXObject* building = AddObject(document, "SG_OBJEKTY");
  TKXDataObject& cost = building->GetMethod(0)->GetData();
  cost.SetDouble("Zastavena plocha", 120);
  cost.SetDouble("Zapocitatelna plocha", 95.5);
  AddLand();
  TKXObject* comparison = AddComparison();
  TKXDataObject& data = comparison->GetMethod(0)->GetData();
  data.SetBool("Plochy automaticky", true);
  comparison->TotalValue();
  EXPECT_EQ(data.GetDouble("Zastavena plocha"), 120);
  EXPECT_EQ(data.GetDouble("Plocha"), 95.5);
  EXPECT_EQ(data.GetDouble("Vymera"), 1250);
}

struct MadeFrame {
  ValuationFrameKind kind;
  TKXMethod* method;
  std::uint8_t variantIndex;
};
// The maker is installed as a plain function with nowhere to keep state, so it leaves its
// arguments here. Each call overwrites the previous one, and the test therefore checks after every
// request.
MadeFrame lastFrame{};

// Returns no control: the test looks only at what was asked for and needs no window.
TWinControl* RecordComparisonFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl*, std::uint8_t variantIndex) {
  lastFrame = {kind, method, variantIndex};
  return nullptr;
}

// Each variant asks the installed maker for its frame; the one for apartment buildings binds
// the unit overview of its state first.
TEST_F(ComparisonMethodsTest, VariantsAskTheMakerForTheirFrames) {
  TKXMethod* comparison = AddObject(document, "SG_POROVNANI")->GetMethod(0);
  TKXMethod* land = AddObject(document, "SG_POZEMKY")->GetMethod(0);
  InstallValuationFrameMaker(RecordComparisonFrame);
  comparison->GetVariant()->frame(comparison, nullptr);
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::MarketComparison);
  EXPECT_EQ(lastFrame.variantIndex, 1);
  EXPECT_EQ(comparison->GetData().GetDataObject("Prehled jednotek"), nullptr);
  comparison->SetVariant(GetPorovnavaciTrhMethod()->variants[1]);
  // Has to be set before the frame is requested, because the overview is bound during that call;
  // with it the overview named Prehled jednotek BS is expected.
  comparison->GetData().SetBool("IsFuture", true);
  comparison->GetVariant()->frame(comparison, nullptr);
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::UnitComparison);
  EXPECT_EQ(lastFrame.variantIndex, 2);
  // The same address on both sides: the method's data refers to the root's overview and holds no
  // copy of it.
  EXPECT_EQ(comparison->GetData().GetDataObject("Prehled jednotek"), Root().GetDataObject("Prehled jednotek BS"));
  land->GetVariant()->frame(land, nullptr);
  EXPECT_EQ(lastFrame.kind, ValuationFrameKind::LandComparison);
  EXPECT_EQ(lastFrame.method, land);
  // The maker is shared by the process. Only EXPECT checks stand above, so this line is reached
  // even when one of them fails.
  InstallValuationFrameMaker(nullptr);
}

AnsiString WrittenAppraisal(TKXReview& review) {
  TMemoryStream stream;
  review.Write(&stream);
  return stream.Bytes();
}

// An appraisal saved while the methods had their stand-ins opens with each object's variant.
TEST_F(ComparisonMethodsTest, AnAppraisalSavedWithTheStandInsKeepsItsVariants) {
  TKXRegReviewHierarchy standInRegistry;
  TKXRegReviewHierarchy* previous = TKXRegReviewHierarchy::Install(&standInRegistry);
  const TKXMethodEntryFunction land = SetMethodEntryFunction(PendingMethod::PozemkyPM, nullptr);
  const TKXMethodEntryFunction comparison = SetMethodEntryFunction(PendingMethod::PorovnavaciTrh, nullptr);
  AnsiString saved;
  {
    TKXReview older(BuildAllBankReview());
    older.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
    TKXObject* units = AddObject(older, "SG_POROVNANI");
    units->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant("POROVNAVACI_HODNOTA_BD_VAR"));
    units->GetMethod(0)->GetData().SetDouble("Porovnavaci hodnota", 4500000);
    Append(AddObject(older, "SG_POZEMKY")->GetMethod(0)->GetData(), "Pozemky").SetDouble("Rozloha", 640);
    EXPECT_EQ(units->GetMethod(0)->GetVariant()->compute, nullptr);
    saved = WrittenAppraisal(older);
  }
  SetMethodEntryFunction(PendingMethod::PozemkyPM, land);
  SetMethodEntryFunction(PendingMethod::PorovnavaciTrh, comparison);
  // Clear names no registry, so it comes while the temporary one is still installed. The previous
  // registry must be back before the local one goes out of scope.
  TKXRegReviewHierarchy::Clear();
  TKXRegReviewHierarchy::Install(previous);

  TMemoryStream stream;
  stream.WriteBuffer(saved.data(), saved.size());
  stream.SetPosition(0);
  TKXReview read;
  read.Read(&stream);
  ASSERT_EQ(read.Objects(false)->GetCount(), 2);
  TKXMethod* units = static_cast<TKXObject*>(read.Objects(false)->GetItem(0))->GetMethod(0);
  EXPECT_EQ(units->GetVariant(), GetPorovnavaciTrhMethod()->variants[1]);
  EXPECT_EQ(units->GetData().GetDouble("Porovnavaci hodnota"), 4500000);
  TKXMethod* parcels = static_cast<TKXObject*>(read.Objects(false)->GetItem(1))->GetMethod(0);
  EXPECT_EQ(parcels->GetVariant(), GetPozemkyPMMethod()->variants[0]);
  EXPECT_EQ(Element(parcels->GetData(), "Pozemky", 0).GetDouble("Rozloha"), 640);
}

}  // namespace
