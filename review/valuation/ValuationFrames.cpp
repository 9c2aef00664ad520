/*
 * Creates valuation frames through an installed maker function, and links a method's data to the
 * unit overview in the document's root record. Until a maker is installed, MakeValuationFrame
 * returns null.
 */
#include "review/valuation/ValuationFrames.h"

#include "document/methodology/MethodologyRegistry.h"
#include "review/model/Posudek.h"
#include "review/model/PosudekMethod.h"

namespace {

ValuationFrameMaker installedMaker = nullptr;

}  // namespace

void InstallValuationFrameMaker(ValuationFrameMaker maker) { installedMaker = maker; }

TWinControl* MakeValuationFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl* form) {
  if (!installedMaker || !method) return nullptr;
  // A method without a variant passes index 0.
  const std::uint8_t variantIndex = method->GetVariant() ? method->GetVariant()->variantIndex : 0;
  return installedMaker(kind, method, form, variantIndex);
}

void BindUnitOverview(TKXMethod* method) {
  if (!method || !method->GetDocument()) return;
  TKXDataClassObject& data = method->GetData();
  if (data.TestData("Prehled jednotek") != dtDataLink) return;
  // Taken by reference, so that the assignment at the end changes the record's own link.
  TKXDataObject*& link = data.GetDataObject("Prehled jednotek");
  // A link already set is kept, even if "IsFuture" has changed since.
  if (link) return;
  const char* overview = data.GetBool("IsFuture") ? "Prehled jednotek BS" : "Prehled jednotek";
  TKXDataClassObject& root = method->GetDocument()->GetRootData();
  if (root.TestData(overview) == dtDataObject) link = root.GetDataObject(overview);
}
