#pragma once

#include "filerelay/FileRelay.h"

#include <QFont>
#include <QProgressBar>
#include <QString>

// The visible FileRelay control: a progress bar that shows a control's bar state (range,
// position, marquee as the busy range, orientation, state and colours through the palette) and
// follows every change of it, and whose mouse enter and leave fire the control's events. While a
// transfer waits for another client's replace of its file, the bar shows the paused colour and
// says until when it may wait, in a font small enough for the text to show whole. It holds a
// reference to the control while bound; DisposeOf deletes it.
class TFileRelayBar : public QProgressBar {
 public:
  // The class name the control reports, the folder as its scope.
  static constexpr const char* kQualifiedClassName = "filerelay.forms.TFileRelayBar";

  explicit TFileRelayBar(FileRelay* control, QWidget* parent = nullptr);
  ~TFileRelayBar() override;

  // The bound control; null once DisposeOf ended the bar.
  FileRelay* Control() const { return control_; }
  // The font the text of a wait is painted in: the bar's own, smaller where the text would not
  // fit the bar otherwise.
  QFont WaitFont() const;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  static void OnBarChanged(void* context, DISPID dispid);
  static void OnBarDisposed(void* context);
  static void OnBarWaiting(void* context, int64_t until);
  void ShowBarState();
  void Unbind();

  FileRelay* control_;
  // What the bar says while a transfer waits; empty otherwise.
  QString waitText_;
};
