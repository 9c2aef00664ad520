#pragma once

class QImage;
class QTextDocument;

namespace wp {

// The picture as a JPEG of that quality (1 to 100) holds it.
QImage AtJpegQuality(const QImage& picture, int quality);

// Gives each picture of the view without transparency the detail a JPEG of that quality
// keeps, so that a PDF stores it in fewer bytes; pictures with transparency stay as they are.
void ReducePictures(QTextDocument& view, int quality);

}  // namespace wp
