#pragma once

#include "Picture.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

// Pictures come from files, clipboards and other programs: only the classes the program
// knows are decoded, and only when the bytes carry that class's signature. A picture larger
// than the limits below is refused before its pixels are allocated.
inline constexpr int kMaxPictureSide = 30000;
inline constexpr long long kMaxPicturePixels = 100'000'000;

// Decodes bytes of the given class; false when they are of another class, broken or too large.
bool ReadPicture(const char* data, std::size_t size, TPictureKind kind, TPicture& picture);
bool ReadPicture(const AnsiString& bytes, TPictureKind kind, TPicture& picture);
// Decodes bytes of any class the program knows, by their signature.
bool ReadKnownPicture(const AnsiString& bytes, TPicture& picture);
// Reads a file of a registered class (by its extension); false for any other file or a
// file that cannot be read.
bool ReadPictureFile(const AnsiString& path, TPicture& picture);
