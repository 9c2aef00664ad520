/*
 * Draws fixed text either line by line or joined into one wrapped block. Replacing the lines can
 * also resize the widget, measuring the text the same way Paint lays it out. The background, font
 * and pen are prepared by paintEvent before Paint draws the text.
 */
#include "KXMemo.h"

#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>
#include <QPainter>

TKXMemo::TKXMemo(QWidget* parent) : TKXWinControl(parent) {
  Tag = tagMemo;
  setFocusPolicy(Qt::NoFocus);
  // Reads the scale from Globals, which must therefore exist before a memo is created.
  resize(120, DefaultControlHeight * Globals->ScalePercentage / 100);
  // The memo shows its parent's colour.
  setAutoFillBackground(false);
}

void TKXMemo::SetLines(const std::vector<AnsiString>& lines) {
  lines_ = lines;
  LinesChanged();
}

void TKXMemo::SetText(AnsiText text) {
  lines_.assign(1, text);
  update();
}

void TKXMemo::SetAutoWrap(bool wrap) {
  autoWrap_ = wrap;
  update();
}

// Resizes nothing by itself; the height is next adjusted when SetLines is called.
void TKXMemo::SetAutoHeight(bool autoHeight) { autoHeight_ = autoHeight; }

AnsiString TKXMemo::JoinedLines() const {
  AnsiString joined;
  for (const AnsiString& line : lines_) joined += line;
  return joined;
}

void TKXMemo::LinesChanged() {
  if (autoHeight_) {
    const QFontMetrics metrics(font());
    if (autoWrap_) {
      // Uses the same rectangle and flags as Paint, so the measured wrapping matches the drawn
      // one.
      const QRect bounds = metrics.boundingRect(QRect(0, 0, width() - 1, height() - 1),
                                                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                AnsiToQString(JoinedLines()));
      resize(width(), bounds.height());
    } else {
      // Three lines of 15 pixels give 45; an empty list gives 0.
      resize(width(), int(lines_.size()) * metrics.height());
    }
  }
  update();
}

void TKXMemo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (parentWidget()) painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  Paint(painter);
}

void TKXMemo::Paint(QPainter& painter) {
  if (autoWrap_) {
    painter.drawText(QRect(0, 0, width() - 1, height() - 1), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     AnsiToQString(JoinedLines()));
    return;
  }
  // Must stay the same line height as in LinesChanged, or the automatic height would no longer fit
  // the lines.
  const int lineHeight = QFontMetrics(font()).height();
  int top = 0;
  for (const AnsiString& line : lines_) {
    painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     AnsiToQString(line));
    top += lineHeight;
  }
}
