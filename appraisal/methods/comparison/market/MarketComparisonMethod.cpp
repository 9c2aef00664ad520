/*
 * Registers the comparative method with its two variants and links them to the appraisal document.
 * The callbacks read the appraisal's codes and rules and hand them, with the method's records, to
 * the computations, which work on records alone. For the first variant they travel in a context
 * whose callbacks lead back here, to ask the user or to sum areas over the appraisal's objects.
 * The second variant takes the codes and the root record directly.
 */
#include "appraisal/methods/comparison/market/MarketComparisonMethod.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/market/MarketComparison.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"
#include "appraisal/review/valuation/MethodEntryCache.h"
#include "appraisal/review/valuation/ValuationFrames.h"

#include <cmath>
#include <cstring>

namespace {

constexpr std::uint16_t kComparisonFirstId = 212;
constexpr std::uint16_t kComparisonSecondId = 202;

bool AskAboutMandatoryCoefficient(const AnsiString& question) {
  return ShowMessageBox(question, "Dotaz programu Taxaro", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool IsInComparisonSection(TKXObject& object, const char* code) {
  return object.GetSection() && std::strcmp(object.GetSection()->code, code) == 0;
}

// Leaves the sum alone when the record does not hold the item as a double or holds NaN, so one
// object without an area cannot turn the whole sum into NaN.
void AddComparisonArea(double& sum, TKXDataObject& data, const char* item) {
  if (data.TestData(item) != dtDouble) return;
  const double area = data.GetDouble(item);
  if (!std::isnan(area)) sum += area;
}

struct ComparisonAreaSums {
  double floor = 0;
  double builtUp = 0;
  double volume = 0;
  double land = 0;
};

// Walks the qualifying objects of the section in the bundle: of the part (or of any part), with
// a single method; each one taken is computed first. "every" takes all of them, else the first.
template <class Take>
void TakeSectionObjects(TKXList* objects, const char* section, std::uint32_t partIndex, bool separateParts,
                        bool every, Take take) {
  bool taken = false;
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    // The part index matters only when a definite part is asked for and the parts are separate;
    // otherwise objects of all parts qualify.
    const bool inPart = partIndex == kAnyComparisonPart || !separateParts ||
                        object->GetData().GetDword("Part index") == partIndex;
    if (!inPart || object->MethodCount() != 1 || !IsInComparisonSection(*object, section)) continue;
    // With qualifying buildings of 80, 60 and 40, "every" yields 180 and otherwise only the first,
    // 80, is taken. Objects skipped by the test above do not count as the first.
    if (taken && !every) continue;
    taken = true;
    object->TotalValue();
    take(object->GetMethod(0)->GetData());
  }
}

// The method must have a document, which the caller tests beforehand. The fillAreas callback holds
// the method pointer and references to the review and its root, so the context must not outlive
// them; the codes are copied into it.
MarketComparisonContext ComparisonContextOf(TKXMethod* method) {
  TKXReview& review = *method->GetDocument();
  TKXDataClassObject& root = review.GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // The values follow the member order of MarketComparisonContext, so a member inserted there
  // shifts them. The two callbacks start empty and are set below.
  MarketComparisonContext context{codes, FindComparisonRules(codes.methodology), nullptr,
                                  FormatSettings.DecimalSeparator, IsEnglishReportProfile(), nullptr};
  context.ask = AskAboutMandatoryCoefficient;
  context.fillAreas = [method, &review, &root, codes](TKXDataObject& data) {
    const bool separateParts = HasSeparateParts(root);
    // A method that belongs to no object cannot name a part, so it takes areas from all parts even
    // when they are separate.
    const std::uint32_t part = separateParts && method->GetObject()
                                   ? method->GetObject()->GetData().GetDword("Part index")
                                   : kAnyComparisonPart;
    FillComparisonAreas(review, data, codes.propertyType, review.Objects(data.GetBool("IsFuture")), part,
                        separateParts);
  };
  return context;
}

}  // namespace

// Builds the entry only when the cache has no current one. Both variants share their ids, data
// class, result class and check; they differ in frame, computation and index, and the check relies
// on index 2 meaning the apartment-building variant.
TKXMMethod* GetPorovnavaciTrhMethod() {
  static MethodEntryCache entry;
  if (TKXMMethod* method = entry.Current()) return method;
  entry.Start(new TKXMMethod("Porovnávací hodnota"_cp, 1,
                             "Porovnávací hodnota je zprůměrování cen několika realizovaných prodejů."_cp));
  const char* description = "Porovnávací metoda tržního oceňování"_cp;
  const char* group = "Porovnávací hodnota"_cp;
  entry.Add(std::make_unique<TKXMVariant>("POROVNAVACI_HODNOTA_VAR", kComparisonFirstId, kComparisonSecondId,
                                          "Porovnávací metoda"_cp, description, group, 1, &DC_POROVNAVACI_TRH,
                                          &DC_POROVNAVACI_TRH_V, CheckPorovnavaciTrh, CreatePorovTrhFrame,
                                          ComputePorovnavaciTrh, false));
  entry.Add(std::make_unique<TKXMVariant>("POROVNAVACI_HODNOTA_BD_VAR", kComparisonFirstId, kComparisonSecondId,
                                          "Porovnávací metoda pro ocenění bytových domů"_cp, description, group, 2,
                                          &DC_POROVNAVACI_TRH, &DC_POROVNAVACI_TRH_V, CheckPorovnavaciTrh,
                                          CreatePorovTrhFrame2, ComputePorovnavaciTrhBD, false));
  return entry.method;
}

// Findings go into the list; the return value is 0 in every case. Variant 2 is passed over because
// its computation does not use the mandatory coefficients.
int CheckPorovnavaciTrh(TKXMethod* method, TKXConsistList& list) {
  if (!method->GetDocument() || method->GetVariant()->variantIndex == 2) return 0;
  const AppraisalCodes codes = ReadAppraisalCodes(method->GetDocument()->GetRootData());
  CheckMarketComparisonVariant(*FindComparisonRules(codes.methodology), method->GetData(), list);
  return 0;
}

TWinControl* CreatePorovTrhFrame(TKXMethod* method, TWinControl* form) {
  return MakeValuationFrame(ValuationFrameKind::MarketComparison, method, form);
}

TWinControl* CreatePorovTrhFrame2(TKXMethod* method, TWinControl* form) {
  // Comes before the frame is made, so that the frame starts with the unit overview bound.
  BindUnitOverview(method);
  return MakeValuationFrame(ValuationFrameKind::UnitComparison, method, form);
}

// Without a document or a results record nothing is computed and the value is 0. The detail is
// optional: when it is null, the computation gets a null pointer and skips filling the figures.
double ComputePorovnavaciTrh(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  if (!method->GetDocument() || !results) return 0;
  ValuationDetail figures;
  const double value =
      ComputeMarketComparisonVariant(ComparisonContextOf(method), method->GetData(), *results, detail ? &figures : nullptr);
  if (detail) WriteMethodDetail(detail, figures);
  return value;
}

// The detail record is left untouched, since this variant has no figures to put in it.
double ComputePorovnavaciTrhBD(TKXMethod* method, TKXDataObject*, TKXDataObject* results) {
  if (!method->GetDocument() || !results) return 0;
  TKXDataClassObject& root = method->GetDocument()->GetRootData();
  return ComputeUnitComparisonVariant(ReadAppraisalCodes(root), root, method->GetData(), *results);
}

// Replaces all four measures in the data, including any typed by hand. When no object qualifies
// they become 0 rather than empty, and a zero floor area or volume is then what
// MissingComparisonMeasureText reports.
void FillComparisonAreas(TKXReview& review, TKXDataObject& data, std::int16_t propertyType, TKXList* objects,
                         std::uint32_t partIndex, bool separateParts) {
  TKXDataClassObject& root = review.GetRootData();
  const bool unit = PropertySubjectCode(propertyType) == psUnit;
  ComparisonAreaSums sums;
  TakeSectionObjects(objects, "SG_OBJEKTY", partIndex, separateParts, HasUnitOverview(root),
                     [&](TKXDataObject& building) {
                       // For a unit only the countable area is taken, so its built-up area and
                       // volume are written as 0.
                       if (!unit) {
                         AddComparisonArea(sums.builtUp, building, "Zastavena plocha");
                         AddComparisonArea(sums.volume, building, "Obestaveny prostor");
                       }
                       AddComparisonArea(sums.floor, building, "Zapocitatelna plocha");
                     });
  // Land comes from the Objects(false) list even when the buildings were taken from the list for
  // the future state.
  TakeSectionObjects(review.Objects(false), "SG_POZEMKY", partIndex, separateParts, IsPartwiseLand(root),
                     [&](TKXDataObject& land) { AddComparisonArea(sums.land, land, "Plocha celkem"); });
  data.SetDouble("Plocha", sums.floor);
  data.SetDouble("Zastavena plocha", sums.builtUp);
  data.SetDouble("OP", sums.volume);
  data.SetDouble("Vymera", sums.land);
}
