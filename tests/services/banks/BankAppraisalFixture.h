/*
 * Builds a minimal review for the banks' tests and takes it down after each one. The root data
 * class is declared once and then shared, while registry, sections, methodology and review are
 * made anew in SetUp(), in that order, since the methodology takes the sections and the review
 * takes the methodology. Tests then write through Root() and Title() and add objects with
 * AddBuilding() and AddLand(). The methods do no arithmetic, so each figure a bank's code reads
 * was put there by the test.
 */
#pragma once

// An appraisal document for the banks' title pages and checks, under a methodology of its own
// registry: buildings ("SG_OBJEKTY") with the cost method's records and building land
// ("SG_POZEMKY") with the land method's records. The test variants compute nothing.

#include "appraisal/sections/CostAssessmentClasses.h"
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace banktest {

// Stands for a value not filled in. Test for it with std::isnan, because == is false even between
// two of them.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Inline, so all test files that include this header share one class object and one item table
// within a program.
inline TKXDataClass bankTestRoot;
// The names are the first parts of paths such as "Titulni strana.Metodika". The closing row ends
// the table and has to stay last.
inline DataItem bankTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Nalez", dtDataObject, &DC_NALEZ),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::Saved("Podklady", dtDataObject, &DC_PODKLADY),
    kxrows::Saved("Protokoly", dtList, &DC_PROTOKOLY_ITEM),
    kxrows::Saved("SupervizeHB", dtDataObject, &DC_SUPERVIZE_HB),
    kxrows::Saved("Posouzeni nakladu", dtDataObject, &DC_POSOUZENI_NAKLADU),
    kxrows::Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    kxrows::Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("Zjednoduseny odhad", dtBool),
    kxrows::Saved("User Id", dtString),
    kxrows::Saved("EO data", dtDataObject, &DC_USER),
    kxrows::Saved("Objects", dtBundle, "TKXObject"),
    kxrows::Saved("ObjectsF", dtBundle, "TKXObject"),
    kxrows::Saved("Object UID", dtDword),
    kxrows::Saved("Vlastnici", dtList, &DC_LV_VLASTNIK),
    kxrows::Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    // Whether the appraisal came from a bank's XML; the identification's export asks it.
    kxrows::RunTime("IsXMLLoaded", dtBool),
    kxrows::EndOfTable(),
};
// Creates the sub-records together with the root. Title() and the tests dereference them without a
// null test, so a record they are to use that way needs its name here.
inline void InitBankTestRoot(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Rekapitulace", "Nalez", "Rizika", "Podklady",
                          "SupervizeHB", "Posouzeni nakladu", "Prehled jednotek", "Prehled jednotek BS", "EO data"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

inline std::shared_ptr<ILexikon> NoBankTestLexicon() { return std::make_shared<FileLexikon>(); }
// Stands in for the method's computation and leaves the records untouched; areas and prices are
// set by hand.
inline double ComputeNoBankValue(TKXMethod*, TKXDataObject*, TKXDataObject*) { return 0.0; }

// A new record of the list's element class appended to the owner's list.
inline TKXDataClassObject& AppendRecord(TKXDataObject& owner, const char* list) {
  // Asks the owner for the list's element class, so the record fits the list it goes into.
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  // Taken before release(), after which the smart pointer is empty. The list holds the record from
  // then on, and the reference is good while the record stays there.
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

class BankAppraisalTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once for each test class built on this fixture, so the lookup keeps a second class in
    // the same program from declaring the name again.
    if (!TKXDataClass::FindDataClass("DC_BANK_TEST_REVIEW"))
      bankTestRoot.Declare("DC_BANK_TEST_REVIEW", 0, bankTestRootItems, 0, InitBankTestRoot, nullptr, true);
  }

  void SetUp() override {
    // Installed before any section or methodology is constructed. The registry it displaces is
    // kept for TearDown().
    previous_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(NoBankTestLexicon);
    buildings = Section("ObjektyAll", "SG_OBJEKTY", "VecnaHodnota", &DC_VECNA_THU, &DC_VECNA_THU_V);
    land = Section("PozemkyAll", "SG_POZEMKY", "Pozemky", &DC_POZEMKY_PM, &DC_POZEMKY_PM_V);
    methodology = new TKXMReview(3842, "REV_BANK_TEST", "Test", "", nullptr);
    methodology->SetDataClasses(&bankTestRoot, nullptr);
    methodology->sections = {buildings, land};
    review = std::make_unique<TKXReview>(methodology);
    // Defaults for every test: methodology 31, property type 11, building type 1. A derived
    // fixture overrides them after calling this set-up.
    Root().SetDword("Titulni strana.Metodika", 31);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetDword("Titulni strana.Typ stavby", 1);
  }

  void TearDown() override {
    // The review goes first, while the methodology it was built on still exists.
    review.reset();
    FreeOptions();
    // Acts on whichever registry is installed, so it has to come before the previous one is put
    // back.
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous_);
    TKXReview::SetLexikonFactory(previousLexicon_);
  }

  TKXDataClassObject& Root() { return review->GetRootData(); }
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }

  // Changes only the stored codes. A page or a code record made earlier keeps the old ones.
  void SetType(std::uint16_t propertyType, std::uint32_t buildingType) {
    Root().SetWord("Titulni strana.Typ nemovitosti", propertyType);
    Root().SetDword("Titulni strana.Typ stavby", buildingType);
  }

  // A used and active object of the section in the state.
  TKXObject* AddObject(TKXMSection* section, bool future = false) {
    // Handed to the review's object list below, so callers do not delete it.
    auto* object = new TKXObject(review.get(), section);
    object->GetMethod(0)->Compute(nullptr);  // gives the method its result record
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    // The state is decided only by the list chosen here; the object is built the same way for
    // both.
    review->Objects(future)->Insert(object);
    return object;
  }

  // A building valued on the building (or unit) of the title deeds with the index.
  TKXObject* AddBuilding(std::uint32_t deedIndex, bool future = false) {
    TKXObject* object = AddObject(buildings, future);
    object->GetMethod(0)->GetData().SetDword("IdxStavbaLV", deedIndex);
    return object;
  }

  // Without a price the land counts as unpriced. The returned record lets a caller add further
  // items, such as "Celkova cena B".
  TKXDataClassObject& AddLand(double area, double price = kNoValue, bool future = false) {
    TKXDataClassObject& data = AddObject(land, future)->GetMethod(0)->GetData();
    data.SetDouble("Plocha celkem", area);
    data.SetDouble("Celkova cena", price);
    return data;
  }

  // Index 0 is the only method, because Section() gives each section a single slot.
  static TKXDataClassObject& Data(TKXObject* object) { return object->GetMethod(0)->GetData(); }
  // The result record exists because AddObject() has already run Compute().
  static TKXDataClassObject& Results(TKXObject* object) { return object->GetMethod(0)->GetResultData(); }

  // Set afresh for every test, so these pointers must not be kept from one test to the next.
  TKXMSection* buildings = nullptr;
  TKXMSection* land = nullptr;
  TKXMReview* methodology = nullptr;
  std::unique_ptr<TKXReview> review;

  // A section of one method entry with one variant of the classes, whose check is the given one.
  static TKXMSection* Section(const char* name, const char* code, const char* slotCode, TKXDataClass* data,
                              TKXDataClass* result, TKXVariantCheckRoutine check = nullptr) {
    auto* entry = new TKXMMethod(slotCode, 0, "");
    auto* variant = new TKXMVariant(slotCode, 1, 0, slotCode, "", "", 0, data, result, check, nullptr,
                                    ComputeNoBankValue, true);
    entry->variants.push_back(variant);
    auto* slot = new TKXMethodDesc(slotCode, slotCode);
    slot->method = entry;
    // The same variant object is listed in the method entry and in the slot; it is one object
    // reached by two ways, not a copy.
    slot->AddVariant(variant, slotCode, "");
    slot->alwaysTakesPart = 1;
    auto* section = new TKXMSection(name, code, name, "");
    section->methodDescs = {slot};
    return section;
  }

 private:
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previous_ = nullptr;
  TKXLexikonFactory previousLexicon_ = nullptr;
};

}  // namespace banktest
