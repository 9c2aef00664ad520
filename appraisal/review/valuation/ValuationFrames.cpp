/*
 * Chooses the maker that builds a valuation method's editing frame and links the method's data to
 * the unit overview. The makers are kept in program-wide variables, so they must be installed
 * before a frame is asked for.
 */
#include "appraisal/review/valuation/ValuationFrames.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"

#include <map>

namespace {

ValuationFrameMaker installedMaker = nullptr;
std::map<ValuationFrameKind, ValuationFrameMaker> kindMakers;

}  // namespace

void InstallValuationFrameMaker(ValuationFrameMaker maker) { installedMaker = maker; }

void InstallValuationFrameMaker(ValuationFrameKind kind, ValuationFrameMaker maker) {
  if (maker)
    kindMakers[kind] = maker;
  else
    kindMakers.erase(kind);
}

TWinControl* MakeValuationFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl* form) {
  const auto own = kindMakers.find(kind);
  const ValuationFrameMaker maker = own != kindMakers.end() ? own->second : installedMaker;
  if (!maker || !method) return nullptr;
  // A method without a variant is passed on with index 0.
  const std::uint8_t variantIndex = method->GetVariant() ? method->GetVariant()->variantIndex : 0;
  return maker(kind, method, form, variantIndex);
}

void BindUnitOverview(TKXMethod* method) {
  if (!method || !method->GetDocument()) return;
  TKXDataClassObject& data = method->GetData();
  if (data.TestData("Prehled jednotek") != dtDataLink) return;
  // The reference points into the data record itself, so the assignment below stores the link
  // there. A link already set is kept, and a root without the overview leaves it null.
  TKXDataObject*& link = data.GetDataObject("Prehled jednotek");
  if (link) return;
  const char* overview = data.GetBool("IsFuture") ? "Prehled jednotek BS" : "Prehled jednotek";
  TKXDataClassObject& root = method->GetDocument()->GetRootData();
  if (root.TestData(overview) == dtDataObject) link = root.GetDataObject(overview);
}
