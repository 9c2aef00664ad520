/*
 * Supplies the list of valued objects with its figures and with the operations that change a
 * state's bundle. A shown value comes from the selected method, which is checked first and
 * computed only when the check finds no error. Objects are recognised by their section code, so
 * one bundle can hold several sections side by side. New and copied objects draw a fresh number
 * from the document's counter, which keeps them distinct from their sources.
 */
#include "appraisal/sections/approach/ObjectListRules.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The value of the method, or nothing when its check finds an error.
std::optional<double> CheckedMethodValue(TKXMethod* method) {
  if (!method) return std::nullopt;
  TKXConsistList findings;
  method->IsConsistent(findings);
  // Only errors stop the computation; a method with lesser findings still gives a value.
  if (findings.IsError()) return std::nullopt;
  // Compute needs a record to write its details to; this one is dropped, since the list shows just
  // the result.
  TKXDataClassObject detail;
  return method->Compute(&detail);
}

int BundlePosition(TKXList& bundle, TKXBasic* object) {
  for (std::uint16_t i = 0; i < bundle.GetCount(); ++i)
    if (bundle.GetItem(i) == object) return i;
  return -1;
}

}  // namespace

TKXMethod* SelectedMethod(TKXObject& object) {
  const std::uint16_t index = object.GetData().GetWord("Method index");
  // With two methods, a stored index of 5 falls back to method 0. The stored index itself is left
  // as it is.
  return index < object.MethodCount() ? object.GetMethod(index) : object.GetMethod(0);
}

AnsiString ObjectListValue(TKXObject& object) {
  const std::optional<double> value = CheckedMethodValue(SelectedMethod(object));
  if (!value) return "0,00 Kč"_cp;
  return FloatToStrF(*value, ffNumber, 12, 0) + " Kč"_cp;
}

AnsiString ObjectListRefreshedValue(TKXObject& object) {
  const std::optional<double> value = CheckedMethodValue(SelectedMethod(object));
  if (!value) return "0,00 Kč"_cp;
  return FloatToStr(*value) + " Kč"_cp;
}

TKXObject* CreateListObject(TKXReview& document, TKXMSection* section, TKXObject* source) {
  auto* object = source ? new TKXObject(*source) : new TKXObject();
  object->SetDocument(&document);
  object->RebuildMethods(section);
  if (source) object->AssignData(source);
  // The number is written after the source's data are assigned, because those data have a "UID" of
  // their own that could otherwise replace it.
  object->GetData().SetDword("UID", TakeObjectUid(document));
  object->TotalValue();
  return object;
}

bool SwapBundleObjects(TKXList& bundle, TKXBasic* first, TKXBasic* second) {
  int a = BundlePosition(bundle, first);
  int b = BundlePosition(bundle, second);
  if (a < 0 || b < 0 || a == b) return false;
  // From here on, a is the lower position and first the object standing there, which the
  // insertions below rely on.
  if (a > b) {
    std::swap(a, b);
    std::swap(first, second);
  }
  bundle.Extract(first);
  bundle.Extract(second);
  // The lower place is filled first, so that the higher index fits again. With P, A, Q, B and
  // positions 1 and 3, the extraction leaves P, Q; inserting B at 1 gives P, B, Q, and A at 3
  // gives P, B, Q, A.
  bundle.Insert(second, std::uint16_t(a));
  bundle.Insert(first, std::uint16_t(b));
  return true;
}

AnsiString DeleteObjectQuestion(TKXObject& object) {
  const AnsiString name = object.GetData().GetString("Name").c_str();
  if (name.empty()) return "Chcete objekt opravdu smazat?";
  return "Chcete objekt \"" + name + "\" opravdu smazat?";
}

bool StateHoldsSection(TKXReview& document, bool future, const char* sectionCode) {
  bool holds = false;
  ForEachObject(document, future, [&holds, sectionCode](TKXObject& object) {
    holds = holds || SectionCodeOf(object) == sectionCode;
  });
  return holds;
}

void TakeOverOtherState(TKXReview& document, bool future, const char* sectionCode, bool clearFirst) {
  TKXList* target = document.Objects(future);
  if (!target) return;
  if (clearFirst) {
    // The objects are gathered before any is removed, so the bundle does not change while it is
    // being walked.
    std::vector<TKXObject*> removed;
    ForEachObject(document, future, [&removed, sectionCode](TKXObject& object) {
      if (SectionCodeOf(object) == sectionCode) removed.push_back(&object);
    });
    for (TKXObject* object : removed) target->Remove(object);
  }
  std::vector<TKXObject*> sources;
  ForEachObject(document, !future, [&sources, sectionCode](TKXObject& object) {
    if (SectionCodeOf(object) == sectionCode) sources.push_back(&object);
  });
  // With clearFirst set and no such objects in the other state, this state ends up with none of
  // the section.
  for (TKXObject* source : sources) {
    auto* copy = new TKXObject(*source);
    copy->GetData().SetDword("UID", TakeObjectUid(document));
    target->Insert(copy);
  }
}
