#include "appraisal/methods/land/forms/LandFormFrames.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"
#include "appraisal/review/valuation/ValuationFrames.h"

namespace {

// The form keeps the variant index as its mode and passes it to the frame, which sets itself
// up for the appraisal.
TWinControl* MakePozemkyPMFrame(ValuationFrameKind, TKXMethod* method, TWinControl* formHandle, std::uint8_t variantIndex) {
  QWidget* owner = WidgetOf(formHandle);
  if (auto* form = dynamic_cast<TKXForm*>(owner)) form->SetFormMode(variantIndex);
  auto* frame = new TPozemkyPMMainFrame(owner, method);
  frame->ApplyFormMode(variantIndex);
  return WinControlHandle(frame);
}

}  // namespace

void InstallLandFormFrames() { InstallValuationFrameMaker(ValuationFrameKind::LandComparison, MakePozemkyPMFrame); }
