#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QImage>

// Picture files of the photo editor's document window: read by their content (the program's
// picture reader with its limits), written in the class the name's extension gives through a
// temporary file, so a failed save keeps the old file. Each tells the user what failed.
bool ReadPhotoFile(const AnsiString& path, QImage& picture);
bool WritePhotoFile(const AnsiString& path, const QImage& picture);
