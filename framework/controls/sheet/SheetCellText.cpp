#include "SheetCellText.h"

#include "framework/controls/edits/KXExpressionWrap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace {

const QChar kEllipsis(0x2026);

// The line shortened from its end until it and an ellipsis fit into the width.
QString WithEllipsis(QString line, const QFontMetrics& metrics, int width) {
  while (!line.isEmpty() && metrics.horizontalAdvance(line + kEllipsis) > width) line.chop(1);
  while (line.endsWith(u' ')) line.chop(1);
  return line + kEllipsis;
}

}  // namespace

QStringList FittingCellLines(const QString& text, const QFont& font, const QSize& area, bool wrapped) {
  const QFontMetrics metrics(font);
  const int width = std::max(area.width(), 1);
  QString paragraphs = text;
  paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // One line shows its line breaks as blanks, as it is drawn.
  if (!wrapped) return {metrics.elidedText(paragraphs.replace(u'\n', u' '), Qt::ElideRight, width)};
  const std::vector<QString> wrappedLines = WrappedLines(paragraphs, font, width, false);
  QStringList lines(wrappedLines.begin(), wrappedLines.end());
  // A word longer than the width stays whole on its line; it is cut like a one-line text.
  for (QString& line : lines) {
    while (line.endsWith(u' ')) line.chop(1);
    line = metrics.elidedText(line, Qt::ElideRight, width);
  }
  const qsizetype room = std::max(1, (area.height() + metrics.leading()) / metrics.lineSpacing());
  if (lines.size() <= room) return lines;
  lines.resize(room);
  lines.back() = WithEllipsis(lines.back(), metrics, width);
  return lines;
}

const QString& TFittedCellLines::Shown(const QString& text, const QFont& font, const QSize& area, bool wrapped) {
  if (valid_ && area == area_ && wrapped == wrapped_ && text == text_ && font == font_) return shown_;
  text_ = text;
  font_ = font;
  area_ = area;
  wrapped_ = wrapped;
  valid_ = true;
  ++fittings_;
  // A one-line text that fits is laid out only once: the layout that measures it draws it.
  if (!wrapped && !text.contains(u'\n')) {
    LayOut(text);
    if (oneLine_.size().width() <= std::max(area.width(), 1)) {
      shown_ = text;
      return shown_;
    }
  }
  shown_ = FittingCellLines(text, font, area, wrapped).join(u'\n');
  if (!wrapped) LayOut(shown_);
  return shown_;
}

void TFittedCellLines::LayOut(const QString& line) {
  oneLine_.setTextFormat(Qt::PlainText);
  oneLine_.setText(line);
  oneLine_.prepare(QTransform(), font_);
}

void TFittedCellLines::Draw(QPainter& painter, const QRect& area, Qt::Alignment horizontal, const QString& text,
                            bool wrapped) {
  const QString& shown = Shown(text, painter.font(), area.size(), wrapped);
  if (wrapped) {
    painter.drawText(area, horizontal | Qt::AlignVCenter, shown);
    return;
  }
  const QSizeF size = oneLine_.size();
  qreal left = area.left();
  if (horizontal & Qt::AlignRight) left = area.left() + area.width() - size.width();
  if (horizontal & Qt::AlignHCenter) left = area.left() + (area.width() - size.width()) / 2;
  painter.drawStaticText(QPointF(left, area.top() + (area.height() - size.height()) / 2), oneLine_);
}
