/*
 * Checks StoreMapPicture, which turns the bytes of a picture into a JPEG and hands it to a
 * callback, or shows a message and calls nothing. The helpers encode their PNG pictures in memory,
 * so no files are needed. The first test decodes what the callback receives, and the second feeds
 * whole, cut and foreign bytes and counts calls and messages.
 */
#include "services/cadastre/viewer/MapPicture.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small map picture of the format, written as PNG the way the viewer's server sends it.
std::string MapPng(QImage::Format format) {
  QImage image(40, 30, format);
  if (format == QImage::Format_Mono) {
    image.fill(0);
    image.setPixel(3, 3, 1);
  } else if (format == QImage::Format_Indexed8) {
    image.setColorCount(16);
    // 15 * 17 = 255, so the sixteen entries run evenly from black to white. Red, green and blue
    // are equal in each, which is why the picture is expected as grey although it has a palette.
    for (int i = 0; i < 16; ++i) image.setColor(i, qRgb(i * 17, i * 17, i * 17));
    image.fill(5);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The same picture type as the sixteen greys, but with real colours. Filling with index 1 makes
// every pixel the green (0, 128, 0).
std::string PalettePng() {
  QImage image(40, 30, QImage::Format_Indexed8);
  image.setColorCount(3);
  image.setColor(0, qRgb(255, 0, 0));
  image.setColor(1, qRgb(0, 128, 0));
  image.setColor(2, qRgb(0, 0, 255));
  image.fill(1);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// What one call of the callback brought; second tells whether a second picture stream came along.
struct Delivered {
  AnsiString caption;
  AnsiString secondCaption;
  QImage picture;
  std::string signature;
  bool second = false;
};

TEST(MapPicture, EachPictureReachesTheCallbackAsAJpegOfItsKind) {
  const struct {
    const char* what;
    std::string png;
    bool grey;
  } cases[] = {
      {"1-bit", MapPng(QImage::Format_Mono), true},
      {"16 grey levels", MapPng(QImage::Format_Indexed8), true},
      {"palette", PalettePng(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream stream;
    // The stream is passed on without being rewound after the write.
    stream.Write(c.png.data(), c.png.size());
    std::vector<Delivered> delivered;
    ASSERT_TRUE(StoreMapPicture(stream, "Pozemek p.č. 12 v k.ú. 600016"_cp,
                                [&](const AnsiString& caption, const AnsiString& second, TMemoryStream* picture,
                                    TMemoryStream* secondPicture) {
                                  // Decoding and copying happen inside the callback, so the test
                                  // holds no pointer to the streams after the call.
                                  const AnsiString bytes = picture->Bytes();
                                  delivered.push_back({caption, second,
                                                       QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                                        int(bytes.size()), "JPEG"),
                                                       bytes.substr(0, 3), secondPicture != nullptr});
                                }));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].caption, "Pozemek p.č. 12 v k.ú. 600016"_cp);
    EXPECT_EQ(delivered[0].secondCaption, "");
    EXPECT_FALSE(delivered[0].second);
    EXPECT_EQ(delivered[0].signature, "\xFF\xD8\xFF") << "a JPEG picture";
    ASSERT_FALSE(delivered[0].picture.isNull());
    EXPECT_EQ(delivered[0].picture.size(), QSize(40, 30));
    EXPECT_EQ(delivered[0].picture.format() == QImage::Format_Grayscale8, c.grey);
    // JPEG is lossy, so the green of 128 is checked against a lower bound and not for equality.
    if (!c.grey) EXPECT_GT(qGreen(delivered[0].picture.pixel(20, 15)), 100);
  }
}

// The cut PNG still begins with a valid signature, so a check of the first bytes alone would let
// it through. The HTML text shows that a file name inside the data does not help either.
TEST(MapPicture, ANameCountsForNothingAndWhatIsNoPictureIsRefused) {
  MessageSink boxes;
  const std::string png = MapPng(QImage::Format_Mono);
  const struct {
    std::string bytes;
    bool stored;
  } cases[] = {
      {png, true},
      {png.substr(0, png.size() / 2), false},
      {"<html>mapa.png</html>", false},
      {"", false},
  };
  for (const auto& c : cases) {
    TMemoryStream stream;
    stream.Write(c.bytes.data(), c.bytes.size());
    int called = 0;
    // The generic lambda takes whatever arguments the callback gets, as only the number of calls
    // matters.
    EXPECT_EQ(StoreMapPicture(stream, "mapa", [&](auto&&...) { ++called; }), c.stored);
    EXPECT_EQ(called, c.stored ? 1 : 0);
  }
  // One message for each of the three refusals and none for the stored picture.
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, "Stažení mapy se nezdařilo"_cp);
  EXPECT_EQ(boxes.Shown()[0].caption, "Informace");
}

}  // namespace
