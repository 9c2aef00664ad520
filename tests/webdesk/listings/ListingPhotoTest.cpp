/*
 * Loads listing photos over HTTPS from a loopback server and checks what ends up in the photo, on
 * the view and in the message boxes. LoadListingPhoto downloads into PhotoStream, picks the format
 * from the first bytes, keeps JPEG, PNG and GIF as they came and turns WebP and HEIC into JPEG.
 * Progress goes to the view as lines, while a format or decoding failure also raises a message.
 * The photo and the view outlive a single load, so tests reset the view where old content could
 * hide a fault. The format check and the gallery's position are tested without the network.
 */
#include "webdesk/listings/ListingItems.h"
#include "webdesk/listings/ListingPhoto.h"

#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// What the loader showed: the preview, its hint and the debug panel's lines.
class RecordingPhotoView : public TListingPhotoView {
 public:
  void ShowPhoto(const QImage& picture) override { shown = picture; }
  void SetPhotoHint(const QString& text) override { hint = text; }
  // Starts the list anew while AddResultLine extends it, so the list holds the lines since the
  // last new text, in order.
  void SetResultText(const QString& text) override { result = QStringList{text}; }
  void AddResultLine(const QString& line) override { result << line; }

  QImage shown;
  QString hint;
  QStringList result;
};

// The colour lets a test make two pictures with different content.
std::string ListingPictureBytes(const char* format, QColor colour = Qt::darkGreen) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// A picture of one pixel, as GIF (Qt writes none).
const std::string kOnePixelGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00"
    "\x01\x00\x00\x02\x02D\x01\x00;",
    43);

// A file that cannot be opened gives an empty string, so a test that depends on the content should
// assert that it is not empty.
std::string FixtureBytes(const char* name) {
  QFile file(QString::fromLatin1(TAXARO_FIXTURES_DIR) + "/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Photos served by a loopback server that the test's authority signs.
class ListingPhotoTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    // The transport is given the authority of the test server, whose certificate it could not
    // verify otherwise. The one it replaces is kept for TearDown.
    previous_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
  }
  void TearDown() override { SetHttpsTransport(previous_); }

  QString Url(const std::string& path) const { return QString::fromStdString(server_->Url(path)); }
  std::string PhotoBytes() { return photo.PhotoStream.Bytes(); }

  std::shared_ptr<HttpsTransport> previous_;
  MessageSink messages;
  RecordingPhotoView view;
  TListingPhoto photo;
};

TEST_F(ListingPhotoTest, JpegPngAndGifAreKeptByteForByte) {
  const struct {
    const char* path;
    std::string bytes;
    const char* name;
    const char* line;
  } cases[] = {
      {"/foto.png", ListingPictureBytes("PNG"), "foto.png", "png"},
      {"/foto.jpg", ListingPictureBytes("JPEG"), "foto.jpg", "jpg"},
      {"/foto.gif", kOnePixelGif, "foto.gif", "gif"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    server_->Serve(test.path, test.bytes);
    // The view is cleared for each case, but the photo is not: each load has to replace what the
    // previous one left.
    view = RecordingPhotoView();
    ASSERT_TRUE(LoadListingPhoto(photo, view, Url(test.path)));
    EXPECT_EQ(PhotoBytes(), test.bytes);
    EXPECT_EQ(photo.PhotoName, QString::fromLatin1(test.name));
    // The stream is rewound after loading, so whoever uses it next reads from the first byte.
    EXPECT_EQ(photo.PhotoStream.GetPosition(), 0);
    EXPECT_FALSE(view.shown.isNull());
    EXPECT_EQ(view.result, (QStringList{QStringLiteral("Foto načteno %1 bajtů").arg(test.bytes.size()),
                                        QString::fromLatin1(test.line)}));
  }
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ListingPhotoTest, ASecondPhotoReplacesTheFirstInsteadOfJoiningIt) {
  const std::string first = ListingPictureBytes("PNG", Qt::red);
  const std::string second = ListingPictureBytes("JPEG", Qt::blue);
  server_->Serve("/first.png", first);
  server_->Serve("/second.jpg", second);
  ASSERT_TRUE(LoadListingPhoto(photo, view, Url("/first.png")));
  ASSERT_TRUE(LoadListingPhoto(photo, view, Url("/second.jpg")));
  // Full equality catches both mistakes: the second picture appended to the first, and leftovers
  // of the first behind a shorter second.
  EXPECT_EQ(PhotoBytes(), second);
  // The address ended in second.jpg, so the name is not taken from it: it is the fixed foto with
  // the suffix of the format kept.
  EXPECT_EQ(photo.PhotoName, "foto.jpg");
}

TEST_F(ListingPhotoTest, WebpAndHeicBecomeJpegs) {
  const std::string webp = ListingPictureBytes("WEBP");
  // Shows that Qt really wrote a WebP; an encoder that is not installed would leave the bytes
  // empty.
  ASSERT_EQ(webp.substr(0, 4), "RIFF");
  server_->Serve("/foto.webp", webp);
  ASSERT_TRUE(LoadListingPhoto(photo, view, Url("/foto.webp")));
  EXPECT_EQ(PhotoBytes().substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(photo.PhotoName, "foto.jpg");
  EXPECT_EQ(view.shown.size(), QSize(40, 30));
  ASSERT_EQ(view.result.size(), 6);
  EXPECT_EQ(view.result.mid(1, 3), (QStringList{"WebP", "WebP - Loaded", "WebP -> Jpg"}));
  // The size reported is that of the JPEG now in the stream, not of the WebP that was downloaded.
  EXPECT_EQ(view.result[4], QStringLiteral("Uloženo %1 bajtů").arg(PhotoBytes().size()));
  EXPECT_EQ(view.result[5], "Jpg - Loaded");

  const std::string heic = FixtureBytes("webdesk/photo.heic");
  ASSERT_FALSE(heic.empty());
  server_->Serve("/foto.heic", heic);
  // Without a new view the picture left by the WebP would satisfy the check that something is
  // shown.
  view = RecordingPhotoView();
  ASSERT_TRUE(LoadListingPhoto(photo, view, Url("/foto.heic")));
  EXPECT_EQ(PhotoBytes().substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(photo.PhotoName, "foto.jpg");
  EXPECT_FALSE(view.shown.isNull());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ListingPhotoTest, APictureThatDoesNotDecodeLeavesNoPhotoAndTellsWhy) {
  const std::string heic = FixtureBytes("webdesk/photo.heic");
  // The bodies begin like a known format and then fail to decode, so the prefix of the message
  // shows which branch was taken. The first 40 bytes of the HEIC photo still carry its 12-byte
  // signature, and that failure is told with the jpg text.
  const struct {
    const char* path;
    std::string bytes;
    const char* prefix;
  } cases[] = {
      {"/riff", "RIFF\x10\x00\x00\x00WAVEfmt data", "Chyba při korvezi webp a načítání jpg souboru: "},
      {"/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not a picture at all", "Chyba při načítání png souboru: "},
      {"/broken.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(60, 'x'), "Chyba při načítání jpg souboru: "},
      {"/broken.gif", "GIF89a\xFF\xFF\xFF\xFF", "Chyba při načítání gif souboru: "},
      {"/broken.heic", heic.substr(0, 40), "Chyba při načítání jpg souboru: "},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    MessageSink shown;
    server_->Serve(test.path, test.bytes);
    // A picture is put on the view beforehand, so a null one afterwards proves that the failed
    // load cleared the preview.
    view.shown = QImage(2, 2, QImage::Format_RGB32);
    EXPECT_FALSE(LoadListingPhoto(photo, view, Url(test.path)));
    EXPECT_EQ(photo.PhotoStream.GetSize(), 0);
    EXPECT_TRUE(view.shown.isNull());
    ASSERT_EQ(shown.Shown().size(), 1u);
    // Only the beginning is fixed; the reason that follows it varies. The length is taken after
    // conversion to code page 1250, where ř and í are one byte each instead of two.
    EXPECT_EQ(shown.Shown()[0].text.substr(0, std::strlen(cp1250::FromUtf8(test.prefix).c_str())),
              cp1250::FromUtf8(test.prefix));
    // The text must be longer than the prefix, so some reason has to follow it.
    EXPECT_GT(shown.Shown()[0].text.size(), cp1250::FromUtf8(test.prefix).size());
    EXPECT_EQ(shown.Shown()[0].caption, "Upozornění"_cp);
    EXPECT_EQ(shown.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
  }
}

TEST_F(ListingPhotoTest, AnUnknownFormatIsToldAndAShortOrFailedDownloadOnlyNoted) {
  server_->Serve("/page", "<html><body>Nenalezeno</body></html>");
  // A name set in advance shows whether a failed load touches it.
  photo.PhotoName = "earlier";
  EXPECT_FALSE(LoadListingPhoto(photo, view, Url("/page")));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Neznýmý formát obrázku"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(view.hint, QStringLiteral("Neznýmý formát obrázku"));
  EXPECT_EQ(photo.PhotoStream.GetSize(), 0);

  server_->Serve("/short", "abc");
  photo.PhotoName = "earlier";
  view = RecordingPhotoView();
  EXPECT_FALSE(LoadListingPhoto(photo, view, Url("/short")));
  // Three bytes are too few for a picture, yet they stay in the stream and the old name stays too,
  // unlike an unknown format, which empties the stream. A caller must go by the returned value,
  // not by the stream.
  EXPECT_EQ(PhotoBytes(), "abc");
  EXPECT_EQ(photo.PhotoName, "earlier");
  EXPECT_EQ(view.result, QStringList{QStringLiteral("Nenačtena fyzicky žádná data")});

  server_->Serve("/missing", "no", 404);
  view = RecordingPhotoView();
  EXPECT_FALSE(LoadListingPhoto(photo, view, Url("/missing")));
  EXPECT_TRUE(view.hint.startsWith("ErrNr "));
  EXPECT_TRUE(view.hint.endsWith(" GetURLFile: " + Url("/missing")));
  // A 404 must give an error number other than 0, and the same text goes to the hint and to the
  // result line.
  EXPECT_NE(view.hint, QStringLiteral("ErrNr 0 GetURLFile: ") + Url("/missing"));
  EXPECT_EQ(view.result, QStringList{view.hint});

  // A plain address is never fetched.
  QString plain = Url("/page");
  // Replaces the five letters of https, which leaves the host, port and path unchanged.
  plain.replace(0, 5, "http");
  // Forgets the earlier downloads, so an empty list afterwards speaks of this call alone.
  server_->ClearRequests();
  EXPECT_FALSE(LoadListingPhoto(photo, view, plain));
  EXPECT_TRUE(server_->Requests().empty());
  // Still the one message of the unknown format: the short, the failed and the plain download
  // raised none.
  EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST(ListingPhotoFormat, TheFirstBytesTellTheFormat) {
  // HEIC needs all 12 bytes, four of length, then ftyp and the brand heic: 11 bytes or the brand
  // mif1 are unknown. The explicit lengths keep the leading zero bytes. The literals are split
  // after \x18 because the f of ftyp is a hexadecimal digit and would be read as part of the
  // escape.
  const struct {
    std::string bytes;
    TListingPhotoFormat format;
  } cases[] = {
      {"\xFF\xD8\xFF\xE0", TListingPhotoFormat::Jpeg},
      {"\x89PNG\r\n", TListingPhotoFormat::Png},
      {"GIF87a", TListingPhotoFormat::Gif},
      {"RIFFxxxxWAVE", TListingPhotoFormat::Webp},
      {std::string("\0\0\0\x18" "ftypheic", 12), TListingPhotoFormat::Heic},
      {std::string("\0\0\0\x18" "ftyphei", 11), TListingPhotoFormat::Unknown},
      {std::string("\0\0\0\x18" "ftypmif1", 12), TListingPhotoFormat::Unknown},
      {"\xFF\xD8", TListingPhotoFormat::Unknown},
      {"", TListingPhotoFormat::Unknown},
  };
  for (const auto& test : cases) EXPECT_EQ(ListingPhotoFormat(test.bytes.data(), test.bytes.size()), test.format);
}

TEST(ListingGallery, TheButtonsFollowThePictureShown) {
  TListingGallery gallery;
  EXPECT_FALSE(gallery.Visible());
  gallery.Items() = {{"foto.jpg", "1"}};
  // Items gives access to the list itself, and Restart puts the position on the first picture
  // after the list was changed.
  gallery.Restart();
  EXPECT_TRUE(gallery.Visible());
  EXPECT_FALSE(gallery.PrevEnabled());
  EXPECT_FALSE(gallery.NextEnabled());
  // A refused step returns false and is the counterpart of the disabled button.
  EXPECT_FALSE(gallery.Next());
  gallery.Items() = {{"foto.jpg", "1"}, {"foto.jpg", "2"}, {"foto.jpg", "3"}};
  gallery.Restart();
  EXPECT_TRUE(gallery.NextEnabled());
  EXPECT_TRUE(gallery.Next());
  EXPECT_TRUE(gallery.PrevEnabled());
  EXPECT_TRUE(gallery.NextEnabled());
  EXPECT_TRUE(gallery.Next());
  // From index 0 two steps lead to the third picture, and Current gives the second value of its
  // pair.
  EXPECT_EQ(gallery.Current(), "3");
  EXPECT_FALSE(gallery.NextEnabled());
  EXPECT_TRUE(gallery.Prev());
  EXPECT_TRUE(gallery.Prev());
  EXPECT_EQ(gallery.Index(), 0);
  EXPECT_FALSE(gallery.PrevEnabled());
  EXPECT_TRUE(gallery.NextEnabled());
  EXPECT_FALSE(gallery.Prev());
  gallery.Clear();
  EXPECT_FALSE(gallery.Visible());
  EXPECT_TRUE(gallery.Current().isEmpty());
}

}  // namespace
