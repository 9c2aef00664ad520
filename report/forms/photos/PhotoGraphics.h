#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

// The photo editor's pictures of the program folder's "Graphics": the marks and the glyphs
// of the buttons, named by the buttons' hints, and the two cursors.

// The path of a file of "Graphics"; it need not exist.
QString PhotoGraphicsPath(const QString& fileName);
// The picture of the file; a null picture when it is missing or no picture.
QImage PhotoGraphicsImage(const QString& fileName);
// The cursor of a resource name ("CursorKYBLIK", "CursorKRIZEK"); raises an Exception with
// "Nepodařilo se načíst kurzor " and the name when it is missing.
QCursor PhotoCursor(const char* resource, int hotX, int hotY);
