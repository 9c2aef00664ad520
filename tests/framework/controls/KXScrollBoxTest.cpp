/*
 * Drives the scroll box and the splitter as live Qt widgets and checks the numbers they arrive at.
 * The scroll box tests put panels into Content(), let KXCalcAutoRange() work out the ranges and
 * compare them with the children's extents plus fixed margins; the wheel test then scrolls within
 * such a range. The splitter test drags the bar beside a left-aligned panel. The tests that send
 * mouse or wheel input first wait until their window is exposed.
 */
#include "ControlTesting.h"

#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/panels/KXSplitterDLL.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

TKXPanel* Panel(QWidget* parent, QRect geometry, TAlign align = alNone) {
  auto* panel = new TKXPanel(parent);
  panel->setGeometry(geometry);
  panel->Align = align;
  return panel;
}

TEST(KXScrollBoxTest, RangesFollowTheChildrenWithTheMargins) {
  TKXScrollBox box;
  box.resize(300, 200);
  EXPECT_EQ(box.Tag, tagScrollBox);
  Panel(box.Content(), {0, 0, 100, 500});
  box.KXCalcAutoRange();
  // The child's far edges plus a margin: 500 + 24 down and 100 + 12 across.
  EXPECT_EQ(box.VertRange(), 524);
  EXPECT_EQ(box.HorzRange(), 112);

  auto* right = Panel(box.Content(), {200, 0, 50, 10}, alRight);
  box.KXCalcAutoRange();
  EXPECT_EQ(box.HorzRange(), 100 + 50 + 12) << "a right-aligned child adds its width";
  right->hide();
  EXPECT_EQ(box.HorzRange(), 112) << "hiding a child recomputes the ranges";
}

TEST(KXScrollBoxTest, ALeftAlignedPanelCountsWithItsContentsHeight) {
  TKXScrollBox box;
  box.resize(300, 200);
  auto* left = Panel(box.Content(), {0, 0, 100, 150}, alLeft);
  auto* inner = new TTextControl(left);
  inner->setGeometry(0, 780, 50, 20);
  box.KXCalcAutoRange();
  // The inner control ends at 780 + 20 = 800, far below the panel's own height of 150, and the
  // margin of 24 makes 824.
  EXPECT_GE(box.VertRange(), 824);

  Panel(box.Content(), {0, 0, 280, 40}, alClient);
  Panel(box.Content(), {0, 160, 280, 40}, alBottom);
  box.KXCalcAutoRange();
  EXPECT_EQ(box.VertRange(), 800 + 40 + 24) << "bottom-aligned heights add up, a client child adds nothing";
}

TEST(KXScrollBoxTest, WithAutoScrollOffTheRangesStayAndScalingKeepsIt) {
  TKXScrollBox box;
  box.resize(300, 200);
  box.SetRanges(400, 600);
  box.AutoScroll = false;
  Panel(box.Content(), {0, 0, 100, 1500});
  box.KXCalcAutoRange();
  EXPECT_EQ(box.VertRange(), 600);
  // Scaling by 3/2 takes the set ranges from 400 to 600 and from 600 to 900, although automatic
  // ranges are off.
  box.ChangeScale(3, 2);
  EXPECT_EQ(box.HorzRange(), 600);
  EXPECT_EQ(box.VertRange(), 900);
  EXPECT_FALSE(box.AutoScroll);
}

TEST(KXScrollBoxTest, AWheelNotchScrolls56Pixels) {
  TKXScrollBox box;
  box.resize(300, 200);
  Panel(box.Content(), {0, 0, 100, 1000});
  box.KXCalcAutoRange();
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const auto wheel = [&box](int delta) {
    QWheelEvent event(QPointF(50, 50), box.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box.viewport(), &event);
  };
  wheel(-120);
  EXPECT_EQ(box.verticalScrollBar()->value(), 56);
  wheel(-60);
  EXPECT_EQ(box.verticalScrollBar()->value(), 56) << "half a notch scrolls nothing";
  // Two notches in one event: 56 + 2 * 56 = 168.
  wheel(-240);
  EXPECT_EQ(box.verticalScrollBar()->value(), 168);
  wheel(120);
  EXPECT_EQ(box.verticalScrollBar()->value(), 112);
}

TEST(KXSplitterDLLTest, DraggingResizesTheNeighbourAndAClickWithoutOneIsIgnored) {
  QWidget parent;
  parent.resize(400, 200);
  auto* left = Panel(&parent, {0, 0, 100, 200}, alLeft);
  auto* splitter = new TKXSplitterDLL(&parent);
  splitter->setGeometry(100, 0, 3, 200);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  EXPECT_EQ(splitter->FindControl(), left);
  QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 50));
  // Pressed at x 1 and moved to x 41, the bar travels 40 pixels, so the panel grows from 100 to
  // 140. The event reports the left button as held, as a move during a drag does.
  QMouseEvent move(QEvent::MouseMove, QPointF(41, 50), splitter->mapToGlobal(QPointF(41, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(splitter, &move);
  QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(41, 50));
  EXPECT_EQ(left->width(), 140);
  EXPECT_EQ(splitter->x(), 140);

  left->Align = alNone;
  EXPECT_EQ(splitter->FindControl(), nullptr);
  QTest::mouseClick(splitter, Qt::LeftButton, {}, QPoint(1, 50));
  EXPECT_EQ(left->width(), 140);
}

}  // namespace
