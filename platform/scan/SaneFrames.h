#pragma once

#include <sane/sane.h>

#include <QImage>

#include <cstddef>
#include <string>

// A scanned page is refused when it is larger than this.
inline constexpr int kMaxScanSide = 30000;
inline constexpr long long kMaxScanBytes = 1024LL * 1024 * 1024;

// Lays the bytes of one frame (as the parameters describe them) into the page: a grey or
// colour frame fills every channel, a red, green or blue frame of a three-pass scan its own.
// The page is made, white, on the first frame. False, with the reason, when the parameters
// describe no frame the program can read or the bytes do not fill it.
bool PutFrame(const SANE_Parameters& parameters, const std::string& bytes, QImage& page, std::string& reason);
