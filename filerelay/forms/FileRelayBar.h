#pragma once

#include "filerelay/FileRelay.h"

#include <QProgressBar>

// The visible FileRelay control: a progress bar that shows a control's bar state (range,
// position, marquee as the busy range, orientation, state and colours through the palette) and
// follows every change of it, and whose mouse enter and leave fire the control's events. It
// holds a reference to the control while bound; DisposeOf deletes it.
class TFileRelayBar : public QProgressBar {
 public:
  // The class name the control reports, the folder as its scope.
  static constexpr const char* kQualifiedClassName = "filerelay.forms.TFileRelayBar";

  explicit TFileRelayBar(FileRelay* control, QWidget* parent = nullptr);
  ~TFileRelayBar() override;

  // The bound control; null once DisposeOf ended the bar.
  FileRelay* Control() const { return control_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  static void OnBarChanged(void* context, DISPID dispid);
  static void OnBarDisposed(void* context);
  void ShowBarState();
  void Unbind();

  FileRelay* control_;
};
