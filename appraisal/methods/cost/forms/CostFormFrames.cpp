/*
 * Registers the makers of three valuation frames and then installs the CSV import wizards. A maker
 * gets the method, the form the frame will sit on and a variant index, and answers the control
 * handle of the new frame.
 */
#include "appraisal/methods/cost/forms/CostFormFrames.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "appraisal/methods/cost/forms/CSVWizard.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"
#include "appraisal/methods/cost/forms/VecnaSimpleFrame.h"
#include "appraisal/methods/cost/forms/VynosCKOMFrame.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/valuation/ValuationFrames.h"

namespace {

// The form hands the method's record to its next frame; the frame lays itself out by the
// variant index, which the form carries as its mode.
TWinControl* MakeVecnaFrame(ValuationFrameKind, TKXMethod* method, TWinControl* form, std::uint8_t variantIndex) {
  QWidget* owner = WidgetOf(form);
  auto* ownerForm = dynamic_cast<TKXForm*>(owner);
  // Set before the frame is constructed, because the frame finds its variant on the form.
  if (ownerForm) ownerForm->SetFormMode(variantIndex);
  auto* frame = new TFVecnaFrame(owner, method);
  // A frame that already holds this method's record needs nothing more. Without a TKXForm as
  // owner, or with another record in the frame, the record and the variant are handed over here
  // instead.
  if (!ownerForm || frame->GetDataObject() != &method->GetData()) {
    frame->TakeData(&method->GetData(), nullptr);
    frame->RefreshControls();
    frame->SetFormMode(variantIndex);
  }
  return WinControlHandle(frame);
}

TWinControl* MakeCkomYieldFrame(ValuationFrameKind, TKXMethod* method, TWinControl* form, std::uint8_t variantIndex) {
  const bool future = method->GetData().GetBool("IsFuture");
  auto* frame = new TFVynosCKOMFrame(WidgetOf(form), variantIndex);
  frame->UpdateReprodukciCena(method, future);
  return WinControlHandle(frame);
}

}  // namespace

void InstallCostFormFrames() {
  InstallValuationFrameMaker(ValuationFrameKind::Cost, MakeVecnaFrame);
  InstallValuationFrameMaker(ValuationFrameKind::SimpleCost, MakeSimpleCostFrame);
  InstallValuationFrameMaker(ValuationFrameKind::CkomYield, MakeCkomYieldFrame);
  InstallCSVImportWizards();
}
