#pragma once

#include <QStringList>

class QFont;
class QSize;

// The lines of a cell's text that fit into its text area, as they are drawn: a wrapped text
// word-wrapped at the area's width, any other on one line. When the text does not fit, the
// last line shown ends in an ellipsis, so that the cell shows its beginning and that more
// follows; the first line is shown however low the area.
QStringList FittingCellLines(const QString& text, const QFont& font, const QSize& area, bool wrapped);
