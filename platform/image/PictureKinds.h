#pragma once

#include "Picture.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

// The class that a stored picture's name gives by its extension ("jpg", "jpeg", "bmp", "eps",
// "png", "tif", "tiff", in any case); pkNone for any other name.
TPictureKind PictureKindOfName(const AnsiString& name);
// The class that the registered extensions of the picture formats give to a file that is
// inserted: those of stored pictures; pkNone for any other file.
TPictureKind RegisteredKindOfFile(const AnsiString& path);
// The class that the bytes themselves announce by their signature; pkNone when they announce
// none the program knows.
TPictureKind PictureKindOfBytes(const char* data, std::size_t size);
// The name of Qt's image plug-in format of a class; null for a class Qt does not draw.
const char* QtPictureFormat(TPictureKind kind);
// The extension (without the dot) and the file-dialog filter of a class.
AnsiString PictureExtension(TPictureKind kind);
AnsiString PictureFilter(TPictureKind kind);
// The extension in upper case names a picture that WebDesk converts ("HEIC", "HEIF").
bool IsHeicName(const AnsiString& name);
