/*
 * Answers template conditions and hands out records for the first land, comparison, yield or
 * building object of the appraisal. Small helpers find that object or its first method by the
 * group code of its section, and the exported functions pair a helper with a bundle and a code.
 * Functions ending in P or F name their bundle outright, while the others ask ReportObjectsName()
 * at the moment of the call, so the report state has to be set before them. The section conditions
 * look at the current section on the stack instead.
 */
#include "report/functions/ObjectRecords.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "report/engine/stack/DataStack.h"
#include "report/functions/ReportLookups.h"
#include "report/functions/ReportState.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cstring>

namespace {

// The lookups compare these codes with strcmp, so they must match the section codes of the
// methodology letter for letter.
constexpr const char* kLandGroup = "SG_POZEMKY";
constexpr const char* kComparisonGroup = "SG_POROVNANI";
constexpr const char* kYieldGroup = "SG_VYNOSY";
constexpr const char* kBuildingGroup = "SG_OBJEKTY";
// Bundle names in the appraisal's root record, for the functions that do not follow the report
// state.
constexpr const char* kPresentObjects = "Objects";
constexpr const char* kFutureObjects = "ObjectsF";

// Judges the first object of the group and no other: if that one is inactive, the answer is false
// even when a second object of the kind is active.
bool IsObjectOfKindPresent(TDataStack& stack, const char* groupCode) {
  TKXObject* object = FindFirstObjectOfSection(stack, ReportObjectsName(), groupCode);
  if (!object) return false;
  TKXDataObject& data = object->GetData();
  // The count is tested before GetMethod(0), so an object without methods is not asked for its
  // first one.
  return data.GetBool("Is used") && data.GetBool("Is active") && object->MethodCount() > 0 && object->GetMethod(0);
}

TKXDataObject* ObjectRecord(TDataStack& stack, const char* bundle, const char* groupCode) {
  TKXObject* object = FindFirstObjectOfSection(stack, bundle, groupCode);
  return object ? &object->GetData() : nullptr;
}

TKXDataObject* MethodInput(TDataStack& stack, const char* bundle, const char* groupCode) {
  TKXMethod* method = FindFirstMethodOfSection(stack, bundle, groupCode);
  return method ? &method->GetData() : nullptr;
}

// Compute is not called here, unlike in PrepareData, so a template that needs fresh values has to
// have the method computed before.
TKXDataObject* MethodResult(TDataStack& stack, const char* bundle, const char* groupCode) {
  TKXMethod* method = FindFirstMethodOfSection(stack, bundle, groupCode);
  return method ? &method->GetResultData() : nullptr;
}

bool HoldsElement(TDataStack& stack, const char* name) {
  std::uint8_t type = dtNone;
  void* value = stack.FindData(name, type);
  // Both list types are accepted; a name that is missing or has another type counts as holding
  // nothing.
  if (!value || (type != dtList && type != dtBundle)) return false;
  // FindData gives the address of the cell that holds the list pointer, hence the second
  // dereference; the pointer in the cell may still be null.
  const TKXList* list = *static_cast<TKXList**>(value);
  return list && list->GetCount() > 0;
}

// Null means either no current section or a section without a code, so callers must test it before
// strcmp.
const char* CurrentGroupCode(TDataStack& stack) {
  const TKXMSection* section = FindCurrentSection(stack);
  return section ? section->code : nullptr;
}

}  // namespace

bool IsPozemekPresent(const char*, TDataStack& stack, const char*) { return IsObjectOfKindPresent(stack, kLandGroup); }
bool IsPorovPresent(const char*, TDataStack& stack, const char*) {
  return IsObjectOfKindPresent(stack, kComparisonGroup);
}
bool IsVynosPresent(const char*, TDataStack& stack, const char*) { return IsObjectOfKindPresent(stack, kYieldGroup); }
bool IsVecnaPresent(const char*, TDataStack& stack, const char*) {
  return IsObjectOfKindPresent(stack, kBuildingGroup);
}

bool IsAnyJednotka(const char*, TDataStack& stack, const char*) {
  // The lists are tried in this order and the first one with an element settles the answer.
  return HoldsElement(stack, "Byty") || HoldsElement(stack, "Nebyty") || HoldsElement(stack, "Garaze");
}

bool IsPudaSection(const char*, TDataStack& stack, const char*) {
  // The code may be null here: IsAgriculturalLandGroup matches null with nothing, so the test that
  // the next two functions need is left to it.
  return IsAgriculturalLandGroup(CurrentGroupCode(stack));
}

bool IsVynosSection(const char*, TDataStack& stack, const char*) {
  const char* code = CurrentGroupCode(stack);
  return code && std::strcmp(code, kYieldGroup) == 0;
}

bool IsVecnaSection(const char*, TDataStack& stack, const char*) {
  const char* code = CurrentGroupCode(stack);
  return code && std::strcmp(code, kBuildingGroup) == 0;
}

TKXDataObject* VecnaObjectData(TDataStack& stack) { return ObjectRecord(stack, ReportObjectsName(), kBuildingGroup); }
TKXDataObject* PorovObjectData(TDataStack& stack) {
  return ObjectRecord(stack, ReportObjectsName(), kComparisonGroup);
}
TKXDataObject* VynosObjectData(TDataStack& stack) { return ObjectRecord(stack, ReportObjectsName(), kYieldGroup); }
// The bundle is fixed, so this gives the present state's object even while the report state is set
// to the future.
TKXDataObject* VecnaObjectDataP(TDataStack& stack) { return ObjectRecord(stack, kPresentObjects, kBuildingGroup); }
TKXDataObject* VecnaObjectDataF(TDataStack& stack) { return ObjectRecord(stack, kFutureObjects, kBuildingGroup); }

TKXDataObject* FirstPozemekData(TDataStack& stack) { return MethodInput(stack, ReportObjectsName(), kLandGroup); }

TKXDataObject* FirstPozemekOutput(TDataStack& stack) {
  // The cast is unchecked and relies on a method's result record being a TKXDataClassObject. The
  // class is then tested, so a result record without one is treated like a missing method.
  auto* result = static_cast<TKXDataClassObject*>(MethodResult(stack, ReportObjectsName(), kLandGroup));
  return result && result->GetDataClass() ? result : nullptr;
}

TKXDataObject* FirstPorovData(TDataStack& stack) { return MethodInput(stack, ReportObjectsName(), kComparisonGroup); }
TKXDataObject* FirstPorovOutput(TDataStack& stack) {
  return MethodResult(stack, ReportObjectsName(), kComparisonGroup);
}
TKXDataObject* FirstVecnaData(TDataStack& stack) { return MethodInput(stack, ReportObjectsName(), kBuildingGroup); }
TKXDataObject* FirstVecnaDataP(TDataStack& stack) { return MethodInput(stack, kPresentObjects, kBuildingGroup); }
TKXDataObject* FirstVecnaDataF(TDataStack& stack) { return MethodInput(stack, kFutureObjects, kBuildingGroup); }
TKXDataObject* FirstVecnaOutput(TDataStack& stack) {
  return MethodResult(stack, ReportObjectsName(), kBuildingGroup);
}
TKXDataObject* FirstVecnaOutputP(TDataStack& stack) { return MethodResult(stack, kPresentObjects, kBuildingGroup); }
TKXDataObject* FirstVecnaOutputF(TDataStack& stack) { return MethodResult(stack, kFutureObjects, kBuildingGroup); }
TKXDataObject* FirstVynosData(TDataStack& stack) { return MethodInput(stack, ReportObjectsName(), kYieldGroup); }
TKXDataObject* FirstVynosOutput(TDataStack& stack) { return MethodResult(stack, ReportObjectsName(), kYieldGroup); }
