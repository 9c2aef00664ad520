/*
 * Registers the maker of the ČKOM yield frame, which builds the frame for the given variant inside
 * the form's widget.
 */
#include "methods/cost/forms/CostFormFrames.h"

#include "controls/KXWidgetHandles.h"
#include "methods/cost/forms/VynosCKOMFrame.h"
#include "review/model/PosudekMethod.h"
#include "review/valuation/ValuationFrames.h"

namespace {

TWinControl* MakeCkomYieldFrame(ValuationFrameKind, TKXMethod* method, TWinControl* form, std::uint8_t variantIndex) {
  const bool future = method->GetData().GetBool("IsFuture");
  auto* frame = new TFVynosCKOMFrame(WidgetOf(form), variantIndex);
  // The constructor gets only the parent and the variant, so the method and its "IsFuture" flag
  // reach the frame here.
  frame->UpdateReprodukciCena(method, future);
  return WinControlHandle(frame);
}

}  // namespace

void InstallCostFormFrames() { InstallValuationFrameMaker(ValuationFrameKind::CkomYield, MakeCkomYieldFrame); }
