/*
 * Paints the picture child and sorts its mouse input into clicks, double clicks and drags for the
 * panel. A left press arms pressed_; moving far enough turns it into a drag, and a release inside
 * the widget while it is still armed is a click. Drops are passed on to the panel, which decides
 * about them.
 */
#include "KXImagePicture.h"

#include "KXImage.h"

#include "framework/controls/lists/KXDragControlObject.h"

#include <QApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

TKXImagePicture::TKXImagePicture(TKXImage* panel) : QWidget(panel), panel_(panel) {
  setAcceptDrops(true);
  // With this policy Qt leaves the context menu to the parent, so the panel's menu also opens over
  // the picture.
  setContextMenuPolicy(Qt::NoContextMenu);
}

void TKXImagePicture::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void TKXImagePicture::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image fills the whole widget, so its proportions depend on the size the panel gives the
  // child.
  painter.drawImage(rect(), image_);
}

void TKXImagePicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
  }
  QWidget::mousePressEvent(event);
}

void TKXImagePicture::mouseMoveEvent(QMouseEvent* event) {
  // The automatic drag mode: a press that moves far enough drags the picture.
  if (pressed_ && (event->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
    // Disarmed before the drag runs, so that further moves start no second drag and the release is
    // no click.
    pressed_ = false;
    TKXDragControlObject::Execute(this, Qt::MoveAction);
  }
}

void TKXImagePicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (clicked) panel_->PictureClicked();
}

// The base class is not called, so the press stays unarmed and the second release does not count
// as another click.
void TKXImagePicture::mouseDoubleClickEvent(QMouseEvent*) { panel_->PictureDoubleClicked(); }

void TKXImagePicture::dragEnterEvent(QDragEnterEvent* event) {
  if (panel_->AcceptsDrag()) event->acceptProposedAction();
}

void TKXImagePicture::dragMoveEvent(QDragMoveEvent* event) {
  if (panel_->AcceptsDrag()) event->acceptProposedAction();
}

void TKXImagePicture::dropEvent(QDropEvent* event) {
  if (panel_->DropCurrentDrag()) event->acceptProposedAction();
}
