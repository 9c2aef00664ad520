/*
 * Sets up, for each test, an appraisal whose cost figures are written straight into the records
 * instead of being computed by methods. The suite declares the data classes; the constructor
 * installs a private registry and lexicon factory, builds the methodology, then the appraisal, and
 * sets a starting title page with Configure. Tests add buildings through AddValued, other
 * structures under Land and construction lines under Assessment, and may go on changing the
 * records these return.
 */
#pragma once

// A small appraisal for the cost assessment: a methodology of its own with the sections of
// main buildings, other structures, accessories (each with the cost method's record) and land
// (with the two lists of other structures), a root record with the title page, the
// recapitulation and the assessment, and helpers that add valued objects and lines.

#include "appraisal/sections/CostAssessmentClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace costtest {

using kxrows::EndOfTable;
using kxrows::Saved;

inline TKXDataClass DC_TEST_CA_ROOT;
inline TKXDataClass DC_TEST_CA_STATIC;
inline TKXDataClass DC_TEST_CA_LAND;
inline TKXDataClass DC_TEST_CA_RESULT;

inline DataItem rootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    Saved("Posouzeni nakladu", dtDataObject, &DC_POSOUZENI_NAKLADU),
    // Its identification mode decides whether the construction type may change.
    kxrows::RunTime("Listy vlastnictvi", dtDataObject),
    EndOfTable(),
};
inline DataItem staticItems[] = {
    Saved("Stav", dtDword),
    EndOfTable(),
};
// Both lists hold the same record class, so AddOtherStructure can fill either one by its name.
inline DataItem landItems[] = {
    Saved("Ostatni stavby", dtList, &DC_VECNA_OSTATNI),
    Saved("Ostatni stavby BS", dtList, &DC_VECNA_OSTATNI),
    EndOfTable(),
};
inline DataItem resultItems[] = {
    Saved("Hodnota", dtDouble),
    EndOfTable(),
};

// These three records must exist from the start, since Title and Assessment dereference theirs
// unchecked. Listy vlastnictvi is declared in rootItems but not created here, so a test that needs
// it makes it first.
inline void InitRoot(TKXDataObject* record) {
  for (const char* item : {"Titulni strana", "Rekapitulace", "Posouzeni nakladu"})
    record->CreateDataObject(item, TKXDataObject::kNoIndex);
  record->SetDword("Object UID", 0);
}

inline std::shared_ptr<ILexikon> NoLexicon() { return std::make_shared<FileLexikon>(); }

class CostAssessmentFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    DC_TEST_CA_ROOT.Declare("DC TEST CA ROOT", 0, rootItems, 0, InitRoot, nullptr, true);
    DC_TEST_CA_STATIC.Declare("DC TEST CA STATIC", 0, staticItems, 0, nullptr, nullptr, true);
    DC_TEST_CA_LAND.Declare("DC TEST CA LAND", 0, landItems, 0, nullptr, nullptr, true);
    DC_TEST_CA_RESULT.Declare("DC TEST CA RESULT", 0, resultItems, 0, nullptr, nullptr, true);
  }

  CostAssessmentFixture() {
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(NoLexicon);
    auto* costEntry = new TKXMMethod("Věcná", 210, "nákladová metoda");
    auto* landEntry = new TKXMMethod("Pozemky", 600, "");
    // No check and no computing function is given, so the variant neither rejects nor works out
    // the figures a test writes. They go into the program's own DC_VECNA_THU record, while the
    // land variant uses the small class declared above.
    auto* cost = new TKXMVariant("CA Vecna", 210, 1, "V", "", "Věcná hodnota", 0, &DC_VECNA_THU, &DC_TEST_CA_RESULT,
                                 nullptr, nullptr, nullptr, true);
    auto* land = new TKXMVariant("CA Pozemek", 600, 1, "P", "", "Cena pozemku", 0, &DC_TEST_CA_LAND,
                                 &DC_TEST_CA_RESULT, nullptr, nullptr, nullptr, true);
    costEntry->variants = {cost};
    landEntry->variants = {land};
    // One descriptor serves the three sections other than land, so a change to it shows in all
    // three.
    auto* costDesc = Descriptor("CAVecna", costEntry, cost);
    auto* landDesc = Descriptor("CAPozemek", landEntry, land);
    methodology_ = new TKXMReview(3900, "CA_TEST", "Test", "zkušební metodika", nullptr);
    methodology_->SetDataClasses(&DC_TEST_CA_ROOT, &DC_TEST_CA_STATIC);
    for (const char* code : {"SG_OBJEKTY", "SG_OSTATNI", "SG_PRISLUSENSTVI", "SG_POZEMKY"}) {
      auto* section = new TKXMSection(code, code, code, "");
      // The view compares the text; == on the bare const char* would compare addresses.
      section->methodDescs = {std::string_view(code) == "SG_POZEMKY" ? landDesc : costDesc};
      methodology_->sections.push_back(section);
    }
    document = std::make_unique<TKXReview>(methodology_);
    // Title writes into the appraisal's root record, so this can only follow the document's
    // creation. A test may call Configure again to override all three values.
    Configure(11, 11, 2);
  }

  // The appraisal uses the methodology, so it goes before the registry is cleared; the member
  // order alone would destroy registry_ first. The previous registry is put back only after the
  // clearing, which is meant for this fixture's own.
  ~CostAssessmentFixture() override {
    document.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
    FreeOptions();
  }

  TKXDataObject& Root() { return document->GetRootData(); }
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }
  TKXDataObject& Assessment() { return *Root().GetDataObject("Posouzeni nakladu"); }

  void Configure(std::uint16_t methodology, std::uint16_t propertyType, std::uint32_t buildingState) {
    Title().SetDword("Metodika", methodology);
    Title().SetWord("Typ nemovitosti", propertyType);
    Title().SetDword("Typ stavby", buildingState);
  }

  // A used and active object of the section with its cost method's figures.
  TKXDataObject& AddValued(const char* section, double cost, double value, double completion, bool future = false) {
    // The section must be one of the three with the cost method, because the land's record has
    // none of the figures set below. The record returned is the object's own, so a test may still
    // change a figure later.
    auto* object = new TKXObject(document.get(), methodology_->FindSection(section));
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    document->Objects(future)->Insert(object);
    TKXDataObject& method = object->GetMethod(0)->GetData();
    method.SetDouble("Reprodukcni cena", cost);
    method.SetDouble("Vecna hodnota", value);
    method.SetDouble("Rozestavenost", completion);
    return method;
  }

  TKXDataObject& Land() {
    // Made on the first call only; later calls give the same record, so lines added through
    // several calls gather in one land object. It is looked up and made in the current state
    // alone.
    if (!document->FindMethodData("SG_POZEMKY", false)) {
      auto* object = new TKXObject(document.get(), methodology_->FindSection("SG_POZEMKY"));
      object->GetData().SetBool("Is used", true);
      object->GetData().SetBool("Is active", true);
      document->Objects(false)->Insert(object);
    }
    return *document->FindMethodData("SG_POZEMKY", false);
  }

  static TKXDataObject& AddLine(TKXDataObject& owner, const char* list) { return *AppendListRecord(&owner, list); }

  static TKXDataObject& AddOtherStructure(TKXDataObject& land, const char* list, const char* name, const char* number,
                                         double cost, double futureCost, double completion) {
    TKXDataObject& line = AddLine(land, list);
    line.SetString("Nazev", name);
    line.SetString("PC", number);
    line.SetDouble("RC", cost);
    line.SetDouble("RCB", futureCost);
    line.SetDouble("Rozestavenost", completion);
    return line;
  }

  // The owner is a record with a list of constructions, such as Manualni Vybaveni in the
  // assessment. Idx is not set and stays at its starting 0xFFFFFFFF.
  static TKXDataObject& AddConstruction(TKXDataObject& owner, const char* list, double price, double completion) {
    TKXDataObject& line = AddLine(owner, list);
    line.SetDouble("Cena", price);
    line.SetDouble("Rozestavenost", completion);
    return line;
  }

  std::unique_ptr<TKXReview> document;

 private:
  // The variant has to be given to the descriptor as well as to its entry's own list, which the
  // constructor fills beforehand.
  static TKXMethodDesc* Descriptor(const char* code, TKXMMethod* entry, TKXMVariant* variant) {
    auto* descriptor = new TKXMethodDesc(code, code);
    descriptor->method = entry;
    descriptor->AddVariant(variant, variant->caption, "");
    return descriptor;
  }

  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_;
  TKXLexikonFactory previousLexicon_;
  TKXMReview* methodology_;
};

}  // namespace costtest
