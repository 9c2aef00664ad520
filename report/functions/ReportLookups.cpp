/*
 * Finds the appraisal, the current loop elements and the first object of a section group on the
 * data stack. FindData gives an untyped address with a type code, so small helpers check the code
 * before the cell is dereferenced and cast. The names and types asked for here must stay in step
 * with what the loops answer: an "Object" answered as anything but dtBasic would make
 * FindCurrentObject give null.
 */
#include "report/functions/ReportLookups.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "report/engine/stack/DataStack.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cstring>

namespace {

// The value of the name when it has the type; null otherwise.
void* LookupTyped(TDataStack& stack, const char* name, std::uint8_t wanted) {
  std::uint8_t type = dtNone;
  void* value = stack.FindData(name, type);
  // A name found with another type counts as absent, because the callers cast the cell according
  // to the wanted type.
  return value && type == wanted ? value : nullptr;
}

TKXBasic* LookupBasic(TDataStack& stack, const char* name) {
  void* value = LookupTyped(stack, name, dtBasic);
  // The value is the address of a cell holding the pointer, hence the second dereference; the
  // pointer itself may be null.
  return value ? *static_cast<TKXBasic**>(value) : nullptr;
}

void* LookupPointer(TDataStack& stack, const char* name) {
  void* value = LookupTyped(stack, name, dtPointer);
  return value ? *static_cast<void**>(value) : nullptr;
}

bool IsSameText(const char* first, const char* second) {
  return first && second && std::strcmp(first, second) == 0;
}

}  // namespace

// An untyped pointer cannot be checked, so whoever puts "Posudek" on the stack must store a
// TKXReview pointer.
TKXReview* FindReview(TDataStack& stack) { return static_cast<TKXReview*>(LookupPointer(stack, "Posudek")); }

TKXDataObject* FindCurrentPart(TDataStack& stack) {
  void* value = LookupTyped(stack, "Part", dtDataObject);
  return value ? *static_cast<TKXDataObject**>(value) : nullptr;
}

TKXMSection* FindCurrentSection(TDataStack& stack) {
  return static_cast<TKXMSection*>(LookupPointer(stack, "Section"));
}

// The dynamic_cast turns null and an element of another class into null.
TKXObject* FindCurrentObject(TDataStack& stack) { return dynamic_cast<TKXObject*>(LookupBasic(stack, "Object")); }

TKXMethod* FindCurrentMethod(TDataStack& stack) { return dynamic_cast<TKXMethod*>(LookupBasic(stack, "Method")); }

TKXObject* FindFirstObjectOfSection(TDataStack& stack, const char* bundle, const char* groupCode) {
  TKXReview* review = FindReview(stack);
  if (!review || !bundle) return nullptr;
  TKXList* objects = review->GetRootData().GetBundle(bundle);
  if (!objects) return nullptr;
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    // The order of the list decides which object is first. Elements of another class and objects
    // without a section are passed over.
    if (object && object->GetSection() && IsSameText(object->GetSection()->code, groupCode)) return object;
  }
  return nullptr;
}

TKXMethod* FindFirstMethodOfSection(TDataStack& stack, const char* bundle, const char* groupCode) {
  TKXObject* object = FindFirstObjectOfSection(stack, bundle, groupCode);
  return object && object->MethodCount() > 0 ? object->GetMethod(0) : nullptr;
}

// A null code matches none of the codes, so callers may pass it unchecked.
bool IsAgriculturalLandGroup(const char* groupCode) {
  for (const char* code : {"SG_ORNA_PUDA", "SG_TRAVNI_POROST", "SG_VINICE", "SG_CHMELNICE", "SG_SADY", "SG_LESY",
                           "SG_OSTATNI_ZP"}) {
    if (IsSameText(code, groupCode)) return true;
  }
  return false;
}
