/*
 * Follows photos between a page record, the layout frames that show them, and the photo editor.
 * FotoLayoutFramesTest opens a layout over one record, in which picture n is bound to "Soubor" n
 * and its caption to "Popis" n, and checks what taking in or editing a picture writes back. The
 * editor opens modally, so a test queues its actions before giving the command that opens it. The
 * last two tests cover the default events of new image panels and the window that edits a picture
 * file on disk.
 */
#include "report/forms/photos/FotoEditor.h"
#include "report/forms/photos/FotoEditorFrame.h"
#include "report/forms/photos/FotoEditorMDI.h"
#include "report/forms/photos/FotoLayoutFrames.h"
#include "report/forms/photos/PhotoEditorEvents.h"

#include "PhotoFormsTesting.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "framework/editor/documents/KXFotoDocument.h"
#include "platform/image/PictureReader.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// A form over one page record that holds the frame of a page kind.
class FotoLayoutFramesTest : public testing::Test {
 protected:
  FotoLayoutFramesTest() : page(&DC_SOUBOR) {}
  // The form works on the page record, so it is deleted here, before the members are destroyed.
  ~FotoLayoutFramesTest() override { delete form.data(); }

  // The record has to be announced before the form is constructed. A kind without a layout yields
  // null, hence the fallback width.
  TFFotoLayoutFrame* Open(int kind) {
    SetNextFormData(&page, nullptr);
    form = new TKXForm;
    TFFotoLayoutFrame* frame = CreateFotoLayoutFrame(kind, form);
    form->resize(frame ? frame->width() + 20 : 100, 820);
    form->show();
    return frame;
  }

  // Runs the action when the photo editor opens modally, then presses its Ok.
  void WhenEditorOpens(std::function<void(TFFotoEditor&)> action) {
    // Must be called before the command that opens the editor, because that command returns only
    // after the editor is closed. The timer fires in the editor's own event loop. The action is
    // captured by value, since it runs after this function has returned.
    QTimer::singleShot(0, [this, action] {
      // The editor is created inside the tested code, so it has to be looked up among the open
      // windows. If none is visible, opened stays empty, and tests read that as "did not open".
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<TFFotoEditor*>(window); editor && editor->isVisible()) {
          opened = editor->windowTitle();
          action(*editor);
          ClickPhotoButton(*editor, "SaveButton");
          return;
        }
    });
  }

  TKXDataClassObject page;
  QPointer<TKXForm> form;
  QString opened;
};

TEST_F(FotoLayoutFramesTest, EveryPageKindHasItsPicturesCaptionsAndPrintAreas) {
  struct Case {
    int kind;
    const char* name;
    std::vector<QSize> areas;
    bool scrolls;
  };
  // Each area is the printed width and height in whole centimetres, one entry per picture.
  const Case cases[] = {
      {1, "FFotoLayoutOneFrame", {{17, 26}}, false},
      {2, "FFotoLayoutTwoFrame", {{15, 11}, {15, 11}}, false},
      {3, "FFotoLayoutThreeFrame", {{10, 8}, {10, 8}, {10, 8}}, true},
      {5, "FFotoLayoutThree3Frame", {{15, 11}, {8, 11}, {8, 11}}, false},
      {6, "FFotoLayoutFourFrame", {{8, 11}, {8, 11}, {8, 11}, {8, 11}}, false},
      {7, "FFotoLayoutFiveFrame", {{15, 11}, {6, 5}, {6, 5}, {6, 5}, {6, 5}}, true},
      {8, "FFotoLayoutSixFrame", {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, true},
      {9, "FFotoLayoutEightFrame", {{6, 5}, {6, 5}, {6, 5}, {6, 5}, {6, 5}, {6, 5}, {6, 5}, {6, 5}}, true},
      {30, "FFotoLayoutTextFrame", {{17, 26}}, false},
  };
  // One record serves all the kinds, so a caption entered once has to appear in each layout that
  // has a place for it.
  page.SetString("Titulek", "Fasáda"_cp);
  page.SetString("Popis2", "Vstup"_cp);
  for (const Case& c : cases) {
    // The pointer is about to take the next form, so the previous one is deleted here or nothing
    // would refer to it any more.
    delete form.data();
    TFFotoLayoutFrame* frame = Open(c.kind);
    ASSERT_NE(frame, nullptr) << c.kind;
    EXPECT_EQ(frame->objectName(), c.name);
    EXPECT_EQ(frame->TitleEdit()->Reference, "Titulek");
    EXPECT_EQ(frame->TitleEdit()->GetText(), "Fasáda"_cp);
    ASSERT_EQ(frame->PictureCount(), int(c.areas.size())) << c.name;
    // Pictures and captions are numbered from 1, while the list of areas starts at 0.
    for (int n = 1; n <= frame->PictureCount(); ++n) {
      TKXImage* picture = frame->Picture(n);
      EXPECT_EQ(picture->Reference, ("Soubor" + std::to_string(n)).c_str());
      EXPECT_EQ(QSize(picture->PictureWidth, picture->PictureHeight), c.areas[std::size_t(n - 1)]) << c.name << " " << n;
      EXPECT_EQ(frame->Caption(n)->Reference, ("Popis" + std::to_string(n)).c_str());
    }
    if (frame->PictureCount() >= 2) {
      EXPECT_EQ(frame->Caption(2)->GetText(), "Vstup");
    }
    EXPECT_EQ(frame->findChild<TKXScrollBox*>() != nullptr, c.scrolls) << c.name;
    (void)QTest::qWaitForWindowExposed(form);
    ASSERT_TRUE(SaveShot(form->grab(), QStringLiteral("taxaro_foto_layout_%1.png").arg(c.kind)));
  }
  // No layout exists for kind 4, and null is returned instead of a substitute.
  EXPECT_EQ(CreateFotoLayoutFrame(4, nullptr), nullptr);
}

TEST_F(FotoLayoutFramesTest, APictureTakenInIsShrunkToItsPrintAreaAndStoredAsJpeg) {
  TempDir dir;
  const std::string path = dir.File("fasada.png");
  QImage photo = PlainPhoto(3000, 2000, qRgb(30, 120, 60));
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 3000; ++x) photo.setPixel(x, y, qRgb(120, 170, 230));
  ASSERT_TRUE(photo.save(QString::fromStdString(path)));
  TFFotoLayoutFrame* frame = Open(1);
  frame->Picture(1)->LoadFromFile(AnsiString(path.c_str()));
  TKXFile* file = page.GetFile("Soubor1");
  // The extension follows the new format, so "fasada.png" is stored as "fasada.jpg".
  EXPECT_EQ(file->FileName(), "fasada.jpg");
  TPicture stored;
  // The kind is given explicitly, so a PNG that was merely renamed would not pass.
  ASSERT_TRUE(ReadPicture(FileItemBytes(*file), TPictureKind::pkJpeg, stored)) << "JPEG bytes";
  // 17 cm at 150 dots per inch.
  EXPECT_EQ(stored.Width(), 1003);
  // The proportion is kept: 2000 * 1003 / 3000 is about 669, and the limit leaves a little room
  // for rounding. The width decides the size here, since the 26 cm height of the area is never
  // reached.
  EXPECT_LE(stored.Height(), 670);
  ASSERT_TRUE(SaveShot(form->grab(), QStringLiteral("taxaro_foto_layout_1_filled.png")));
}

TEST_F(FotoLayoutFramesTest, EditingTheSecondPictureChangesOnlyItsFileItem) {
  TFFotoLayoutFrame* frame = Open(2);
  // PNG bytes under a JPEG name: the editor reads the bytes for what they are.
  FillFileItem(*page.GetFile("Soubor2"), "dvur.jpg", PhotoBytes(PlainPhoto(300, 200, qRgb(200, 40, 40)), "PNG"));
  FillFileItem(*page.GetFile("Soubor1"), "ulice.jpg", PhotoBytes(PlainPhoto(30, 20, qRgb(10, 40, 200)), "JPG"));
  // Kept as raw bytes, so even saving the first picture again unchanged would be noticed.
  const std::string first = FileItemBytes(*page.GetFile("Soubor1"));
  WhenEditorOpens([](TFFotoEditor& editor) { ClickPhotoButton(editor, "GrayButton"); });
  frame->Picture(2)->RunCommand(TKXImage::icEdit);
  EXPECT_EQ(opened, QString::fromUtf8("Editor fotografií"));
  TPicture edited;
  ASSERT_TRUE(ReadKnownPicture(FileItemBytes(*page.GetFile("Soubor2")), edited));
  // The item held PNG bytes under a JPEG name; after the edit, content and name agree.
  EXPECT_EQ(edited.Kind, TPictureKind::pkJpeg);
  EXPECT_EQ(page.GetFile("Soubor2")->FileName(), "dvur.jpg");
  const QRgb middle = edited.Image.pixel(edited.Width() / 2, edited.Height() / 2);
  // In a gray pixel red and green are equal. JPEG is lossy, so a difference of up to 3 is
  // accepted.
  EXPECT_NEAR(qRed(middle), qGreen(middle), 3) << "gray";
  EXPECT_EQ(FileItemBytes(*page.GetFile("Soubor1")), first);
}

TEST_F(FotoLayoutFramesTest, TheEditorOpensOnlyOnANamedReadablePicture) {
  TFFotoLayoutFrame* frame = Open(1);
  struct Case {
    const char* name;
    std::string bytes;
    bool message;
  };
  // An item without a name is passed over silently, even though its bytes are a good picture. The
  // other two have names but cannot be read: one is plain text, the other has a valid PNG
  // signature followed by filler. Each of those gives one message.
  const Case cases[] = {{"", PhotoBytes(PlainPhoto(10, 10, 0), "PNG"), false},
                        {"foto.jpg", "not a picture at all", true},
                        {"foto.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, 'x'), true}};
  for (const Case& c : cases) {
    MessageSink sink;
    FillFileItem(*page.GetFile("Soubor1"), c.name, c.bytes);
    opened.clear();
    WhenEditorOpens([](TFFotoEditor&) {});
    frame->Picture(1)->RunCommand(TKXImage::icEdit);
    // When no editor opens, the queued timer is still waiting. It has to run now, or it would fire
    // during the next case.
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.isEmpty()) << c.name;
    EXPECT_EQ(sink.Shown().size(), c.message ? 1u : 0u) << c.name;
  }
  // The first call has no record and the second passes the frame where an image panel belongs.
  // Both are expected to do nothing.
  EditImageInFotoEditor(nullptr, frame->Picture(1));
  EditImageInFotoEditor(&page, frame);
  EXPECT_TRUE(opened.isEmpty());
}

TEST(PhotoEditorEventsTest, InstalledEventsAreEveryNewPanelsDefaults) {
  // A panel takes the default events when it is constructed, so installing has to come first.
  InstallPhotoEditor();
  TKXImage panel;
  ASSERT_TRUE(bool(panel.OnConvert));
  ASSERT_TRUE(bool(panel.OnImageEdit));
  TPicture picture{PlainPhoto(4, 4, 0), TPictureKind::pkPng};
  AnsiString name = "foto.png";
  panel.OnConvert(picture, name, &panel);
  EXPECT_EQ(name, "foto.jpg");
  EXPECT_EQ(picture.Kind, TPictureKind::pkJpeg);
  EXPECT_EQ(picture.JpegQuality, 50);
  // The defaults are static and outlive the test. Clearing them keeps later panels free of the
  // editor, as the last check confirms.
  TKXImage::DefaultConvert = {};
  TKXImage::DefaultImageEdit = {};
  EXPECT_FALSE(bool(TKXImage().OnConvert));
}

TEST(FotoEditorMDITest, SavesTheEditedPictureIntoTheDocumentsExistingFile) {
  TempDir dir;
  const std::string path = dir.File("dvur.bmp");
  // BMP bytes under the name, PNG bytes under a misleading one.
  ASSERT_TRUE(PlainPhoto(40, 30, qRgb(250, 250, 250)).save(QString::fromStdString(path), "BMP"));
  TKXFotoDocument document;
  document.SetFileName(path.c_str());
  auto* window = new TFFotoEditorMDI(&document);
  // The window may be gone after saving. The guard turns null in that case, which makes the delete
  // below harmless.
  QPointer<TFFotoEditorMDI> guard(window);
  window->LoadImageFile(path.c_str());
  window->show();
  ASSERT_EQ(window->FotoEditor->Picture().size(), QSize(40, 30));
  ClickPhotoButton(*window, "NegativeButton");
  ASSERT_TRUE(SaveShot(window->grab(), QStringLiteral("taxaro_foto_editor_mdi.png")));
  ClickPhotoButton(*window, "SaveButton");
  QCoreApplication::processEvents();
  QImage saved(QString::fromStdString(path));
  ASSERT_FALSE(saved.isNull());
  // The negative of 250 is 255 - 250 = 5. BMP stores pixels without loss, so the value is exact.
  EXPECT_EQ(saved.pixel(5, 5), qRgb(5, 5, 5));
  delete guard.data();

  MessageSink sink;
  const std::string odd = dir.File("odd.jpg");
  QFile misnamed(QString::fromStdString(odd));
  ASSERT_TRUE(misnamed.open(QIODevice::WriteOnly));
  // PNG bytes are written under a .jpg name, so reading by the extension would fail.
  misnamed.write(QByteArray::fromStdString(PhotoBytes(PlainPhoto(8, 6, 0), "PNG")));
  misnamed.close();
  TFFotoEditorMDI other(nullptr);
  other.LoadImageFile(odd.c_str());
  EXPECT_EQ(other.FotoEditor->Picture().size(), QSize(8, 6)) << "read by its content";
  other.LoadImageFile(dir.File("none.png").c_str());
  // The misnamed file loaded without a message, so the single one comes from the file that does
  // not exist.
  EXPECT_EQ(sink.Shown().size(), 1u);
}

}  // namespace
