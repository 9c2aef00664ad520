#pragma once

#include <QPixmap>

// The pictures of the attachment window's insertion buttons, drawn by the program: for the tags
// 1 to 9 a sheet with the places of the photo layout (4: a stack of photos, the bulk insertion),
// for 10 a scanned sheet, 11 a sheet of text, 12 a PDF sheet turning into a picture.
QPixmap LayoutPicture(int tag);
