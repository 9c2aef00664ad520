#include "methods/comparison/forms/VynosTrhFrame.h"

#include "controls/KXForm.h"
#include "controls/KXWidgetHandles.h"
#include "review/model/PosudekMethod.h"
#include "review/valuation/ValuationFrames.h"

namespace {

// The frame of a market yield variant: the form keeps the variant index as its mode, from
// which the frame sets itself up, and the frame is bound to the method's state.
TWinControl* MakeMarketYieldFrame(ValuationFrameKind, TKXMethod* method, TWinControl* formHandle,
                                  std::uint8_t variantIndex) {
  QWidget* owner = WidgetOf(formHandle);
  auto* form = dynamic_cast<TKXForm*>(owner);
  if (form) form->SetFormMode(variantIndex);
  auto* frame = new TFVynosTrhFrame(owner, method);
  if (!form) frame->SetupForVariant(variantIndex);
  if (owner && !frame->parentWidget()) frame->setParent(owner);
  frame->SetMethod(method, method->GetData().GetBool("IsFuture"));
  return WinControlHandle(frame);
}

}  // namespace

void InstallMarketYieldFrame() { InstallValuationFrameMaker(ValuationFrameKind::MarketYield, MakeMarketYieldFrame); }
