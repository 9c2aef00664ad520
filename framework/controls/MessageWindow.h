#pragma once

#include "KXForm.h"

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <QElapsedTimer>

#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;

// The small waiting window of a long operation: a main message, a second line that can
// number the steps, and a progress bar.
class TFMessage : public TKXForm {
  Q_OBJECT

 public:
  TFMessage();

  QLabel* Zprava1;
  QLabel* Zprava2;
  QProgressBar* ProgressBar1;

  // An empty second line takes no room.
  void Zprava2AutoWidth();
  // The window grows to show its lines and its progress bar without overlapping them.
  void FitHeight();

 private:
  void FormCreate();
};

// Shows a TFMessage around an operation; made on the stack, the window goes with it. A
// cursor other than Qt::ArrowCursor is shown over the whole program while the window is up.
class MessageWindow {
 public:
  explicit MessageWindow(AnsiText text, Qt::CursorShape cursor = Qt::ArrowCursor);
  MessageWindow(AnsiText text, AnsiText extendedText, Qt::CursorShape cursor = Qt::ArrowCursor);
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;
  ~MessageWindow();

  void Show();
  // Closes the window and gives the program its cursor back; a second call does nothing.
  void Hide();
  // Starts a run of steps: stepCount 0 shows step texts without numbers, progressMaximum 0
  // hides the bar, minimumStepTime keeps each step on the screen at least that long (ms).
  void Init(AnsiText text, int width, int stepCount, int progressMaximum, std::uint32_t minimumStepTime);
  void MessageNextStep(AnsiText text, int = 0);
  void ExtendedMessage(AnsiText text);
  void ProgressNextStep(int increment);
  void ProgressBarShow();
  void ProgressBarHide();
  void ProgressBarPosition(int position);

  TFMessage* Form() const { return form_.get(); }

 private:
  int stepCount_ = 0;
  int progressMaximum_ = 0;
  int stepNumber_ = 0;
  int progressPosition_ = 0;
  bool cursorChanged_ = false;
  std::uint32_t minimumStepTime_ = 0;
  QElapsedTimer lastStep_;
  std::unique_ptr<TFMessage> form_;
};
