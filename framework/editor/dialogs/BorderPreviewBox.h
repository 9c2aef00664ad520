#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

// What the border preview shows.
struct TBorderPreviewLook {
  bool Top = false;
  bool Bottom = false;
  bool Left = false;
  bool Right = false;
  QColor LineColor = Qt::black;
  QColor Shading = Qt::white;  // already shaded by the intensity
};

// The 125 x 125 picture of a page of text with the chosen shading and the four border sides.
QImage PaintBorderPreview(const TBorderPreviewLook& look);

// The border dialog's preview; a left click reports its point.
class TBorderPreviewBox : public QWidget {
 public:
  explicit TBorderPreviewBox(QWidget* parent = nullptr);

  void SetLook(const TBorderPreviewLook& look);
  const QImage& Picture() const { return picture_; }

  std::function<void(int x, int y)> OnMouseDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};
