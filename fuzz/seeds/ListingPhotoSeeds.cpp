// Photos of listings as portals send them: pictures that Qt writes in the formats the loader
// keeps or converts, a one-pixel GIF, the HEIC photo of the tests, and the near misses of each
// signature.
#include "SeedFolder.h"

#include <QBuffer>
#include <QImage>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

std::string ListingPhotoSeed(const char* format) {
  QImage image(24, 16, QImage::Format_ARGB32);
  image.fill(QColor(30, 120, 200, 180));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) throw std::runtime_error(std::string("cannot write a photo as ") + format);
  return bytes.toStdString();
}

}  // namespace

void WriteListingPhotoSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  const std::filesystem::path heicPath = sourceTree / "tests/fixtures/webdesk/photo.heic";
  std::ifstream file(heicPath, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + heicPath.string());
  const std::string heic((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  SeedFolder seeds(corpus, "listing_photo");
  seeds.Add("jpeg", ListingPhotoSeed("JPEG"));
  seeds.Add("png", ListingPhotoSeed("PNG"));
  seeds.Add("webp", ListingPhotoSeed("WEBP"));
  seeds.Add("gif", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                               "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                               43));
  seeds.Add("heic", heic);
  seeds.Add("riff-wave", std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00", 20));
  seeds.Add("html", "<html><body>404</body></html>");
  seeds.Add("short", "GIF");
}
