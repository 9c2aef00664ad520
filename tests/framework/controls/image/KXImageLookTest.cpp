/*
 * Renders whole controls into images and checks the pixels, so that wrong placement or a missing
 * picture shows even where the geometry calls agree. The first test grabs a form with three
 * panels, then one panel's menu; child positions are moved by the panel's own position to reach
 * the form's coordinates. The scroll box test checks that a large picture keeps its size and has
 * to be scrolled.
 */
#include "ImageTesting.h"

#include "framework/controls/image/KXImageAdditional.h"
#include "framework/controls/image/KXImagePicture.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "Shots.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

// How many different colours the part of the picture holds: a drawn button or picture has
// many, an empty place one or two.
int Colours(const QImage& picture, const QRect& part) {
  // A set keeps one entry per colour; the loops include bottom and right because QRect counts them
  // as inside.
  std::set<QRgb> colours;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) colours.insert(picture.pixel(x, y));
  return int(colours.size());
}

TEST(KXImageLookTest, ThePanelsDrawTheirButtonsAndPicturesWhereTheyArePlaced) {
  ImageFixture fixture;
  PutInItem(fixture.Item("Foto"), "fasada.jpg", Bytes(Photo(800, 600)));
  PutInItem(fixture.Item("Foto2"), "plan.png", Bytes(Photo(300, 600, TPictureKind::pkPng, QColor(250, 200, 60))));
  auto* low = new TKXImage(fixture.form);
  low->setGeometry(320, 10, 220, 100);
  low->Reference = "Foto2";
  auto* bare = new TKXImage(fixture.form);
  bare->setGeometry(320, 130, 220, 160);
  bare->Reference = "Foto";
  bare->Additional->SetShowButtons(false);
  fixture.Show();

  const QImage look = fixture.form->grab().toImage();
  ASSERT_TRUE(SaveShot(look, "taxaro_image_panels.png"));
  for (int i = 0; i < TKXImage::kButtonCount; ++i) {
    // Three pixels are cut from each side, so the button's edge does not add to the colours; 14 x
    // 14 of the 20 x 20 remain.
    const QRect button = fixture.image->Button(i)->geometry().translated(fixture.image->pos()).adjusted(3, 3, -3, -3);
    EXPECT_GT(Colours(look, button), 4) << "button " << i << " shows its picture";
  }
  const QRect picture = fixture.image->PictureChild()->geometry().translated(fixture.image->pos());
  // Opposite corners have different colours, so a turned picture would fail here.
  EXPECT_TRUE(Reddish(look.pixel(picture.topLeft() + QPoint(5, 5))));
  EXPECT_EQ(look.pixel(picture.bottomRight() - QPoint(5, 5)), qRgb(70, 130, 200));
  const QRect lowPicture = low->PictureChild()->geometry().translated(low->pos());
  // The panel is 100 high and keeps 5 free above and below, so the tall plan fills the remaining
  // 90.
  EXPECT_EQ(lowPicture.height(), 90);
  EXPECT_EQ(look.pixel(lowPicture.bottomRight() - QPoint(3, 3)), qRgb(250, 200, 60));
  // The area is 210 x 150, so 800 x 600 shrinks to 200 x 150 and the spare 10 is halved: left is 5
  // + 5 = 10.
  EXPECT_EQ(bare->PictureChild()->geometry().left(), 5 + (210 - 200) / 2) << "without buttons from the left edge";

  const QImage menu = fixture.image->ContextMenu()->grab().toImage();
  ASSERT_TRUE(SaveShot(menu, "taxaro_image_menu.png"));
  // The menu has ten entries, each expected to take 16 pixels or more.
  EXPECT_GT(menu.height(), 10 * 16);
}

}  // namespace

#include "framework/controls/image/KXImageScrollBox.h"

#include <QScrollBar>

namespace {

TEST(KXImageScrollBoxTest, ShowsThePictureAtItsOwnSizeWithScrollBars) {
  TKXImageScrollBox box;
  box.resize(200, 150);
  box.SetPicture(Photo(800, 600).Image);
  box.show();
  (void)QTest::qWaitForWindowExposed(&box);
  EXPECT_EQ(box.widget()->size(), QSize(800, 600));
  EXPECT_GT(box.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
  ASSERT_TRUE(SaveShot(box.grab(), "taxaro_image_scrollbox.png"));
}

}  // namespace
