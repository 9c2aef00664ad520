/*
 * Builds a small review document for tests whose report data depend on valued objects. Set-up
 * swaps in a private methodology registry and a lexicon factory, assembles three sections with
 * their method slots, then creates the review and its default codes. Tests add objects to a
 * section, write the input through the object's method data and let the simple compute routines
 * supply prices. Tear-down undoes these steps, starting with the review, because the registry and
 * the factory are set through static calls and outlive a single test.
 */
#pragma once

// An appraisal document for the report data that walk its valued objects, under a methodology
// of its own registry: buildings ("SG_OBJEKTY") with the cost method's records, building land
// ("SG_POZEMKY") with the land method's records, and grassland ("SG_TRAVNI_POROST") with a
// comparison slot ("ZS bpejporov") and a yield slot ("ZS trava hrre"). The test variants
// compute nothing: an agricultural method's result "Cena" is its data's "Cena".

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/report/data/ReportRecordStandIns.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace reportdatatest {

inline TKXDataClass reviewTestRoot;
inline DataItem reviewTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Podklady", dtDataObject, &DC_PODKLADY),
    kxrows::Saved("Protokoly", dtList, &DC_PROTOKOLY_ITEM),
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("Objects", dtBundle, "TKXObject"),
    kxrows::Saved("ObjectsF", dtBundle, "TKXObject"),
    kxrows::Saved("Object UID", dtDword),
    kxrows::EndOfTable(),
};
// Handed to Declare as the class's initialiser, so the root that TKXReview makes for itself
// already has these sub-records. SetUp counts on that when it writes to the title page by dotted
// path.
inline void InitReviewTestRoot(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Rekapitulace", "Podklady"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

inline TKXDataClass agriculturalTestData;
inline DataItem agriculturalTestDataItems[] = {kxrows::Saved("Cena", dtDouble), kxrows::EndOfTable()};
inline TKXDataClass agriculturalTestResult;
inline DataItem agriculturalTestResultItems[] = {kxrows::RunTime("Cena", dtDouble), kxrows::EndOfTable()};

// The price leaves by two ways, as the return value and as the result record's item, so a report
// may read either: data with 1200 gives 1200 in both.
inline double ComputeAgriculturalTestPrice(TKXMethod* method, TKXDataObject*, TKXDataObject* result) {
  const double price = method->GetData().GetDouble("Cena");
  result->SetDouble("Cena", price);
  return price;
}

inline std::shared_ptr<ILexikon> NoReportLexicon() { return std::make_shared<FileLexikon>(); }

inline double ComputeNothing(TKXMethod*, TKXDataObject*, TKXDataObject*) { return 0.0; }

// The land is worth its parcels' price rounded to thousands, as the land comparison values it.
inline double ComputeLandTestPrice(TKXMethod* method, TKXDataObject*, TKXDataObject*) {
  // std::round takes halves away from zero, so 12400 becomes 12000 and 12500 becomes 13000. The
  // result record is not written; the value is only returned.
  return std::round(method->GetData().GetDouble("Celkova cena") / 1000.0) * 1000.0;
}

class ReportReviewTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // This runs once for every suite that uses the fixture, while the class objects are shared by
    // the whole executable. The three are declared together, so finding one name is enough to skip
    // them all.
    if (!TKXDataClass::FindDataClass("DC_REPORT_DATA_TEST_AGRI")) {
      reviewTestRoot.Declare("DC_REPORT_DATA_TEST_REVIEW", 0, reviewTestRootItems, 0, InitReviewTestRoot, nullptr, true);
      agriculturalTestData.Declare("DC_REPORT_DATA_TEST_AGRI", 0, agriculturalTestDataItems, 0, nullptr, nullptr, true);
      agriculturalTestResult.Declare("DC_REPORT_DATA_TEST_AGRI_V", 0, agriculturalTestResultItems, 0, nullptr, nullptr,
                                     true);
    }
    DeclareReportRecordStandIns();
  }

  void SetUp() override {
    // Installed before the methodology is created, so that the methodology belongs to this test's
    // registry; the former registry is kept for TearDown to put back.
    previous_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(NoReportLexicon);
    buildings = Section("ObjektyAll", "SG_OBJEKTY", {Slot("VecnaHodnota", "VecnaTest", &DC_VECNA_THU, &DC_VECNA_THU_V,
                                                           ComputeNothing)});
    land = Section("PozemkyAll", "SG_POZEMKY", {Slot("Pozemky", "PozemkyTest", &DC_POZEMKY_PM, &DC_POZEMKY_PM_V,
                                                      ComputeLandTestPrice)});
    grassland = Section("TravniPorostAll", "SG_TRAVNI_POROST",
                        {Slot("ZP-Porov", "ZS bpejporov", &agriculturalTestData, &agriculturalTestResult,
                              ComputeAgriculturalTestPrice),
                         Slot("ZP-Vynos", "ZS trava hrre", &agriculturalTestData, &agriculturalTestResult,
                              ComputeAgriculturalTestPrice)});
    methodology = new TKXMReview(3841, "REV_REPORT_DATA_TEST", "Test", "", nullptr);
    methodology->SetDataClasses(&reviewTestRoot, nullptr);
    methodology->sections = {buildings, land, grassland};
    // The review is built on the methodology, so its data class and sections are in place before
    // this line. Root() is usable only after it.
    review = std::make_unique<TKXReview>(methodology);
    Root().SetDword("Titulni strana.Metodika", 11);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetDword("Titulni strana.Typ stavby", 1);
  }

  void TearDown() override {
    // The review goes first because it still refers to the methodology. Clear names no registry,
    // so it is called while the test's own one is installed and before the previous one returns.
    review.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous_);
    TKXReview::SetLexikonFactory(previousLexicon_);
  }

  TKXDataClassObject& Root() { return review->GetRootData(); }

  // A used and active object of the section in the state.
  TKXObject* AddObject(TKXMSection* section, bool future = false) {
    // The object is handed to the review's list and the fixture never deletes it; the returned
    // pointer is for the test's use while the review exists. Both flags are set here since the
    // tests want objects that take part.
    auto* object = new TKXObject(review.get(), section);
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    review->Objects(future)->Insert(object);
    return object;
  }

  // Buildings and land have one slot each, so the default number serves them; grassland has a
  // comparison and a yield slot, so the number matters there.
  static TKXDataClassObject& Data(TKXObject* object, std::uint16_t method = 0) {
    return object->GetMethod(method)->GetData();
  }

  // Filled anew by SetUp for each test and meant to be used only until TearDown; the fixture
  // deletes none of these four pointers itself.
  TKXMSection* buildings = nullptr;
  TKXMSection* land = nullptr;
  TKXMSection* grassland = nullptr;
  TKXMReview* methodology = nullptr;
  std::unique_ptr<TKXReview> review;

 private:
  TKXMSection* Section(const char* name, const char* code, std::initializer_list<TKXMethodDesc*> descs) {
    auto* section = new TKXMSection(name, code, name, "");
    section->methodDescs = descs;
    return section;
  }

  // Makes a slot with a single variant. The same variant is entered twice, in the method's list
  // and in the slot, and the slot is set to take part always, so a test need not switch it on.
  TKXMethodDesc* Slot(const char* slotCode, const char* variantCode, TKXDataClass* data, TKXDataClass* result,
                      TKXVariantComputeRoutine compute) {
    auto* entry = new TKXMMethod(slotCode, 0, "");
    auto* variant = new TKXMVariant(variantCode, 1, 0, variantCode, "", "", 0, data, result, nullptr, nullptr, compute,
                                    true);
    entry->variants.push_back(variant);
    auto* slot = new TKXMethodDesc(slotCode, slotCode);
    slot->method = entry;
    slot->AddVariant(variant, variantCode, "");
    slot->alwaysTakesPart = 1;
    return slot;
  }

  // A member of the fixture, so its address must not stay installed once the test ends; TearDown
  // reinstalls the previous registry before this one is destroyed.
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previous_ = nullptr;
  TKXLexikonFactory previousLexicon_ = nullptr;
};

}  // namespace reportdatatest
