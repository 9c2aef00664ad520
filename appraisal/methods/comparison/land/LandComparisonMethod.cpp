/*
 * Publishes the land comparison as a method with one variant and adapts the variant's callbacks to
 * the calculation. The accessor builds the registry entry on demand and hands it the check, frame
 * and compute functions. Each of these receives the method object, takes the records it needs from
 * it and passes them on. The compute path first gathers codes, rules and formatting from the root
 * record, then runs the calculation, and last copies the figures into the detail record if the
 * caller gave one.
 */
#include "appraisal/methods/comparison/land/LandComparisonMethod.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"
#include "appraisal/review/valuation/MethodEntryCache.h"
#include "appraisal/review/valuation/ValuationFrames.h"

namespace {

constexpr std::uint16_t kLandComparisonFirstId = 202;
constexpr std::uint16_t kLandComparisonSecondId = 205;

}  // namespace

TKXMMethod* GetPozemkyPMMethod() {
  // The static outlives the call, so once Current yields the method, later calls return before the
  // construction below.
  static MethodEntryCache entry;
  if (TKXMMethod* method = entry.Current()) return method;
  entry.Start(new TKXMMethod("Pozemky PM", 0, "Tržní ocenění pozemků porovnávací metodu"_cp));
  entry.Add(std::make_unique<TKXMVariant>("Pozemky PM", kLandComparisonFirstId, kLandComparisonSecondId,
                                          "Porovnávací metoda"_cp, "Tržní ocenění pozemků porovnávací metodou"_cp,
                                          "PozemkyTrh", 0, &DC_POZEMKY_PM, &DC_POZEMKY_PM_V, CheckPozemkyPM,
                                          CreatePozemkyPMFrame, ComputePozemkyPM, false));
  return entry.method;
}

int CheckPozemkyPM(TKXMethod* method, TKXConsistList& list) {
  // Both paths return 0, so findings reach the caller only through the list.
  if (!method->GetDocument()) return 0;
  CheckLandComparisonVariant(method->GetDocument()->GetRootData(), method->GetData(), list);
  return 0;
}

TWinControl* CreatePozemkyPMFrame(TKXMethod* method, TWinControl* form) {
  return MakeValuationFrame(ValuationFrameKind::LandComparison, method, form);
}

double ComputePozemkyPM(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  // The results are dereferenced below, so a null ends here with 0 and nothing written; the
  // detail, by contrast, may be null.
  if (!method->GetDocument() || !results) return 0;
  TKXDataClassObject& root = method->GetDocument()->GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // The separator is read from the global settings on each call, so a changed setting shows in the
  // next computation.
  const LandComparisonContext context{codes, FindMethodologyRules(codes.methodology), LandOfUnitsPriced(root),
                                      FormatSettings.DecimalSeparator, &root};
  ValuationDetail figures;
  // The figures are collected in a local struct, and a null pointer tells the computation that
  // nobody wants them.
  const double value = ComputeLandComparisonVariant(context, method->GetData(), *results, detail ? &figures : nullptr);
  if (detail) WriteMethodDetail(detail, figures);
  return value;
}
