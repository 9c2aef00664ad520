#pragma once

#include <QScrollArea>

class QImage;
class QLabel;

// The scrolling picture viewer: shows a picture at its own size with scroll bars as needed.
class TKXImageScrollBox : public QScrollArea {
  Q_OBJECT

 public:
  explicit TKXImageScrollBox(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);

 private:
  QLabel* view_;
};
