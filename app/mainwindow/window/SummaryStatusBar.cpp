#include "SummaryStatusBar.h"

#include <QPainter>
#include <qdrawutil.h>

void TSummaryStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  int left = 0;
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const TStatusPanel& panel = Panels[i];
    const QRect area(left, 0, panel.Width - 2, height());
    qDrawShadePanel(&painter, area, palette(), true, 1);
    const Qt::Alignment alignment = i < Centred.size() && Centred[i] ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(area.adjusted(3, 0, -2, 0), Qt::AlignVCenter | alignment | Qt::TextSingleLine, panel.Text);
    left += panel.Width;
  }
}
