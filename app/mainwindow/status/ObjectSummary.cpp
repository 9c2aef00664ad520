/*
 * Reads the status bar's figures out of a computed method, and copies one method's data to the
 * others when their object links them.
 */
#include "ObjectSummary.h"

#include "StatusSummary.h"

#include "core/data/KXDataClassObject.h"
#include "review/model/PosudekMethod.h"
#include "review/model/PosudekObject.h"
#include "review/valuation/MethodDetailRecord.h"

void SummariseObjectMethod(TStatusSummary& summary, TKXMethod& method) {
  TKXDataClassObject detail;
  method.Compute(&detail);
  // Cleared before the check below, so that figures of the method shown earlier do not stay when
  // this one reports none.
  summary = TStatusSummary();
  // The detail starts out empty and counts as filled only if it has this very class after Compute;
  // the class is compared by address.
  if (detail.GetDataClass() != &DC_METHOD_DETAIL) return;
  // The bits of the detail's "Vyplneno" are the status bar's member numbers.
  summary.requested = detail.GetQword("Vyplneno");
  summary.JC = detail.GetDouble("JC");
  summary.JM = detail.GetDouble("Mnozstvi");
  summary.ZP = detail.GetDouble("Plocha");
  summary.OL = detail.GetDouble("Opotrebeni");
  summary.Rozest = detail.GetDouble("Rozestavenost nedokoncene");
  summary.CC = detail.GetDouble("CenaVO");
  summary.Prij = detail.GetDouble("Vynosy");
  summary.Nakl = detail.GetDouble("Naklady");
  summary.Zisk = detail.GetDouble("Zisk");
  summary.Kap = detail.GetDouble("Urok");
}

void ShareValuesWithLinkedMethods(TKXMethod& method) {
  TKXObject* object = method.GetObject();
  // The object's stored byte is its method-link flag.
  if (!object || object->GetStoredByte() == 0) return;
  for (std::uint16_t i = 0; i < object->MethodCount(); ++i) {
    TKXMethod* other = object->GetMethod(i);
    // Empty slots are passed over, and so is the method itself, whose data is the source.
    if (other && other != &method) other->GetData().Assign(&method.GetData());
  }
}
