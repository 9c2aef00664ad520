/*
 * Turns a downloaded map picture into JPEG and passes it on. StoreMapPicture has ConvertMapPicture
 * decode and re-encode the stream's bytes, then refills the same stream for the callback.
 */
#include "services/cadastre/viewer/MapPicture.h"

#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <exception>

namespace {

// The JPEG form keeps grey pictures grey and gives palette pictures their colours.
QImage MapPictureForJpeg(const QImage& image) {
  // One-bit pictures become grey. A palette picture becomes grey only if its whole palette is
  // grey, otherwise RGB; other formats go to the writer unchanged.
  switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
      return image.convertToFormat(QImage::Format_Grayscale8);
    case QImage::Format_Indexed8:
      return image.convertToFormat(image.allGray() ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    default:
      return image;
  }
}

}  // namespace

bool ConvertMapPicture(const AnsiString& bytes, AnsiString& jpeg) {
  TPicture picture;
  if (!ReadKnownPicture(bytes, picture)) return false;
  picture.Image = MapPictureForJpeg(picture.Image);
  picture.Kind = TPictureKind::pkJpeg;
  // A writer's exception becomes false, so callers have one kind of failure to handle.
  try {
    jpeg = WritePicture(picture);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool StoreMapPicture(TMemoryStream& stream, const AnsiString& caption, const TMapPictureCallback& callback) {
  AnsiString jpeg;
  if (!ConvertMapPicture(stream.Bytes(), jpeg)) {
    ShowMessageBox("Stažení mapy se nezdařilo"_cp, "Informace", MB_ICONINFORMATION);
    return false;
  }
  // The stream is cleared only after a successful conversion, so a failed one leaves the original
  // bytes. Rewinding lets the callback read from the start.
  stream.Clear();
  stream.Write(jpeg.data(), jpeg.size());
  stream.SetPosition(0);
  if (callback) callback(caption, "", &stream, nullptr);
  return true;
}
