/*
 * Exercises the page of the user-defined methodology, both inside the options dialog and on a bare
 * form. The fixture draws a PNG into a temporary directory, opens the dialog and keeps a pointer
 * to the page. The tests then load that picture into the two image controls, look at the dialog's
 * working copy, and close with Ok or Cancel to see what reaches the option group. Tests that open
 * the photo editor must start a polling timer first, since its callback plays the user while the
 * call that opens the editor is still running.
 */
#include "OptionsDialogTesting.h"

#include "program/options/OptionsPages.h"
#include "program/options/OtherOptionsFrames.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/forms/photos/FotoEditor.h"
#include "report/forms/photos/FotoEditorFrame.h"
#include "TempDir.h"
#include "Shots.h"

#include <QBuffer>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The editor opened on whatever the page's picture holds, turned left and taken with Ok.
void TurnLeftInTheEditorWhenShown(bool& edited) {
  // The callers test their flag right after the edit call returns, so the timer has to be running
  // before that call and must fire while the editor is open.
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  // The flag is captured by reference, so the caller's variable has to live until the editor has
  // been found and closed.
  QObject::connect(timer, &QTimer::timeout, [&edited, timer] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* editor = dynamic_cast<TFFotoEditor*>(window);
      // The list of top-level widgets also holds hidden windows and the options dialog. When no
      // visible editor is among them, the next tick 20 ms later looks again.
      if (!editor || !editor->isVisible()) continue;
      // The timer is stopped before the clicks so that events handled during them cannot start a
      // second turn. It is released with deleteLater because its own signal is still being
      // delivered.
      timer->stop();
      timer->deleteLater();
      SaveShot(editor->grab(), "taxaro-user-methodology-editor.png");
      editor->FFotoEditorFrame1->RotationLeftButtonClick();
      editor->FFotoEditorFrame1->SaveButton->Click();
      edited = true;
      // The click on Ok may have closed windows that are still in the list being walked, so the
      // loop is left at once.
      return;
    }
  });
  timer->start();
}

// The options dialog on the page of the user methodology, with a drawn picture of 120 × 60 to
// insert.
class MethodologyOptionsPageTest : public testing::Test {
 protected:
  void SetUp() override {
    QImage drawn(120, 60, QImage::Format_RGB32);
    drawn.fill(Qt::darkBlue);
    // The file is a PNG on purpose: the tests can then tell by name and content that the page
    // turned it into a JPEG.
    ASSERT_TRUE(drawn.save(QString::fromStdString(dir.File("logo.png")), "PNG"));
    f.Open();
    // The page is made the active one here because a test below asks isVisible(), which needs the
    // parents shown too.
    f.form->SetActivePageIndex(opMetodiky);
    page = dynamic_cast<TFMetodikyOptionsFrame*>(f.form->PageFrame(opMetodiky));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use page without
    // checking it.
    ASSERT_NE(page, nullptr);
  }

  // The stored picture decoded; a null image when there is none.
  QImage Stored(const char* item) {
    TKXFile* file = f.Copy(opMetodiky)->GetFile(item);
    // The item may lack a file object, or have one with no data. Both give a null image, whose
    // size is 0 × 0, so callers can compare sizes directly.
    if (!file || !file->GetFile()) return {};
    const std::string bytes = file->GetFile()->Bytes();
    // No format is named, so Qt recognises it from the bytes and the same helper reads PNG and
    // JPEG.
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
  }

  // Members are destroyed in reverse order, so the temporary directory goes before the dialog. The
  // page pointer refers to a frame of that dialog and is not deleted here.
  OptionsDialogFixture f;
  TempDir dir;
  TFMetodikyOptionsFrame* page = nullptr;
};

TEST_F(MethodologyOptionsPageTest, FreshOptionsShowTheDefaultNameAndNothingElse) {
  EXPECT_EQ(page->KXStringEdit1->GetText(), "Zadejte název banky"_cp);
  EXPECT_EQ(page->KXStringEdit2->GetText(), "");
  for (TKXImage* picture : {page->KXImage1, page->KXImage2}) EXPECT_TRUE(picture->GetPicture()->Image.isNull());
  // The references are relative to the page's own group. Seen from the whole options the same
  // items begin with "User metodiky.", as the last test spells them.
  const struct {
    QWidget* control;
    const char* reference;
    const char* caption;
  } rows[] = {
      {page->KXStringEdit1, "Metodiky.#0.Nazev", "Název metodiky:"},
      {page->KXStringEdit2, "Metodiky.#0.Email", "Elektronická adresa:"},
      {page->KXImage1, "Metodiky.#0.Logo", "Logo metodiky:"},
      {page->KXImage2, "Metodiky.#0.Podpis", "Podpis, razítko:"},
  };
  std::vector<std::string> captions;
  // Label texts are in the program's code page, while the captions in the table are plain UTF-8
  // literals. They are converted here so that the accented ones can match.
  for (const TKXLabel* label : page->findChildren<TKXLabel*>()) captions.push_back(cp1250::ToUtf8(label->GetText()));
  for (const auto& row : rows) {
    EXPECT_EQ(dynamic_cast<TKXWinControl*>(row.control)->Reference, row.reference);
    EXPECT_NE(std::find(captions.begin(), captions.end(), row.caption), captions.end()) << row.caption;
    EXPECT_TRUE(row.control->isVisible()) << row.reference;
  }
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Nastavení uživatelsky definované metodiky"), captions.end());
  // As high as the whole column of the picture's buttons.
  EXPECT_EQ(page->KXImage1->size(), QSize(200, 191));
  EXPECT_EQ(page->KXImage2->size(), QSize(200, 191));
  EXPECT_EQ(page->KXImage1->minimumHeight(), 125);
  EXPECT_EQ(page->KXImage2->minimumHeight(), 41);
  EXPECT_GT(page->KXImage2->x(), page->KXImage1->geometry().right()) << "the signature right of the logo";
  EXPECT_EQ(page->KXStringEdit1->font().family(), "Calibri");
}

TEST_F(MethodologyOptionsPageTest, AnInsertedPictureIsKeptAsJpegAndOkStoresTheSettings) {
  f.Type(opMetodiky, "KXStringEdit2", "odhady@metodika.cz");
  // Tab takes the focus out of the box, and leaving it is what stores the typed address.
  QTest::keyClick(page->KXStringEdit2->Window(), Qt::Key_Tab);
  for (TKXImage* picture : {page->KXImage1, page->KXImage2}) {
    picture->LoadFromFile(AnsiString(dir.File("logo.png")));
    // The copy is read before Ok is pressed, so this shows that loading a picture writes to the
    // working data at once.
    TKXFile* stored = f.Copy(opMetodiky)->GetFile(picture->Reference.c_str());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FileName(), "logo.jpg");
    const std::string bytes = stored->GetFile()->Bytes();
    ASSERT_GE(bytes.size(), 2u);
    // char may be signed, in which case 0xFF would read as -1. The cast makes the comparison with
    // the JPEG start bytes FF D8 hold on either kind of platform.
    EXPECT_EQ(std::uint8_t(bytes[0]), 0xFF);
    EXPECT_EQ(std::uint8_t(bytes[1]), 0xD8) << "JPEG data";
    EXPECT_FALSE(picture->GetPicture()->Image.isNull());
  }
  SaveShot(f.form->grab(), "taxaro-user-methodology-page.png");
  f.form->OkButton->Click();
  QApplication::processEvents();
  TKXDataObject* methodologies = OptionGroup(ogUserMetodiky);
  EXPECT_EQ(AnsiString(methodologies->GetString("Metodiky.#0.Email")), "odhady@metodika.cz");
  EXPECT_EQ(methodologies->GetFile("Metodiky.#0.Logo")->FileName(), "logo.jpg");
}

TEST_F(MethodologyOptionsPageTest, CancelDiscardsThePageAndTheResolutionIsTheProgramsDpi) {
  // The value is set after SetUp opened the dialog, so the handler has to read the option when it
  // is asked and not when the page was made.
  OptionGroup(ogProgram)->SetWord("DPI", 96);
  TPictureMatrix matrix;
  page->KXImage1GetPictureMatrix(page->KXImage1, matrix);
  EXPECT_EQ(matrix.Resolution, 96);
  page->KXImage1->LoadFromFile(AnsiString(dir.File("logo.png")));
  f.form->CancelButton->Click();
  QApplication::processEvents();
  TKXFile* logo = OptionGroup(ogUserMetodiky)->GetFile("Metodiky.#0.Logo");
  // Either no file object or one with an empty name counts as no picture.
  EXPECT_TRUE(!logo || logo->FileName().empty());
}

// The edit command opens the photo editor on the stored picture; its Ok gives the edited
// picture back to the settings.
TEST_F(MethodologyOptionsPageTest, ThePhotoEditorEditsTheStoredSignature) {
  page->KXImage2->LoadFromFile(AnsiString(dir.File("logo.png")));
  ASSERT_EQ(Stored("Metodiky.#0.Podpis").size(), QSize(120, 60));
  bool edited = false;
  TurnLeftInTheEditorWhenShown(edited);
  // One handler serves both pictures and works on the control it is given, which is why the method
  // of KXImage1 is called with KXImage2.
  page->KXImage1ImageEdit(page->KXImage2);
  EXPECT_TRUE(edited);
  // A quarter turn swaps the sides, 120 × 60 becoming 60 × 120. The size proves the turn without
  // comparing pixels, which JPEG compression may alter.
  EXPECT_EQ(Stored("Metodiky.#0.Podpis").size(), QSize(60, 120)) << "turned by the editor";
  EXPECT_TRUE(Stored("Metodiky.#0.Logo").isNull());
}

// A page whose owner had no options yet when it was made takes them when its picture is
// edited, and the editor works on the stored logo.
TEST(MethodologyOptionsFrameTest, AnEditBeforeThePageTookItsDataTakesItFirst) {
  // The dialog is never opened here; the fixture only provides the options.
  OptionsDialogFixture f;
  QImage drawn(90, 30, QImage::Format_RGB32);
  drawn.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(drawn.save(&buffer, "PNG"));
  TKXDataObject* options = OptionGroup(ogOptions);
  TMemoryStream bytes;
  bytes.WriteBuffer(png.constData(), std::size_t(png.size()));
  TKXFile*& logo = options->GetFile("User metodiky.Metodiky.#0.Logo");
  logo->SetStream(&bytes);
  logo->ChangeName("logo.png");

  TKXForm owner;
  QWidget container;
  auto* page = new TFMetodikyOptionsFrame(&owner, &container);
  // The starting condition of the test: the page was made before its owner had data, so it holds
  // none.
  EXPECT_EQ(page->GetDataObject(), nullptr);
  // The owner gets the whole options, yet after the edit the page must hold the ogUserMetodiky
  // group inside them.
  owner.SetDataObjects(options, nullptr);
  bool edited = false;
  TurnLeftInTheEditorWhenShown(edited);
  page->KXImage1ImageEdit(page->KXImage1);
  EXPECT_TRUE(edited);
  EXPECT_EQ(page->GetDataObject(), OptionGroup(ogUserMetodiky));
  const std::string stored = options->GetFile("User metodiky.Metodiky.#0.Logo")->GetFile()->Bytes();
  EXPECT_EQ(QImage::fromData(reinterpret_cast<const uchar*>(stored.data()), int(stored.size())).size(), QSize(30, 90));
}

}  // namespace
