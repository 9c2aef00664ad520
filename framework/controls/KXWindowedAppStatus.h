#pragma once

#include "framework/document/KXAppStatus.h"

#include <memory>

class MessageWindow;

// The application status of the running program: it shows the document windows, sets their
// captions and shows the waiting window while documents load.
class TKXWindowedAppStatus : public TKXAppStatus {
 public:
  TKXWindowedAppStatus();
  ~TKXWindowedAppStatus() override;

  void SetWindowCaption(TKXForm* window, const TKXString& caption) override;
  void ShowWindow(TKXForm* window) override;
  void ShowMessageWindow(const TKXString& text) override;
  void HideMessageWindow() override;
  bool GetActive() const override;

 private:
  std::unique_ptr<MessageWindow> messageWindow_;
};
