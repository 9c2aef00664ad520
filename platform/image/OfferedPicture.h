#pragma once

#include "Picture.h"

#include "platform/rtl/text/AnsiString.h"

class QMimeData;

// Data that another program offers through the clipboard or a drag is outside input: a picture
// is taken only from the formats of the classes the program knows, its bytes decoded by the
// program's own reader, and a list of files gives only a local path.

// The picture of the first picture format the data offers that decodes; false when none does.
bool ReadOfferedPicture(const QMimeData& data, TPicture& picture);
// The first file of an offered list of files, when it is a local path; empty otherwise.
AnsiString OfferedFile(const QMimeData& data);
// The MIME type under which the program offers a picture of the class; null when none.
const char* PictureMimeType(TPictureKind kind);
