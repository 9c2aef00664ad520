/*
 * Runs a picture import from the choice of a file to the filled TFotoConvertItem. The fixture puts
 * a lambda in place of the open dialog, OpenPictureEx reads whatever path that lambda answers, and
 * the tests decode the JPEG left in Data with Qt to check its size. The record's blocks come from
 * the WebDesk heap, so a filled record goes back through FreeFotoItem. Heic2JPG takes its path
 * from the record instead of the dialog, and DecodeHeic is called directly for cut files.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "tests/support/TempDir.h"
#include "webdesk/FileDialogHook.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/convert/HeicPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>

extern "C" {
// The names are declared through function types from webdesk_abi, so the signatures are not
// repeated here, and the C linkage makes them match the exported symbols.
webdesk_abi::OpenPictureEx OpenPictureEx;
webdesk_abi::Heic2JPG Heic2JPG;
webdesk_abi::FreeFotoItem FreeFotoItem;
}

namespace {

const std::string kHeicPhoto = std::string(TAXARO_FIXTURES_DIR) + "/webdesk/photo.heic";

std::string PngBytes(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  // Alpha 128 makes the picture half transparent, which a JPEG cannot store, so the import has to
  // cope with an alpha channel. Only the size is checked afterwards, not the colour.
  image.fill(QColor(10, 200, 30, 128));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// A PDF of A4 pages, the first one marked.
void WriteA4Pdf(const std::string& path, int pages) {
  QPdfWriter writer(QString::fromStdString(path));
  writer.setPageSize(QPageSize(QPageSize::A4));
  // The painter is declared after the writer and so destroyed before it. That ends the painting
  // and completes the PDF by the time the function returns.
  QPainter painter(&writer);
  for (int page = 0; page < pages; ++page) {
    // The writer starts with a page already open, so three pages need two calls; a call for page 0
    // would put a blank page first.
    if (page > 0) writer.newPage();
    painter.drawText(200, 200, QStringLiteral("Strana %1").arg(page + 1));
  }
}

QImage JpegImage(const TFotoConvertItem& item) {
  // Bytes that are not a JPEG give a null image of size 0 × 0, so the size checks of the tests
  // also prove that decoding worked.
  return QImage::fromData(static_cast<const uchar*>(item.Data), item.Size, "JPEG");
}

bool IsJpeg(const TFotoConvertItem& item) {
  const auto* bytes = static_cast<const unsigned char*>(item.Data);
  // Null and length are tested before the three bytes are read. FF D8 is the JPEG start marker and
  // the next FF opens the following marker.
  return bytes && item.Size > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The open dialog answers the file the test chose, or cancels; what it was asked is kept.
class PictureImportTest : public testing::Test {
 protected:
  // The lambda is installed before chosen and asked are constructed, which is fine because it
  // reads them only when a test opens the dialog.
  PictureImportTest()
      : previous_(SetOpenFileDialog([this](const TOpenFileRequest& request) {
          asked = request;
          return chosen;
        })) {}
  // The lambda holds a pointer to this fixture, so it must be taken out before the fixture is
  // gone.
  ~PictureImportTest() override { SetOpenFileDialog(previous_); }

  TOpenFileDialog previous_;
  TempDir dir;
  std::optional<QString> chosen;
  TOpenFileRequest asked;
};

TEST_F(PictureImportTest, APngChosenComesBackAsJpegWithItsPath) {
  chosen = QString::fromStdString(dir.Write("fotka.png", PngBytes(2, 2)));
  TFotoConvertItem item{};
  EXPECT_EQ(OpenPictureEx(&item), 0);
  ASSERT_TRUE(IsJpeg(item));
  EXPECT_EQ(JpegImage(item).size(), QSize(2, 2));
  ASSERT_NE(item.FileName, nullptr);
  EXPECT_EQ(std::string(item.FileName), dir.File("fotka.png"));
  // The path block holds the text and its terminating zero, while the data block is exactly Size
  // bytes long.
  EXPECT_EQ(WebDeskBlockSize(item.FileName), dir.File("fotka.png").size() + 1);
  EXPECT_EQ(WebDeskBlockSize(item.Data), std::size_t(item.Size));
  EXPECT_EQ(asked.Filter, "Všechny podporované formáty (*.webp *.png *.jpeg *.jpg *.tiff *.tif *.gif *.bmp *.heic "
                          "*.heif);;PDF - první strana (*.pdf)");
  // Released twice: the second time there is nothing left, and the size stays.
  const std::int32_t size = item.Size;
  EXPECT_EQ(FreeFotoItem(&item), 0);
  EXPECT_EQ(item.FileName, nullptr);
  EXPECT_EQ(item.Data, nullptr);
  EXPECT_EQ(FreeFotoItem(&item), 0);
  EXPECT_EQ(item.Size, size);
  EXPECT_EQ(FreeFotoItem(nullptr), 0);
}

TEST_F(PictureImportTest, EachRasterFormatIsReadByItsContent) {
  // Qt writes no GIF; the picture layer's own tests read GIF pictures.
  for (const char* format : {"PNG", "WEBP", "BMP", "TIFF", "JPEG"}) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // Named wrongly on purpose: the bytes decide.
    const QString path = QString::fromStdString(dir.File(std::string("obrazek-") + format + ".jpg"));
    // The explicit format overrides the suffix, so obrazek-PNG.jpg really holds a PNG.
    ASSERT_TRUE(image.save(path, format)) << format;
    chosen = path;
    TFotoConvertItem item{};
    EXPECT_EQ(OpenPictureEx(&item), 0) << format;
    ASSERT_TRUE(IsJpeg(item)) << format;
    EXPECT_EQ(JpegImage(item).size(), QSize(5, 3)) << format;
    FreeFotoItem(&item);
  }
}

TEST_F(PictureImportTest, NothingChosenOrNothingReadLeavesTheRecordEmpty) {
  // A null record, a cancelled dialog and an unreadable file all return 0, so a caller can tell
  // success only by looking at Data.
  EXPECT_EQ(OpenPictureEx(nullptr), 0);
  TFotoConvertItem item{};
  EXPECT_EQ(OpenPictureEx(&item), 0);  // cancelled
  EXPECT_EQ(item.Data, nullptr);
  EXPECT_EQ(item.FileName, nullptr);
  for (const char* name : {"prazdny.png", "text.jpg", "chybi.png"}) {
    // Three ways to fail: an empty file, a text under a picture's name, and a path where nothing
    // was written.
    if (std::string(name) != "chybi.png") dir.Write(name, std::string(name) == "text.jpg" ? "no picture" : "");
    chosen = QString::fromStdString(dir.File(name));
    EXPECT_EQ(OpenPictureEx(&item), 0) << name;
    EXPECT_EQ(item.Data, nullptr) << name;
    EXPECT_EQ(item.FileName, nullptr) << name;
  }
  // No copy of a refused file is left anywhere.
  EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/KXImage.jpg"));
}

TEST_F(PictureImportTest, APdfGivesItsFirstPageUpright) {
  WriteA4Pdf(dir.File("listy.pdf"), 3);
  chosen = QString::fromStdString(dir.File("listy.pdf"));
  TFotoConvertItem item{};
  EXPECT_EQ(OpenPictureEx(&item), 0);
  ASSERT_TRUE(IsJpeg(item));
  const QImage page = JpegImage(item);
  EXPECT_GT(page.height(), page.width());
  // A4 gives 297 / 210 = 1.414. The tolerance covers rounding to whole pixels but not another
  // paper, as US Letter would give 1.294.
  EXPECT_NEAR(double(page.height()) / page.width(), 297.0 / 210.0, 0.02);
  EXPECT_EQ(std::string(item.FileName), dir.File("listy.pdf"));
  FreeFotoItem(&item);
}

TEST_F(PictureImportTest, AHeicPhotoAndAPathOutsideTheCodePage) {
  std::ifstream photo(kHeicPhoto, std::ios::binary);
  // The extra parentheses keep the compiler from reading this as a function declaration.
  const std::string heic((std::istreambuf_iterator<char>(photo)), std::istreambuf_iterator<char>());
  // A stream that failed to open yields an empty string without any error, so a lost fixture is
  // caught here.
  ASSERT_FALSE(heic.empty());
  const std::string path = dir.Write("Фото.heic", heic);
  chosen = QString::fromStdString(path);
  TFotoConvertItem item{};
  EXPECT_EQ(OpenPictureEx(&item), 0);
  ASSERT_TRUE(IsJpeg(item));
  EXPECT_EQ(JpegImage(item).size(), QSize(64, 48));
  // Code page 1250 has no Cyrillic, so the four letters become four question marks, one per
  // character and not per UTF-8 byte. The file itself was still opened by its full name.
  EXPECT_EQ(std::string(item.FileName), dir.File("????.heic"));
  FreeFotoItem(&item);
}

TEST(Heic2JPGTest, AHeicPhotoBecomesAJpegAndThePathStaysTheCallers) {
  std::string path = kHeicPhoto;
  // FileName points into the local string, which the heap does not own. The call must therefore
  // only set the pointer to null, never free or change the text.
  TFotoConvertItem item{path.data(), nullptr, 0};
  EXPECT_EQ(Heic2JPG(&item), 0);
  EXPECT_EQ(item.FileName, nullptr);
  ASSERT_TRUE(IsJpeg(item));
  EXPECT_EQ(JpegImage(item).size(), QSize(64, 48));
  EXPECT_EQ(path, kHeicPhoto);
  FreeFotoItem(&item);
  EXPECT_EQ(item.Data, nullptr);
}

TEST(Heic2JPGTest, AnythingButAHeifPhotoIsRefusedAndThePathIsNeverReleased) {
  TempDir dir;
  // A PNG named .heic, an empty file, a path with no file and an empty path: the content decides,
  // not the suffix.
  const std::string cases[] = {dir.Write("png.heic", PngBytes(2, 2)), dir.Write("empty.heic", ""),
                               dir.File("missing.heic"), ""};
  for (const std::string& file : cases) {
    std::string path = file;
    TFotoConvertItem item{path.data(), nullptr, 0};
    EXPECT_EQ(Heic2JPG(&item), -100) << file;
    EXPECT_EQ(item.FileName, nullptr) << file;
    EXPECT_EQ(item.Data, nullptr) << file;
    EXPECT_EQ(FreeFotoItem(&item), 0);
  }
  // Unlike an unreadable file, a null record is not an error and gives 0 instead of -100.
  EXPECT_EQ(Heic2JPG(nullptr), 0);
  // A caller's text handed to the release stays untouched.
  char callers[] = "/home/znalec/foto.heic";
  TFotoConvertItem foreign{callers, nullptr, 0};
  EXPECT_EQ(FreeFotoItem(&foreign), 0);
  // A pointer the heap does not own is neither freed nor set to null, whereas an owned one becomes
  // null on release.
  EXPECT_EQ(foreign.FileName, callers);
}

TEST(HeicPictureTest, TruncatedPhotosAreRefused) {
  std::ifstream photo(kHeicPhoto, std::ios::binary);
  const QByteArray heic = QByteArray::fromStdString(
      std::string((std::istreambuf_iterator<char>(photo)), std::istreambuf_iterator<char>()));
  QImage image;
  // The whole file must decode first, otherwise the refusals below would prove nothing about the
  // cuts.
  EXPECT_TRUE(DecodeHeic(heic, image));
  // Eleven bytes end inside the brand of the leading ftyp box, which takes bytes 8 to 11. The last
  // cut drops a single byte, and even that must be refused.
  for (qsizetype cut : {qsizetype(11), qsizetype(40), heic.size() / 2, heic.size() - 1}) {
    QImage truncated;
    EXPECT_FALSE(DecodeHeic(heic.left(cut), truncated)) << cut;
  }
}

}  // namespace
