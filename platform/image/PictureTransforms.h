#pragma once

#include "Picture.h"

// The largest side, in pixels, that a stored picture keeps.
inline constexpr int kMaxStoredPictureSide = 2150;

// Reduces the picture in place to fit width x height centimetres at the resolution (dots per
// inch; 2.54 gives the size in pixels), keeping its aspect ratio; never enlarges. True when
// the picture was reduced.
bool ShrinkPictureToFit(TPicture& picture, int width, int height, long double resolution);
// A new picture of the same class, turned clockwise by 90, 180 or 270 degrees.
TPicture RotatePicture(const TPicture& picture, int degrees);
// Draws a black frame into the picture, about one hundredth of its larger side thick.
void DrawPictureBorder(TPicture& picture);
// The frame's thickness for a picture of that size: at least one pixel.
int PictureBorderWidth(int width, int height);
