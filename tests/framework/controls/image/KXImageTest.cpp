/*
 * Covers the picture panel from its layout arithmetic to its whole dealing with the record's item.
 * Insertion is followed as one path: a file is loaded, offered to the host for resolution and
 * conversion, reduced to the print size, stored in the item, and shown as a smaller copy. Each
 * stage is checked by what the item, the panel, the message boxes and the list of changes hold
 * afterwards. Failures must leave the item as it was, and showing a stored picture must not touch
 * it.
 */
#include "ImageTesting.h"

#include "framework/controls/image/KXImageAdditional.h"
#include "framework/controls/image/KXImageLayout.h"
#include "framework/controls/image/KXImagePicture.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "platform/image/PictureError.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// isVisibleTo asks whether a button would show once its panel does, so the answer does not depend
// on the window really being on screen.
std::vector<bool> ButtonsShown(const TKXImage& image) {
  std::vector<bool> shown;
  for (int i = 0; i < TKXImage::kButtonCount; ++i) shown.push_back(image.Button(i)->isVisibleTo(&image));
  return shown;
}

TEST(KXImageLayoutTest, PlacesButtonsAreaAndPictureAsTheScaleAndSizeSay) {
  const TImageLayout layout = TImageLayout::For(100, 1, 1);
  EXPECT_EQ(layout.Origin, 5);
  // Buttons are 20 high with a gap of 3, so number 3 starts at 5 + 3 * 23 = 74.
  EXPECT_EQ(layout.Button(3), QRect(5, 74, 20, 20));
  EXPECT_EQ(TImageLayout::For(150, 1, 1).Origin, 6);
  // With buttons the area begins at 5 + 20 + 3 = 28 and keeps 5 free at the right: 300 - 28 - 5 =
  // 267. Without them it begins at 5 and is 290 wide.
  EXPECT_EQ(layout.PictureArea(QSize(300, 220), true), QRect(28, 5, 267, 210));
  EXPECT_EQ(layout.PictureArea(QSize(300, 220), false), QRect(5, 5, 290, 210));

  // The tighter side fills the area and the other is cut to whole pixels: 100 * 267 / 400 = 66.75
  // gives 66, and 100 * 210 / 400 = 52.5 gives 52. The spare space is halved, also in whole
  // pixels.
  const struct {
    const char* what;
    QSize picture;
    QRect placed;
  } cases[] = {
      {"wider than the area: full width, centred down", QSize(400, 100), QRect(28, 5 + (210 - 66) / 2, 267, 66)},
      {"higher than the area: full height, centred across", QSize(100, 400), QRect(28 + (267 - 52) / 2, 5, 52, 210)},
      {"the area's own shape", QSize(267, 210), QRect(28, 5, 267, 210)},
  };
  for (const auto& c : cases) EXPECT_EQ(layout.PlacePicture(c.picture, QRect(28, 5, 267, 210)), c.placed) << c.what;

  // Button 4 (paste) spans 97..117: made, it must end before height - 1; loaded, by the height.
  EXPECT_FALSE(layout.FitsWhenMade(4, 118));
  // At 119 the bottom edge 117 is below 118; at 118 it would equal the limit of 117 and fail.
  EXPECT_TRUE(layout.FitsWhenMade(4, 119));
  EXPECT_TRUE(layout.FitsWhenLoaded(4, 117));
  EXPECT_FALSE(layout.FitsWhenLoaded(4, 116));
  // The whole column of eight ends at 186 and keeps the margin of 5 below it.
  EXPECT_EQ(layout.ColumnHeight(8), 191);
  // The last button ends at 186, well before 191 - 1, so a panel of exactly the column's height
  // shows all eight.
  EXPECT_TRUE(layout.FitsWhenMade(7, layout.ColumnHeight(8)));
  EXPECT_EQ(layout.ColumnHeight(1), 30);
}

TEST(KXImageTest, ALowPanelKeepsOpenRotateAndEditButHidesTheLowerButtons) {
  // The bottom edges are 25 + 23 * i: button 3 ends at 94 and button 4 at 117, so a height of 100
  // separates them. Button 5 ends at 140 and button 6 at 163, which a height of 160 separates.
  const struct {
    int height;
    std::vector<bool> shown;
  } cases[] = {
      {100, {true, true, true, true, false, false, false, false}},
      {160, {true, true, true, true, true, true, false, false}},
      {220, {true, true, true, true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    ImageFixture fixture;
    fixture.image->resize(300, c.height);
    fixture.Show();
    EXPECT_EQ(ButtonsShown(*fixture.image), c.shown) << c.height;
  }

  ImageFixture fixture;
  fixture.Show();
  // Switching the buttons off and on again in a shown panel must give the picture area their
  // column and then take it back.
  fixture.image->Additional->SetShowButtons(false);
  EXPECT_EQ(ButtonsShown(*fixture.image), std::vector<bool>(8, false));
  EXPECT_EQ(fixture.image->GetPictureWidth(), 290);
  fixture.image->Additional->SetShowButtons(true);
  EXPECT_EQ(ButtonsShown(*fixture.image), std::vector<bool>(8, true));
  EXPECT_EQ(fixture.image->GetPictureWidth(), 267);
  EXPECT_EQ(fixture.image->GetPictureHeight(), 210);
}

TEST(KXImageTest, ButtonsAndMenuCarryTheirTextsInOrder) {
  ImageFixture fixture;
  const char* hints[] = {"Otevřít ze souboru"_cp, "Otočit vlevo"_cp,      "Otočit vpravo"_cp,    "Upravit"_cp,
                         "Vložit ze schránky"_cp, "Odstranit"_cp,         "Uložit do souboru"_cp, "Naskenovat"_cp};
  for (int i = 0; i < TKXImage::kButtonCount; ++i) {
    // Tooltips are turned from Qt's Unicode into Windows-1250 bytes, because the expected literals
    // are in that encoding.
    EXPECT_EQ(QStringToAnsi(fixture.image->Button(i)->toolTip()), hints[i]) << i;
    EXPECT_EQ(fixture.image->Button(i)->geometry(), QRect(5, 5 + 23 * i, 20, 20)) << i;
  }
  // The menu has the eight button commands in the same order and two that have no button: framing,
  // after paste, and copying to the clipboard, at the end.
  std::vector<AnsiString> items;
  for (QAction* action : fixture.image->ContextMenu()->actions()) items.push_back(QStringToAnsi(action->text()));
  EXPECT_EQ(items, (std::vector<AnsiString>{"Otevřít ze souboru"_cp, "Otočit vlevo"_cp, "Otočit vpravo"_cp, "Upravit"_cp,
                                            "Vložit ze schránky"_cp, "Orámovat"_cp, "Odstranit"_cp, "Uložit do souboru"_cp,
                                            "Naskenovat"_cp, "Zkopírovat do schránky"_cp}));
  EXPECT_EQ(fixture.image->Tag, 0x3010200);
  EXPECT_EQ(fixture.image->GetBevelInner(), bvLowered);
  EXPECT_EQ(fixture.image->GetBevelOuter(), bvRaised);
  EXPECT_EQ(fixture.image->GetBorderWidth(), 1);
}

struct InsertCase {
  const char* what;
  int dpi;
  int askedDpi;  // the host's answer; 0: no host
  // The print size in centimetres; a zero on either side means there is none.
  int width, height;
  QSize stored;
};

TEST(KXImageTest, AnInsertedPhotographIsStoredReducedToThePrintSize) {
  // 10 cm at 300 dpi is 1181.1, so the longer side becomes 1181 and the other 1800 * 1181 / 2400 =
  // 885.75, cut to 885. At 150 dpi the same steps give 590 and 442.
  const InsertCase cases[] = {
      {"300 dpi at 10 x 10 cm", 300, 0, 10, 10, QSize(1181, 885)},
      {"the host gives 150 dpi", 0, 150, 10, 10, QSize(590, 442)},
      {"no resolution and no host: stored as it is", 0, 0, 10, 10, QSize(2400, 1800)},
      {"no print size: stored as it is", 300, 0, 0, 10, QSize(2400, 1800)},
  };
  ImageFixture fixture;
  const AnsiString path = fixture.WriteFile("Fotky/průčelí.jpg", Photo(2400, 1800));
  for (const InsertCase& c : cases) {
    fixture.image->ResolutionDPI = c.dpi;
    fixture.image->PictureWidth = c.width;
    fixture.image->PictureHeight = c.height;
    int asked = 0;
    // One fixture serves all cases, so the handler must go: it refers to the previous turn's
    // counter, which no longer exists.
    fixture.image->OnGetPictureMatrix = nullptr;
    if (c.askedDpi)
      fixture.image->OnGetPictureMatrix = [&asked, &c](TKXImage*, TPictureMatrix& matrix) {
        // The host is handed 300 as a proposal, although the panel's own resolution is 0, and
        // overwrites it.
        EXPECT_EQ(matrix.Resolution, 300);
        matrix.Resolution = c.askedDpi;
        ++asked;
      };
    // The list grows with each load, so it is emptied to count only this case's change.
    fixture.changes.clear();
    fixture.image->LoadFromFile(path);
    // Only the file's name is stored, without its folder, and in Windows-1250.
    EXPECT_EQ(fixture.Item()->FileName(), AnsiString("průčelí.jpg"_cp)) << c.what;
    const TPicture stored = ItemPicture(fixture.Item());
    EXPECT_EQ(stored.Kind, TPictureKind::pkJpeg) << c.what;
    EXPECT_EQ(stored.Image.size(), c.stored) << c.what;
    EXPECT_EQ(asked, c.askedDpi ? 1 : 0) << c.what;
    if (c.askedDpi) {
      EXPECT_EQ(fixture.image->ResolutionDPI, c.askedDpi) << "the answer is kept";
    }
    EXPECT_EQ(fixture.changes, std::vector<QObject*>{fixture.image}) << c.what << ": the document is changed";
    // The panel shows a copy reduced to its area.
    EXPECT_EQ(fixture.image->GetPicture()->Image.size(), QSize(267, 200)) << c.what;
  }
  EXPECT_TRUE(fixture.Boxes().empty());
}

TEST(KXImageTest, TheHostConvertsAnInsertedPictureAndNamesIt) {
  ImageFixture fixture;
  const AnsiString path = fixture.WriteFile("plan.png", Photo(300, 200, TPictureKind::pkPng));
  AnsiString offered;
  // Picture and name arrive by reference, so the host can replace both; what it leaves in them is
  // what the item receives.
  fixture.image->OnConvert = [&offered](TPicture& picture, AnsiString& name, TKXImage*) {
    offered = name;
    picture = ToJpegPicture(picture);
    name = "plan.jpg";
  };
  fixture.image->LoadFromFile(path);
  EXPECT_EQ(offered, "plan.png");
  EXPECT_EQ(fixture.Item()->FileName(), "plan.jpg");
  EXPECT_EQ(ItemPicture(fixture.Item()).Kind, TPictureKind::pkJpeg);

  // Without a host the picture keeps its own class.
  ImageFixture plain;
  plain.image->LoadFromFile(plain.WriteFile("plan.png", Photo(300, 200, TPictureKind::pkPng)));
  EXPECT_EQ(plain.Item()->FileName(), "plan.png");
  EXPECT_EQ(ItemPicture(plain.Item()).Kind, TPictureKind::pkPng);
}

TEST(KXImageTest, AFailedInsertionSaysWhichStepFailedAndKeepsTheData) {
  const AnsiString kept = Bytes(Photo(40, 30));
  // The first case has sound PNG bytes under an unsupported extension, so the name alone makes it
  // fail. The second begins as a JPEG does but cannot be decoded. The last loads well and fails
  // only in the host's handler, which brings a different message.
  const struct {
    const char* what;
    const char* name;
    AnsiString bytes;
    bool throwingHost;
    const char* box;
  } cases[] = {
      {"an unknown picture type", "obrazek.xpm", Bytes(Photo(10, 10, TPictureKind::pkPng)), false,
       "Chyba: Nepodařilo se načíst obrázek ze souboru"_cp},
      {"a broken picture", "obrazek.jpg", "\xFF\xD8\xFF broken", false, "Chyba: Nepodařilo se načíst obrázek ze souboru"_cp},
      {"HEIC while WebDesk is not there", "IMG_0001.HEIC", "....ftypheic", false,
       "Chyba: Nepodařilo se načíst obrázek ze souboru"_cp},
      {"a host that fails to convert", "obrazek.jpg", Bytes(Photo(10, 10)), true, "Chyba: Chyba při konverzi obrázku"_cp},
  };
  for (const auto& c : cases) {
    ImageFixture fixture;
    PutInItem(fixture.Item(), "puvodni.jpg", kept);
    if (c.throwingHost)
      fixture.image->OnConvert = [](TPicture&, AnsiString&, TKXImage*) { throw EPictureError("no"); };
    fixture.image->LoadFromFile(fixture.WriteBytes(c.name, c.bytes));
    EXPECT_EQ(fixture.Boxes(), std::vector<AnsiString>{c.box}) << c.what;
    EXPECT_EQ(fixture.Item()->FileName(), "puvodni.jpg") << c.what;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of a whole picture.
    EXPECT_TRUE(ItemBytes(fixture.Item()) == kept) << c.what;
    EXPECT_TRUE(fixture.changes.empty()) << c.what;
  }
}

TEST(KXImageTest, HeicGoesThroughTheInstalledConverter) {
  ImageFixture fixture;
  const AnsiString jpeg = Bytes(Photo(2400, 1800));
  AnsiString asked;
  // The converter receives the path and returns finished JPEG bytes, so the file itself may hold
  // anything. It refers to locals of this test and is replaced further down by one that does not.
  SetHeicConverter([&](const AnsiString& path) {
    asked = path;
    return TConvertedPicture{kConversionDone, jpeg, {}};
  });
  fixture.image->ResolutionDPI = 300;
  fixture.image->PictureWidth = fixture.image->PictureHeight = 10;
  const AnsiString path = fixture.WriteBytes("IMG_0001.HEIC", "heic bytes");
  fixture.image->LoadFromFile(path);
  EXPECT_EQ(asked, path);
  EXPECT_EQ(ItemPicture(fixture.Item()).Image.size(), QSize(1181, 885)) << "reduced to the print size, not to the panel";

  // A binding that found no WebDesk has told the user itself: nothing changes.
  SetHeicConverter([](const AnsiString&) { return TConvertedPicture{}; });
  // The successful load above was recorded as a change and would hide the result of the next one.
  fixture.changes.clear();
  fixture.image->LoadFromFile(path);
  EXPECT_TRUE(fixture.changes.empty());
  EXPECT_TRUE(fixture.Boxes().empty());
}

TEST(KXImageTest, AStoredPictureIsShownByItsNameWithoutChangingTheData) {
  // The extension picks the decoder, whatever its case, and the bytes must match it: a JPEG named
  // as a PNG is not shown. No message is expected here, only an empty panel.
  const struct {
    const char* what;
    const char* name;
    AnsiString bytes;
    bool shown;
  } cases[] = {
      {"a JPEG", "a.jpeg", Bytes(Photo(400, 100)), true},
      {"a PNG", "a.PNG", Bytes(Photo(400, 100, TPictureKind::pkPng)), true},
      {"a bitmap", "a.bmp", Bytes(Photo(400, 100, TPictureKind::pkBitmap)), true},
      {"a TIFF", "a.tif", Bytes(Photo(400, 100, TPictureKind::pkTiff)), true},
      {"JPEG bytes under a PNG name", "a.png", Bytes(Photo(400, 100)), false},
      {"an unknown name", "a.xyz", Bytes(Photo(400, 100)), false},
  };
  for (const auto& c : cases) {
    ImageFixture fixture;
    PutInItem(fixture.Item(), c.name, c.bytes);
    fixture.Show();
    EXPECT_EQ(!fixture.image->GetPicture()->Empty(), c.shown) << c.what;
    if (c.shown) {
      EXPECT_EQ(fixture.image->GetPicture()->Image.size(), QSize(267, 66)) << c.what;
      EXPECT_EQ(fixture.image->PictureChild()->geometry(), QRect(28, 5 + (210 - 66) / 2, 267, 66)) << c.what;
    }
    // The panel shows a reduced copy, while the item keeps the full bytes, also when they cannot
    // be shown.
    EXPECT_TRUE(ItemBytes(fixture.Item()) == c.bytes) << c.what;
    EXPECT_TRUE(fixture.changes.empty()) << c.what;
  }

  ImageFixture fixture;
  PutInItem(fixture.Item(), "a.png", Bytes(Photo(400, 100, TPictureKind::pkPng)));
  fixture.Show();
  int deleted = 0;
  fixture.image->OnImageDel = [&deleted](TKXWinControl*) { ++deleted; };
  fixture.Item()->Clear();
  // Clearing the item does not itself stand for a refresh here: the panel is told to read it
  // again, and that pass empties the picture and calls the handler once.
  fixture.image->GetData();
  EXPECT_TRUE(fixture.image->GetPicture()->Empty()) << "an empty item clears the panel";
  EXPECT_EQ(deleted, 1);
}

TEST(KXImageTest, ClicksOnThePictureReachTheHost) {
  ImageFixture fixture;
  PutInItem(fixture.Item(), "a.jpg", Bytes(Photo(300, 200)));
  fixture.Show();
  std::vector<std::string> heard;
  fixture.image->OnClick = [&heard](TKXWinControl*) { heard.push_back("click"); };
  fixture.image->OnDblClick = [&heard](TKXWinControl*) { heard.push_back("double"); };
  QTest::mouseClick(fixture.image->PictureChild(), Qt::LeftButton);
  QTest::mouseDClick(fixture.image->PictureChild(), Qt::LeftButton);
  // front() and back() are undefined on an empty vector, so the test stops here if nothing was
  // heard. Only the first and last entries are checked, since a simulated double click sends
  // presses and releases of its own that may count as further clicks.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "click");
  EXPECT_EQ(heard.back(), "double");
}

}  // namespace
