#pragma once

#include "filerelay/FileRelay.h"

#include <QProgressBar>
#include <QString>
#include <QStringList>

// The visible FileRelay control: a progress bar that shows a control's bar state (range,
// position, marquee as the busy range, orientation, state and colours through the palette) and
// follows every change of it, and whose mouse enter and leave fire the control's events. While a
// transfer waits for another client's replace of its file, the bar shows the paused colour and
// says until when it may wait, on as many lines as its width needs, growing as tall as they are:
// however narrow the window and wide the font, the end is never cut off. It holds a reference to
// the control while bound; DisposeOf deletes it.
class TFileRelayBar : public QProgressBar {
 public:
  // The class name the control reports, the folder as its scope.
  static constexpr const char* kQualifiedClassName = "filerelay.forms.TFileRelayBar";

  explicit TFileRelayBar(FileRelay* control, QWidget* parent = nullptr);
  ~TFileRelayBar() override;

  // The bound control; null once DisposeOf ended the bar.
  FileRelay* Control() const { return control_; }
  // The lines the text of a wait is painted on at the bar's width, in its font; empty while no
  // transfer waits.
  QStringList WaitLines() const;

  // While a transfer waits, the bar is as tall as the lines of its text at its width (or `width`).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static void OnBarChanged(void* context, DISPID dispid);
  static void OnBarDisposed(void* context);
  static void OnBarWaiting(void* context, int64_t until);
  void ShowBarState();
  void Unbind();
  // The window's layout gives the bar the height its lines take now.
  void FitWindow();
  // The wait's text is laid out on lines rather than left to the style; a vertical bar's is not.
  bool WaitsOnLines() const;
  QStringList WaitLinesAt(int width) const;

  FileRelay* control_;
  // What the bar says while a transfer waits; empty otherwise.
  QString waitText_;
};
