/*
 * Connects the agricultural and forest land kinds to the frames that edit them in the object
 * window. InstallAgriculturalLandFrames registers one maker for the listed kinds; called with a
 * kind, the maker turns the form's handle into a widget, builds the matching frame with that
 * widget as owner and hands back the frame's handle.
 */
#include "appraisal/methods/land/forms/AgriculturalLandFrames.h"

#include "framework/controls/KXWidgetHandles.h"
#include "appraisal/methods/land/forms/ZSJTCPorovFrame.h"
#include "appraisal/review/valuation/ValuationFrames.h"

namespace {

// A kind without a case gives null, which the maker passes on to WinControlHandle.
TKXMainFrame* MakeAgriculturalLandFrame(ValuationFrameKind kind, QWidget* owner) {
  switch (kind) {
    case ValuationFrameKind::ZSJtcPorov: return new TZSJTCPorovMainFrame(owner);
    case ValuationFrameKind::ZSBpejPorov: return new TZSBpejPorovMainFrame(owner);
    case ValuationFrameKind::ZSHrre: return new TZSHRREMainFrame(owner);
    case ValuationFrameKind::ZSTravaHrre: return new TZSTravaHRREMainFrame(owner);
    case ValuationFrameKind::ZSViniceVynos: return new TZSViniceVynosMainFrame(owner);
    case ValuationFrameKind::ZSChmelnice: return new TZSChmelniceMainFrame(owner);
    case ValuationFrameKind::ZSSad: return new TZSSadMainFrame(owner);
    case ValuationFrameKind::ZSLes: return new TZSLesMainFrame(owner);
    case ValuationFrameKind::ZSOstatni: return new TZSOstatniMainFrame(owner);
    default: return nullptr;
  }
}

TWinControl* AgriculturalLandFrameMaker(ValuationFrameKind kind, TKXMethod*, TWinControl* form, std::uint8_t) {
  return WinControlHandle(MakeAgriculturalLandFrame(kind, WidgetOf(form)));
}

// This list and the switch in MakeAgriculturalLandFrame must cover the same kinds: one listed here
// without a case there would be registered and yet get no frame.
constexpr ValuationFrameKind kAgriculturalLandKinds[] = {
    ValuationFrameKind::ZSJtcPorov,    ValuationFrameKind::ZSBpejPorov, ValuationFrameKind::ZSHrre,
    ValuationFrameKind::ZSTravaHrre,   ValuationFrameKind::ZSViniceVynos, ValuationFrameKind::ZSChmelnice,
    ValuationFrameKind::ZSSad,         ValuationFrameKind::ZSLes,       ValuationFrameKind::ZSOstatni};

}  // namespace

void InstallAgriculturalLandFrames() {
  for (ValuationFrameKind kind : kAgriculturalLandKinds) InstallValuationFrameMaker(kind, AgriculturalLandFrameMaker);
}
