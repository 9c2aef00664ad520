/*
 * Shows a picture in a label that takes the picture's size, so that the surrounding area scrolls
 * when it is larger.
 */
#include "KXImageScrollBox.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

TKXImageScrollBox::TKXImageScrollBox(QWidget* parent) : QScrollArea(parent), view_(new QLabel) {
  view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(view_);
  setWidgetResizable(false);
}

void TKXImageScrollBox::SetPicture(const QImage& picture) {
  view_->setPixmap(QPixmap::fromImage(picture));
  // The area does not resize its widget, so the label must be fitted to each new picture.
  view_->adjustSize();
}
