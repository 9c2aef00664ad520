#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

// Colours as the photo editor's tables write them: Windows colour values 0x00BBGGRR.
QRgb RgbOfWindowsColor(std::uint32_t color);

// The highlighter's brightness of a colour: the integer part of sqrt(R² + G² + B²).
int ColorNorm(QRgb color);

// Whether the picture's pixel at (x, y) matches the reference colour within the tolerance: it
// matches when it lies in the picture and either its channels all lie closer than the tolerance
// to the reference's mean (R + G + B) / 3, or each channel differs from the reference's by at
// most the tolerance.
bool ColorMatches(const QImage& picture, int x, int y, QRgb reference, int tolerance);
bool ColorMatches(QRgb pixel, QRgb reference, int tolerance);
