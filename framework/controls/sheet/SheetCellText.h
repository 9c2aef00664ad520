#pragma once

#include <QFont>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

// The lines of a cell's text that fit into its text area, as they are drawn: a wrapped text
// word-wrapped at the area's width, any other on one line. When the text does not fit, the
// last line shown ends in an ellipsis, so that the cell shows its beginning and that more
// follows; the first line is shown however low the area.
QStringList FittingCellLines(const QString& text, const QFont& font, const QSize& area, bool wrapped);

// The fitted lines of one cell, kept from paint to paint: fitting shapes the text, which a
// sheet of many lines cannot afford at every paint. They are fitted again only when the text,
// the font, the text area (the column's width, the line's height) or the wrapping changed. A
// text on one line is laid out once, to be measured and then drawn as it was laid out.
class TFittedCellLines {
 public:
  // The lines joined by line breaks, as the cell draws them.
  const QString& Shown(const QString& text, const QFont& font, const QSize& area, bool wrapped);
  // Draws the fitted lines into the area, vertically centred, at the horizontal alignment; the
  // painter draws in the font.
  void Draw(QPainter& painter, const QRect& area, Qt::Alignment horizontal, const QString& text, bool wrapped);
  // How many times the lines were fitted afresh rather than taken as they were.
  int Fittings() const { return fittings_; }

 private:
  void LayOut(const QString& line);

  QString text_;
  QFont font_;
  QSize area_;
  bool wrapped_ = false;
  bool valid_ = false;
  QString shown_;
  QStaticText oneLine_;
  int fittings_ = 0;
};
