// The approach pages of a new family house in a maximised appraisal window: each page fits the
// section's width whichever page was shown before it, so no page scrolls sideways.
#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <string>

namespace {

void SettleApproachPage() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

class ApproachPagesFitTest : public WindowCommandsFixture {
 protected:
  TFPosudekBar* OpenMaximised() {
    window->resize(1600, 1000);
    window->Documents().New();
    SettleApproachPage();
    auto* bar = dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
    if (!bar) return nullptr;
    for (QWidget* w = bar; w; w = w->parentWidget()) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) sub->showMaximized();
    }
    SettleApproachPage();
    return bar;
  }
  static void ShowPage(TFPosudekBar& bar, const char* caption) {
    QListWidget& side = *bar.SideBar();
    const QList<QListWidgetItem*> found = side.findItems(AnsiToQString(caption), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption;
    side.scrollToItem(found.front());
    QTest::mouseClick(side.viewport(), Qt::LeftButton, {}, side.visualItemRect(found.front()).center());
    SettleApproachPage();
  }
  // Every scrolling area of the page that is shown and would scroll sideways.
  static std::string SidewaysScrolling(TFPosudekBar& bar) {
    std::string found;
    for (QScrollArea* area : bar.findChildren<QScrollArea*>()) {
      if (!area->isVisibleTo(&bar) || area->horizontalScrollBar()->maximum() == 0) continue;
      const QWidget* content = area->widget();
      found += area->objectName().toStdString() + " (viewport " + std::to_string(area->viewport()->width()) +
               ", content " + std::to_string(content ? content->width() : 0) + ") ";
    }
    return found;
  }
};

TEST_F(ApproachPagesFitTest, TheLandComparisonAndYieldPagesNeverScrollSideways) {
  TFPosudekBar* bar = OpenMaximised();
  ASSERT_NE(bar, nullptr);
  for (const char* caption : {"Pozemky", "Porovnávací metoda"_cp, "Výnosová metoda"_cp, "Pozemky"}) {
    ShowPage(*bar, caption);
    EXPECT_EQ(SidewaysScrolling(*bar), "") << caption;
    // The page still takes the section's whole width, less the area's margin.
    const QWidget* page = bar->ScrollBox()->Content()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(page, nullptr);
    EXPECT_GE(page->width() + TKXScrollBox::kHorizontalMargin, bar->ScrollBox()->viewport()->width() - 1) << caption;
  }
  // A wider window gives the page its room at once.
  bar->window()->resize(bar->window()->width() + 200, bar->window()->height());
  SettleApproachPage();
  EXPECT_EQ(SidewaysScrolling(*bar), "");
}

}  // namespace
