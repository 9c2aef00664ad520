/*
 * Tests the editing history of a photo and the small calculations behind its controls. Operations
 * replace the current picture and leave a snapshot of the earlier one, which undo and redo move
 * between. Each crop narrows the picture by one pixel, so the width alone tells which step is
 * shown. Moves of a track bar are different: several in a row count as one operation.
 */
#include "report/photos/PhotoEditing.h"
#include "report/photos/PhotoTransforms.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Neighbouring pixels get different colours, for example (3, 2) is (21, 10, 100), so comparing
// whole pictures reveals a shift as well as a change of brightness.
QImage Gradient(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 100));
  return picture;
}

TPhotoEditing::TTransform CropOnePixel() {
  return [](const QImage& source) { return CropPhoto(source, 1, 0, 0, 0); };
}

// The percentage is captured by value because the returned function is called after this one has
// ended.
TPhotoEditing::TTransform Brightness(int percent) {
  return [percent](const QImage& source) { return BrightnessPhoto(source, percent); };
}

}  // namespace

TEST(PhotoEditingTest, TenSnapshotsAtMostAndUndoBackToTheFirstKept) {
  TPhotoEditing editing;
  editing.SetPicture(Gradient(40, 10));
  // Eleven crops take the width from 40 to 29, but only ten snapshots are kept. The oldest, 40
  // wide, is dropped, so the undos give 30 to 39 and never the original.
  for (int i = 0; i < 11; ++i) editing.Apply(poCrop, CropOnePixel());
  EXPECT_EQ(editing.Picture().width(), 29);
  EXPECT_EQ(editing.History().Count(), 10u);
  EXPECT_TRUE(editing.History().CanUndo());
  EXPECT_FALSE(editing.History().CanRedo());
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(editing.Undo());
    EXPECT_EQ(editing.Picture().width(), 30 + i);
    EXPECT_EQ(editing.History().CanUndo(), i < 9) << "after undo " << i + 1;
  }
  EXPECT_EQ(editing.Picture().width(), 39) << "the picture after the first crop";
  EXPECT_TRUE(editing.History().CanRedo());
}

// Undo must also keep the newest picture, which no operation has saved; otherwise the last redo
// could not return to width 17.
TEST(PhotoEditingTest, RedoBringsBackEveryUndoneStepUpToTheNewest) {
  TPhotoEditing editing;
  editing.SetPicture(Gradient(20, 10));
  EXPECT_FALSE(editing.Redo()) << "nothing to redo before an undo";
  EXPECT_FALSE(editing.Undo()) << "nothing to undo before an operation";
  for (int i = 0; i < 3; ++i) editing.Apply(poCrop, CropOnePixel());
  ASSERT_EQ(editing.Picture().width(), 17);
  for (int width : {18, 19, 20}) {
    ASSERT_TRUE(editing.Undo());
    EXPECT_EQ(editing.Picture().width(), width);
  }
  for (int width : {19, 18, 17}) {
    ASSERT_TRUE(editing.Redo());
    EXPECT_EQ(editing.Picture().width(), width);
  }
  EXPECT_FALSE(editing.History().CanRedo());
  EXPECT_TRUE(editing.History().CanUndo());
  EXPECT_FALSE(editing.Redo()) << "the newest picture is the end";
  ASSERT_TRUE(editing.Undo());
  EXPECT_EQ(editing.Picture().width(), 18);

  // A new operation after an undo drops what could be redone.
  editing.Apply(poCrop, CropOnePixel());
  // The width is 17 again, but through a new crop of the 18 wide picture. The old 17 must no
  // longer be reachable by redo, while undo returns to 18.
  EXPECT_EQ(editing.Picture().width(), 17);
  EXPECT_FALSE(editing.History().CanRedo());
  EXPECT_FALSE(editing.Redo());
  ASSERT_TRUE(editing.Undo());
  EXPECT_EQ(editing.Picture().width(), 18);
  ASSERT_TRUE(editing.Redo());
  EXPECT_EQ(editing.Picture().width(), 17);
}

TEST(PhotoEditingTest, TrackBarValuesAreAbsoluteAndShareOneSnapshot) {
  const QImage original = Gradient(16, 8);
  TPhotoEditing editing;
  editing.SetPicture(original);
  // The second value starts from the picture before the bar was touched: the result is the
  // original at 10, not 10 on top of 20. One snapshot serves both moves, so one undo restores the
  // original.
  editing.ApplyTrackBar(poBrightness, Brightness(20));
  editing.ApplyTrackBar(poBrightness, Brightness(10));
  EXPECT_EQ(editing.Picture(), BrightnessPhoto(original, 10));
  EXPECT_EQ(editing.History().Count(), 1u);
  EXPECT_TRUE(editing.Modified());
  ASSERT_TRUE(editing.Undo());
  EXPECT_EQ(editing.Picture(), original);

  // A fill between two moves of the bar stays.
  TPhotoEditing filled;
  filled.SetPicture(original);
  filled.ApplyTrackBar(poBrightness, Brightness(5));
  filled.Draw(poDrawing, [](QImage& picture) { picture.setPixel(0, 0, qRgb(255, 0, 0)); });
  // The drawing ends the first run of bar moves, so this one starts from the drawn picture with a
  // snapshot of its own, the third. Starting from the first snapshot would lose the red pixel.
  filled.ApplyTrackBar(poBrightness, Brightness(0));
  EXPECT_EQ(filled.Picture().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(filled.History().Count(), 3u);
}

TEST(PhotoEditingTest, ResizeByPercentAndGammaOfTheBar) {
  struct Case {
    QSize size;
    int percent;
    QSize result;
  };
  // Halves round up: 50 % of 1001 by 501 is 500.5 by 250.5 and gives 501 by 251. Zero leaves the
  // size alone, 5000 % acts as 1000 %, and a tiny picture may shrink to 0 by 0.
  const Case cases[] = {
      {{100, 10}, 33, {33, 3}},   {{1001, 501}, 50, {501, 251}}, {{640, 480}, 100, {640, 480}},
      {{200, 100}, 0, {200, 100}}, {{20, 10}, 5000, {200, 100}},  {{3, 3}, 1, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ResizeByPercent(c.size, c.percent), c.result) << c.percent << " %";
  // Gamma is a tenth of the position, and positions are held between 1 and 70, so 0 gives 0.1 and
  // 100 gives 7.0.
  EXPECT_DOUBLE_EQ(GammaOfPosition(1), 0.1);
  EXPECT_DOUBLE_EQ(GammaOfPosition(70), 7.0);
  EXPECT_DOUBLE_EQ(GammaOfPosition(0), 0.1);
  EXPECT_DOUBLE_EQ(GammaOfPosition(100), 7.0);
}
