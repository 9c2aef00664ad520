#pragma once

#include <QImage>

#include <functional>

// The photo editor's transforms: each reads a source picture and answers the new one. Long
// transforms report their progress in percent, 100 when done.
using TPhotoProgress = std::function<void(int percent)>;

QImage GrayPhoto(const QImage& source);
QImage NegativePhoto(const QImage& source);
// Full colour (24 bits a pixel and more).
QImage TrueColorPhoto(const QImage& source);
// Cuts the margins (pixels) from the four sides; the source when nothing would remain.
QImage CropPhoto(const QImage& source, int left, int top, int right, int bottom);
// Turns the picture clockwise by the angle in degrees; the corners that an angle other than
// a right one uncovers are white.
QImage RotatePhoto(const QImage& source, double degrees);
// Resizes to width × height with the Lanczos filter of three lobes.
QImage ResizePhoto(const QImage& source, int width, int height, const TPhotoProgress& progress = {});
// Gamma g (above 1 brightens), brightness in percent of the full scale (−100 to 100) and
// contrast raised or lowered by a factor step (0 to 20, a step is a tenth).
QImage GammaPhoto(const QImage& source, double gamma);
QImage BrightnessPhoto(const QImage& source, int percent);
QImage ContrastPhoto(const QImage& source, bool increase, int factor);
