/*
 * Brings a picture of another kind to a depth that suits JPEG and has it converted in place, then
 * sets the quality and the file name, for pictures that are JPEG already too.
 */
#include "PhotoJpeg.h"

#include "core/system/KXPath.h"
#include "platform/image/PictureWriter.h"

namespace {

// An empty table counts as gray.
bool IsGrayTable(const QImage& picture) {
  for (QRgb color : picture.colorTable())
    if (!qIsGray(color)) return false;
  return true;
}

// The depth JPEG keeps: 256 grays for gray pictures, full colour for the others.
QImage JpegDepth(const QImage& picture) {
  switch (picture.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
      return IsGrayTable(picture) ? picture.convertToFormat(QImage::Format_Grayscale8)
                                  : picture.convertToFormat(QImage::Format_RGB32);
    default:
      return picture;
  }
}

}  // namespace

void ConvertPictureToJpeg(TPicture& picture, AnsiString& newName, int quality) {
  if (picture.Kind != TPictureKind::pkJpeg) {
    picture.Image = JpegDepth(picture.Image);
    picture = ToJpegPicture(picture);
  }
  // Set after the conversion, because that replaces the whole picture, its quality included.
  picture.JpegQuality = quality;
  newName = AnsiString(TrimExtension(newName.c_str()).c_str()) + ".jpg";
}
