#pragma once

#include "Picture.h"

#include "platform/rtl/text/AnsiString.h"

// The quality of the JPEG pictures the program writes.
inline constexpr int kJpegQuality = 90;

// The picture as its class writes it to a stream (JPEG bytes for a JPEG picture); raises
// EPictureError for an empty picture or a class that cannot be written.
AnsiString WritePicture(const TPicture& picture);
// The picture as a JPEG picture: transparent parts on white, the resolution kept.
TPicture ToJpegPicture(const TPicture& picture);
