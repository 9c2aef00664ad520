#include "PosudekWindowBuilder.h"

#include "PosudekBar.h"
#include "PosudekTab.h"

#include "appraisal/review/model/Posudek.h"


namespace {

std::uint8_t windowLook = 0;

TFPosudek* MakeBarWindow() { return new TFPosudekBar(); }
TFPosudek* MakeTabWindow() { return new TFPosudekTab(); }

// Empties both process-wide slots when the window is made, or when making it fails.
class TPendingWindowData {
 public:
  explicit TPendingWindowData(TKXReview& document) {
    SetPendingPosudekDocument(&document);
    SetNextFormData(&document.GetRootData(), nullptr);
  }
  TPendingWindowData(const TPendingWindowData&) = delete;
  TPendingWindowData& operator=(const TPendingWindowData&) = delete;
  ~TPendingWindowData() {
    SetPendingPosudekDocument(nullptr);
    SetNextFormData(nullptr, nullptr);
  }
};

}  // namespace

void SetPosudekWindowLook(std::uint8_t look) { windowLook = look; }

std::uint8_t PosudekWindowLook() { return windowLook; }

TFPosudek* BuildPosudekWindow(TKXReview& document, TFPosudek* (*makeWindow)()) {
  TFPosudek* window = nullptr;
  {
    const TPendingWindowData pending(document);
    window = makeWindow();
  }
  // The window opens maximised, once it has its size for when it is restored.
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
  window->RebuildNavigation(true);
  return window;
}

TKXForm* CreatePosudekWindow(TKXReview* document) {
  if (!document) return nullptr;
  return BuildPosudekWindow(*document, windowLook == 0 ? MakeBarWindow : MakeTabWindow);
}
