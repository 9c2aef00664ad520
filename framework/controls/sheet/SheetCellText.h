#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// The lines of a cell's text that fit into its text area, as they are drawn: a wrapped text
// word-wrapped at the area's width, any other on one line. When the text does not fit, the
// last line shown ends in an ellipsis, so that the cell shows its beginning and that more
// follows; the first line is shown however low the area.
QStringList FittingCellLines(const QString& text, const QFont& font, const QSize& area, bool wrapped);

// The fitted lines of one cell, kept from paint to paint: fitting shapes the text, which a
// sheet of many lines cannot afford at every paint. They are fitted again only when the text,
// the font, the text area (the column's width, the line's height) or the wrapping changed.
class TFittedCellLines {
 public:
  // The lines joined by line breaks, as the cell draws them. The width of the text on one line,
  // when the cell measured it already (else 0), spares shaping a one-line text that fits.
  const QString& Shown(const QString& text, const QFont& font, const QSize& area, bool wrapped, int oneLineWidth);
  // How many times the lines were fitted afresh rather than taken as they were.
  int Fittings() const { return fittings_; }

 private:
  QString text_;
  QFont font_;
  QSize area_;
  bool wrapped_ = false;
  bool valid_ = false;
  QString shown_;
  int fittings_ = 0;
};
