/*
 * Draws the glyph and caption shared by the radio buttons and measures the height of a wrapped
 * caption. The glyph follows the configured scale and the widget's style, the caption the widget's
 * palette.
 */
#include "KXRadioPaint.h"

#include "framework/document/KXConfig.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

int RadioGlyphSide() { return DefaultControlHeight * Globals->ScalePercentage / 100; }

void PaintRadioButton(QPainter& painter, const QWidget* widget, bool checked, const QString& text) {
  const int side = RadioGlyphSide();
  const int inset = 3 * Globals->ScalePercentage / 100;
  // A widget 30 high with a side of 20 puts the square 5 pixels from the top.
  const QRect square(0, (widget->height() - side) / 2, side, side);
  QStyleOptionButton glyph;
  glyph.initFrom(widget);
  glyph.rect = square.adjusted(inset, inset, -inset, -inset);
  glyph.state |= checked ? QStyle::State_On : QStyle::State_Off;
  // The glyph keeps its own white face whatever colour the state gives the button.
  glyph.palette.setColor(QPalette::Base, Qt::white);
  glyph.palette.setColor(QPalette::Window, Qt::white);
  glyph.palette.setColor(QPalette::Text, Qt::black);
  if (!widget->isEnabled()) glyph.state &= ~QStyle::State_Enabled;
  widget->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &glyph, &painter, widget);
  painter.setPen(widget->palette().color(QPalette::WindowText));
  // The limit of 0 keeps a widget narrower than the square from producing a negative width.
  const QRect textArea(side + 2, 0, std::max(0, widget->width() - side - 2), widget->height());
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

int RadioTextHeight(const QWidget* widget, const QString& text) {
  // The tall rectangle lets the text wrap to as many lines as it needs; a widget 120 wide wraps at
  // 101 pixels.
  return widget->fontMetrics().boundingRect(QRect(0, 0, std::max(1, widget->width() - 19), 10000), Qt::TextWordWrap, text).height();
}
