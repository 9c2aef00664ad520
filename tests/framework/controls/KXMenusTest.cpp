/*
 * Checks the measuring, drawing and lookup of the menus, the status bar and the tool bar. Pure
 * size functions are tested with plain numbers first, and then real menus are laid out, shown and
 * compared by geometry and pixels. An image index on an item becomes an icon only through the
 * image list of its menu, which submenus take over from their parent. Some tests change the global
 * scale or draw directly through the style, so they restore or copy what they touch.
 */
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXMenuMetrics.h"
#include "framework/controls/menus/KXMenuStyle.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/menus/KXToolBar.h"
#include "framework/document/KXConfig.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

TEST(MenuMetricsTest, ItemsAreMeasuredFromCaptionImageAndShortcut) {
  struct Case {
    TKXMenuItemMeasure measure;
    int scale;
    QSize expected;
  };
  const int half = DefaultControlHeight / 2;
  // The width is caption + shortcut + image + half, so row three gives 40 + 30 + 16 = 86 before
  // half is added. The height is the caption's plus 4 pixels, scaled: 13 + 4 = 17, or 13 + 6 = 19
  // at 150 percent. In row four, 16 exceeds 10 + 4, so 14 + 16 = 30. A given size is taken as it
  // is, and a separator gets half the height, 17 / 2 = 8.
  const Case cases[] = {
      {{QSize(40, 13), QSize(), 0, QSize(), false}, 100, QSize(40 + half, 17)},
      {{QSize(40, 13), QSize(), 24, QSize(), false}, 150, QSize(64 + half, 19)},
      {{QSize(40, 13), QSize(30, 13), 16, QSize(), false}, 100, QSize(86 + half, 17)},
      // A shortcut taller than the item so far adds its height.
      {{QSize(40, 10), QSize(30, 16), 0, QSize(), false}, 100, QSize(70 + half, 30)},
      {{QSize(40, 13), QSize(), 0, QSize(200, 25), false}, 100, QSize(200, 25)},
      {{QSize(6, 13), QSize(), 0, QSize(), true}, 100, QSize(6 + half, 8)},
  };
  for (const Case& c : cases) EXPECT_EQ(MeasureMenuItem(c.measure, c.scale), c.expected) << c.expected.width();
}

TEST(MenuMetricsTest, FontAndImagesFollowTheScale) {
  EXPECT_EQ(MenuFontPointSize(100), 10);
  EXPECT_EQ(MenuFontPointSize(150), 15);
  EXPECT_EQ(ScaledImageSize(16, 16, 150), QSize(24, 24));
  EXPECT_EQ(ScaledImageSize(16, 16, 100), QSize(16, 16));
}

QIcon Square(QColor colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

TEST(MenusTest, ItemsShowTheImageOfTheirIndexOnlyWhenTheListHasIt) {
  // The menu keeps a pointer to the list, so the list is declared first and outlives it.
  TCustomImageList images;
  images.Add(Square(Qt::red));
  TKXPopupMenu menu;
  menu.Images = &images;
  auto* shown = new TKXMenuItem("Obraz", &menu);
  shown->ImageIndex = 0;
  auto* none = new TKXMenuItem("Nic", &menu);
  auto* beyond = new TKXMenuItem("Mimo", &menu);
  // The list holds one image, so 4 is out of range and must leave the item without an icon, like
  // an item with no index set.
  beyond->ImageIndex = 4;
  menu.addActions({shown, none, beyond});
  menu.addSeparator();
  auto* sub = new TKXPopupMenu(&menu);
  auto* nested = new TKXMenuItem("Vnořené", sub);
  nested->ImageIndex = 0;
  sub->addAction(nested);
  menu.addMenu(sub)->setText("Podnabídka");
  // Loaded sets the icons of the items present by now, including those in submenus, so it comes
  // after the menu is complete.
  menu.Loaded();
  EXPECT_EQ(menu.Tag, 0x20300);
  EXPECT_FALSE(shown->icon().isNull());
  EXPECT_TRUE(none->icon().isNull());
  EXPECT_TRUE(beyond->icon().isNull());
  EXPECT_FALSE(nested->icon().isNull()) << "submenus are set up too";
  // The submenu was given no list of its own; the answer comes from the menu above it.
  EXPECT_EQ(MenuImages(sub), &images);
  EXPECT_EQ(menu.font().family(), "Microsoft Sans Serif");

  // The separator is half as high as a text item.
  const QRect text = menu.actionGeometry(shown);
  // Three items precede the separator, so it is action 3.
  const QRect separator = menu.actionGeometry(menu.actions().at(3));
  EXPECT_EQ(separator.height(), text.height() / 2);
  menu.popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  const QImage picture = menu.grab().toImage();
  if (qEnvironmentVariableIsSet("TAXARO_GRAB")) picture.save("menu.png");
  // The image cell starts one pixel inside the item.
  EXPECT_EQ(QColor(picture.pixel(text.left() + 5, text.top() + 5)), QColor(Qt::red));
  menu.close();
}

TEST(MenusTest, AScaledMenuUsesALargerFontAndImageCell) {
  Globals->ScalePercentage = 150;
  TCustomImageList images;
  images.Add(Square(Qt::blue));
  TKXPopupMenu menu;
  menu.Images = &images;
  auto* item = new TKXMenuItem("Velké", &menu);
  item->ImageIndex = 0;
  menu.addAction(item);
  menu.Loaded();
  // The results are stored and the global scale is set back before the checks, so other tests see
  // 100 percent again.
  const int pointSize = menu.font().pointSize();
  const QRect geometry = menu.actionGeometry(item);
  Globals->ScalePercentage = 100;
  EXPECT_EQ(pointSize, 15);
  // The 16 pixel image grows to 24 at 150 percent, and the item needs at least one pixel more.
  EXPECT_GE(geometry.height(), 24 + 1);
}

TEST(MenusTest, TheMainMenuDrawsItemsAddedAtAnyTime) {
  TCustomImageList images;
  images.Add(Square(Qt::green));
  TKXMainMenu bar;
  bar.Images = &images;
  QMenu* file = bar.addMenu("Soubor");
  EXPECT_EQ(file->font().family(), "Microsoft Sans Serif");
  auto* later = new TKXMenuItem("Otevřít", file);
  later->ImageIndex = 0;
  file->addAction(later);
  // No Loaded is called here: the icon must be set as the item is added to a menu the bar created.
  EXPECT_FALSE(later->icon().isNull());
  EXPECT_EQ(MenuImages(file), &images);
}

TEST(MenusTest, StatusBarPanelsAreFoundByTheirHorizontalExtent) {
  TKXStatusBar bar;
  bar.Panels = {{"a", 50}, {"b", 0}, {"c", 30}};
  EXPECT_EQ(bar.Tag, 0x20500);
  struct Case {
    int x;
    int panel;
  };
  // The panels cover 0 to 49 and 50 to 79, with the right edge excluded. The panel of width 0 is
  // passed over, so x = 50 belongs to panel 2, and x = 80 is beyond the last one.
  const Case cases[] = {{0, 0}, {49, 0}, {50, 2}, {79, 2}, {80, -1}, {500, -1}};
  for (const Case& c : cases) {
    // The height 999 is far outside the bar, which shows that only x counts.
    TStatusPanel* found = bar.GetPanelAtPos(c.x, 999);
    EXPECT_EQ(found ? int(found - bar.Panels.data()) : -1, c.panel) << c.x;
  }
  bar.Panels.front().Width = 0;
  EXPECT_EQ(bar.GetPanelAtPos(0, 0), &bar.Panels[2]) << "a panel without width holds no point";
}

TEST(MenusTest, ToolBarButtonsAreFlatAndShowNoHints) {
  TKXToolBar bar;
  QAction* action = bar.addAction("Uložit");
  action->setToolTip("Uložit posudek");
  auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(bar.Tag, 0x20400);
  EXPECT_TRUE(button->autoRaise());
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), button->mapToGlobal(QPoint(1, 1)));
  // The event is sent straight to the button, so the result does not depend on the mouse resting
  // there for the usual delay.
  QCoreApplication::sendEvent(button, &tip);
  EXPECT_FALSE(QToolTip::isVisible()) << "the hint is swallowed";
}

// How many pixels of the picture have the colour.
int CountColour(const QImage& picture, QColor colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Only exact matches count. Smoothed glyph edges have mixed colours, so the callers ask for
    // more than 0 and not for a certain number.
    for (int x = 0; x < picture.width(); ++x) count += QColor(picture.pixel(x, y)) == colour;
  }
  return count;
}

TEST(MenusTest, ADisabledItemIsGreyEvenWhenSelected) {
  TKXPopupMenu menu;
  // This is a copy, so the colours set below reach the drawing through the style option and leave
  // the menu's own palette alone.
  QPalette palette = menu.palette();
  const QColor grey(128, 128, 128);
  const QColor highlightText(255, 255, 0);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  palette.setColor(QPalette::Active, QPalette::HighlightedText, highlightText);
  palette.setColor(QPalette::Active, QPalette::Highlight, Qt::darkBlue);
  const auto draw = [&menu, &palette](QStyle::State state) {
    QImage picture(160, 24, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QStyleOptionMenuItem item;
    // initFrom fills the palette, rectangle and state from the menu, so it must come before the
    // lines that replace them.
    item.initFrom(&menu);
    item.palette = palette;
    item.rect = picture.rect();
    item.text = "IIIII";
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.state = state;
    menu.style()->drawControl(QStyle::CE_MenuItem, &item, &painter, &menu);
    return picture;
  };
  // Selected without the enabled flag is the case in question: the text must use the disabled grey
  // and no pixel may have the highlight colour. The second drawing adds the flag to show that this
  // colour does appear otherwise.
  const QImage disabled = draw(QStyle::State_Selected);
  EXPECT_GT(CountColour(disabled, grey), 0);
  EXPECT_EQ(CountColour(disabled, highlightText), 0);
  const QImage enabled = draw(QStyle::State_Selected | QStyle::State_Enabled);
  EXPECT_GT(CountColour(enabled, highlightText), 0);
}

}  // namespace
