/*
 * Builds a small working appraisal in memory for tests of the recapitulation. The constructor
 * declares the test data classes once, swaps in its own methodology registry and lexicon factory,
 * assembles a methodology with one cost method under two sections, and opens a document on it.
 * Tests then set the title page through Configure, add valued objects with AddObject and read or
 * write the records through the accessors. The registry and the lexicon factory are process-wide,
 * so the destructor puts back what was there before, and objects of this class must be destroyed
 * in the reverse order of their creation.
 */
#pragma once

// A small appraisal for the recapitulation: a methodology of its own with the sections of
// buildings and land (each method's record holding the countable area and the land's prices),
// and a root record with the title page, findings, risks, recapitulation and title deeds.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace recaptest {

using kxrows::EndOfTable;
using kxrows::Saved;

// Inline variables give the whole program one instance of each class, however many test sources
// include this header, so the address used for a class is the same everywhere.
inline TKXDataClass DC_TEST_RECAP_ROOT;
inline TKXDataClass DC_TEST_RECAP_STATIC;
inline TKXDataClass DC_TEST_RECAP_METHOD;

// A data object item points to the class of its record, while the two bundles name their element
// class by text. EndOfTable closes the table and has to stay last.
inline DataItem rootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Nalez", dtDataObject, &DC_NALEZ),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Druh odhadu", dtByte),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};
inline DataItem staticItems[] = {
    Saved("Stav", dtDword),
    EndOfTable(),
};
inline DataItem methodItems[] = {
    Saved("Zapocitatelna plocha", dtDouble),
    Saved("Celkova cena", dtDouble),
    Saved("Celkova cena B", dtDouble),
    EndOfTable(),
};

// Passed to Declare as a routine of the root class. It creates the five nested records, which the
// accessors of RecapAppraisal dereference without a check.
inline void InitRoot(TKXDataObject* record) {
  for (const char* item : {"Titulni strana", "Nalez", "Rizika", "Rekapitulace", "Listy vlastnictvi"})
    record->CreateDataObject(item, TKXDataObject::kNoIndex);
  record->SetDword("Object UID", 0);
  record->SetByte("Druh odhadu", 0);
}

// Each call makes a new lexicon into which nothing has been loaded, so tests don't depend on
// dictionary files.
inline std::shared_ptr<ILexikon> NoLexicon() { return std::make_shared<FileLexikon>(); }

// The appraisal and its methodology, installed while the object lives.
class RecapAppraisal {
 public:
  // A page frame given makes the methodology's only page show it: "Rekapitulace" unless
  // another record of the root is named. A root class given replaces the fixture's own.
  explicit RecapAppraisal(TKXPageFrameRoutine recapitulationFrame = nullptr, const char* pageRecord = "Rekapitulace",
                          TKXDataClass* rootClass = nullptr) {
    // A function-local static is initialised once, so further appraisals in the same process don't
    // declare the three classes again.
    static const bool declared = [] {
      DC_TEST_RECAP_ROOT.Declare("DC TEST RECAP ROOT", 0, rootItems, 0, InitRoot, nullptr, true);
      DC_TEST_RECAP_STATIC.Declare("DC TEST RECAP STATIC", 0, staticItems, 0, nullptr, nullptr, true);
      DC_TEST_RECAP_METHOD.Declare("DC TEST RECAP METHOD", 0, methodItems, 0, nullptr, nullptr, true);
      return true;
    }();
    (void)declared;
    // The previous registry and factory are kept for the destructor. Both replacements are in
    // place before the methodology and the document are made.
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(NoLexicon);
    auto* entry = new TKXMMethod("Věcná", 210, "nákladová metoda");
    auto* variant = new TKXMVariant("RC Vecna", 210, 1, "V", "", "Věcná hodnota", 0, &DC_TEST_RECAP_METHOD,
                                    &DC_TEST_RECAP_METHOD, nullptr, nullptr, nullptr, true);
    entry->variants = {variant};
    // One descriptor with one variant serves both sections, so buildings and land get the same
    // kind of method record.
    auto* descriptor = new TKXMethodDesc("RCVecna", "RCVecna");
    descriptor->method = entry;
    descriptor->AddVariant(variant, variant->caption, "");
    methodology_ = new TKXMReview(3901, "RC_TEST", "Test", "zkušební metodika", nullptr);
    // A root class passed in must also provide a "Titulni strana" record, because Configure writes
    // to it at the end of this constructor.
    methodology_->SetDataClasses(rootClass ? rootClass : &DC_TEST_RECAP_ROOT, &DC_TEST_RECAP_STATIC);
    for (const char* code : {"SG_OBJEKTY", "SG_POZEMKY"}) {
      auto* section = new TKXMSection(code, code, code, "");
      section->methodDescs = {descriptor};
      methodology_->sections.push_back(section);
    }
    if (recapitulationFrame) {
      auto page = std::make_unique<TKXReviewInterfaceItem>();
      page->id = 9;
      page->caption = pageRecord;
      page->dataPath = pageRecord;
      page->dataFrame = recapitulationFrame;
      methodology_->interfaceItems.push_back(std::move(page));
    }
    // The document comes after the data classes, sections and pages are set on the methodology it
    // is opened on. Configure then needs the document's root record, so it runs last.
    document = std::make_unique<TKXReview>(methodology_);
    Configure(11, 11, 0);
  }

  ~RecapAppraisal() {
    // Members are destroyed in reverse order of declaration, which would end registry_ before
    // document. Resetting the document first lets it go while its registry is still installed.
    document.reset();
    // Clear takes no registry argument, so it is called before the previous registry is put back.
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
    FreeOptions();
  }

  // The installed registry is a member of this object, so its address must not change while it is
  // installed. Deleting the copies also keeps the compiler from adding moves.
  RecapAppraisal(const RecapAppraisal&) = delete;
  RecapAppraisal& operator=(const RecapAppraisal&) = delete;

  TKXDataObject& Root() { return document->GetRootData(); }
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }
  TKXDataObject& Recap() { return *Root().GetDataObject("Rekapitulace"); }
  TKXDataObject& Deeds() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // Building state 0 is "stávající" (class 1), 2 "novostavba ve výstavbě" (class 2).
  void Configure(std::uint16_t methodology, std::uint16_t propertyType, std::uint32_t buildingState) {
    // Writes title page fields and nothing else: the methodology the document was opened on stays
    // the fixture's own 3901, whatever code is stored here.
    Title().SetDword("Metodika", methodology);
    Title().SetWord("Typ nemovitosti", propertyType);
    Title().SetDword("Typ stavby", buildingState);
  }

  // The first method's record of a new object of the section.
  TKXDataObject& AddObject(const char* section, bool future = false) {
    // The section has to be one of the two the constructor made, "SG_OBJEKTY" or "SG_POZEMKY". The
    // object is marked used and active and goes into the list of the current or the future state.
    // Each section has one method descriptor, so method 0 is the cost method, and the reference
    // returned is to that method's own record, for the test to fill with areas and prices.
    auto* object = new TKXObject(document.get(), methodology_->FindSection(section));
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    document->Objects(future)->Insert(object);
    return object->GetMethod(0)->GetData();
  }

  std::unique_ptr<TKXReview> document;

 private:
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_;
  TKXLexikonFactory previousLexicon_;
  TKXMReview* methodology_;
};

}  // namespace recaptest
