/*
 * Registers the maker of the market comparison's frame, which places the frame in the form's
 * widget and passes on the method's "IsFuture" flag.
 */
#include "methods/comparison/forms/ComparisonFrames.h"

#include "controls/KXWidgetHandles.h"
#include "methods/comparison/forms/PorovTrhFrame.h"
#include "review/model/PosudekMethod.h"
#include "review/valuation/ValuationFrames.h"

namespace {

// The kind and the variant are unnamed because this frame needs neither.
TWinControl* MakePorovTrhFrame(ValuationFrameKind, TKXMethod* method, TWinControl* form, std::uint8_t) {
  auto* frame = new TFPorovTrhFrame(WidgetOf(form), method);
  frame->SetFutureState(method->GetData().GetBool("IsFuture"));
  return WinControlHandle(frame);
}

}  // namespace

void InstallComparisonFrames() { InstallValuationFrameMaker(ValuationFrameKind::MarketComparison, MakePorovTrhFrame); }
