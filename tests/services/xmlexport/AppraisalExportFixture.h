/*
 * Sets up a review that the appraisal XML export can read and replaces the main window's services
 * with a recording fake. SetUp installs a private methodology registry, a lexicon factory and the
 * fake services, keeping what was there before, and TearDown puts the former ones back. A test
 * fills records through Root() and Title(), steers the fake by its public fields and afterwards
 * reads there what the export asked for.
 */
#pragma once

// An appraisal under a methodology of its own registry, with the records the appraisal XML
// export reads, and the main window's services faked: a real exporter and a save dialog that
// answers as told.

#include "appraisal/sections/CostAssessmentClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace xmlexporttest {

// Inline gives the whole test program one object however many files include this header, which
// fits the single registration in SetUpTestSuite.
inline TKXDataClass xmlExportTestRoot;
inline DataItem xmlExportTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Nalez", dtDataObject, &DC_NALEZ),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::Saved("Objects", dtBundle, "TKXObject"),
    kxrows::Saved("ObjectsF", dtBundle, "TKXObject"),
    kxrows::Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    kxrows::Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    kxrows::Saved("Posouzeni nakladu", dtDataObject, &DC_POSOUZENI_NAKLADU),
    kxrows::EndOfTable(),
};
// Creates the sub-object of each dtDataObject row in the table above; the two bundles are left
// alone. A new dtDataObject row needs its name here as well, or GetDataObject will not find a
// record for it.
inline void InitXmlExportTestRoot(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Rekapitulace", "Nalez", "Rizika", "Prehled jednotek",
                          "Prehled jednotek BS", "Posouzeni nakladu"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

inline std::shared_ptr<ILexikon> NoXmlExportTestLexicon() { return std::make_shared<FileLexikon>(); }

// The main window's side: its exporter (every owner-decided element omitted) and a save dialog
// that answers with `chosen`, or cancels when it is empty.
class FakeXmlExportServices : public TXmlExportServices {
 public:
  FakeXmlExportServices() {
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return int(XSD::occOmitted); };
    // Returning true without touching the text or number leaves the value as it came. The lambda
    // captures this, so the fake must keep its address while the exporter is in use.
    exporter.OnEditValue = [this](TKXXSDExporter* sender, const XSD::Element*, AnsiString&, double&, TKXDataObject*) {
      documentDuringExport = sender->ExportedDocument;
      return true;
    };
  }
  TKXXSDExporter* Exporter() override { return &exporter; }
  // On entry fileName holds the caller's preset, so it is recorded before the chosen name replaces
  // it. On a cancel it stays unchanged.
  bool ChooseSaveFile(const AnsiString& title, const AnsiString& defaultExtension, const AnsiString& filter,
                      AnsiString& fileName) override {
    ++dialogs;
    dialogTitle = title;
    dialogExtension = defaultExtension;
    dialogFilter = filter;
    dialogPreset = fileName;
    if (chosen.empty()) return false;
    fileName = chosen;
    return true;
  }
  bool AcceptXmlWarnings(const AnsiString& shown) override {
    warnings.push_back(shown);
    return keepWithWarnings;
  }

  TKXXSDExporter exporter;
  // The warning lists shown, in order, and the user's answer to each.
  std::vector<AnsiString> warnings;
  bool keepWithWarnings = true;
  AnsiString chosen;
  int dialogs = 0;
  AnsiString dialogTitle, dialogExtension, dialogFilter, dialogPreset;
  // Not owned, and null until the exporter first calls OnEditValue.
  TKXDataObject* documentDuringExport = nullptr;
};

class AppraisalExportTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set-up runs once per test suite, and several suites share this class in one program; the
    // lookup by name keeps it from being declared twice.
    if (!TKXDataClass::FindDataClass("DC_XML_EXPORT_TEST_REVIEW"))
      xmlExportTestRoot.Declare("DC_XML_EXPORT_TEST_REVIEW", 0, xmlExportTestRootItems, 0, InitXmlExportTestRoot,
                                nullptr, true);
  }

  void SetUp() override {
    // Registry and lexicon factory go in before the methodology and the review are created, so
    // that both are built under them.
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(NoXmlExportTestLexicon);
    methodology = new TKXMReview(3843, "REV_XML_EXPORT_TEST", "Test", "", nullptr);
    methodology->SetDataClasses(&xmlExportTestRoot, nullptr);
    review = std::make_unique<TKXReview>(methodology);
    // Starting values of the title page; tests overwrite them to choose another methodology or
    // kind of property.
    Root().SetDword("Titulni strana.Metodika", 31);
    Root().SetWord("Titulni strana.Typ nemovitosti", 11);
    Root().SetDword("Titulni strana.Typ stavby", 1);
    previousServices_ = InstallXmlExportServices(&services);
  }

  // The review is destroyed while its registry and lexicon factory are still installed. Clear is
  // static and takes no hierarchy, so it has to run before the previous one is put back, or it
  // would no longer act on registry_.
  void TearDown() override {
    InstallXmlExportServices(previousServices_);
    review.reset();
    FreeOptions();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
  }

  // Dereferences review, so it is usable between SetUp and TearDown.
  TKXDataClassObject& Root() { return review->GetRootData(); }
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }

  FakeXmlExportServices services;
  MessageSink boxes;
  TKXMReview* methodology = nullptr;
  std::unique_ptr<TKXReview> review;

 private:
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_ = nullptr;
  TKXLexikonFactory previousLexicon_ = nullptr;
  TXmlExportServices* previousServices_ = nullptr;
};

}  // namespace xmlexporttest
