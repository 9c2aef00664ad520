#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXFile;

// The photos a comparable takes from a source: its main photo measured for the comparison's
// sheet, and an offer's pictures reduced for storing.

// The name a downloaded picture of an offer takes.
inline constexpr const char* kOfferPhotoName = "foto.jpg";

// The pixel size a main photo of that size takes: its longer side becomes 3 cm at the
// resolution (dots per inch), the other in proportion, truncated; smaller photos grow the same
// way. False when the resolution is 0 or empty (the photo is kept as it is).
bool MainPhotoSize(int width, int height, std::uint16_t dpi, int& newWidth, int& newHeight);

// The main photo of the comparable made from the source picture (JPEG), resized without
// interpolation to MainPhotoSize and written as JPEG under the target's name. False, with the
// target unchanged, when the source does not decode as JPEG or the resolution is unusable.
bool ReduceMainPhoto(const TKXFile& source, TKXFile& target, std::uint16_t dpi);

// Reduces the picture in place to fit 640 x 480 pixels and writes it as JPEG. False when its
// bytes do not decode as JPEG: the caller drops it.
bool ReduceOfferPicture(TKXFile& picture);

// The file item holds the bytes under the name.
void PutPhotoBytes(TKXFile& file, const AnsiString& name, const void* bytes, std::size_t size);
