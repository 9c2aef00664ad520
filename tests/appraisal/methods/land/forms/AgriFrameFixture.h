/*
 * Sets up a small but complete review around each test and takes it down again. The record classes
 * are declared once for the suite, while the registry, lexicon factory, message-box handler, soil
 * prices and HRRE table are replaced for every test. These are global, so the earlier ones are put
 * back or reloaded in TearDown. Tests add deeds and objects through the helpers, show a frame
 * inside the host window, and read the recorded boxes.
 */
#pragma once

// An appraisal as the agricultural land frames see it: a window that shows it, its title deeds,
// a methodology of its own with the arable-land and forest sections (one method each, whose
// value is the data's "Hodnota" and whose check fails for a negative value), the message boxes
// recorded and answered, and the official soil prices and HRRE of two codes.

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace agriframetest {

using kxrows::EndOfTable;
using kxrows::Saved;

// Declared inline so that all sources including this header share one object of each class; the
// tables below refer to them by address.
inline TKXDataClass DC_TEST_AGRI_ROOT;
inline TKXDataClass DC_TEST_AGRI_METHOD;
inline TKXDataClass DC_TEST_AGRI_RESULT;

inline DataItem agriRootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};
inline DataItem agriMethodItems[] = {Saved("Hodnota", dtDouble), EndOfTable()};

// The sub-records have to exist before the last line, which writes into the title page through a
// dotted name.
inline void InitAgriRoot(TKXDataObject* record) {
  record->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  record->CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  record->SetDword("Object UID", 100);
  record->SetByte("Titulni strana.Druh casti", 0);
}

// Returns the number of errors added. The comparison is written so that NaN fails it too, not only
// a negative value.
inline int CheckAgriValue(TKXMethod* method, TKXConsistList& list) {
  if (method->GetData().GetDouble("Hodnota") >= 0) return 0;
  list.AddError("Záporná hodnota"_cp, "test");
  return 1;
}

inline double ComputeAgriValue(TKXMethod* method, TKXDataObject*, TKXDataObject*) {
  return method->GetData().GetDouble("Hodnota");
}

// The price is written only for the two known codes; for others it keeps the caller's value and
// the returned text reports the failure.
inline TKXString AgriSoilPrices(std::uint8_t, std::int32_t bpej, double& price) {
  if (bpej == 12345) price = 14.62;
  else if (bpej == 500) price = 3.1;
  else return "BPEJ nenalezena.";
  return "";
}

inline std::shared_ptr<ILexikon> AgriNoLexicon() { return std::make_shared<FileLexikon>(); }

// The appraisal window as far as a frame sees it.
class AgriHostForm : public TKXForm, public TKXReviewWindow {
 public:
  // The review is only borrowed, so it has to outlive the window.
  explicit AgriHostForm(TKXReview* review) : review_(review) { resize(1400, 900); }
  TKXReview* GetReview() const override { return review_; }

 private:
  TKXReview* review_;
};

class AgriFrameTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    DC_TEST_AGRI_ROOT.Declare("DC TEST AGRI ROOT", 0, agriRootItems, 0, InitAgriRoot, nullptr, true);
    DC_TEST_AGRI_METHOD.Declare("DC TEST AGRI METHOD", 0, agriMethodItems, 0, nullptr, nullptr, true);
    DC_TEST_AGRI_RESULT.Declare("DC TEST AGRI RESULT", 0, agriMethodItems, 0, nullptr, nullptr, true);
  }

  void SetUp() override {
    // Installed before the methodology is created, so that the test works on its own registry and
    // the earlier one stays untouched.
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(AgriNoLexicon);
    methodology = new TKXMReview(3911, "AGRI_TEST", "Test", "zkušební metodika", nullptr);
    methodology->SetDataClasses(&DC_TEST_AGRI_ROOT, nullptr);
    // Builds one chain per code: section, method descriptor, method, variant. The fourth character
    // tells the codes apart, "O" for SG_ORNA_PUDA and "L" for SG_LESY, and selects the captions.
    for (const char* code : {"SG_ORNA_PUDA", "SG_LESY"}) {
      auto* variant = new TKXMVariant(code, 911, 1, code, "", "Hodnota", 0, &DC_TEST_AGRI_METHOD,
                                      &DC_TEST_AGRI_RESULT, CheckAgriValue, nullptr, ComputeAgriValue, true);
      auto* entry = new TKXMMethod(code, 911, "");
      entry->variants = {variant};
      auto* descriptor = new TKXMethodDesc(code, code[3] == 'O' ? "Porovnání JTC"_cp : "Les");
      descriptor->method = entry;
      descriptor->AddVariant(variant, variant->caption, "");
      auto* section = new TKXMSection(code, code, code[3] == 'O' ? "Orná půda"_cp : "Lesy", "");
      section->methodDescs = {descriptor};
      methodology->sections.push_back(section);
    }
    review = std::make_unique<TKXReview>(methodology);
    host = std::make_unique<AgriHostForm>(review.get());
    // The answer is read when a box appears, so a test can change it between two boxes. The
    // handler holds a pointer to this fixture and must be replaced before the fixture goes away.
    previousBoxes_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes.push_back(std::string(request.text.c_str()) + "|" + request.caption.c_str());
      return answer;
    });
    InstallSoilPriceLookup(AgriSoilPrices);
    // Tab-separated lines of code and value, for the same two codes that AgriSoilPrices knows.
    LoadHrreTable(dir.Write("hrre.tsv", "12345\t120000\n500\t50000\n"));
  }

  void TearDown() override {
    // The window goes first because it points to the review. Both are released here and not left
    // to the destructors, since registry_ is declared after them and would be destroyed earlier.
    host.reset();
    review.reset();
    InstallSoilPriceLookup(nullptr);
    LoadHrreTable(HrreTableFile());
    SetMessageBoxHandler(previousBoxes_);
    // Clear works on the installed registry, so it must run before the previous one is put back;
    // otherwise it would empty that one.
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
    FreeOptions();
  }

  TKXDataObject& Identification() { return *review->GetRootData().GetDataObject("Listy vlastnictvi"); }

  TKXDataClassObject& AddDeed(std::uint32_t id, const char* name, const char* area) {
    TKXDataClassObject& deed = Append(Identification(), "Listy vlastnictvi");
    deed.SetDword("Id", id);
    deed.SetString("Nazev", name);
    deed.SetString("KU TXT", area);
    return deed;
  }

  // Expects the section code to be one of the two built in SetUp, each with a single method. Name,
  // value and participation are set before the object enters the review, so it is never listed
  // half filled.
  TKXObject& AddObject(const char* section, const char* name, double value) {
    auto* object = new TKXObject(review.get(), methodology->FindSection(section));
    object->GetData().SetString("Name", name);
    object->GetMethod(0)->GetData().SetDouble("Hodnota", value);
    object->GetMethod(0)->SetTakesPart(true);
    review->Objects(false)->Insert(object);
    return *object;
  }

  // Shows the host with the frame filling it and saves its picture for a look.
  void Show(QWidget* frame, const char* picture) {
    host->show();
    frame->show();
    // Lets Qt finish laying out and painting before the picture is taken.
    QApplication::processEvents();
    SaveShot(frame->grab(), QString("%1.png").arg(picture));
  }

  TempDir dir;
  TKXMReview* methodology = nullptr;
  std::unique_ptr<TKXReview> review;
  std::unique_ptr<AgriHostForm> host;
  std::vector<std::string> boxes;
  int answer = IDYES;

 private:
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_ = nullptr;
  TKXLexikonFactory previousLexicon_;
  MessageBoxHandler previousBoxes_;
};

}  // namespace agriframetest
