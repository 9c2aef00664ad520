/*
 * Finds or makes the object that an approach page values, and picks the method the page works
 * with. An object is searched by section code in the bundle of one state; if none is found, a new
 * one is numbered from the root record's counter and appended. Choosing its first method may also
 * fill in the object's variant, and the method can then be told its state and remembered for the
 * frames.
 */
#include "appraisal/sections/approach/ApproachObjects.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

namespace {

constexpr std::uint16_t kApproachNoVariant = 65535;

TKXMethod* lastApproachMethod = nullptr;

}  // namespace

TKXMSection* FindMethodologySection(TKXMReview* methodology, std::string sectionCode) {
  return methodology ? methodology->FindSection(sectionCode.c_str()) : nullptr;
}

std::uint32_t TakeObjectUid(TKXReview& document) {
  TKXDataObject& root = document.GetRootData();
  const std::uint32_t uid = root.GetDword("Object UID");
  // The value before the increment is handed out: with 7 stored, the object gets 7 and 8 is stored
  // for the next one.
  root.SetDword("Object UID", uid + 1);
  return uid;
}

TKXObject* FindOrCreateSectionObject(TKXReview& document, const char* sectionCode, bool future) {
  TKXList* bundle = document.Objects(future);
  if (!bundle) return nullptr;
  TKXObject* found = nullptr;
  ForEachObject(document, future, [&found, sectionCode](TKXObject& object) {
    if (!found && SectionCodeOf(object) == sectionCode) found = &object;
  });
  if (found) return found;
  auto* object = new TKXObject(&document, FindMethodologySection(document.GetMethodology(), sectionCode));
  object->GetData().SetDword("UID", TakeObjectUid(document));
  bundle->Insert(object);
  return object;
}

TKXMethod* FirstMethodOf(TKXObject& object) {
  TKXMethod* method = nullptr;
  // Empty slots are passed over, so the result need not be the method at index 0.
  for (std::uint16_t i = 0; !method && i < object.MethodCount(); ++i) method = object.GetMethod(i);
  if (!method) return nullptr;
  TKXDataObject& data = object.GetData();
  const std::uint16_t variant = data.GetWord("Variant index");
  if ((variant == 0 || variant == kApproachNoVariant) && method->GetVariant())
    data.SetWord("Variant index", method->GetVariant()->variantIndex);
  return method;
}

TKXMethod* SelectFirstMethod(TKXObject& object) {
  object.GetData().SetWord("Method index", 0);
  return FirstMethodOf(object);
}

void MarkMethodState(TKXMethod* method, bool future) {
  if (!method) return;
  TKXDataClassObject& data = method->GetData();
  // Not every variant's data class has this item, so it is looked up before the flag is written.
  if (data.GetDataClass() && data.GetDataClass()->GetItem("IsFuture")) data.SetBool("IsFuture", future);
}

// Only the pointer is kept. Before the method is deleted, another one or null has to be set here.
void SetLastApproachMethod(TKXMethod* method) { lastApproachMethod = method; }

TKXMethod* LastApproachMethod() { return lastApproachMethod; }
