#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class TKXImage;

// The picture child of a picture panel: shows the displayed picture stretched over itself,
// reports clicks to its panel, starts a drag of the panel's picture and passes drops to it.
class TKXImagePicture : public QWidget {
  Q_OBJECT

 public:
  explicit TKXImagePicture(TKXImage* panel);

  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }
  TKXImage* Panel() const { return panel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  TKXImage* panel_;
  QImage image_;
  QPoint pressedAt_;
  bool pressed_ = false;
};
