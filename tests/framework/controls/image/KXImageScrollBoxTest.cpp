/*
 * Tests the scroll box as a small picture editor: zooming, selecting with the mouse, and marks
 * laid over the picture. Mouse events go to the inner widget in view pixels, while selections and
 * marks are checked in picture pixels, so zoom decides how the two relate. The pictures are of one
 * colour, which makes a pasted or burnt-in pixel easy to tell from its surroundings.
 */
#include "framework/controls/image/ImageMarks.h"
#include "framework/controls/image/KXImageScrollBox.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

QImage PlainView(int width, int height, QRgb colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// Both points are in the inner widget's own coordinates, thus already zoomed. There is a single
// move between press and release, which is why a drag counts as one change of the band.
void Drag(TKXImageScrollBox& box, QPoint from, QPoint to) {
  QTest::mousePress(box.widget(), Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(box.widget(), to);
  QTest::mouseRelease(box.widget(), Qt::LeftButton, Qt::NoModifier, to);
}

TEST(KXImageScrollBoxZoomTest, ZoomModesAndPictureCoordinates) {
  TKXImageScrollBox box;
  box.resize(300, 200);
  box.show();
  box.SetGraphic(PlainView(600, 100, qRgb(1, 2, 3)));
  box.SetZoomMode(TKXImageScrollBox::zmFitToPage);
  // The width is the tighter side of this 600 x 100 picture, so it alone sets the zoom. The
  // expected value uses the viewport's size without scroll bars.
  EXPECT_NEAR(box.GetZoomPercent(), 100.0 * box.maximumViewportSize().width() / 600, 0.01);
  box.SetZoomMode(TKXImageScrollBox::zmOriginalSize);
  EXPECT_EQ(box.GetZoomPercent(), 100);
  EXPECT_EQ(box.widget()->size(), QSize(600, 100));
  box.SetGraphic(PlainView(60, 40, qRgb(1, 2, 3)));
  box.SetZoomMode(TKXImageScrollBox::zmFitToPage);
  EXPECT_EQ(box.GetZoomPercent(), 100) << "a small picture is not enlarged to fit";
  box.SetZoomMode(TKXImageScrollBox::zmFullPage);
  EXPECT_GT(box.GetZoomPercent(), 100);

  struct Case {
    double zoom;
    QPoint view, picture;
  };
  // The expected points fit a zoom cut to whole percent and a result cut to whole pixels. At 33.9,
  // 10 * 100 / 33 is 30.3, so 30, whereas 10 / 0.339 would give only 29.
  const Case cases[] = {{100, {37, 5}, {37, 5}}, {200, {37, 5}, {18, 2}}, {50, {37, 5}, {74, 10}}, {33.9, {10, 10}, {30, 30}}};
  for (const Case& c : cases) {
    box.SetZoomPercent(c.zoom);
    EXPECT_EQ(box.ScreenToImage(c.view), c.picture) << c.zoom;
  }
  box.SetZoomPercent(5000);
  EXPECT_EQ(box.GetZoomPercent(), 1000);
}

TEST(KXImageScrollBoxSelectionTest, RubberBandQuickSelectionAndMouseUp) {
  TKXImageScrollBox box;
  box.resize(400, 300);
  box.show();
  int changes = 0, ups = 0;
  QRect quick;
  box.OnRubberbandChange = [&](TKXImageScrollBox*) { ++changes; };
  box.OnQuickSelect = [&](TKXImageScrollBox*, const QRect& r) { quick = r; };
  box.OnImageMouseUp = [&](TKXImageScrollBox*, const QPoint&) { ++ups; };
  box.SetGraphic(PlainView(200, 100, qRgb(255, 255, 255)));
  box.SetZoomPercent(200);
  Drag(box, QPoint(21, 10), QPoint(60, 49));
  // The drag covers 40 x 40 view pixels, both ends included, which makes 20 x 20 in the picture.
  // The left edge 10.5 goes up to 11, so the right one is 11 + 19 = 30.
  EXPECT_EQ(box.Rubberband(), QRect(QPoint(11, 5), QPoint(30, 24))) << "half the view's pixels, rounded";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ups, 1);

  box.SetMouseMode(TKXImageScrollBox::mmQuickSelect);
  EXPECT_TRUE(box.Rubberband().isEmpty()) << "leaving the selection mode drops the band";
  Drag(box, QPoint(50, 40), QPoint(10, 20));
  // The zoom is still 200, yet this rectangle comes in view pixels. The drag ran up and to the
  // left, and its corners arrive sorted, with 1 added to 50 and 40.
  EXPECT_EQ(quick, QRect(QPoint(10, 20), QPoint(51, 41))) << "right and bottom lie outside, as the frame tool expects";
  EXPECT_TRUE(box.Rubberband().isEmpty()) << "a quick selection does not stay";
  EXPECT_FALSE(box.CopyGraphicIntoSelection(PlainView(5, 5, 0))) << "no selection to copy into";

  box.SetMouseMode(TKXImageScrollBox::mmSelect);
  box.SetZoomPercent(100);
  Drag(box, QPoint(10, 10), QPoint(29, 19));
  ASSERT_TRUE(box.CopyGraphicIntoSelection(PlainView(5, 5, qRgb(0, 0, 255))));
  // An unscaled 5 x 5 picture placed at (10, 10) would end at 14, so blue at 15 shows that it was
  // stretched over the 20 x 10 selection.
  EXPECT_EQ(box.GetGraphic().pixel(15, 15), qRgb(0, 0, 255));
  EXPECT_EQ(box.GetGraphic().pixel(35, 15), qRgb(255, 255, 255));
  box.SetGraphic(PlainView(10, 10, 0));
  EXPECT_TRUE(box.Rubberband().isEmpty()) << "a new picture drops the band";
}

TEST(KXImageScrollBoxMarksTest, MarksMoveAndAreBurntInTransparent) {
  TKXImageScrollBox box;
  box.resize(300, 200);
  box.show();
  box.SetGraphic(PlainView(100, 80, qRgb(0, 128, 0)));
  box.SetMouseMode(TKXImageScrollBox::mmAnnotate);
  // A white mark with a red square: the white (its bottom left colour) lets the picture show.
  QImage arrow = PlainView(20, 20, qRgb(255, 255, 255));
  for (int y = 5; y < 10; ++y)
    for (int x = 5; x < 10; ++x) arrow.setPixel(x, y, qRgb(255, 0, 0));
  const int mark = box.AddImageMark(arrow, QRect(10, 10, 20, 20));
  box.AddTextMark("A", QRect(0, 60, 30, 20));
  ASSERT_EQ(box.MarkCount(), 2);
  Drag(box, QPoint(15, 15), QPoint(25, 20));
  EXPECT_EQ(box.SelectedMark(), mark);
  // The drag moves by (10, 5), and so does the mark's corner, from (10, 10) to (20, 15).
  EXPECT_EQ(box.Mark(mark).Rect, QRect(20, 15, 20, 20)) << "a mark follows the mouse";
  box.DeleteMark(1);
  ASSERT_EQ(box.MarkCount(), 1);
  box.EndEditMode();
  box.BurnAnnotations();
  EXPECT_EQ(box.MarkCount(), 0);
  // The red square covers 5 to 9 inside the mark, now at (20, 15), so it lands on x 25 to 29 and y
  // 20 to 24. The next point is (2, 2) of the mark, in its white.
  EXPECT_EQ(box.GetGraphic().pixel(27, 22), qRgb(255, 0, 0));
  EXPECT_EQ(box.GetGraphic().pixel(22, 17), qRgb(0, 128, 0)) << "the mark's white is transparent";
  ASSERT_TRUE(SaveShot(box.grab(), "taxaro_image_scrollbox_marks.png"));
}

}  // namespace
