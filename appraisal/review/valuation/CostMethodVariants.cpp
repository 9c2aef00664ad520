/*
 * Offers the cost valuation as one method entry with four variants and connects their callbacks to
 * the computations on the records. GetVecnaMethod builds the entry through the cache; the routines
 * stored in a variant are later handed a TKXMethod, from which they take the data record, the
 * variant index and the document's root. Three of the variants share their frame and compute
 * routines, so the index is what tells the computation which of them was chosen.
 */
#include "appraisal/review/valuation/CostMethodVariants.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"
#include "appraisal/review/valuation/MethodEntryCache.h"
#include "appraisal/review/valuation/ValuationFrames.h"

namespace {

constexpr std::uint16_t kCostFirstId = 210;
constexpr std::uint16_t kCostSecondId = 201;

// Stands in for the budget variant's check: it adds nothing to the list and reports 0 like the
// other checks.
int NoCheck(TKXMethod*, TKXConsistList&) { return 0; }

// The variants share both ids and both record classes, so they differ just in texts, index and
// routines.
std::unique_ptr<TKXMVariant> CostVariant(const char* code, const char* caption, const char* description,
                                         const char* groupCaption, std::uint8_t index, TKXVariantCheckRoutine check,
                                         TKXVariantFrameRoutine frame, TKXVariantComputeRoutine compute) {
  return std::make_unique<TKXMVariant>(code, kCostFirstId, kCostSecondId, caption, description, groupCaption, index,
                                       &DC_VECNA_THU, &DC_VECNA_THU_V, check, frame, compute, false);
}

// The title deeds' unit the building stands for: of the future-state deeds where the bank
// keeps separate lists.
TKXDataObject* DeedUnit(TKXDataObject& root, TKXDataObject& data) {
  // The two casts keep the low 16 bits and read them as signed: a stored 0x0000FFFF becomes -1,
  // while 21 stays 21.
  const std::int16_t methodology = std::int16_t(std::uint16_t(ItemPath<"Titulni strana", "Metodika">().GetDword(root)));
  const std::uint32_t index = ItemKey<"IdxStavbaLV">().GetDword(data);
  // The finders require a message argument; its text is dropped here, and just the unit they
  // return is used.
  AnsiString message;
  if (MethodologySendInfo(methodology)->deedListsPerState)
    return FindUnitByIndexInList(ItemPath<"Listy vlastnictvi", "Listy vlastnictvi BS">().GetList(root), index, message);
  return FindUnitByIndex(ItemKey<"Listy vlastnictvi">().GetDataObject(root), index, message);
}

}  // namespace

TKXMMethod* GetVecnaMethod() {
  // The static cache outlives every call, as the entry's variants must. Current has to be asked
  // first, since Start would otherwise add another entry on each request, and Start has to come
  // before Add, which appends to the entry started last.
  static MethodEntryCache entry;
  if (TKXMMethod* method = entry.Current()) return method;
  entry.Start(new TKXMMethod("Věcná hodnota"_cp, 1, "Věcná hodnota"_cp));
  const char* group = "Věcná hodnota"_cp;
  // The cache recognises the entry by its first variant, so that one must stay at the front of the
  // entry's list.
  entry.Add(CostVariant("Vecna THU", "Věcná hodnota dle THU"_cp, "Ocenění stavby věcnou hodnotou dle THU"_cp, group,
                        cvCatalogue, CheckCostMethod, CreateCostMethodFrame, ComputeCostMethod));
  entry.Add(CostVariant("Vecna AC", "Věcná hodnota dle vyhlášky"_cp,
                        "Ocenění stavby věcnou hodnotou dle cen. předpisu"_cp, group, cvPriceRegulation,
                        CheckCostMethod, CreateCostMethodFrame, ComputeCostMethod));
  entry.Add(CostVariant("Vecna Rozpocet", "Věcná hodnota rozpočtem"_cp,
                        "Ocenění stavby věcnou hodnotou podle rozpočtu"_cp, group, cvBudget, NoCheck,
                        CreateCostMethodFrame, ComputeCostMethod));
  entry.Add(CostVariant("Vecna Simple", "Věcná hodnota zjednodušená"_cp,
                        "Ocenění stavby věcnou hodnotou zjednodušeným způsobem"_cp, "Věcná hodnota Simple"_cp,
                        cvSimple, CheckSimpleCostMethod, CreateSimpleCostMethodFrame, ComputeSimpleCostMethod));
  return entry.method;
}

// The result is 0 with or without findings, so callers have to look into the list. The document is
// needed because the check also reads the appraisal's root record.
int CheckCostMethod(TKXMethod* method, TKXConsistList& list) {
  if (!method->GetDocument()) return 0;
  CheckCostVariant(method->GetDocument()->GetRootData(), method->GetVariant()->variantIndex, &method->GetData(), list);
  return 0;
}

// Works on the method's data alone, so unlike CheckCostMethod it also runs for a method without a
// document.
int CheckSimpleCostMethod(TKXMethod* method, TKXConsistList& list) {
  CheckSimpleCostVariant(&method->GetData(), list);
  return 0;
}

TWinControl* CreateCostMethodFrame(TKXMethod* method, TWinControl* form) {
  // The overview is linked before the frame is made, so that the frame can find it in the data
  // from the start.
  BindUnitOverview(method);
  return MakeValuationFrame(ValuationFrameKind::Cost, method, form);
}

TWinControl* CreateSimpleCostMethodFrame(TKXMethod* method, TWinControl* form) {
  BindUnitOverview(method);
  return MakeValuationFrame(ValuationFrameKind::SimpleCost, method, form);
}

// Without a document the value is 0 and neither results nor detail is touched. The figures are
// collected in a local ValuationDetail, and the computation gets a null pointer for it when the
// caller wants no detail, so nothing is gathered in vain.
double ComputeCostMethod(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  if (!method->GetDocument()) return 0;
  TKXDataClassObject& root = method->GetDocument()->GetRootData();
  TKXDataClassObject& data = method->GetData();
  const CostMethodContext context{&root, method->GetVariant()->variantIndex, DeedUnit(root, data)};
  ValuationDetail figures;
  const double value = ComputeCostVariant(context, &data, results, detail ? &figures : nullptr);
  if (detail) WriteMethodDetail(detail, figures);
  return value;
}

// The detail record is ignored, so a caller that passes one gets it back unchanged.
double ComputeSimpleCostMethod(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  return ComputeSimpleCostVariant(&method->GetData(), results);
}
