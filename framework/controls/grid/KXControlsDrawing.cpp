/*
 * Paints grid cells as imitations of controls, taking colours from the application palette and the
 * background passed in. Edit, combo and selection cells share a sunken box, and the last two add
 * the arrow button; check and radio cells draw their mark first and then a caption. Places that
 * depend on text or icon size come from two functions that need no painter. Pen, brush and render
 * hint changes are wrapped in save and restore, so the caller's painter keeps its state.
 */
#include "KXControlsDrawing.h"

#include "framework/controls/KXQtColor.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The natural width of the drop-down arrow button.
constexpr int kComboArrowWidth = 16;

void DrawSunkenBox(QPainter& painter, const QRect& rect, TColor background) {
  const QPalette palette = QGuiApplication::palette();
  // Without a fill brush only the edge is drawn, 2 pixels wide; the next line fills just the area
  // inside it.
  qDrawWinPanel(&painter, rect, palette, true, nullptr);
  painter.fillRect(rect.adjusted(2, 2, -2, -2), ToQColor(background));
}

QColor DisabledText() { return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText); }

void DrawCaption(QPainter& painter, const QRect& rect, const AnsiString& text, bool enabled) {
  painter.save();
  // An enabled caption keeps the pen the caller has set.
  if (!enabled) painter.setPen(DisabledText());
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, AnsiToQString(text));
  painter.restore();
}

void DrawChoiceCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background) {
  DrawSunkenBox(painter, rect, background);
  // QRect::right() is the last pixel inside. For a cell at 0 of width 100 it is 99, so the arrow
  // covers 82 to 97 and leaves 2 pixels for the edge. The height is held at 0 or more for very low
  // cells.
  const QRect arrow(rect.right() - 1 - kComboArrowWidth, rect.top() + 2, kComboArrowWidth, std::max(rect.height() - 4, 0));
  // The text ends just before the arrow: in the same cell it has 78 pixels, from 4 to 81.
  painter.drawText(QRect(rect.left() + 4, rect.top(), arrow.left() - rect.left() - 4, rect.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, AnsiToQString(text));
  DrawComboArrow(painter, QGuiApplication::palette(), arrow);
}

}  // namespace

int EditCellTextMargin(int boxWidth, int textWidth, eAlignment alignment) {
  // In a box of 100, a text of 60 starts at 36 and ends 4 pixels before the right side; a text of
  // 94 leaves only 6 and starts at 3. With exactly 7 left both rules give 3, so the text does not
  // jump.
  if (alignment == almRight && boxWidth - textWidth >= 7) return boxWidth - textWidth - 4;
  return 3;
}

QPoint ButtonCellIconPlace(const QRect& rect, int textWidth, int textHeight, QSize icon) {
  // Width 100, caption 40 and icon 16 give (100 - 40 - 16) / 2 = 22 from the left.
  const int left = std::max((rect.width() - textWidth - icon.width()) / 2, 2);
  // Height 40, text 12 and icon 16 give 14 - 16 = -2, so the lower limit of 2 applies.
  const int top = std::max((rect.height() - textHeight) / 2 - icon.height(), 2);
  return QPoint(rect.left() + left, rect.top() + top);
}

void DrawEditCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background,
                  eAlignment alignment, bool) {
  DrawSunkenBox(painter, rect, background);
  const QString shown = AnsiToQString(text);
  const int margin = EditCellTextMargin(rect.width(), painter.fontMetrics().horizontalAdvance(shown), alignment);
  // The margin has already moved the text, so it is drawn left-aligned even for almRight; the 2
  // pixels taken off keep it clear of the right edge.
  const QRect textRect(rect.left() + margin, rect.top(), rect.width() - margin - 2, rect.height());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void DrawButtonCell(QPainter& painter, const QRect& rect, const AnsiString& text, std::uint8_t flags, const QIcon* icon,
                    bool enabled, TColor background) {
  const QPalette palette = QGuiApplication::palette();
  const QBrush face(ToQColor(background));
  qDrawWinButton(&painter, rect, palette, flags & kButtonPressed, &face);
  painter.fillRect(rect.adjusted(2, 2, -2, -2), ToQColor(background));
  if (flags & kButtonFocused) {
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
    // drawRect with a 1-pixel pen reaches one pixel past the rectangle at the right and bottom,
    // hence 5 there against 4: the dotted line ends up 4 pixels in on all sides.
    painter.drawRect(rect.adjusted(4, 4, -5, -5));
    painter.restore();
  }
  const QString caption = AnsiToQString(text);
  const QFontMetrics metrics = painter.fontMetrics();
  QRect textRect = rect;
  const bool hasIcon = icon && !icon->isNull();
  if (hasIcon) {
    // The cell's height bounds the icon both ways; actualSize may answer less, and the place is
    // computed from that real size.
    const QSize size = icon->actualSize(QSize(rect.height(), rect.height()));
    const QPoint place = ButtonCellIconPlace(rect, metrics.horizontalAdvance(caption), metrics.height(), size);
    painter.drawPixmap(place, icon->pixmap(size, enabled ? QIcon::Normal : QIcon::Disabled));
    // The caption stays centred but moves right by half the cell's height, 10 pixels in a cell 20
    // high.
    textRect.translate(rect.height() / 2, 0);
  }
  painter.save();
  if (!enabled) painter.setPen(DisabledText());
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
  painter.restore();
}

void DrawCheckCell(QPainter& painter, const QRect& rect, const AnsiString& text, bool checked, bool enabled,
                   TColor background) {
  painter.fillRect(rect, ToQColor(background));
  const QRect square(rect.left(), rect.top() + 2, kCheckCellSquare, kCheckCellSquare);
  DrawCheckBox(painter, QGuiApplication::palette(), square, checked, enabled);
  // The caption starts 4 pixels after the square, at 19 for a cell at 0, and its width runs to the
  // cell's last pixel.
  DrawCaption(painter, QRect(square.right() + 5, rect.top(), rect.right() - square.right() - 4, rect.height()), text,
              enabled);
}

void DrawRadioCell(QPainter& painter, const QRect& rect, const AnsiString& text, bool checked, bool enabled,
                   TColor background) {
  painter.fillRect(rect, ToQColor(background));
  const QPalette palette = QGuiApplication::palette();
  // The pen is centred on the outline, so the half-pixel offset and the size less 1 make the
  // smoothed circle fill exactly 14 pixels.
  const QRectF square(rect.left() + 0.5, rect.top() + 2.5, kRadioCellSquare - 1, kRadioCellSquare - 1);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette.color(QPalette::Dark));
  painter.setBrush(enabled ? ToQColor(GetSystemColor(eSystemColor::Window)) : palette.color(QPalette::Button));
  painter.drawEllipse(square);
  if (checked) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? palette.color(QPalette::WindowText) : palette.color(QPalette::Dark));
    // Taking 4 from each side of the 13-pixel circle leaves a dot 5 pixels across.
    painter.drawEllipse(square.adjusted(4, 4, -4, -4));
  }
  painter.restore();
  // Drawn after the restore, so the caption gets the caller's pen and no smoothing hint from the
  // circle.
  DrawCaption(painter,
              QRect(rect.left() + kRadioCellSquare + 4, rect.top(), rect.width() - kRadioCellSquare - 4, rect.height()),
              text, enabled);
}

// The enabled flag is ignored here and in DrawSelectionCell: a disabled cell looks the same.
void DrawComboCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background, bool) {
  DrawChoiceCell(painter, rect, text, background);
}

void DrawSelectionCell(QPainter& painter, const QRect& rect, const AnsiString& text, TColor background, bool) {
  DrawChoiceCell(painter, rect, text, background);
}

void DrawCheckBox(QPainter& painter, const QPalette& palette, const QRect& box, bool checked, bool enabled) {
  const QBrush fill(enabled ? ToQColor(GetSystemColor(eSystemColor::Window)) : palette.color(QPalette::Button));
  qDrawWinPanel(&painter, box, palette, true, &fill);
  if (!checked) return;
  painter.save();
  painter.setPen(QPen(enabled ? palette.color(QPalette::WindowText) : palette.color(QPalette::Dark), 2));
  // All points of the mark follow from this inner square, so it scales with the box. A 15-pixel
  // box at 0 gives 3 to 12, and the mark runs from (3, 7.5) through (6.6, 11) to (12, 4).
  const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
  QPainterPath mark;
  mark.moveTo(inner.left(), inner.center().y());
  mark.lineTo(inner.left() + inner.width() * 0.4, inner.bottom() - 1);
  mark.lineTo(inner.right(), inner.top() + 1);
  painter.drawPath(mark);
  painter.restore();
}

void DrawComboArrow(QPainter& painter, const QPalette& palette, const QRect& button) {
  qDrawWinButton(&painter, button, palette, false, &palette.button());
  const QPointF centre = QRectF(button).center();
  // The triangle is twice this wide and once this high, centred on the button: height 20 gives 8
  // by 4. From height 10 downwards it stays at 4 by 2.
  const qreal half = std::max<qreal>(2, button.height() / 5.0);
  QPainterPath arrow;
  arrow.moveTo(centre.x() - half, centre.y() - half / 2);
  arrow.lineTo(centre.x() + half, centre.y() - half / 2);
  arrow.lineTo(centre.x(), centre.y() + half / 2);
  arrow.closeSubpath();
  painter.fillPath(arrow, palette.color(QPalette::ButtonText));
}
