/*
 * Serves templates with records tied to the method that the report currently stands on: its
 * computed result, sub-records of its input and the name of the template to print. The method
 * functions ask FindCurrentMethod first and give null without one, so they depend on being called
 * inside a method loop. Template names travel through one shared record of ReportPrepStatics,
 * which the next call overwrites.
 */
#include "report/functions/MethodRecords.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/cost/Depreciation.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/functions/ReportLookups.h"
#include "report/functions/ReportPrepClasses.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"

#include <cstring>

namespace {

// The sub-record of the record at the item, taken only from an item that holds records.
TKXDataObject* SubRecord(TKXDataObject& record, const char* item) {
  // The type is tested first, so an item of another type gives null and GetDataObject is not asked
  // for it.
  return record.TestData(item) == dtDataObject ? record.GetDataObject(item) : nullptr;
}

TKXDataObject* NamedTemplate(const char* name) {
  TKXDataClassObject* record = ReportPrepStatics().templateName;
  // A null name returns before SetString, so the shared record keeps the name of the previous
  // call.
  if (!record || !name) return nullptr;
  record->SetString("template", name);
  return record;
}

bool IsGroup(const TKXMSection& section, const char* code) { return section.code && std::strcmp(section.code, code) == 0; }

// The section code decides before the variant: in "SG_OBJEKTY" a firstId of 2 gives the KOS
// template and a firstId of 3 the KOM one, while in "SG_POZEMKY" both variants keep their
// groupCaption.
const char* TemplateBySection(const TKXMSection& section, const TKXMVariant& variant) {
  if (IsGroup(section, "SG_OBJEKTY")) return variant.firstId == 2 ? "Věcná hodnota KOS"_cp : "Věcná hodnota KOM"_cp;
  if (IsGroup(section, "SG_OSTATNI") || IsGroup(section, "SG_PRISLUSENSTVI")) return "Věcná hodnota KOS"_cp;
  return variant.groupCaption;
}

}  // namespace

TKXDataObject* CorrectionObject(TKXDataObject& methodData) { return SubRecord(methodData, "Korekce"); }

TKXDataObject* PrepareData(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  if (!method) return nullptr;
  // The computation types its detail record as it needs; the report reads only the result.
  TKXDataClassObject detail;
  // Compute has to run before GetResultData is handed out. The detail record ends with this
  // function, but the result belongs to the method, so the returned pointer outlives the call.
  method->Compute(&detail);
  return &method->GetResultData();
}

TKXDataObject* InitTemplate(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  const TKXMVariant* variant = method ? method->GetVariant() : nullptr;
  return variant ? NamedTemplate(variant->groupCaption) : nullptr;
}

TKXDataObject* InitTemplateKom(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  const TKXMVariant* variant = method ? method->GetVariant() : nullptr;
  const TKXMSection* section = FindCurrentSection(stack);
  return variant && section ? NamedTemplate(TemplateBySection(*section, *variant)) : nullptr;
}

TKXDataObject* OpotrebeniFce1(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  // The description is a new record that the method does not own, so it is handed to the stack,
  // which keeps it beyond this call.
  return method ? stack.AdoptRunRecord(ComputeDepreciation(&method->GetData())) : nullptr;
}

TKXDataObject* OpotrebeniFce2(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  return method ? SubRecord(method->GetData(), "Opotrebeni") : nullptr;
}

TKXDataObject* TrhKorekceFce(TDataStack& stack) {
  TKXMethod* method = FindCurrentMethod(stack);
  return method ? CorrectionObject(method->GetData()) : nullptr;
}

TKXDataObject* TitulniStranaFce(TDataStack&) { return ReportPrepStatics().titlePage; }

TKXDataObject* HBSupervizeFce(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  return review ? SubRecord(review->GetRootData(), "SupervizeHB") : nullptr;
}
