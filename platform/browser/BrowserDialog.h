#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;

// The window around a web page that the automation steps wait on. Closing it in any way (its
// close button, reject(), Escape where the page does not keep it) only ends its modal run and
// sets Cancelled, which the waiting steps read as the user's stop.
class TBrowserDialog : public QDialog {
 public:
  // pageKeepsEscape: Escape belongs to the page, which may use it for itself, and leaves the
  // window open.
  explicit TBrowserDialog(bool pageKeepsEscape);

  void FormClose();

  bool Cancelled = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  bool pageKeepsEscape_;
};
