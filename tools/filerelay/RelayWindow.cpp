#include "RelayWindow.h"

#include "filerelay/forms/FileRelayBar.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QResizeEvent>
#include <QVBoxLayout>

RelayWindow::RelayWindow(FileRelay* control, const QString& what)
    : layout_(new QVBoxLayout(this)), what_(new QLabel(what)), bar_(new TFileRelayBar(control)) {
  setWindowTitle("FileRelay");
  layout_->addWidget(what_);
  layout_->addWidget(bar_);
  KeepLeastSize();
  resize(QSize(460, 90).expandedTo(minimumSize()));
}

QSize RelayWindow::LeastSize() const {
  const QSize least = layout_->totalMinimumSize();
  // The bar's lines are counted at the least width, not at the width it has now.
  if (!layout_->hasHeightForWidth()) return least;
  return {least.width(), layout_->totalHeightForWidth(least.width())};
}

void RelayWindow::KeepLeastSize() {
  const QSize least = LeastSize();
  // An explicit least size, which the layout leaves as it is: the window system learns it, and a
  // window smaller than it grows at once.
  if (least != minimumSize()) setMinimumSize(least);
}

bool RelayWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // What the window shows has changed its size: the layout has taken it in, and the least size
  // follows.
  if (event->type() == QEvent::LayoutRequest) KeepLeastSize();
  return handled;
}

void RelayWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize least = minimumSize();
  if (event->size().width() >= least.width() && event->size().height() >= least.height()) return;
  // The window system made the window smaller than its least size, as one without a window
  // manager does: once this resize is through, the window takes its least size back.
  QMetaObject::invokeMethod(
      this, [this] { resize(size().expandedTo(minimumSize())); }, Qt::QueuedConnection);
}

void RelayWindow::closeEvent(QCloseEvent* event) {
  if (transferRunning_) return event->ignore();
  QWidget::closeEvent(event);
}
