/*
 * Declares the run-time record class for a method's detail figures and copies a ValuationDetail
 * into such a record. The class has to be declared before a record is given it, and the item names
 * in the table and in the writer must match, as values are stored by name.
 */
#include "appraisal/review/valuation/MethodDetailRecord.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/yield/ValuationDetail.h"

TKXDataClass DC_METHOD_DETAIL;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

DataItem detailItems[] = {
    RunTime("Vyplneno", dtQword),
    RunTime("JC", dtDouble),
    RunTime("Mnozstvi", dtDouble),
    RunTime("Plocha", dtDouble),
    RunTime("OP", dtDouble),
    RunTime("Opotrebeni", dtDouble),
    RunTime("Rozestavenost nedokoncene", dtDouble),
    RunTime("CenaVO", dtDouble),
    RunTime("CenaBO", dtDouble),
    RunTime("Vynosy", dtDouble),
    RunTime("Naklady", dtDouble),
    RunTime("Zisk", dtDouble),
    RunTime("Urok", dtDouble),
    RunTime("Rozestavenost", dtDouble),
    EndOfTable(),
};

}  // namespace

void RegisterMethodDetailClass() {
  DC_METHOD_DETAIL.Declare("DC_METHOD_DETAIL", 0, detailItems, 0, nullptr, nullptr, true);
}

void WriteMethodDetail(TKXDataObject* record, const ValuationDetail& detail) {
  // The cast yields null both for a null record and for one that is no TKXDataClassObject, so one
  // test covers the two cases.
  auto* typed = dynamic_cast<TKXDataClassObject*>(record);
  if (!typed) return;
  if (!typed->GetDataClass()) typed->SetDataClass(&DC_METHOD_DETAIL);
  if (typed->GetDataClass() != &DC_METHOD_DETAIL) return;
  // All thirteen figures are written below whether filled or not; this mask is what tells a real 0
  // from a figure the method did not supply.
  typed->SetQword("Vyplneno", detail.filled);
  const struct {
    const char* item;
    double value;
  } fields[] = {{"JC", detail.unitPrice},       {"Mnozstvi", detail.quantity},
                {"Plocha", detail.area},         {"OP", detail.volume},
                {"Opotrebeni", detail.wear},
                {"Rozestavenost nedokoncene", detail.unfinishedReadiness},
                {"CenaVO", detail.priceVO},      {"CenaBO", detail.priceBO},
                {"Vynosy", detail.yields},       {"Naklady", detail.costs},
                {"Zisk", detail.profit},         {"Urok", detail.rate},
                {"Rozestavenost", detail.readiness}};
  for (const auto& field : fields) typed->SetDouble(field.item, field.value);
}
