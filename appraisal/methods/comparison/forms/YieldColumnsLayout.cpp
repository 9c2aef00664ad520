/*
 * Arranges the items of a page in one row, or in several rows when the width is too small. Arrange
 * does both the measuring and the placing, so the height promised by heightForWidth matches what
 * setGeometry later does. Empty items, such as hidden widgets, take no space but keep their index,
 * which the wrap order refers to.
 */
#include "appraisal/methods/comparison/forms/YieldColumnsLayout.h"

#include <QWidget>

#include <algorithm>

TYieldColumnsLayout::TYieldColumnsLayout(QWidget* parent) : QLayout(parent) {}

// A layout owns its items, so they are taken out and deleted until takeAt gives null.
TYieldColumnsLayout::~TYieldColumnsLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TYieldColumnsLayout::SetWrapOrder(QList<int> wrapOrder) {
  wrapOrder_ = std::move(wrapOrder);
  invalidate();
}

void TYieldColumnsLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* TYieldColumnsLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* TYieldColumnsLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int TYieldColumnsLayout::count() const { return int(items_.size()); }

Qt::Orientations TYieldColumnsLayout::expandingDirections() const { return {}; }

bool TYieldColumnsLayout::hasHeightForWidth() const { return true; }

int TYieldColumnsLayout::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  return Arrange(margins.left(), margins.top(), width - margins.left() - margins.right(), false) + margins.top() +
         margins.bottom();
}

// Narrower than the widest column the page cannot become without cutting it; its height
// follows its width, down to that of the columns side by side.
QSize TYieldColumnsLayout::minimumSize() const {
  int widest = 0;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) widest = std::max(widest, item->sizeHint().width());
  const QMargins margins = contentsMargins();
  return {widest + margins.left() + margins.right(), heightForWidth(WideWidth())};
}

QSize TYieldColumnsLayout::sizeHint() const {
  const int width = WideWidth();
  return {width, heightForWidth(width)};
}

void TYieldColumnsLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const QRect inner = rect.marginsRemoved(contentsMargins());
  Arrange(inner.left(), inner.top(), inner.width(), true);
}

int TYieldColumnsLayout::WideWidth() const {
  int width = 0;
  int shown = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += item->sizeHint().width();
    ++shown;
  }
  const QMargins margins = contentsMargins();
  // The gaps number one fewer than the shown columns; the max keeps a page with none from getting
  // a negative gap.
  return width + std::max(0, shown - 1) * spacing() + margins.left() + margins.right();
}

QList<int> TYieldColumnsLayout::OrderFor(int width) const {
  const QMargins margins = contentsMargins();
  // The width comes in without margins, while WideWidth includes them, so they are added back. The
  // wrap order applies only when its length matches the items; its entries must be valid, distinct
  // positions, as Arrange indexes with them unchecked.
  if (width + margins.left() + margins.right() >= WideWidth() || wrapOrder_.size() != items_.size()) {
    QList<int> reading;
    for (int i = 0; i < items_.size(); ++i) reading.append(i);
    return reading;
  }
  return wrapOrder_;
}

int TYieldColumnsLayout::Arrange(int left, int top, int width, bool place) const {
  int x = left;
  int rowTop = top;
  int rowHeight = 0;
  for (int index : OrderFor(width)) {
    QLayoutItem* item = items_[index];
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    // With width 500, spacing 10 and columns of 300 and 250, the second would end at 560 and
    // starts a new row. The test x > left keeps a column wider than the page in its row instead of
    // wrapping endlessly or leaving an empty row.
    if (x > left && x + size.width() > left + width) {
      rowTop += rowHeight + spacing();
      x = left;
      rowHeight = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, rowTop), size));
    x += size.width() + spacing();
    rowHeight = std::max(rowHeight, size.height());
  }
  return rowTop + rowHeight - top;
}
