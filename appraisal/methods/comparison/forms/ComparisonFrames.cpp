#include "appraisal/methods/comparison/forms/ComparisonFrames.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "appraisal/methods/comparison/forms/ComparableWindowOpener.h"
#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"
#include "appraisal/methods/comparison/forms/PorovTrhFrame2.h"
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"
#include "appraisal/methods/comparison/forms/VynosTrhFrame.h"
#include "appraisal/methods/comparison/forms/VynosTrhFrame2.h"
#include "appraisal/methods/comparison/forms/VynosTrhFrameRR.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/valuation/ValuationFrames.h"

#include <QPointer>

namespace {

TWinControl* MakePorovTrhFrame(ValuationFrameKind, TKXMethod* method, TWinControl* form, std::uint8_t) {
  auto* frame = new TFPorovTrhFrame(WidgetOf(form), method);
  frame->SetFutureState(method->GetData().GetBool("IsFuture"));
  return WinControlHandle(frame);
}

// The frame of a market yield variant (with the rent roll's rows when the appraisal has one): the form keeps the variant index as its mode, from
// which the frame sets itself up, and the frame is bound to the method's state.
TWinControl* MakeMarketYieldFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl* formHandle,
                                  std::uint8_t variantIndex) {
  QWidget* owner = WidgetOf(formHandle);
  auto* form = dynamic_cast<TKXForm*>(owner);
  if (form) form->SetFormMode(variantIndex);
  TFVynosTrhFrame* frame = kind == ValuationFrameKind::MarketYieldRentRoll ? new TFVynosTrhFrameRR(owner, method)
                                                                           : new TFVynosTrhFrame(owner, method);
  if (!form) frame->SetFormMode(variantIndex);
  if (owner && !frame->parentWidget()) frame->setParent(owner);
  frame->SetMethod(method, method->GetData().GetBool("IsFuture"));
  return WinControlHandle(frame);
}

// The unit yield frame of an apartment building; the form's mode is the variant index.
TWinControl* MakeUnitYieldFrame(ValuationFrameKind, TKXMethod* method, TWinControl* formHandle, std::uint8_t variantIndex) {
  QWidget* owner = WidgetOf(formHandle);
  if (auto* form = dynamic_cast<TKXForm*>(owner)) form->SetFormMode(variantIndex);
  auto* frame = new TFVynosTrhFrame2(owner, method);
  frame->ApplyFormMode(variantIndex);
  return WinControlHandle(frame);
}

TWinControl* MakeUnitComparisonFrame(ValuationFrameKind, TKXMethod* method, TWinControl* form, std::uint8_t) {
  return WinControlHandle(new TFPorovTrhFrame2(WidgetOf(form), method));
}

// The frame keeps the window it asked for and closes it before its comparable or the frame
// itself goes; the window recomputes the method through the frame when the user closes it.
QWidget* OpenComparableWindow(const ComparableWindowRequest& request) {
  QPointer<TFPorovTrhFrame> frame = request.frame;
  TPorovTrhItemFrame host{request.frame, request.rules, [frame] {
                            if (frame) frame->Recalculate();
                          }};
  TFPorovTrhItem* window = OpenPorovTrhItem(request.comparables, request.row, request.subjectCode,
                                            request.comparisonKind, std::move(host), !request.caption.empty());
  if (window && request.focusName) window->FocusName();
  return window;
}

}  // namespace

void InstallComparisonFrames() {
  InstallValuationFrameMaker(ValuationFrameKind::MarketComparison, MakePorovTrhFrame);
  SetComparableWindowOpener(OpenComparableWindow);
  InstallValuationFrameMaker(ValuationFrameKind::MarketYield, MakeMarketYieldFrame);
  InstallValuationFrameMaker(ValuationFrameKind::UnitYield, MakeUnitYieldFrame);
  InstallValuationFrameMaker(ValuationFrameKind::UnitComparison, MakeUnitComparisonFrame);
  InstallValuationFrameMaker(ValuationFrameKind::MarketYieldRentRoll, MakeMarketYieldFrame);
}
