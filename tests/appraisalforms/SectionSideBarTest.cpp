#include "appraisal/forms/SectionSideBar.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QIcon SideBarTestIcon() {
  QPixmap picture(TKXSectionSideBar::kIconSize, TKXSectionSideBar::kIconSize);
  picture.fill(Qt::yellow);
  return QIcon(picture);
}

// The entries of the side bar lie one below the other at every width of the bar: an entry
// whose caption takes another line when the bar narrows pushes the entries below it down.
TEST(SectionSideBarTest, NoEntryOverlapsTheOneAboveItAtAnyWidth) {
  QWidget window;
  window.resize(400, 900);
  auto* bar = new TKXSectionSideBar(&window, 100);
  bar->setGeometry(0, 0, 260, 900);
  for (const char* caption : {"Titulní strana", "Ocenění pozemků porovnávacím způsobem podle cen v místě a čase",
                              "Věcná hodnota staveb a venkovních úprav", "Rekapitulace", "Přílohy"})
    bar->AddEntry(QString::fromUtf8(caption), SideBarTestIcon(), nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const int width : {260, 150, 110, 200}) {
    SCOPED_TRACE(width);
    bar->resize(width, 900);
    QTest::qWait(150);
    for (int i = 1; i < bar->count(); ++i) {
      const QRect above = bar->visualItemRect(bar->item(i - 1));
      const QRect below = bar->visualItemRect(bar->item(i));
      EXPECT_GE(below.top(), above.bottom()) << i;
      EXPECT_GE(above.height(), bar->item(i - 1)->sizeHint().height()) << i;
    }
  }
  bar->grab().save("/tmp/taxaro-sidebar-narrow.png");
}

}  // namespace
