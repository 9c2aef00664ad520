/*
 * Writes small pictures in each writable class and reads them back by bytes, by file name and from
 * offered MIME data. Sample makes the pictures, WritePicture turns them into bytes, and the tests
 * then damage, mislabel or rename those bytes to see which ones the readers refuse. What a picture
 * is announced as, by class, extension or MIME type, has to agree with its contents. Refused input
 * gives false, while WritePicture throws EPictureError for a picture it cannot write.
 */
#include "platform/image/OfferedPicture.h"
#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/image/PictureError.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include "TempDir.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The kind is only a label here: the pixels are the same for each class, and WritePicture picks
// the format from the label. The white corner keeps the picture from being one flat colour.
TPicture Sample(TPictureKind kind, int width = 32, int height = 24) {
  TPicture picture{QImage(width, height, QImage::Format_RGB32), kind};
  picture.Image.fill(QColor(30, 140, 210));
  picture.Image.setPixel(0, 0, qRgb(255, 255, 255));
  return picture;
}

// Bitwise CRC-32 as PNG uses it, lowest bit first, starting from all ones and inverted at the end.
std::uint32_t Crc32(const char* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits of the
    // checksum.
    crc ^= static_cast<unsigned char>(data[i]);
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The PNG with its header announcing another size, its checksum mended so that only the size
// is wrong.
AnsiString Announcing(AnsiString png, std::uint32_t width, std::uint32_t height) {
  // PNG stores numbers with the highest byte first: 40000 is 0x9C40 and becomes 00 00 9C 40.
  const unsigned char size[] = {std::uint8_t(width >> 24), std::uint8_t(width >> 16), std::uint8_t(width >> 8),
                                std::uint8_t(width),       std::uint8_t(height >> 24), std::uint8_t(height >> 16),
                                std::uint8_t(height >> 8), std::uint8_t(height)};
  // Width and height start at offset 16, after the 8-byte signature and the header chunk's 4-byte
  // length and 4-byte type.
  png.replace(16, 8, reinterpret_cast<const char*>(size), 8);
  // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
  // stored right behind them at 12 + 17 = 29. It must be computed after the new size is in place.
  const std::uint32_t crc = Crc32(png.data() + 12, 17);
  const unsigned char stored[] = {std::uint8_t(crc >> 24), std::uint8_t(crc >> 16), std::uint8_t(crc >> 8), std::uint8_t(crc)};
  png.replace(29, 4, reinterpret_cast<const char*>(stored), 4);
  return png;
}

// Bytes in a format that Qt itself reads but the program does not take.
AnsiString QtOnly(const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(Sample(TPictureKind::pkPng).Image);
  return AnsiString(bytes.constData(), std::size_t(bytes.size()));
}

// Only the extension of the last path component counts, in either letter case: a dot in a folder
// name or a bare "jpg" gives no class. HEIC names have no class either and are recognised by a
// function of their own.
TEST(PictureKindsTest, NamesAndSignaturesGiveTheClasses) {
  const struct {
    const char* name;
    TPictureKind kind;
  } names[] = {
      {"foto.jpg", TPictureKind::pkJpeg},  {"FOTO.JPEG", TPictureKind::pkJpeg}, {"a.Bmp", TPictureKind::pkBitmap},
      {"a.png", TPictureKind::pkPng},      {"a.tif", TPictureKind::pkTiff},     {"a.TIFF", TPictureKind::pkTiff},
      {"a.eps", TPictureKind::pkEps},      {"a.gif", TPictureKind::pkNone},     {"a.heic", TPictureKind::pkNone},
      {"dir.jpg/name", TPictureKind::pkNone}, {"C:\\Fotky\\x.png", TPictureKind::pkPng}, {"jpg", TPictureKind::pkNone},
  };
  for (const auto& c : names) EXPECT_EQ(PictureKindOfName(c.name), c.kind) << c.name;
  EXPECT_TRUE(IsHeicName("IMG_1.HEIC"));
  EXPECT_TRUE(IsHeicName("/a/b.heif"));
  EXPECT_FALSE(IsHeicName("heic.jpg"));

  // EPS is left out of this loop because WritePicture refuses it; its signature is checked from
  // literal text below.
  for (TPictureKind kind : {TPictureKind::pkJpeg, TPictureKind::pkBitmap, TPictureKind::pkPng, TPictureKind::pkTiff}) {
    const AnsiString bytes = WritePicture(Sample(kind));
    EXPECT_EQ(PictureKindOfBytes(bytes.data(), bytes.size()), kind) << PictureExtension(kind);
  }
  EXPECT_EQ(PictureKindOfBytes("%!PS-Adobe-3.0 EPSF", 19), TPictureKind::pkEps);
  EXPECT_EQ(PictureKindOfBytes("\xFF\xD8", 2), TPictureKind::pkNone) << "too short for a signature";
}

TEST(PictureReaderTest, EachWritableClassReadsBackInItsOwnClassOnly) {
  const TPictureKind kinds[] = {TPictureKind::pkJpeg, TPictureKind::pkBitmap, TPictureKind::pkPng, TPictureKind::pkTiff};
  for (TPictureKind written : kinds) {
    const AnsiString bytes = WritePicture(Sample(written));
    // Each of the four formats is asked for as each of the four classes, so 4 of the 16 reads
    // succeed.
    for (TPictureKind asked : kinds) {
      TPicture picture;
      EXPECT_EQ(ReadPicture(bytes, asked, picture), asked == written)
          << PictureExtension(written) << " read as " << PictureExtension(asked);
      if (asked == written) {
        EXPECT_EQ(picture.Kind, written);
        EXPECT_EQ(picture.Image.size(), QSize(32, 24));
      }
    }
    TPicture known;
    EXPECT_TRUE(ReadKnownPicture(bytes, known));
    EXPECT_EQ(known.Kind, written);
  }
}

TEST(PictureReaderTest, RefusesUnknownBrokenAndOversizedPictures) {
  const AnsiString small = WritePicture(Sample(TPictureKind::pkPng, 1, 1));
  const AnsiString bitmap = WritePicture(Sample(TPictureKind::pkBitmap));
  TPicture whole;
  ASSERT_TRUE(ReadKnownPicture(bitmap, whole)) << "the whole bitmap reads";
  // A BMP header keeps its height at offset 22, lowest byte first. The 24 rows are 18 00 00 00
  // there, and changing two bytes to 10 10 makes 0x1010.
  AnsiString bitmapAnnouncingMore = bitmap;
  bitmapAnnouncingMore[22] = '\x10';  // 4112 rows, where the file holds 24
  bitmapAnnouncingMore[23] = '\x10';
  TPicture announcedSmall;
  // A control: with the true size announced the patched PNG still reads, so the refusals of the
  // huge sizes below come from the size and not from a bad checksum.
  ASSERT_TRUE(ReadKnownPicture(Announcing(small, 1, 1), announcedSmall)) << "the mended header itself reads";
  // The truncated PNG ends at byte 20, between the width and the height. The bitmap cut short
  // lacks a single byte. 20000 x 20000 is 400 million pixels, though the file itself holds one.
  const struct {
    const char* what;
    AnsiString bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "just some text"},
      {"XPM, which Qt reads", QtOnly("xpm")},
      {"PPM, which Qt reads", QtOnly("ppm")},
      {"a JPEG signature without a picture", AnsiString("\xFF\xD8\xFF\xE0", 4) + AnsiString(40, 'x')},
      {"a truncated PNG", small.substr(0, 20)},
      {"a bitmap cut short of its last row", bitmap.substr(0, bitmap.size() - 1)},
      {"a bitmap announcing more rows than it holds", bitmapAnnouncingMore},
      {"EPS, which the program cannot draw", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"},
      {"a PNG announcing 40000 x 40000 pixels", Announcing(small, 40000, 40000)},
      {"a PNG announcing 20000 x 20000 pixels, above the pixel limit", Announcing(small, 20000, 20000)},
  };
  for (const auto& c : cases) {
    TPicture picture;
    EXPECT_FALSE(ReadKnownPicture(c.bytes, picture)) << c.what;
    // A failed read must not leave a half-filled picture behind.
    EXPECT_TRUE(picture.Empty()) << c.what;
  }
}

TEST(PictureReaderTest, AResolutionThatIsNotPositiveGivesWayToTheUnnamedOne) {
  AnsiString bitmap = WritePicture(Sample(TPictureKind::pkBitmap));
  // BMP numbers have the lowest byte first, so this is 0x80000000, or -2147483648 as a signed
  // number.
  const char negative[] = {'\x00', '\x00', '\x00', '\x80'};  // the least 32-bit number
  bitmap.replace(38, 4, negative, 4);                            // pixels per metre across
  // The length is given because the text consists of zero bytes and would otherwise count as
  // empty.
  bitmap.replace(42, 4, "\0\0\0\0", 4);                          // and down
  TPicture picture;
  ASSERT_TRUE(ReadKnownPicture(bitmap, picture));
  // A new QImage carries Qt's own default resolution, so the expected value is taken from Qt and
  // not written as a number.
  const QImage unnamed(1, 1, QImage::Format_RGB32);
  EXPECT_EQ(picture.Image.dotsPerMeterX(), unnamed.dotsPerMeterX());
  EXPECT_EQ(picture.Image.dotsPerMeterY(), unnamed.dotsPerMeterY());
  // The picture just read is relabelled and written in the other classes, to show that the
  // replaced resolution is one their writers accept.
  for (const TPictureKind kind : {TPictureKind::pkTiff, TPictureKind::pkJpeg, TPictureKind::pkPng}) {
    picture.Kind = kind;
    EXPECT_NO_THROW(WritePicture(picture)) << PictureExtension(kind);
  }
}

// The extension chooses the class and the bytes must then match it, so a good PNG is refused under
// a .jpg name, an unregistered extension or none.
TEST(PictureReaderTest, FilesAreReadByTheirRegisteredExtension) {
  TempDir dir;
  const AnsiString png = WritePicture(Sample(TPictureKind::pkPng));
  const struct {
    const char* name;
    AnsiString bytes;
    bool read;
  } cases[] = {
      {"obrazek.png", png, true},
      {"OBRAZEK.PNG", png, true},
      {"obrazek.jpg", png, false},
      {"obrazek.xpm", QtOnly("xpm"), false},
      {"obrazek.gif", png, false},
      {"bez-pripony", png, false},
  };
  for (const auto& c : cases) {
    TPicture picture;
    EXPECT_EQ(ReadPictureFile(dir.Write(c.name, c.bytes), picture), c.read) << c.name;
  }
  TPicture missing;
  EXPECT_FALSE(ReadPictureFile(dir.File("chybi.png"), missing));
}

TEST(PictureWriterTest, JpegCarriesItsResolutionAndTransparencyBecomesWhite) {
  TPicture picture{QImage(20, 10, QImage::Format_ARGB32), TPictureKind::pkPng};
  // Qt's transparent colour has zero in its colour channels too, so merely dropping the alpha
  // would give black, not white.
  picture.Image.fill(Qt::transparent);
  picture.Image.setDotsPerMeterX(11811);
  picture.Image.setDotsPerMeterY(5906);
  const TPicture jpeg = ToJpegPicture(picture);
  EXPECT_EQ(jpeg.Kind, TPictureKind::pkJpeg);
  EXPECT_EQ(jpeg.Image.pixel(5, 5), qRgb(255, 255, 255));

  TPicture read;
  ASSERT_TRUE(ReadPicture(WritePicture(jpeg), TPictureKind::pkJpeg, read));
  // The tolerance of 40 dots per metre is about one dpi (1 / 0.0254 = 39.4), which leaves room for
  // a resolution stored in coarser units.
  EXPECT_NEAR(read.Image.dotsPerMeterX(), 11811, 40) << "300 dpi";
  EXPECT_NEAR(read.Image.dotsPerMeterY(), 5906, 40) << "150 dpi";

  EXPECT_THROW(WritePicture(TPicture{}), EPictureError);
  EXPECT_THROW(WritePicture(Sample(TPictureKind::pkEps)), EPictureError);
}

// The MIME type decides how the bytes are read: good PNG bytes fail under a type that is not
// known, and JPEG bytes fail under image/png.
TEST(OfferedPictureTest, TakesOnlyKnownPictureFormatsAndLocalFiles) {
  const AnsiString png = WritePicture(Sample(TPictureKind::pkPng));
  const AnsiString jpeg = WritePicture(Sample(TPictureKind::pkJpeg));
  const struct {
    const char* what;
    const char* type;
    AnsiString bytes;
    bool read;
  } cases[] = {
      {"a PNG", "image/png", png, true},
      {"a JPEG", "image/jpeg", jpeg, true},
      {"JPEG bytes announced as PNG", "image/png", jpeg, false},
      {"XPM announced as its own type", "image/x-xpixmap", QtOnly("xpm"), false},
      {"a picture under an unknown type", "application/x-qt-image", png, false},
      {"garbage announced as BMP", "image/bmp", "BM garbage", false},
  };
  for (const auto& c : cases) {
    QMimeData data;
    data.setData(c.type, QByteArray(c.bytes.data(), qsizetype(c.bytes.size())));
    TPicture picture;
    EXPECT_EQ(ReadOfferedPicture(data, picture), c.read) << c.what;
  }

  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/home/u/Fotky/střecha.jpg"), QUrl::fromLocalFile("/home/u/b.png")});
  // Of several local files the first is the one answered.
  EXPECT_EQ(OfferedFile(files), AnsiString("/home/u/Fotky/střecha.jpg"_cp));
  QMimeData remote;
  remote.setUrls({QUrl("https://example.invalid/a.jpg")});
  // A remote address gives the same empty answer as data without any URL.
  EXPECT_EQ(OfferedFile(remote), "");
  EXPECT_EQ(OfferedFile(QMimeData()), "");
}

}  // namespace
