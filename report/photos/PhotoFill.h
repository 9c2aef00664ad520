#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// Fills the area of the target colour around (x, y) with the fill colour, pixels matching by
// ColorMatches within the tolerance. Nothing happens when the start pixel already matches the
// fill colour. Every pixel is looked at once at most, so a fill colour that itself matches the
// target ends the fill all the same.
void FloodFillTolerant(QImage& picture, int x, int y, QRgb target, QRgb fill, int tolerance);

// The highlighter: every pixel of the area (edges included) brighter by ColorNorm than the
// marker becomes the marker; darker pixels, such as lines and text, stay.
void HighlightArea(QImage& picture, const QRect& area, QRgb marker);
