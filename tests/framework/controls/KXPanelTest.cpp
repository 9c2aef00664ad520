/*
 * Tests how a panel measures the contents that its children make, how it paints, and how an
 * auto-sized frame follows its panels. GetControlsRect widens the rectangle it is given, so the
 * tests start from an empty one unless the caller's edges are the point. A child counts by its
 * alignment, its anchors and whether it is hidden, and a nested panel's bottom comes from its
 * contents, not from its own height.
 */
#include "ControlTesting.h"

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/panels/KXPanel.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace {

QWidget* Child(QWidget* parent, QRect geometry, TAlign align = alNone, std::uint8_t anchors = akLeft | akTop) {
  auto* child = new TTextControl(parent);
  child->setGeometry(geometry);
  child->Align = align;
  child->Anchors = anchors;
  return child;
}

TEST(KXPanelTest, AnEmptyPanelKeepsTheCallersRightAndBottom) {
  TKXPanel panel;
  // The exclusive edges are 7 + 100 = 107 and 9 + 50 = 59; they stay while the corner moves to
  // zero, so the size grows to 107 by 59.
  QRect rect(7, 9, 100, 50);
  panel.GetControlsRect(rect);
  EXPECT_EQ(rect, QRect(0, 0, 107, 59));
  EXPECT_EQ(panel.size(), QSize(185, 41));
  EXPECT_EQ(panel.Tag, tagPanel);
}

struct ChildCase {
  const char* name;
  QRect geometry;
  TAlign align;
  std::uint8_t anchors;
  int right;   // exclusive edges of the contents that the child alone makes
  int bottom;
};

TEST(KXPanelTest, EachAlignmentWidensTheContentsOnlyAlongItsEdge) {
  // A child at 10, 20 sized 30 by 40 ends at 40 and 60. Where its anchors tie it to both edges of
  // a direction, or it fills the client area, it counts 0 there, because its size follows the
  // panel.
  const ChildCase cases[] = {
      {"unaligned", {10, 20, 30, 40}, alNone, akLeft | akTop, 40, 60},
      {"left", {10, 20, 30, 40}, alLeft, akLeft | akTop, 40, 60},
      {"left anchored right", {10, 20, 30, 40}, alLeft, akLeft | akRight, 0, 60},
      {"right", {10, 20, 30, 40}, alRight, akRight | akTop, 40, 60},
      {"right anchored left", {10, 20, 30, 40}, alRight, akLeft | akRight, 0, 60},
      {"top", {10, 20, 30, 40}, alTop, akLeft | akTop, 40, 60},
      {"top anchored bottom", {10, 20, 30, 40}, alTop, akTop | akBottom, 40, 0},
      {"bottom", {10, 20, 30, 40}, alBottom, akLeft | akBottom, 40, 60},
      {"bottom anchored top", {10, 20, 30, 40}, alBottom, akTop | akBottom, 40, 0},
      {"client", {10, 20, 30, 40}, alClient, akLeft | akTop, 0, 0},
  };
  for (const ChildCase& c : cases) {
    TKXPanel panel;
    Child(&panel, c.geometry, c.align, c.anchors);
    // An empty QRect has right and bottom at -1, so an edge that no child widens reads 0 below.
    QRect rect;
    panel.GetControlsRect(rect);
    EXPECT_EQ(rect.right() + 1, c.right) << c.name;
    EXPECT_EQ(rect.bottom() + 1, c.bottom) << c.name;
  }
}

TEST(KXPanelTest, NestedPanelsCountFromTheirTopAndHiddenChildrenCountNothing) {
  TKXPanel panel;
  panel.resize(400, 300);
  Child(&panel, {0, 10, 50, 30});
  Child(&panel, {300, 0, 20, 20}, alRight, akRight | akTop);
  Child(&panel, {0, 0, 400, 300}, alClient);
  QRect rect;
  panel.GetControlsRect(rect);
  // The plain child reaches down to 10 + 30 = 40 and the right-aligned one across to 300 + 20 =
  // 320; the client child adds nothing in spite of its size.
  EXPECT_EQ(rect.bottom() + 1, 40);
  EXPECT_EQ(rect.right() + 1, 320);

  auto* inner = new TKXPanel(&panel);
  inner->setGeometry(20, 100, 100, 100);
  Child(inner, {5, 50, 10, 25});
  // The panel is never shown, so no child is visible on screen here; it takes an explicit hide to
  // leave the count.
  Child(&panel, {0, 0, 600, 600})->hide();
  rect = QRect();
  panel.GetControlsRect(rect);
  EXPECT_EQ(rect.bottom() + 1, 175) << "the inner contents end 75 below the inner panel's top of 100";
  EXPECT_EQ(rect.right() + 1, 320);
}

TEST(KXPanelTest, ATransparentPanelPaintsNothingButLaysOutItsChildren) {
  QWidget parent;
  parent.resize(200, 60);
  parent.setAutoFillBackground(true);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  parent.setPalette(palette);
  auto* panel = new TKXPanel(&parent);
  panel->setGeometry(0, 0, 200, 60);
  panel->SetCaption("Oddíl"_cp);
  auto* child = Child(panel, {100, 10, 50, 20});

  QImage opaque = parent.grab().toImage();
  EXPECT_NE(opaque.pixelColor(50, 30), QColor(10, 200, 30)) << "an opaque panel paints its face";
  panel->SetTransparent(true);
  QImage transparent = parent.grab().toImage();
  EXPECT_EQ(transparent.pixelColor(50, 30), QColor(10, 200, 30));
  EXPECT_EQ(transparent.pixelColor(0, 0), QColor(10, 200, 30)) << "no bevel either";
  EXPECT_EQ(child->geometry(), QRect(100, 10, 50, 20));
}

class PanelFrame : public TKXFrame {
 public:
  explicit PanelFrame(QWidget* owner) : TKXFrame(owner) {
    AutoSize = true;
    resize(300, 10);
    top = new TKXPanel(this);
    top->setGeometry(0, 0, 300, 40);
    bottom = new TKXPanel(this);
    bottom->setGeometry(0, 40, 300, 60);
    Loaded();
  }
  TKXPanel* top;
  TKXPanel* bottom;
};

TEST(KXPanelTest, HidingAPanelShrinksTheAutoSizedFrameToItsRemainingContents) {
  TKXForm form;
  form.resize(320, 200);
  auto* frame = new PanelFrame(&form);
  form.Loaded();
  form.show();
  // The bottom panel starts at 40, so a height of 80 ends at 120; once it is hidden, the top
  // panel's 40 are left.
  frame->bottom->resize(300, 80);
  EXPECT_EQ(frame->height(), 120);
  frame->bottom->hide();
  EXPECT_EQ(frame->height(), 40);
  frame->bottom->show();
  EXPECT_EQ(frame->height(), 120);
}

TEST(KXPanelTest, ControlsOnAPanelLoadWithTheForm) {
  TKXForm form;
  auto* panel = new TKXPanel(&form);
  auto* inner = new TKXPanel(panel);
  auto* control = new TTextControl(inner);
  form.Loaded();
  // The load passes through both panels and reaches the control once, not once for each level.
  EXPECT_EQ(control->loads, 1);
}

}  // namespace
