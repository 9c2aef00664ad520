/*
 * Builds a complete miniature appraisal anew for each test and takes it down again. The data
 * classes are declared first, once per test suite; the constructor then installs its own registry
 * and lexicon factory, builds the methodology and makes the appraisal from it. Tests put objects
 * in with Add, which writes the value into the method's record, where CheckValue and ComputeValue
 * later read it. Registry, lexicon factory and options are state shared by the whole program, so
 * the destructor puts back or frees them.
 */
#pragma once

// A small appraisal for the approach pages and the lists of valued objects: a methodology of its
// own whose sections (buildings, other structures, accessories, land, comparison, yield) each
// carry one method with two variants, whose value is the data's "Hodnota" and whose check
// reports an error for a negative value; a root record with the title page and both states'
// objects.

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace approachtest {

using kxrows::EndOfTable;
using kxrows::Saved;

inline TKXDataClass DC_TEST_AP_ROOT;
inline TKXDataClass DC_TEST_AP_STATIC;
inline TKXDataClass DC_TEST_AP_METHOD;
inline TKXDataClass DC_TEST_AP_RESULT;

inline DataItem rootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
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
    Saved("Hodnota", dtDouble),
    Saved("IsFuture", dtBool),
    Saved("IdxStavbaLV", dtDword),
    EndOfTable(),
};
inline DataItem resultItems[] = {
    Saved("Hodnota", dtDouble),
    EndOfTable(),
};

// The first UID drawn from the counter is 100 and the next 101. Add draws none, so objects a test
// adds itself do not shift these numbers.
inline void InitRoot(TKXDataObject* record) {
  record->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  record->SetDword("Object UID", 100);
}

// Returns the number of errors it added: a value of -5 adds one and gives 1, while 0 and above
// pass.
inline int CheckValue(TKXMethod* method, TKXConsistList& list) {
  if (method->GetData().GetDouble("Hodnota") >= 0) return 0;
  list.AddError("Záporná hodnota"_cp, "test");
  return 1;
}

// The result record may be null; the value is then only returned.
inline double ComputeValue(TKXMethod* method, TKXDataObject*, TKXDataObject* result) {
  const double value = method->GetData().GetDouble("Hodnota");
  if (result) result->SetDouble("Hodnota", value);
  return value;
}

inline std::shared_ptr<ILexikon> NoLexicon() { return std::make_shared<FileLexikon>(); }

inline constexpr const char* kSections[] = {"SG_OBJEKTY",  "SG_OSTATNI",   "SG_PRISLUSENSTVI",
                                            "SG_POZEMKY", "SG_POROVNANI", "SG_VYNOSY"};

class ApproachFixture : public testing::Test {
 protected:
  // Runs before the first fixture of the suite is constructed, as the constructor's appraisal
  // already needs the declared root class, whose InitRoot makes the title page that Title
  // dereferences.
  static void SetUpTestSuite() {
    DC_TEST_AP_ROOT.Declare("DC TEST AP ROOT", 0, rootItems, 0, InitRoot, nullptr, true);
    DC_TEST_AP_STATIC.Declare("DC TEST AP STATIC", 0, staticItems, 0, nullptr, nullptr, true);
    DC_TEST_AP_METHOD.Declare("DC TEST AP METHOD", 0, methodItems, 0, nullptr, nullptr, true);
    DC_TEST_AP_RESULT.Declare("DC TEST AP RESULT", 0, resultItems, 0, nullptr, nullptr, true);
  }

  ApproachFixture() {
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ = TKXReview::SetLexikonFactory(NoLexicon);
    methodology = new TKXMReview(3901, "AP_TEST", "Test", "zkušební metodika", nullptr);
    methodology->SetDataClasses(&DC_TEST_AP_ROOT, &DC_TEST_AP_STATIC);
    for (const char* code : kSections) {
      auto* entry = new TKXMMethod(code, 700, "");
      // The variant indexes are 3 and 4, not 0 and 1, so a test can tell an index taken from the
      // method from an unset 0. Variant turns them into the numbers 703 and 704.
      auto* first = Variant(code, false, 3);
      auto* second = Variant(code, true, 4);
      entry->variants = {first, second};
      auto* descriptor = new TKXMethodDesc(code, code);
      descriptor->method = entry;
      descriptor->AddVariant(first, first->caption, "");
      descriptor->AddVariant(second, second->caption, "");
      auto* section = new TKXMSection(code, code, code, "");
      section->methodDescs = {descriptor};
      methodology->sections.push_back(section);
    }
    document = std::make_unique<TKXReview>(methodology);
  }

  // The appraisal goes first, while the registry and the methodology it points to still exist.
  // Left to the member destructors it would go after registry_, which is declared later and so
  // destroyed earlier.
  ~ApproachFixture() override {
    document.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
    FreeOptions();
  }

  TKXDataObject& Root() { return document->GetRootData(); }
  TKXDataObject& Title() { return *Root().GetDataObject("Titulni strana"); }

  // A new object of the section at the end of the state's bundle, with its name and value.
  TKXObject& Add(const char* section, const char* name, double value, bool future = false) {
    auto* object = new TKXObject(document.get(), methodology->FindSection(section));
    object->GetData().SetString("Name", name);
    object->GetMethod(0)->GetData().SetDouble("Hodnota", value);
    document->Objects(future)->Insert(object);
    return *object;
  }
  // The position counts the objects of every section in the state's bundle, and it is not checked
  // here.
  TKXObject& At(bool future, std::uint16_t position) {
    return *static_cast<TKXObject*>(document->Objects(future)->GetItem(position));
  }

  std::unique_ptr<TKXReview> document;
  TKXMReview* methodology = nullptr;

 private:
  // Variant codes are unique over the registry: the section's code, with " B" for the second.
  static TKXMVariant* Variant(const char* section, bool second, std::uint8_t index) {
    // The variant is handed a bare pointer to its code, so the string must stay where it is. A
    // deque's push_back moves no element; in a vector, growth could move the strings and leave
    // earlier pointers dangling. Being static, the codes also outlive each fixture.
    static std::deque<std::string> codes;
    const char* code = section;
    if (second) {
      codes.push_back(std::string(section) + " B");
      code = codes.back().c_str();
    }
    return new TKXMVariant(code, std::uint16_t(700 + index), 1, second ? "B" : "A", "", "Hodnota", index,
                           &DC_TEST_AP_METHOD, &DC_TEST_AP_RESULT, CheckValue, nullptr, ComputeValue, true);
  }

  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_;
  TKXLexikonFactory previousLexicon_;
};

}  // namespace approachtest
