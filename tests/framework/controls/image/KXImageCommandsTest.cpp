/*
 * Runs the commands of an image panel and checks what they leave in the bound file item, in the
 * files and clipboard around it, and in the fixture's lists of changes and message boxes. A test
 * usually puts encoded bytes into the item, runs a command, and decodes the item again to look at
 * size, class and single pixels. File dialogs and the picture opener are replaced by hooks, which
 * the fixture clears when it goes. A hook therefore has to be set after its fixture is created and
 * holds only for that fixture's life.
 */
#include "ImageTesting.h"

#include "framework/controls/image/KXImagePicture.h"
#include "platform/image/PictureTransforms.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// JPEG is lossy, so a black frame does not come back as exact zeros; each channel only has to stay
// below 60.
bool Dark(QRgb pixel) { return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

// The bytes are passed with their length, as pictures contain zeros. The clipboard takes ownership
// of the mime data, so it is not deleted here.
void OfferOnClipboard(const char* type, const AnsiString& bytes) {
  auto* data = new QMimeData;
  data->setData(type, QByteArray(bytes.data(), qsizetype(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
}

// The red corner of an 800 x 600 photo covers x below 200 and y below 150. After a right turn it
// lies at x from 450 and y below 200 of a 600 x 800 picture, where (590, 10) falls inside it.
TEST(KXImageCommandsTest, RotationTurnsTheStoredPictureAndFourLeftTurnsComeBack) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "fasada.jpg", Bytes(Photo(800, 600)));
  fixture.Show();

  fixture.image->RunCommand(TKXImage::icRotateRight);
  TPicture right = ItemPicture(fixture.Item());
  EXPECT_EQ(right.Image.size(), QSize(600, 800));
  EXPECT_TRUE(Reddish(right.Image.pixel(590, 10))) << "the red corner turns to the top right";
  EXPECT_EQ(fixture.Item()->FileName(), "fasada.jpg") << "the name stays";
  EXPECT_EQ(fixture.image->GetPicture()->Image.size(), QSize(157, 210)) << "the panel shows the turned picture";

  // This left turn undoes the right one, and the changes are cleared so that only the four turns
  // of the loop are counted.
  fixture.image->RunCommand(TKXImage::icRotateLeft);
  fixture.changes.clear();
  std::vector<AnsiString> stored;
  for (int i = 0; i < 4; ++i) {
    fixture.image->RunCommand(TKXImage::icRotateLeft);
    stored.push_back(ItemBytes(fixture.Item()));
  }
  EXPECT_EQ(fixture.changes.size(), 4u) << "each turn rewrites the item and changes the document";
  EXPECT_TRUE(stored[0] != stored[1]);
  const TPicture back = ItemPicture(fixture.Item());
  EXPECT_EQ(back.Image.size(), QSize(800, 600));
  EXPECT_TRUE(Reddish(back.Image.pixel(10, 10)));
  // The opposite corner must not be red, which tells the upright picture from one turned by half,
  // as both measure 800 x 600.
  EXPECT_FALSE(Reddish(back.Image.pixel(790, 590)));
}

// The panel is not shown here, so the commands must work from the item alone. PNG is lossless, so
// the frame can be compared with exact black; pixel (0, 40) lies on the left edge, above the red
// corner that the left turn moved to the bottom.
TEST(KXImageCommandsTest, ANonJpegItemTurnsAndFramesInItsOwnClass) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "plan.png", Bytes(Photo(80, 60, TPictureKind::pkPng)));
  fixture.image->RunCommand(TKXImage::icRotateLeft);
  EXPECT_EQ(ItemPicture(fixture.Item()).Kind, TPictureKind::pkPng);
  EXPECT_EQ(ItemPicture(fixture.Item()).Image.size(), QSize(60, 80));
  fixture.image->RunCommand(TKXImage::icBorder);
  EXPECT_EQ(ItemPicture(fixture.Item()).Image.pixel(0, 40), qRgb(0, 0, 0));
  // Loads the panel from the item again, to prove that the rewritten bytes can still be read under
  // the .png name.
  fixture.image->GetData();
  EXPECT_FALSE(fixture.image->GetPicture()->Empty()) << "the stored item still shows under its name";
}

// The bright fill makes the frame stand out, and the probes avoid the red corner. With eight
// pixels the frame covers 0 to 7 on the left, 792 to 799 on the right and 592 to 599 at the
// bottom, so 6, 793 and 593 are dark while 10 and 589 are not.
TEST(KXImageCommandsTest, TheBorderOfAn800By600PictureIsEightPixelsWide) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "okno.jpg", Bytes(Photo(800, 600, TPictureKind::pkJpeg, QColor(240, 240, 240))));
  fixture.image->RunCommand(TKXImage::icBorder);
  const TPicture framed = ItemPicture(fixture.Item());
  EXPECT_TRUE(Dark(framed.Image.pixel(6, 300)));
  EXPECT_TRUE(Dark(framed.Image.pixel(793, 300)));
  EXPECT_TRUE(Dark(framed.Image.pixel(400, 593)));
  EXPECT_FALSE(Dark(framed.Image.pixel(10, 300))) << "the frame ends after eight pixels";
  EXPECT_FALSE(Dark(framed.Image.pixel(400, 589)));
  EXPECT_EQ(fixture.changes.size(), 1u);
}

TEST(KXImageCommandsTest, CommandsOnAnEmptyItemDoNothing) {
  for (TKXImage::eImageCommand command : {TKXImage::icRotateLeft, TKXImage::icRotateRight, TKXImage::icBorder,
                                          TKXImage::icSave, TKXImage::icCopy}) {
    // A fresh fixture for each command keeps the change and message lists of one from hiding what
    // another did.
    ImageFixture fixture;
    SetImageFileDialog([](const TImageFileRequest&) -> AnsiString {
      ADD_FAILURE() << "no dialog without a picture";
      return {};
    });
    fixture.image->RunCommand(command);
    EXPECT_TRUE(fixture.Item()->IsEmpty()) << command;
    EXPECT_TRUE(fixture.changes.empty()) << command;
    EXPECT_TRUE(fixture.Boxes().empty()) << command;
  }
}

// The GIF is given with its length of 43 bytes because it contains zeros that would end a plain C
// string. Its last literal is split so that the letter D is not read as part of the hex escape
// before it.
TEST(KXImageCommandsTest, AGifThatCannotBeWrittenBackStaysAsItWas) {
  // A 1 x 1 GIF: the program reads GIF pictures but cannot write them.
  const AnsiString gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                       "D\x01\x00;",
                       43);
  ImageFixture fixture;
  PutInItem(fixture.Item(), "anim.gif", gif);
  fixture.image->RunCommand(TKXImage::icRotateLeft);
  // The turn fails when the picture is to be encoded, so the user gets one message, the item keeps
  // its old bytes and no change is reported.
  EXPECT_EQ(fixture.Boxes(), std::vector<AnsiString>{"Chyba: Chyba při uložení obrázku do dat"_cp});
  EXPECT_TRUE(ItemBytes(fixture.Item()) == gif);
  EXPECT_TRUE(fixture.changes.empty());
}

TEST(KXImageCommandsTest, DeleteEmptiesTheItemUnlessTheHostTakesItOver) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "a.jpg", Bytes(Photo(100, 80)));
  fixture.Show();
  int hosted = 0;
  // A handler replaces the built-in deletion altogether: it is called, and the item stays filled.
  fixture.image->OnImageDel = [&hosted](TKXWinControl*) { ++hosted; };
  fixture.image->RunCommand(TKXImage::icDelete);
  EXPECT_EQ(hosted, 1);
  EXPECT_FALSE(fixture.Item()->IsEmpty());

  fixture.image->OnImageDel = nullptr;
  fixture.image->RunCommand(TKXImage::icDelete);
  EXPECT_TRUE(fixture.Item()->IsEmpty());
  EXPECT_EQ(fixture.Item()->FileName(), "");
  EXPECT_TRUE(fixture.image->GetPicture()->Empty());
  // Holds one entry for two commands, because the deletion left to the host reported no change.
  EXPECT_EQ(fixture.changes, std::vector<QObject*>{fixture.image});
}

TEST(KXImageCommandsTest, HostsTakeOverTheirCommands) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "a.jpg", Bytes(Photo(100, 80)));
  fixture.Show();
  std::vector<std::string> heard;
  // Each handler keeps its own label by value and the shared list by reference, so the list shows
  // both which handlers ran and in what order.
  auto note = [&heard](const char* what) { return [&heard, what](TKXWinControl*) { heard.push_back(what); }; };
  fixture.image->OnImageAdd = note("add");
  fixture.image->OnImagePaste = note("paste");
  fixture.image->OnImageSave = note("save");
  fixture.image->OnImageScan = note("scan");
  fixture.image->OnImageEdit = note("edit");
  for (auto command : {TKXImage::icOpen, TKXImage::icPaste, TKXImage::icSave, TKXImage::icScan, TKXImage::icEdit})
    fixture.image->RunCommand(command);
  EXPECT_EQ(heard, (std::vector<std::string>{"add", "paste", "save", "scan", "edit"}));
  // None of the commands stored anything, so a handler stands in for the panel's own action and
  // does not merely accompany it.
  EXPECT_TRUE(fixture.changes.empty());
}

// A paste succeeds only if the bytes really are of the announced type, so a JPEG offered as
// image/png is refused. Whatever class was pasted, the item ends up as a JPEG named "ClipImg.jpg".
TEST(KXImageCommandsTest, PasteTakesAKnownPictureOrAFileAndNothingElse) {
  const AnsiString png = Bytes(Photo(400, 300, TPictureKind::pkPng));
  const struct {
    const char* what;
    const char* type;
    AnsiString bytes;
    bool pasted;
  } cases[] = {
      {"a PNG from another program", "image/png", png, true},
      {"a bitmap from another program", "image/bmp", Bytes(Photo(400, 300, TPictureKind::pkBitmap)), true},
      {"a JPEG announced as PNG", "image/png", Bytes(Photo(400, 300)), false},
      {"a picture under a type the program does not know", "image/x-portable-pixmap", "P6\n1 1\n255\nabc", false},
      {"text", "text/plain", "ahoj", false},
  };
  for (const auto& c : cases) {
    ImageFixture fixture;
    fixture.image->ResolutionDPI = 300;
    fixture.image->PictureWidth = 2;
    fixture.image->PictureHeight = 2;
    AnsiString converted;
    // The limit is 2 cm at 300 DPI: 2 / 2.54 * 300 is 236 pixels, and 400 x 300 scaled to that
    // width is 236 x 177. The handler sees the picture after this reduction, with the name it will
    // be stored under.
    fixture.image->OnConvert = [&converted](TPicture& picture, AnsiString& name, TKXImage*) {
      converted = name;
      EXPECT_EQ(picture.Image.size(), QSize(236, 177)) << "reduced before the host converts";
    };
    OfferOnClipboard(c.type, c.bytes);
    fixture.image->RunCommand(TKXImage::icPaste);
    EXPECT_EQ(!fixture.Item()->IsEmpty(), c.pasted) << c.what;
    if (!c.pasted) continue;
    EXPECT_EQ(converted, "ClipImg.jpg") << c.what;
    EXPECT_EQ(fixture.Item()->FileName(), "ClipImg.jpg") << c.what;
    EXPECT_EQ(ItemPicture(fixture.Item()).Kind, TPictureKind::pkJpeg) << c.what;
    EXPECT_EQ(fixture.changes.size(), 1u) << c.what;
  }
}

// Only the first of several files is taken, and it keeps its own name with the .png ending, unlike
// a picture taken from clipboard data.
TEST(KXImageCommandsTest, PasteOfAListOfFilesInsertsTheFirstFile) {
  ImageFixture fixture;
  const std::string first = fixture.dir.Write("výkres.png", Bytes(Photo(120, 90, TPictureKind::pkPng)));
  const std::string second = fixture.dir.Write("b.png", Bytes(Photo(60, 60, TPictureKind::pkPng)));
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(QString::fromStdString(first)), QUrl::fromLocalFile(QString::fromStdString(second))});
  QGuiApplication::clipboard()->setMimeData(data);
  fixture.image->RunCommand(TKXImage::icPaste);
  // The file was written under a UTF-8 name, while the item holds its names in code page 1250,
  // hence the converted literal.
  EXPECT_EQ(fixture.Item()->FileName(), AnsiString("výkres.png"_cp));
  EXPECT_EQ(ItemPicture(fixture.Item()).Image.size(), QSize(120, 90));

  ImageFixture other;
  auto* missing = new QMimeData;
  // The path is only composed and nothing is written, so the file does not exist.
  missing->setUrls({QUrl::fromLocalFile(QString::fromStdString(other.dir.File("chybi.png")))});
  QGuiApplication::clipboard()->setMimeData(missing);
  other.image->RunCommand(TKXImage::icPaste);
  EXPECT_TRUE(other.Item()->IsEmpty());
  EXPECT_TRUE(other.Boxes().empty()) << "a file that is not there is passed over";
}

TEST(KXImageCommandsTest, ACopiedPicturePastesIntoAnotherPanel) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "a.jpg", Bytes(Photo(800, 600)));
  fixture.Show();
  fixture.image->RunCommand(TKXImage::icCopy);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  EXPECT_TRUE(data->hasFormat("image/jpeg")) << "the picture's own class";

  auto* other = new TKXImage(fixture.form);
  other->setGeometry(320, 10, 200, 150);
  other->Reference = "Foto2";
  // The form was loaded before this panel was created, so the panel has to be loaded by hand.
  other->Loaded();
  other->RunCommand(TKXImage::icPaste);
  EXPECT_EQ(fixture.Item("Foto2")->FileName(), "ClipImg.jpg");
  // The size differs from the stored 800 x 600 because the copy offers the picture as displayed,
  // not the item's bytes.
  EXPECT_EQ(ItemPicture(fixture.Item("Foto2")).Image.size(), QSize(267, 200)) << "the displayed size";
}

TEST(KXImageCommandsTest, SaveWritesTheStoredBytesWhereTheUserChooses) {
  ImageFixture fixture;
  const AnsiString stored = Bytes(Photo(640, 480));
  PutInItem(fixture.Item(), "střecha.jpg"_cp, stored);
  fixture.Show();
  TImageFileRequest asked;
  const std::string target = fixture.dir.File("uloženo.jpg");
  // The hook notes the request and answers with the target path in the program's code page. The
  // request proposes the item's name and offers only the filter that suits its class.
  SetImageFileDialog([&asked, &target](const TImageFileRequest& request) {
    asked = request;
    return FromNativePath(target);
  });
  fixture.image->RunCommand(TKXImage::icSave);
  EXPECT_TRUE(asked.Save);
  EXPECT_EQ(asked.FileName, AnsiString("střecha.jpg"_cp));
  EXPECT_EQ(asked.Extension, "jpg");
  EXPECT_EQ(asked.Filter, "JPEG (*.jpg *.jpeg)");
  EXPECT_TRUE(ReadFileBytes(target) == stored) << "the item's bytes, unchanged";
  EXPECT_TRUE(fixture.changes.empty());

  // An empty path from the dialog means that the user cancelled. The file saved before is removed
  // first, so that a write despite the cancelling would show.
  SetImageFileDialog([](const TImageFileRequest&) { return AnsiString(); });
  std::remove(target.c_str());
  fixture.image->RunCommand(TKXImage::icSave);
  EXPECT_EQ(ReadFileBytes(target), "") << "cancelled";
}

TEST(KXImageCommandsTest, OpenStoresTheChosenPictureAsJpegUnderItsName) {
  const AnsiString jpeg = Bytes(Photo(2400, 1800));
  {
    ImageFixture fixture;
    fixture.image->ResolutionDPI = 300;
    fixture.image->PictureWidth = fixture.image->PictureHeight = 10;
    bool converted = false;
    fixture.image->OnConvert = [&converted](TPicture&, AnsiString&, TKXImage*) { converted = true; };
    // The opener hands over JPEG bytes under a HEIC path. The item takes the last part of the path
    // with the ending changed to .jpg.
    SetPictureOpener([&jpeg] { return TConvertedPicture{kConversionDone, jpeg, "/home/odhadce/Fotky/IMG_0001.HEIC"}; });
    fixture.image->RunCommand(TKXImage::icOpen);
    EXPECT_EQ(fixture.Item()->FileName(), "IMG_0001.jpg");
    // The limit of 10 cm at 300 DPI is 10 / 2.54 * 300 = 1181 pixels, and three quarters of that,
    // cut to a whole number, is 885.
    EXPECT_EQ(ItemPicture(fixture.Item()).Image.size(), QSize(1181, 885));
    EXPECT_FALSE(converted) << "the host does not convert an opened picture";
    EXPECT_EQ(fixture.changes.size(), 1u);

    // A finished conversion without bytes and without a name counts as cancelled, so the picture
    // stored before must survive.
    SetPictureOpener([] { return TConvertedPicture{kConversionDone, {}, {}}; });
    fixture.changes.clear();
    fixture.image->RunCommand(TKXImage::icOpen);
    EXPECT_EQ(fixture.Item()->FileName(), "IMG_0001.jpg") << "cancelled: nothing changes";
    EXPECT_TRUE(fixture.changes.empty());
  }
  {
    // Without WebDesk the program's own dialog chooses the file.
    ImageFixture fixture;
    const AnsiString path = fixture.WriteFile("pudorys.png", Photo(300, 200, TPictureKind::pkPng));
    TImageFileRequest asked;
    // The opener went with the previous fixture, so the command falls back to this dialog. The
    // chosen PNG is converted, and its name changes to .jpg to match.
    SetImageFileDialog([&](const TImageFileRequest& request) {
      asked = request;
      return path;
    });
    fixture.image->RunCommand(TKXImage::icOpen);
    EXPECT_FALSE(asked.Save);
    EXPECT_NE(asked.Filter.find("*.heic"), AnsiString::npos);
    EXPECT_EQ(fixture.Item()->FileName(), "pudorys.jpg");
    EXPECT_EQ(ItemPicture(fixture.Item()).Kind, TPictureKind::pkJpeg);
  }
}

}  // namespace
