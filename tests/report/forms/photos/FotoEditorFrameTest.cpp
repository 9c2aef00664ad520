/*
 * Works the photo editor as a user would, pressing its buttons and dragging over its view, and
 * reads the resulting pixels, sizes and control states. A test loads a generated picture into the
 * frame, applies tools and follows the changes through undo and redo. The first tab resizes,
 * selects and crops; the second draws and places marks, which float over the picture until they
 * are burnt into it. Drags are given in view coordinates, so tests switch to the original size
 * first. The last tests cover the question asked on closing.
 */
#include "report/forms/photos/FotoEditor.h"
#include "report/forms/photos/FotoEditorFrame.h"

#include "PhotoFormsTesting.h"

#include "framework/controls/panels/KXPageControl.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/photos/PhotoColors.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

class FotoEditorFrameTest : public testing::Test {
 protected:
  FotoEditorFrameTest() {
    editor.show();
    (void)QTest::qWaitForWindowExposed(&editor);
  }

  TFFotoEditorFrame& Frame() { return *editor.FFotoEditorFrame1; }
  TKXImageScrollBox& View() { return *Frame().KXImageScrollBox1; }
  // Finds a control by its object name anywhere in the editor. A function that returns a value
  // cannot use ASSERT, so a missing name is recorded as a failure and null is returned.
  template <class T>
  T* Child(const char* name) {
    T* child = editor.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void ClickImage(const char* name) { Child<QToolButton>(name)->click(); }
  void Grab(const char* file) { ASSERT_TRUE(SaveShot(editor.grab(), QString::fromLatin1(file))); }

  TFFotoEditor editor;
};

TEST_F(FotoEditorFrameTest, ResizeUndoAndRedoThroughTheFirstTab) {
  Frame().LoadPicture(PlainPhoto(100, 10, qRgb(90, 140, 200)));
  EXPECT_EQ(Child<QLabel>("ResolutionLabel")->text(), "[100 x 10]");
  // KXButton4 is the redo button. KXButton3 becomes available with the first change, so on a
  // freshly loaded picture both are disabled.
  EXPECT_FALSE(Child<TKXButton>("KXButton4")->isEnabled());
  EXPECT_FALSE(Child<TKXButton>("KXButton3")->isEnabled());

  // Only the width is given and the height follows in proportion: 10 * 33 / 100 = 3.3, which gives
  // 3.
  Child<QSpinBox>("ResizeEdit")->setValue(33);
  ClickPhotoButton(editor, "ResizeButton");
  EXPECT_EQ(Frame().Picture().size(), QSize(33, 3));
  EXPECT_EQ(Child<QLabel>("ResolutionLabel")->text(), "[33 x 3]");
  EXPECT_EQ(Child<QSpinBox>("ResizeEditX")->value(), 33);
  EXPECT_EQ(Child<QSpinBox>("ResizeEditY")->value(), 3);
  EXPECT_TRUE(Child<TKXButton>("KXButton3")->isEnabled());
  EXPECT_TRUE(Frame().Modified());

  ClickPhotoButton(editor, "GrayButton");
  EXPECT_TRUE(Frame().Picture().isGrayscale());
  // The changes were a resize and then the gray conversion. They are undone in reverse order and
  // redone in the original one.
  ClickPhotoButton(editor, "UndoButton");
  EXPECT_FALSE(Frame().Picture().isGrayscale());
  ClickPhotoButton(editor, "UndoButton");
  EXPECT_EQ(Frame().Picture().size(), QSize(100, 10));
  ClickPhotoButton(editor, "KXButton4");
  EXPECT_EQ(Frame().Picture().size(), QSize(33, 3));
  ClickPhotoButton(editor, "KXButton4");
  EXPECT_TRUE(Frame().Picture().isGrayscale()) << "the newest operation is redone too";
  // With the last operation redone there is nothing ahead in the history, so redo is disabled
  // again.
  EXPECT_FALSE(Child<TKXButton>("KXButton4")->isEnabled());

  // Here both sides are set, and 50 x 20 does not keep the 33 x 3 proportion.
  Child<QSpinBox>("ResizeEditX")->setValue(50);
  Child<QSpinBox>("ResizeEditY")->setValue(20);
  ClickPhotoButton(editor, "ResizeButton2");
  EXPECT_EQ(Frame().Picture().size(), QSize(50, 20));
}

TEST_F(FotoEditorFrameTest, RubberBandFillsTheCropMarginsAndCropCuts) {
  Frame().LoadPicture(PlainPhoto(200, 120, qRgb(250, 250, 250)));
  ClickPhotoButton(editor, "OriginalSizeButton");
  DragOnView(View(), QPoint(20, 10), QPoint(119, 89));
  // The pixel under the end of the drag belongs to the selection, so dragging to (119, 89) gives
  // the corner (120, 90), one past the last pixel. QRect itself counts that corner as inside, so
  // its own width() would say 101 here.
  EXPECT_EQ(Frame().Selection(), QRect(QPoint(20, 10), QPoint(120, 90)));
  // The margins are left, top, right and bottom. The last two are measured from the far edges: 200
  // - 120 = 80 and 120 - 90 = 30.
  const int margins[] = {20, 10, 80, 30};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Child<QSpinBox>(("KXIntEdit" + std::to_string(i + 1)).c_str())->value(), margins[i]) << i;
  EXPECT_EQ(Child<QLabel>("SelectLabel")->text(), QString::fromUtf8("výběr: (20,10),(120,90)"));
  ClickPhotoButton(editor, "CropButton");
  // The selection spans 120 - 20 = 100 by 90 - 10 = 80 pixels.
  EXPECT_EQ(Frame().Picture().size(), QSize(100, 80));
  EXPECT_TRUE(View().Rubberband().isEmpty()) << "a crop clears the selection";

  // The view's zoom and the zoom edit follow each other.
  Child<QSpinBox>("ZoomEdit")->setValue(200);
  EXPECT_EQ(View().GetZoomPercent(), 200);
  // At 200 percent two view pixels show one picture pixel, and the halves are cut: 101 / 2 gives
  // 50 and 51 / 2 gives 25.
  EXPECT_EQ(View().ScreenToImage(QPoint(101, 51)), QPoint(50, 25));
  ClickPhotoButton(editor, "FullSizeButton");
  // The edit holds whole numbers, so the view's zoom is cut to one for the comparison.
  EXPECT_EQ(Child<QSpinBox>("ZoomEdit")->value(), int(View().GetZoomPercent()));
  EXPECT_GT(View().GetZoomPercent(), 200) << "a small picture is enlarged to the view";
  ClickPhotoButton(editor, "PageSizeButton");
  EXPECT_EQ(View().GetZoomPercent(), 100) << "fitting to the page never enlarges";
  Grab("taxaro_foto_editor_first_tab.png");
}

TEST_F(FotoEditorFrameTest, HighlighterFrameToolAndFillOnTheSecondTab) {
  QImage paper = PlainPhoto(120, 80, qRgb(130, 130, 130));
  // A red line one pixel wide stands for content on the paper, which the highlighter and the fill
  // below must both leave alone.
  for (int y = 20; y < 30; ++y) paper.setPixel(30, y, qRgb(200, 0, 0));
  Frame().LoadPicture(paper);
  ClickPhotoButton(editor, "OriginalSizeButton");
  Frame().KXPageControl1->setCurrentIndex(1);
  EXPECT_EQ(View().GetMouseMode(), TKXImageScrollBox::mmAnnotate);

  ClickImage("ImageGray1");
  EXPECT_EQ(Frame().ViewCursor(), TFFotoEditorFrame::vcCross);
  // In this mode a drag applies the tool as soon as it ends, with no further button to press.
  EXPECT_EQ(View().GetMouseMode(), TKXImageScrollBox::mmQuickSelect);
  EXPECT_TRUE(Child<QToolButton>("ImageGray1")->isChecked());
  DragOnView(View(), QPoint(10, 10), QPoint(59, 39));
  const QRgb gray = RgbOfWindowsColor(0x7F7F7F);
  // The gray is 127 in each channel, against 130 for the paper.
  EXPECT_EQ(Frame().Picture().pixel(10, 10), gray);
  EXPECT_EQ(Frame().Picture().pixel(30, 25), qRgb(200, 0, 0));
  EXPECT_EQ(Frame().Picture().pixel(80, 60), qRgb(130, 130, 130)) << "outside the selection";
  EXPECT_TRUE(Child<TKXButton>("KXButton3")->isEnabled());

  Child<QToolButton>("SpeedButton33")->click();
  // From here on a drag draws a frame instead of highlighting.
  EXPECT_TRUE(Frame().DrawRectangle());
  EXPECT_EQ(Frame().DrawColor(), qRgb(0, 0, 255));
  DragOnView(View(), QPoint(70, 40), QPoint(110, 70));
  // The drawing colour is blue, but x = 70 is the frame's left edge, where the black outline lies.
  EXPECT_EQ(Frame().Picture().pixel(70, 55), qRgb(0, 0, 0)) << "the outer black outline";

  ClickImage("ImageRed2");
  EXPECT_EQ(Frame().ViewCursor(), TFFotoEditorFrame::vcBucket);
  EXPECT_FALSE(Child<QToolButton>("ImageGray1")->isChecked());
  // The click falls on plain paper near the lower left corner, outside both the highlight and the
  // frame.
  QTest::mouseClick(View().widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 78));
  // Windows colours keep red in the lowest byte, so 0x7F7FFF is red 255, green 127 and blue 127.
  EXPECT_EQ(Frame().Picture().pixel(2, 78), RgbOfWindowsColor(0x7F7FFF));
  // The highlighted gray differs from the paper by only 3 in each channel, so the fill spreads
  // over it.
  EXPECT_EQ(Frame().Picture().pixel(10, 10), RgbOfWindowsColor(0x7F7FFF)) << "the highlight lies within the tolerance";
  EXPECT_EQ(Frame().Picture().pixel(30, 25), qRgb(200, 0, 0)) << "the red line does not";

  // A cancelled colour dialog keeps the colour and leaves the tools.
  Frame().AskColor = [](QRgb&) { return false; };
  // AskColor replaces the modal colour dialog, which would otherwise wait for a user. Returning
  // false means cancelled.
  ClickImage("ImageRGB1");
  EXPECT_EQ(Frame().MarkerColor(), RgbOfWindowsColor(0x7F7FFF));
  EXPECT_EQ(Frame().ViewCursor(), TFFotoEditorFrame::vcDefault);
  EXPECT_EQ(View().GetMouseMode(), TKXImageScrollBox::mmAnnotate);
  // Accepting hands the colour back through the reference and returns true.
  Frame().AskColor = [](QRgb& colour) {
    colour = qRgb(1, 2, 3);
    return true;
  };
  ClickImage("ImageRGB1");
  EXPECT_EQ(Frame().MarkerColor(), qRgb(1, 2, 3));
  Grab("taxaro_foto_editor_second_tab.png");
}

TEST_F(FotoEditorFrameTest, MarksStayEditableUntilTheyAreBurntIn) {
  Frame().LoadPicture(PlainPhoto(400, 300, qRgb(255, 255, 255)));
  Frame().KXPageControl1->setCurrentIndex(1);
  Child<QToolButton>("SpeedButton1")->click();
  ASSERT_EQ(View().MarkCount(), 1);
  EXPECT_EQ(View().Mark(0).Kind, TImageMark::mkImage);
  EXPECT_FALSE(View().Mark(0).Image.isNull()) << "the shipped arrow";
  EXPECT_TRUE(View().Mark(0).EditMode);
  // Taken while the arrow still floats over the picture, so a later difference comes from burning
  // it in.
  const QImage before = Frame().Picture();

  Child<QLineEdit>("TextEdit")->setText("Vlhkost");
  ClickPhotoButton(editor, "AddTextButton");
  ASSERT_EQ(View().MarkCount(), 1) << "the arrow is burnt in, the note added";
  EXPECT_NE(Frame().Picture(), before);
  EXPECT_EQ(View().Mark(0).Kind, TImageMark::mkText);
  EXPECT_EQ(View().Mark(0).Rect, QRect(0, 0, 100, 20)) << "a short note keeps its place and size";
  // The text edit stays tied to the current note, so typing changes the mark at once without
  // pressing the button again.
  Child<QLineEdit>("TextEdit")->setText(QString::fromUtf8("Trhlina ve zdi nad oknem v patře"));
  EXPECT_EQ(View().Mark(0).Text, QString::fromUtf8("Trhlina ve zdi nad oknem v patře"));
  EXPECT_GT(View().Mark(0).Rect.width(), 100) << "a longer note widens to its text";
  Grab("taxaro_foto_editor_marks.png");

  // This removes the floating note; burning it in would have made it part of the picture.
  ClickPhotoButton(editor, "DelAddImageButton");
  EXPECT_EQ(View().MarkCount(), 0);
  Child<QToolButton>("SpeedButton20")->click();
  // Taken with the new mark still floating, so despite its name the picture does not contain that
  // mark yet.
  const QImage withArrow = Frame().Picture();
  Frame().KXPageControl1->setCurrentIndex(0);
  EXPECT_EQ(View().MarkCount(), 0);
  EXPECT_NE(Frame().Picture(), withArrow) << "leaving the tab burns the marks";
  EXPECT_EQ(View().GetMouseMode(), TKXImageScrollBox::mmSelect);
  ClickPhotoButton(editor, "UndoButton");
  // Burning the marks is a single step in the history, so one undo restores the exact picture.
  EXPECT_EQ(Frame().Picture(), withArrow);
}

TEST_F(FotoEditorFrameTest, PasteFillsTheSelectionOrReplacesThePicture) {
  Frame().LoadPicture(PlainPhoto(80, 60, qRgb(255, 255, 255)));
  ClickPhotoButton(editor, "OriginalSizeButton");
  // The clipboard is shared with the desktop, so it is emptied first to make sure nothing is there
  // to paste.
  QApplication::clipboard()->clear();
  ClickPhotoButton(editor, "KXButton1");
  EXPECT_EQ(Frame().Editing().History().Count(), 0u) << "nothing to paste";

  // The clipboard takes ownership of the data, so the test does not delete it.
  auto* offered = new QMimeData;
  offered->setData("image/png", QByteArray::fromStdString(PhotoBytes(PlainPhoto(10, 10, qRgb(0, 0, 200)), "PNG")));
  QApplication::clipboard()->setMimeData(offered);
  DragOnView(View(), QPoint(10, 10), QPoint(29, 29));
  ClickPhotoButton(editor, "KXButton1");
  EXPECT_EQ(Frame().Picture().size(), QSize(80, 60));
  // The selection is 20 x 20 pixels from (10, 10). The pasted 10 x 10 picture would end at 19 if
  // it kept its size, so blue at (20, 20) shows that it was stretched to fill.
  EXPECT_EQ(Frame().Picture().pixel(20, 20), qRgb(0, 0, 200));
  EXPECT_EQ(Frame().Picture().pixel(40, 40), qRgb(255, 255, 255));

  // The first paste left no selection, so the same button now replaces the whole picture.
  ClickPhotoButton(editor, "KXButton1");
  EXPECT_EQ(Frame().Picture().size(), QSize(10, 10)) << "without a selection the clipboard's picture takes the place";
  ClickPhotoButton(editor, "UndoButton");
  EXPECT_EQ(Frame().Picture().size(), QSize(80, 60));
}

TEST(FotoEditorCloseTest, EveryCloseAsksAndTheAnswerDecides) {
  struct Case {
    const char* how;
    int answer;
    int result;
  };
  // Whichever way the window is closed, Yes ends with the modal result 1 and No with 2. The
  // picture is not changed in any of these cases, so the question does not depend on an edit.
  const Case cases[] = {{"close", IDYES, 1},      {"close", IDNO, 2},         {"SaveButton", IDYES, 1},
                        {"SaveButton", IDNO, 2},  {"CancelButton2", IDYES, 1}, {"SaveButton2", IDYES, 1}};
  for (const Case& c : cases) {
    MessageSink sink;
    sink.Answer(c.answer);
    TFFotoEditor editor;
    editor.FFotoEditorFrame1->LoadPicture(PlainPhoto(20, 20, qRgb(0, 0, 0)));
    editor.show();
    if (std::string(c.how) == "close") {
      editor.close();
    } else {
      // SaveButton2 sits on the second tab, so that tab is brought forward before the click.
      if (std::string(c.how) == "SaveButton2") editor.FFotoEditorFrame1->KXPageControl1->setCurrentIndex(1);
      ClickPhotoButton(editor, c.how);
    }
    EXPECT_EQ(editor.GetModalResult(), c.result) << c.how << " " << c.answer;
    ASSERT_EQ(sink.Shown().size(), 1u) << c.how;
    EXPECT_EQ(sink.Shown()[0].text, "Chcete zapsat provedené změny?"_cp);
    EXPECT_EQ(sink.Shown()[0].caption, "Dotaz");
  }
}

TEST(FotoEditorCloseTest, SharpenAndSoftenAreOfferedAndChangeNothing) {
  MessageSink sink;
  TFFotoEditor editor;
  editor.FFotoEditorFrame1->LoadPicture(PlainPhoto(20, 20, qRgb(10, 20, 30)));
  editor.show();
  // Kept to compare the whole picture after both buttons have been pressed.
  const QImage before = editor.FFotoEditorFrame1->Picture();
  for (const char* name : {"KXButton5", "KXButton6"}) {
    auto* button = editor.findChild<TKXButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isEnabled()) << name;
    ClickPhotoButton(editor, name);
  }
  EXPECT_EQ(editor.FFotoEditorFrame1->Picture(), before);
  EXPECT_TRUE(sink.Shown().empty());
}

}  // namespace
