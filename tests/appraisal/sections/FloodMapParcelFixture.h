/*
 * Builds a small appraisal in memory: a root class with four records, a methodology whose reviews
 * use that class, and a fixture that fills one deed with a building and a parcel. The methodology
 * is made once and shared, while a new fixture makes its own review, so a test may change the
 * records freely. The fixture's raw pointers lead into the data of its review and must not be used
 * after it is gone.
 */
#pragma once

// An appraisal root with title deeds, one verified parcel on a deed and its building, and the
// attachments, for the tests of the flood-map report and window.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/DataClassTesting.h"

#include <memory>

// Inline, so the test files that include this header share one class object and one item table.
inline TKXDataClass floodMapTestRootClass;
inline DataItem floodMapTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Podklady", dtDataObject, &DC_PODKLADY),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::EndOfTable(),
};

// A methodology whose appraisals hold only the records above.
inline TKXMReview* FloodMapTestMethodology() {
  static TKXMReview* methodology = [] {
    // The class gets its items before the methodology takes its address, and so before a review
    // builds its root data.
    DeclareStandIn(floodMapTestRootClass, "DC_FLOOD_MAP_TEST_ROOT", floodMapTestRootItems);
    // The registry owns it.
    auto* made = new TKXMReview(9102, "REV_T_POVODEN", "Povoden", "Zkušební metodika povodní"_cp, nullptr);
    made->SetDataClasses(&floodMapTestRootClass, nullptr);
    return made;
  }();
  return methodology;
}

class FloodMapParcelFixture {
 public:
  FloodMapParcelFixture()
      : review(std::make_unique<TKXReview>(FloodMapTestMethodology())), root(&review->GetRootData()) {
    // Records the root already holds are kept and the missing ones created, so the deeds below can
    // be dereferenced without a check.
    for (const char* item : {"Titulni strana", "Listy vlastnictvi", "Podklady", "Rizika"})
      if (!root->GetDataObject(item)) root->CreateDataObject(item, TKXDataObject::kNoIndex);
    identification = root->GetDataObject("Listy vlastnictvi");
    lv = &lvtest::AddLv(*identification, "45", 612345);
    lvtest::Apply(*lv, {{"Kraj TXT", "Hlavní město Praha"_cp},
                        {"Okres TXT", "Praha"},
                        {"Obec TXT", "Praha"},
                        {"Obec code", std::uint32_t(554782)},
                        {"KU TXT", "Nové Město"_cp},
                        {"PSC", "110 00"},
                        {"Cislo orientacni", "3"}});
    building = &lvtest::Add(*lv, "Stavby",
                            {{"Index", std::uint32_t(7)}, {"CP", "12"}, {"IsUsed", true}, {"IsValidated", true}});
    parcel = &lvtest::Add(
        *lv, "Pozemky",
        {{"Index", std::uint32_t(3)}, {"Id", "ABC"}, {"PCKmen", "120"}, {"IsUsed", true}, {"IsValidated", true}});
  }

  TKXList& Attachments() { return *root->GetList("Podklady.Podklady"); }

  // Declared before root, which is initialised from it: members are set up in this order.
  std::unique_ptr<TKXReview> review;
  TKXDataObject* root = nullptr;
  TKXDataObject* identification = nullptr;
  TKXDataObject* lv = nullptr;
  TKXDataObject* building = nullptr;
  TKXDataObject* parcel = nullptr;
};
