/*
 * Exercises dragging a picture between two panels of one form: which drags a panel accepts, what a
 * drop does to the two record items, and how a mouse press begins a drag. The first two tests make
 * a drag by constructing a control object, whose scope is the time the drag is under way, and then
 * question the target panel directly. The last one sends real mouse events and catches the start
 * through a replaced runner.
 */
#include "ImageTesting.h"

#include "framework/controls/image/KXImagePicture.h"
#include "framework/controls/lists/KXDragControlObject.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Two panels on one form, bound to the record's two picture items.
struct TwoPanels {
  TwoPanels() {
    PutInItem(fixture.Item("Foto"), "a.jpg", Bytes(Photo(400, 300, TPictureKind::pkJpeg, QColor(30, 160, 60))));
    PutInItem(fixture.Item("Foto2"), "b.png", Bytes(Photo(200, 300, TPictureKind::pkPng, QColor(40, 60, 200))));
    second = new TKXImage(fixture.form);
    second->setGeometry(320, 10, 220, 160);
    second->Reference = "Foto2";
    fixture.Show();
  }

  ImageFixture fixture;
  TKXImage* second;
};

TEST(KXImageDragTest, DroppingOnePanelsPictureOnAnotherSwapsTheirPictures) {
  TwoPanels panels;
  TKXImage* first = panels.fixture.image;
  {
    // The block ends this drag before the second one is made below.
    TKXDragControlObject drag(first->PictureChild());
    EXPECT_TRUE(panels.second->AcceptsDrag());
    EXPECT_TRUE(panels.second->DropCurrentDrag());
  }
  EXPECT_EQ(panels.fixture.Item("Foto")->FileName(), "b.png");
  EXPECT_EQ(panels.fixture.Item("Foto2")->FileName(), "a.jpg");
  EXPECT_EQ(ItemPicture(panels.fixture.Item("Foto")).Image.size(), QSize(200, 300));
  // The 200 x 300 picture is fitted into an area 267 x 210: 200 * 210 / 300 = 140 across at full
  // height.
  EXPECT_EQ(first->GetPicture()->Image.size(), QSize(140, 210)) << "both panels show their new pictures";
  // This panel is 220 x 160, which leaves 187 x 150 for the picture, so 400 x 300 becomes 187 x
  // 140.
  EXPECT_EQ(panels.second->GetPicture()->Image.size(), QSize(187, 140));
  EXPECT_EQ(panels.fixture.changes.size(), 2u);

  // A drag whose source is a whole panel is refused as it enters, but its drop is taken.
  TKXDragControlObject drag(first);
  EXPECT_FALSE(panels.second->AcceptsDrag());
  EXPECT_TRUE(panels.second->DropCurrentDrag());
  // The second drop swaps the items back, so the first name returns to where it began.
  EXPECT_EQ(panels.fixture.Item("Foto")->FileName(), "a.jpg");
}

TEST(KXImageDragTest, DragsOfOtherControlsAndFromOtherProgramsAreRefused) {
  TwoPanels panels;
  QWidget stranger;
  {
    TKXDragControlObject drag(&stranger);
    EXPECT_FALSE(panels.second->AcceptsDrag());
    EXPECT_FALSE(panels.second->DropCurrentDrag());
  }
  EXPECT_FALSE(panels.second->AcceptsDrag()) << "no drag of this program under way";
  EXPECT_FALSE(panels.second->DropCurrentDrag());
  EXPECT_EQ(panels.fixture.Item("Foto2")->FileName(), "b.png");
}

TEST(KXImageDragTest, APressedPictureStartsADragOfItsPanel) {
  TwoPanels panels;
  QWidget* source = nullptr;
  // The drop is made inside the runner, while the drag is still under way.
  TKXDragControlObject::SetRunner([&](QWidget* control, Qt::DropActions) {
    source = control;
    panels.second->DropCurrentDrag();
  });
  TKXImagePicture* picture = panels.fixture.image->PictureChild();
  QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(picture, QPoint(40, 40));
  QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 40));
  // The runner refers to this test's locals, so it must be taken out before they go.
  TKXDragControlObject::SetRunner(nullptr);
  EXPECT_EQ(source, picture);
  EXPECT_EQ(panels.fixture.Item("Foto2")->FileName(), "a.jpg");
}

}  // namespace
