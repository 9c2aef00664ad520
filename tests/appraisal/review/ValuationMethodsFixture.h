/*
 * Prepares a fresh review for each test on top of the real cost and yield variants. Record classes
 * are registered once for the suite; the registry, methodology and review are made anew in SetUp
 * and taken down in the opposite order. Tests set appraisal-wide inputs through Root, add valued
 * buildings with AddHouse and other objects with AddObject, and then ask the objects for their
 * values. The cost and yield methods sit in separate sections, so slot 0 of an object is the one
 * method of its section.
 */
#pragma once

// A methodology whose objects carry the real cost and yield methods, in a registry of its own:
// section "SG_OBJEKTY" with the cost method ("VecnaHodnota", always taking part) and section
// "SG_VYNOSY" with the yield method ("VynosTrh", taking part).

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/CostMethodVariants.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include <gtest/gtest.h>

#include <memory>

namespace valuationmethodstest {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

inline TKXDataClass DC_TEST_VALUATION_REVIEW;

// Both unit overviews share a class but are separate records, which lets a test tell which of them
// a method was bound to.
inline DataItem reviewItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Nalez", dtDataObject, &DC_NALEZ),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Analyza", dtDataObject, &DC_ANALYZA),
    // Asked by the report's flags, the equipment frame and the market yield method.
    RunTime("Druh odhadu", dtByte),
    RunTime("Posouzeni nakladu", dtDataObject),
    RunTime("Definice typu prostor", dtDataObject),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};

// Creates the saved sub-records. SetUp writes to "Titulni strana" by dotted path as soon as the
// review exists, and the frame tests compare the unit overviews, so they have to be there from the
// start. The run-time records are left uncreated.
inline void InitReview(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Nalez", "Rizika", "Prehled jednotek",
                          "Prehled jednotek BS", "Analyza"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

class ValuationMethodsTest : public testing::Test {
 protected:
  // Runs once before the first test. The classes are global and outlast the registries, and the
  // review built in SetUp needs them declared.
  static void SetUpTestSuite() {
    RegisterCostMethodRecords();
    RegisterUnitComparisonYieldRecords();
    RegisterMethodDetailClass();
    DC_TEST_VALUATION_REVIEW.Declare("DC TEST VALUATION REVIEW", 0, reviewItems, 0, InitReview, nullptr, true);
  }

  // The registry comes first, because GetVecnaMethod and GetVynosovaMethod build their entries in
  // the current one. The review comes last, when the sections already have their descriptors.
  void SetUp() override {
    previous_ = TKXRegReviewHierarchy::Install(&registry_);
    costEntry = GetVecnaMethod();
    yieldEntry = GetVynosovaMethod();
    auto* cost = new TKXMethodDesc("VecnaHodnota", "Věcná hodnota hlavních staveb");
    cost->method = costEntry;
    for (TKXMVariant* variant : costEntry->variants) cost->AddVariant(variant, variant->caption, variant->description);
    cost->alwaysTakesPart = 1;
    auto* yield = new TKXMethodDesc("VynosTrh", "Tržní výnosová cena");
    yield->method = yieldEntry;
    for (TKXMVariant* variant : yieldEntry->variants) yield->AddVariant(variant, variant->caption, variant->description);
    yield->alwaysTakesPart = 1;
    methodology = new TKXMReview(3840, "REV_VALUATION_TEST", "Test", "", nullptr);
    methodology->SetDataClasses(&DC_TEST_VALUATION_REVIEW, nullptr);
    buildings = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "");
    buildings->methodDescs = {cost};
    yields = new TKXMSection("VynosovaAll", "SG_VYNOSY", "Výnosy", "");
    yields->methodDescs = {yield};
    methodology->sections = {buildings, yields};
    review = std::make_unique<TKXReview>(methodology);
    // Common starting values for the tests; one that needs another property type overwrites it, as
    // MethodsCheckThemselves does.
    Root().SetDword("Titulni strana.Metodika", 31);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetDword("Titulni strana.Typ stavby", 1);
  }

  void TearDown() override {
    // The review goes first, while the methodology it was built on still exists. Leaving it to the
    // member destructors would be too late: registry_ is declared after review and so is destroyed
    // before it. Clear must precede Install, since it empties the current registry.
    review.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous_);
  }

  TKXDataClassObject& Root() { return review->GetRootData(); }

  // A house of the part valued by catalogue: built-up volume, unit price and wear.
  TKXObject* AddHouse(std::uint32_t part, const char* volume, double unitPrice, double wear) {
    // The volume is an expression in text form, placed in a new "OP" element. A volume of "100", a
    // unit price of 1000 and a wear of 20 give 100 × 1000 = 100000, less 20 % = 80000.
    TKXObject* object = AddObject(buildings, part);
    TKXDataClassObject& data = object->GetMethod(0)->GetData();
    data.SetByte("Jednotka typ", 2);
    Append(data, "OP").SetExpression("OP", TKXExpression(volume));
    data.SetDouble("Jednotkova cena", unitPrice);
    data.SetDouble("Opotrebeni.Opotrebeni", wear);
    data.SetByte("Opotrebeni.Opotrebeni typ", 0);
    data.SetByte("IsGaraz", 0);
    return object;
  }

  // Inserts into Objects(false) only, so the other list stays empty in these tests. The list takes
  // the raw pointer; tests do not delete it.
  TKXObject* AddObject(TKXMSection* section, std::uint32_t part) {
    auto* object = new TKXObject(review.get(), section);
    object->GetData().SetDword("Part index", part);
    review->Objects(false)->Insert(object);
    return object;
  }

  // Takes the element's class from the owner's list, so one helper serves "OP" and "Vynosy" alike.
  // The reference is taken before release, which leaves the unique_ptr empty; afterwards the
  // element belongs to the list.
  static TKXDataClassObject& Append(TKXDataObject& owner, const char* list) {
    auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
    TKXDataClassObject& added = *element;
    owner.GetList(list)->Insert(element.release());
    return added;
  }

  // Usable from SetUp to TearDown. TearDown resets only the review and leaves these pointers as
  // they were.
  TKXMMethod* costEntry = nullptr;
  TKXMMethod* yieldEntry = nullptr;
  TKXMReview* methodology = nullptr;
  TKXMSection* buildings = nullptr;
  TKXMSection* yields = nullptr;
  std::unique_ptr<TKXReview> review;

 private:
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previous_ = nullptr;
};

}  // namespace valuationmethodstest
