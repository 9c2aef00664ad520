/*
 * Draws the status bar's panels from left to right, widens those too narrow for their text and
 * reports left clicks. The owner takes part through callbacks that identify a panel by its text,
 * and each of them may be unset. Painting and widening both use the widths stored in Panels, so a
 * widened panel shifts those after it.
 */
#include "SummaryStatusBar.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// What a panel's frame and margins take of its width besides its text.
constexpr int kPanelTextMargins = 8;

}  // namespace

void TSummaryStatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  int left = 0;
  std::vector<TStatusPicture> pictures;
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const TStatusPanel& panel = Panels[i];
    // The frame is 2 pixels narrower than the panel, which leaves a gap before the next one.
    const QRect area(left, 0, panel.Width - 2, height());
    qDrawShadePanel(&painter, area, palette(), true, 1);
    if (IsOwnerDrawn && IsOwnerDrawn(panel.Text)) {
      if (OnDrawPanel)
        for (TStatusPicture& picture : OnDrawPanel(panel.Text, panel.Width)) pictures.push_back(std::move(picture));
    } else {
      const Qt::Alignment alignment = i < Centred.size() && Centred[i] ? Qt::AlignHCenter : Qt::AlignLeft;
      painter.drawText(area.adjusted(3, 0, -2, 0), Qt::AlignVCenter | alignment | Qt::TextSingleLine, panel.Text);
    }
    left += panel.Width;
  }
  // The pictures stand where the owner puts them, over the panels' frames.
  for (const TStatusPicture& picture : pictures) painter.drawPixmap(picture.At, picture.Picture);
}

void TSummaryStatusBar::WidenPanelsToTheirTexts() {
  // If the panels already fill the bar or exceed it, the loop below returns before changing a
  // width.
  int room = contentsRect().width();
  for (const TStatusPanel& panel : Panels) room -= panel.Width;
  const QFontMetrics metrics(font());
  for (TStatusPanel& panel : Panels) {
    if (room <= 0) return;
    if (IsOwnerDrawn && IsOwnerDrawn(panel.Text)) continue;
    const int lacking = metrics.horizontalAdvance(panel.Text) + kPanelTextMargins - panel.Width;
    if (lacking <= 0) continue;
    // With a text 60 wide, a panel of 50 and 10 left free, 60 + 8 - 50 = 18 is lacking but only 10
    // is added; later panels then get nothing.
    const int added = std::min(lacking, room);
    panel.Width += added;
    room -= added;
  }
}

void TSummaryStatusBar::mousePressEvent(QMouseEvent* event) {
  TKXStatusBar::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !OnPanelClick) return;
  const QPoint at = event->position().toPoint();
  if (const TStatusPanel* panel = GetPanelAtPos(at.x(), at.y())) OnPanelClick(panel->Text, at.x());
}
