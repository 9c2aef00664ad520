// Offers of the listing browser in the listing harness's form: a whole offer with its photo and
// gallery, one with null texts and no photo, and one whose counts are negative or too large.
#include "SeedFolder.h"

#include "platform/image/PictureWriter.h"

#include <cstdint>
#include <string>

namespace {

// Appends fields one after another without separators, so the order of the chained calls is the
// order of the bytes in the input.
class ListingSeed {
 public:
  // The length takes one byte and counts bytes, not characters. A text may have at most 254 of
  // them, because 255 is the mark that Null() writes and 256 would wrap to 0.
  ListingSeed& Text(const std::string& text) {
    bytes_ += char(text.size());
    bytes_ += text;
    return *this;
  }
  ListingSeed& Null() {
    bytes_ += char(255);
    return *this;
  }
  // Lowest byte first: 4'500'000 is 0x44AA20 and becomes 20 AA 44 00. The unsigned cast makes -1
  // four FF bytes.
  ListingSeed& Number(std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes_ += char(std::uint32_t(value) >> (8 * i) & 0xFF);
    return *this;
  }
  ListingSeed& Bytes(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
  }
  const std::string& Done() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string ListingPhoto() {
  TPicture picture{QImage(32, 24, QImage::Format_RGB32), TPictureKind::pkJpeg};
  picture.Image.fill(QColor(120, 160, 90));
  return WritePicture(picture);
}

}  // namespace

void WriteListingSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "listing_offers");
  const std::string photo = ListingPhoto();
  ListingSeed whole;
  whole.Text("Rodinný dům 4+1").Text("Beroun").Text("www.portal.cz").Text("{\\rtf1 Popis}\r\nDruhý řádek");
  // The fifth number is the size of the photo that follows below, and the 2 after "foto.jpg"
  // matches the two gallery entries, each a path, a size and that many bytes.
  whole.Number(4'500'000).Number(120).Number(180).Number(900).Number(std::int32_t(photo.size()));
  whole.Text("foto.jpg").Number(3).Number(2).Bytes(photo);
  whole.Text("../galerie/1.jpg").Number(std::int32_t(photo.size())).Bytes(photo);
  whole.Text("C:\\galerie\\2.jpg").Number(3).Bytes("abc");
  folder.Add('\1', "whole", whole.Done());

  ListingSeed bare;
  bare.Null().Null().Null().Null().Number(0).Number(0).Number(0).Number(0).Number(0).Null().Number(-1).Number(0);
  folder.Add('\1', "null-texts", bare.Done());

  ListingSeed broken;
  broken.Text("A").Null().Text("portal").Null().Number(-5).Number(-1).Number(2'000'000'000).Number(7);
  broken.Number(-20).Null().Number(42).Number(-3);
  ListingSeed oversized;
  // Announces 0x7FFFFFFF bytes of photo and as many gallery entries, the largest 32-bit signed
  // value, and supplies none of them.
  oversized.Text("B").Null().Null().Null().Number(1).Number(1).Number(1).Number(1).Number(0x7FFFFFFF).Text("x");
  oversized.Number(8).Number(0x7FFFFFFF);
  folder.Add('\2', "broken-counts", broken.Done() + oversized.Done());
}
