#pragma once

#include <QString>

#include <memory>

class QLabel;
class QWidget;

// What a close of the program that waits for a local loop says: that the program closes once
// the wait is over, and the wait's own words about what it waits for and how the user ends it
// (an empty text when the loop does not say).
QString CloseWaitNoticeText(const QString& waitingFor);

// The notice of a waiting close: a window of its own that keeps above the others and takes no
// input away from them, so that the window whose wait holds the close (a browser form's
// "Zastavit", a choice window) can still end it.
class TCloseWaitNotice {
 public:
  TCloseWaitNotice();
  ~TCloseWaitNotice();
  TCloseWaitNotice(const TCloseWaitNotice&) = delete;
  TCloseWaitNotice& operator=(const TCloseWaitNotice&) = delete;

  // Shows the notice of the wait, over the top of the window given (the screen without one);
  // a notice shown already only takes the new text.
  void Show(const QString& waitingFor, const QWidget* over);
  void Hide();

 private:
  std::unique_ptr<QWidget> window_;
  QLabel* text_ = nullptr;
};
