#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// The picture frame: six nested one-pixel black frames along the picture's edges.
void DrawPictureFrame(QImage& picture);

// The frame tool's shapes around an area (left, top, right and bottom as the selection gives
// them): a rounded rectangle or an ellipse, several nested outlines in the colour between two
// black ones.
enum class TFrameShape { fsRoundedRectangle, fsEllipse };
void DrawAreaFrame(QImage& picture, const QRect& area, TFrameShape shape, QRgb color);
