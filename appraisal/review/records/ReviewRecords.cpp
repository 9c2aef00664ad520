/*
 * Gathers records and objects from the appraisal document into the small structures that the
 * document-level routines take, then calls the overload of the same name. Root records are looked
 * up first, and a missing required one ends the call before any work is done. The structures refer
 * to the document's own data instead of holding results, so they serve a single call. Comparables
 * are collected through each used object's selected method.
 */
#include "appraisal/review/records/ReviewRecords.h"

#include "core/data/KXList.h"
#include "core/system/KXFiles.h"
#include "core/system/KXPath.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <optional>
#include <vector>

namespace {

TDevelopmentObjectView DevelopmentView(TKXObject& object) {
  // The view starts with an empty method list, filled below in the object's own method order; each
  // entry pairs the method's input data with its result data.
  TDevelopmentObjectView view{SectionCodeOf(object), &object.GetData(), {}};
  for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
    TKXMethod* method = object.GetMethod(i);
    view.methods.push_back({&method->GetData(), &method->GetResultData()});
  }
  return view;
}

std::optional<TSuitabilityContext> SuitabilityContext(TKXReview& review) {
  TKXDataObject* recapitulation = RootRecord(review, "Rekapitulace");
  if (!recapitulation) return std::nullopt;
  TKXString programDir = GetExeDir();
  // The risks may be null here, since only the recapitulation is required for a context.
  return TSuitabilityContext{*recapitulation, RootRecord(review, "Rizika"), AddBackslash(programDir)};
}

// The object's selected method ("Method index"; the first when the index is out of range).
TKXMethod* SelectedMethod(TKXObject& object) {
  if (object.MethodCount() == 0) return nullptr;
  const std::uint16_t index = object.GetData().GetWord("Method index");
  // With three methods, a stored index of 2 gives the third and an index of 5 gives the first. The
  // caller gets null only when the object has no methods or GetMethod returns null.
  return object.GetMethod(index < object.MethodCount() ? index : 0);
}

void CollectComparables(TKXReview& review, bool future, const char* sectionCode, const char* listName,
                        std::vector<TKXList*>& lists) {
  ForEachObject(review, future, [&](TKXObject& object) {
    if (!object.GetData().GetBool("Is used") || SectionCodeOf(object) != sectionCode) return;
    TKXMethod* method = SelectedMethod(object);
    // The item's type is tested before the list is fetched, so a method that does not hold this
    // list is skipped.
    if (!method || method->GetData().TestData(listName) != dtList) return;
    if (TKXList* comparables = method->GetData().GetList(listName)) lists.push_back(comparables);
  });
}

}  // namespace

double ComputeDevelopmentSummary(TKXReview& review) {
  TKXDataObject* develop = RootRecord(review, "Develop");
  TKXDataObject* recapitulation = RootRecord(review, "Rekapitulace");
  // Both records are needed; without either, nothing is recomputed and the objects are not
  // visited.
  if (!develop || !recapitulation) return 0.0;
  TDevelopmentAppraisal appraisal{*develop, *recapitulation, {}};
  ForEachObject(review, false, [&](TKXObject& object) { appraisal.objects.push_back(DevelopmentView(object)); });
  return ComputeDevelopmentSummary(appraisal);
}

void FillSuitabilityCondition(TKXReview& review, TKXDataObject& condition, std::uint8_t kind) {
  // Without a context the condition keeps the values it came with.
  if (const auto context = SuitabilityContext(review)) FillSuitabilityCondition(*context, condition, kind);
}

void AddSuitabilityCondition(TKXReview& review, std::uint8_t kind) {
  if (const auto context = SuitabilityContext(review)) AddSuitabilityCondition(*context, kind);
}

void RemoveSuitabilityConditions(TKXReview& review, std::uint8_t kind, const AnsiString& displayName) {
  // Removal works on the recapitulation alone, so no context with risks and program folder is
  // built.
  if (TKXDataObject* recapitulation = RootRecord(review, "Rekapitulace"))
    RemoveSuitabilityConditions(*recapitulation, kind, displayName);
}

void RefreshAttachmentComparables(TKXReview& review) {
  TKXDataObject* attachments = RootRecord(review, "Podklady");
  if (!attachments) return;
  std::vector<TKXList*> lists;
  // The three calls append to one vector, so their order is the order of the lists passed on.
  // Swapping them would change it.
  CollectComparables(review, false, "SG_POROVNANI", "Seznam", lists);
  CollectComparables(review, false, "SG_POZEMKY", "Porov_pozemky", lists);
  CollectComparables(review, true, "SG_POROVNANI", "Seznam", lists);
  RefreshAttachmentComparables(*attachments, lists);
}
