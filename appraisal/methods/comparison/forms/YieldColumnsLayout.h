#pragma once

#include <QLayout>
#include <QList>

class QLayoutItem;

// The columns of the yield method's page: side by side in their reading order when the page is
// wide enough for all of them, otherwise in rows of as many as fit, the rents first, so that
// the page never needs a horizontal scroll bar down to the width of its widest column.
class TYieldColumnsLayout : public QLayout {
 public:
  explicit TYieldColumnsLayout(QWidget* parent);
  ~TYieldColumnsLayout() override;

  // The columns in their reading order when all stand side by side; `wrapOrder` gives the
  // positions of the columns in the order they take when they wrap into rows.
  void SetWrapOrder(QList<int> wrapOrder);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the columns out in a rectangle of the given width from (left, top); gives the height
  // taken and, when `place` is set, moves the columns there.
  int Arrange(int left, int top, int width, bool place) const;
  QList<int> OrderFor(int width) const;
  int WideWidth() const;

  QList<QLayoutItem*> items_;
  QList<int> wrapOrder_;
};
