/*
 * Paints its panels side by side itself, without the base class, and finds a panel by adding up
 * the same widths.
 */
#include "KXStatusBar.h"

#include <QPainter>
#include <qdrawutil.h>

TKXStatusBar::TKXStatusBar(QWidget* parent) : QStatusBar(parent) {
  Tag = kTag;
  setSizeGripEnabled(false);
}

// With widths 50 and 80, x = 49 gives the first panel, 50 the second and 130 null.
TStatusPanel* TKXStatusBar::GetPanelAtPos(int x, int) {
  int right = 0;
  for (TStatusPanel& panel : Panels) {
    right += panel.Width;
    if (x < right) return &panel;
  }
  return nullptr;
}

void TKXStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  int left = 0;
  for (const TStatusPanel& panel : Panels) {
    const QRect area(left, 0, panel.Width - 2, height());
    qDrawShadePanel(&painter, area, palette(), true, 1);
    painter.drawText(area.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, panel.Text);
    left += panel.Width;
  }
}
