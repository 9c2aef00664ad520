#pragma once

#include "filerelay/FileRelay.h"

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class TFileRelayBar;

// The program's window: what the transfer moves where, above the control's bar, and once the
// transfer has ended the notices below them. Its least size holds what it shows at its least
// width, a bar that says on several lines what the transfer waits for among it, and the window
// system is told it; where the window system makes the window smaller all the same (one without a
// window manager), the window takes its least size back. While the
// transfer runs the window stays: a close asked for meanwhile is refused, as nothing can call the
// transfer back from the server, and the bar says until when at the longest it may wait.
class RelayWindow : public QWidget {
 public:
  RelayWindow(FileRelay* control, const QString& what);

  TFileRelayBar& Bar() const { return *bar_; }
  QVBoxLayout& Layout() const { return *layout_; }
  void SetTransferRunning(bool running) { transferRunning_ = running; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The least size of what the window shows: the narrowest width its texts allow, and the height
  // they take at that width, where lines wrap the most.
  QSize LeastSize() const;
  void KeepLeastSize();

  QVBoxLayout* layout_;
  QLabel* what_;
  TFileRelayBar* bar_;
  bool transferRunning_ = false;
};
