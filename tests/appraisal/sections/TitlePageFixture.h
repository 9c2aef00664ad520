/*
 * Builds a review around a made-up methodology and restores the surroundings afterwards. The
 * constructor installs its own registry and lexicon factory, registers the variants and the
 * methodology, and creates the review last. A test then sets the deciding values, runs a rule on
 * the review and reads back which pages are shown and which variants are enabled. Registry,
 * lexicon factory and options are shared by the whole process, so appraisals that overlap must be
 * destroyed in the reverse order of their creation.
 */
#pragma once

// A small appraisal for the title page's rules: the root record with the title page, the kind
// of appraisal, the identification and the risks; every page of the general methodology's
// navigation; and the method variants the title page switches, in a registry of its own.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace titletest {

// Being inline, this is one object for all test files that include the header. It is unusable
// until the first appraisal declares it.
inline TKXDataClass DC_TEST_TITLE_ROOT;

// The names here are the keys used by InitTitleRoot and by the accessors of the class below, so a
// renamed item must change in all three places.
inline DataItem titleRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::Saved("Objects", dtBundle, "TKXObject"),
    kxrows::Saved("ObjectsF", dtBundle, "TKXObject"),
    kxrows::Saved("Object UID", dtDword),
    kxrows::EndOfTable(),
};

// Creates the sub-records that Title() and Identification() dereference without a null test, and
// starts as kind 1, an external appraisal.
inline void InitTitleRoot(TKXDataObject* record) {
  for (const char* item : {"Titulni strana", "Listy vlastnictvi", "Rizika"})
    record->CreateDataObject(item, TKXDataObject::kNoIndex);
  record->SetByte("Druh odhadu", 1);
  record->SetDword("Object UID", 0);
}

// Every page id of the general methodology's navigation, in its order.
inline const std::int32_t kTitleTestPages[] = {1,  130, 131, 132, 3,  23, 4,  10, 19,  22, 15, 16, 7, 14,
                                               17, 129, 8,   18,  33, 20, 32, 9,  6,   30, 11, 21, 13, 2};

// Enabled() looks variants up by these names, so a variant that a test asks about has to be listed
// here.
inline const char* const kTitleTestVariants[] = {
    "Vecna Simple",          "Vecna AC",
    "VYNOSOVA_HODNOTA_VAR0", "VYNOSOVA_HODNOTA_VAR1",
    "VYNOSOVA_HODNOTA_VAR2", "VYNOSOVA_HODNOTA_VAR3",
    "VYNOSOVA_HODNOTA_VAR4", "VYNOSOVA_HODNOTA_VAR5",
    "VYNOSOVA_HODNOTA_VAR_BD", "VYNOSOVA_HODNOTA_VAR1_CKOM",
    "VYNOSOVA_HODNOTA_VAR2_CKOM", "POROVNAVACI_HODNOTA_VAR",
    "POROVNAVACI_HODNOTA_BD_VAR"};

inline std::shared_ptr<ILexikon> TitleTestNoLexicon() { return std::make_shared<FileLexikon>(); }

class TitlePageAppraisal {
 public:
  // titleFrame: the title page's frame factory, for a window over the appraisal.
  explicit TitlePageAppraisal(TKXPageFrameRoutine titleFrame = nullptr, TKXLexikonFactory lexicon = TitleTestNoLexicon) {
    // The data class outlives the single appraisal, so it is declared once per process, while the
    // registry and the lexicon factory are installed anew each time.
    static bool declared = false;
    if (!declared) {
      DC_TEST_TITLE_ROOT.Declare("DC TEST TITLE ROOT", 0, titleRootItems, 0, InitTitleRoot, nullptr, true);
      declared = true;
    }
    // Has to come before the variants and the methodology are created, so that they land in this
    // registry and not in the one installed before.
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(lexicon);
    // The pointers are not kept: a variant enters the registry as it is constructed and is found
    // there by name later.
    for (const char* code : kTitleTestVariants)
      new TKXMVariant(code, 800, 1, code, "", "", 0, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    methodology_ = new TKXMReview(3950, "TITLE_TEST", "Titul", "zkušební metodika", nullptr);
    methodology_->SetDataClasses(&DC_TEST_TITLE_ROOT, nullptr);
    for (std::int32_t id : kTitleTestPages) {
      auto page = std::make_unique<TKXReviewInterfaceItem>();
      page->id = id;
      page->caption = id == 1 ? "Titulní strana"_cp : "Strana";
      // Only page 1 is bound to a record and a frame; for the others the tests look at little more
      // than caption and visibility.
      if (id == 1) {
        page->dataPath = "Titulni strana";
        page->dataFrame = titleFrame;
      }
      methodology_->interfaceItems.push_back(std::move(page));
    }
    review = std::make_unique<TKXReview>(methodology_);
  }

  // The order matters. The review goes first, while its methodology still exists. Clear works on
  // the registry installed at that moment, so it must run before the previous one returns, or that
  // one would be emptied instead. Freeing the options keeps a bank setting made by one test from
  // reaching the next.
  ~TitlePageAppraisal() {
    review.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
    FreeOptions();
  }

  TKXDataObject& Root() { return review->GetRootData(); }
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }
  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // Only stores the values; pages and variants change when UpdateSections or UpdateMethodVariants
  // runs afterwards.
  void Configure(std::uint32_t methodology, std::uint16_t type, std::uint32_t buildingType, std::uint8_t kind) {
    Title().SetDword("Metodika", methodology);
    Title().SetWord("Typ nemovitosti", type);
    Title().SetDword("Typ stavby", buildingType);
    Root().SetByte("Druh odhadu", kind);
  }

  // The ids of the pages shown now, in their order.
  std::vector<std::int32_t> ShownPages() const {
    std::vector<std::int32_t> shown;
    for (const auto& page : review->InterfaceItems())
      if (page->shown) shown.push_back(page->id);
    return shown;
  }
  // The id must be one of kTitleTestPages, as the page found is used without a null test.
  bool Shown(std::int32_t id) const { return review->FindInterfaceItem(id)->shown; }
  bool Enabled(const char* variant) const {
    return !review->IsVariantDisabled(TKXRegReviewHierarchy::FindVariant(variant), nullptr);
  }

  // Declared before the registry, so by the language's rules it would be destroyed after it; that
  // is why the destructor resets it explicitly.
  std::unique_ptr<TKXReview> review;

 private:
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_ = nullptr;
  TKXLexikonFactory previousLexicon_ = nullptr;
  TKXMReview* methodology_ = nullptr;
};

}  // namespace titletest
