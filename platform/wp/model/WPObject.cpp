/*
 * Fills an embedded picture from a file's bytes: the image is decoded only to check it and learn
 * its size, while the original bytes are what is kept.
 */
#include "WPObject.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cctype>

namespace {

constexpr int kTwipsPerInch = 1440;

AnsiString FormatOfExtension(AnsiString extension) {
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == "jpg" || extension == "jpeg") return "jpeg";
  return extension;
}

int PixelsToTwips(int pixels, int dotsPerMetre) {
  // Without a stated resolution 96 dots per inch apply, so 100 pixels become 1500 twips.
  const double dotsPerInch = dotsPerMetre > 0 ? dotsPerMetre * 0.0254 : 96.0;
  return int(pixels * kTwipsPerInch / dotsPerInch + 0.5);
}

}  // namespace

bool TWPObject::LoadFromData(const AnsiString& extension, AnsiString data) {
  // The byte array borrows data's memory, so data may be moved away only after decoding.
  const QImage image = QImage::fromData(QByteArray::fromRawData(data.data(), qsizetype(data.size())));
  // Nothing has been assigned yet, so a failed load leaves the object as it was.
  if (image.isNull()) return false;
  Format = FormatOfExtension(extension);
  Data = std::move(data);
  PixelWidth = image.width();
  PixelHeight = image.height();
  ContentWidth = PixelsToTwips(image.width(), image.dotsPerMeterX());
  ContentHeight = PixelsToTwips(image.height(), image.dotsPerMeterY());
  Width = ContentWidth;
  Height = ContentHeight;
  return true;
}
