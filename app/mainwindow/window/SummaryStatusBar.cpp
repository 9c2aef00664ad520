/*
 * Paints the status bar's panels from left to right and reports left clicks on them to
 * OnPanelClick. A panel is either drawn as text here or, when IsOwnerDrawn claims its text, left
 * to the pictures OnDrawPanel returns. Those are collected during the pass and drawn after it, so
 * a later panel's frame cannot cover them.
 */
#include "SummaryStatusBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

void TSummaryStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  int left = 0;
  std::vector<TStatusPicture> pictures;
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const TStatusPanel& panel = Panels[i];
    // The frame is 2 pixels narrower than the panel, which leaves a gap: widths 100 and 80 give
    // frames 98 and 78 wide, starting at 0 and 100.
    const QRect area(left, 0, panel.Width - 2, height());
    qDrawShadePanel(&painter, area, palette(), true, 1);
    if (IsOwnerDrawn && IsOwnerDrawn(panel.Text)) {
      if (OnDrawPanel)
        for (TStatusPicture& picture : OnDrawPanel(panel.Text, panel.Width)) pictures.push_back(std::move(picture));
    } else {
      // The size test must come first, as Centred may be shorter than Panels.
      const Qt::Alignment alignment = i < Centred.size() && Centred[i] ? Qt::AlignHCenter : Qt::AlignLeft;
      painter.drawText(area.adjusted(3, 0, -2, 0), Qt::AlignVCenter | alignment | Qt::TextSingleLine, panel.Text);
    }
    left += panel.Width;
  }
  // The pictures stand where the owner puts them, over the panels' frames.
  for (const TStatusPicture& picture : pictures) painter.drawPixmap(picture.At, picture.Picture);
}

void TSummaryStatusBar::mousePressEvent(QMouseEvent* event) {
  TKXStatusBar::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !OnPanelClick) return;
  const QPoint at = event->position().toPoint();
  // A click that hits no panel is dropped; the handler receives x measured from the bar's left
  // edge, not the panel's.
  if (const TStatusPanel* panel = GetPanelAtPos(at.x(), at.y())) OnPanelClick(panel->Text, at.x());
}
