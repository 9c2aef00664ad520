#pragma once

#include "framework/document/KXColor.h"

#include <QColor>

// A TColor keeps red in its lowest byte, then green and blue, as stored options and records
// hold it; the controls paint with Qt's colours.
inline QColor ToQColor(TColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
inline TColor FromQColor(const QColor& color) {
  return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}
