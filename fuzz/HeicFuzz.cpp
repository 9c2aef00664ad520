// HEIC and HEIF photos that picture import converts: libheif's decoding behind WebDesk's
// checks, from bytes in memory, and the JPEG written from what was decoded.
#include "FuzzInput.h"

#include "webdesk/convert/ChosenPicture.h"
#include "webdesk/convert/HeicPicture.h"

#include <QImage>

namespace heicfuzz {

TAXARO_FUZZ_ENTRY(heic) {
  const std::string_view bytes = BytesOf(data, size);
  QImage image;
  if (DecodeHeic(QByteArray(bytes.data(), qsizetype(bytes.size())), image)) {
    if (image.isNull()) Broken("a decoded photo without pixels");
    JpegOfPicture(image);
  }
  return 0;
}

}  // namespace heicfuzz
