#pragma once

#include "filerelay/FileRelay.h"

#include <QProgressBar>
#include <QString>
#include <QStringList>

#include <functional>

// The visible FileRelay control: a progress bar that shows a control's bar state (range,
// position, marquee as the busy range, orientation, state and colours through the palette) and
// follows every change of it, and whose mouse enter and leave fire the control's events. While a
// transfer waits for another client's replace of its file, the bar shows the paused colour and
// says until when it may wait, on as many lines as its width needs, growing as tall as they are:
// however narrow the window and wide the font, the end is never cut off. It holds a reference to
// the control while bound; DisposeOf deletes it. While a transfer waits on the server for a
// second or longer, the bar says in the same way what it waits for, for how long already and
// until when at the longest.
//
// A transfer may run on another thread (TFileRelayTransfer): the bar then takes the control's
// state in the control's callbacks on that thread and shows it on its own, and leaves the control
// alone until the transfer has returned. The bar outlives such a transfer.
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
  // Whether a transfer holds the control on another thread; meanwhile the bar calls it for
  // nothing (a mouse entering or leaving fires no event).
  void SetControlElsewhere(bool elsewhere) { controlElsewhere_ = elsewhere; }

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
  static void OnStepAwaited(void* context, int32_t step, int64_t since, int64_t until);
  // The control's state as the bar shows it, read on the thread that holds the control.
  struct Look {
    int32_t min = 0, max = 100, position = 0;
    TxProgressBarStyle style = pbstNormal;
    TxProgressBarOrientation orientation = pbHorizontal;
    TxProgressBarState state = pbsNormal;
    VARIANT_BOOL visible = VARIANT_TRUE, enabled = VARIANT_TRUE;
    OLE_COLOR barColor = 0, backgroundColor = 0;
  };
  static Look ReadLook(FileRelay* control);
  // Runs `show` on the bar's thread: at once from its own, queued from a transfer's.
  static void ShowFromControl(TFileRelayBar* bar, std::function<void(TFileRelayBar&)> show);
  void ShowBarState();
  void ShowLook(const Look& look);
  // Sets the text of a wait for another client's replace or for the server, and fits the bar.
  void Say(QString& said, const QString& text);
  void TakeWait(int64_t until);
  void TakeStep(int32_t step, int64_t since, int64_t until);
  // The text the bar says: a wait for another client's replace before one for the server.
  const QString& SaidText() const { return waitText_.isEmpty() ? stepText_ : waitText_; }
  void Unbind();
  // The window's layout gives the bar the height its lines take now.
  void FitWindow();
  // The wait's text is laid out on lines rather than left to the style; a vertical bar's is not.
  bool WaitsOnLines() const;
  QStringList WaitLinesAt(int width) const;

  FileRelay* control_;
  bool controlElsewhere_ = false;
  Look look_;
  // What the bar says while a transfer waits for another client's replace; empty otherwise.
  QString waitText_;
  // What the bar says while a transfer has waited on the server for a while; empty otherwise.
  QString stepText_;
};
