/*
 * Computes a valued object's method and copies the figures of its detail record into the
 * status-bar summary. The record lives only during the call; the summary keeps plain values.
 */
#include "ObjectSummary.h"

#include "StatusSummary.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"

void SummariseMethodDetail(TStatusSummary& summary, TKXDataClassObject& detail) {
  // Cleared before the class is checked, so that a record of another class leaves no figures of
  // the object before.
  summary = TStatusSummary();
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

void SummariseObjectMethod(TStatusSummary& summary, TKXMethod& method) {
  TKXDataClassObject detail;
  method.Compute(&detail);
  SummariseMethodDetail(summary, detail);
}
