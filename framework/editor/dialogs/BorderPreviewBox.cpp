#include "framework/editor/dialogs/BorderPreviewBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kSize = 125;

// A page of text lines: the sample the shading and the lines are drawn on.
QImage SamplePage() {
  QImage page(kSize, kSize, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setPen(QColor(150, 150, 150));
  for (int y = 26; y <= 98; y += 6) {
    const int end = (y / 6) % 4 == 0 ? 80 : 98;
    painter.drawLine(28, y, end, y);
  }
  return page;
}

// One side, two pixels wide, from start up to end along its direction.
void DrawEdge(QPainter& painter, bool vertical, int at, int start, int end, const QColor& color) {
  if (vertical)
    painter.fillRect(at, start, 2, end - start, color);
  else
    painter.fillRect(start, at, end - start, 2, color);
}

}  // namespace

QImage PaintBorderPreview(const TBorderPreviewLook& look) {
  QImage picture = SamplePage();
  // The shading fills the white of the framed area and leaves the text lines as they are.
  const QRgb white = QColor(Qt::white).rgb();
  for (int y = 20; y < 106; ++y)
    for (int x = 20; x < 106; ++x)
      if (picture.pixel(x, y) == white) picture.setPixel(x, y, look.Shading.rgb());
  QPainter painter(&picture);
  const auto edge = [&](bool down, bool vertical, int at, bool startCrossed, bool endCrossed) {
    if (down)
      DrawEdge(painter, vertical, at, 18, 108, look.LineColor);
    else
      DrawEdge(painter, vertical, at, startCrossed ? 20 : 18, endCrossed ? 106 : 108, Qt::white);
  };
  edge(look.Left, true, 18, look.Top, look.Bottom);
  edge(look.Top, false, 18, look.Left, look.Right);
  edge(look.Right, true, 106, look.Top, look.Bottom);
  edge(look.Bottom, false, 106, look.Left, look.Right);
  return picture;
}

TBorderPreviewBox::TBorderPreviewBox(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSize, kSize);
  picture_ = PaintBorderPreview({});
}

void TBorderPreviewBox::SetLook(const TBorderPreviewLook& look) {
  picture_ = PaintBorderPreview(look);
  update();
}

void TBorderPreviewBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void TBorderPreviewBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnMouseDown) OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}
