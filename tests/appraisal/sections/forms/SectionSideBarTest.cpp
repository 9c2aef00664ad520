#include "appraisal/sections/forms/SectionSideBar.h"

#include "appraisal/sections/forms/SectionIcons.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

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
  SaveShot(bar->grab(), "taxaro-sidebar-narrow.png");
}

// A picture of four colours, as a page's own picture file gives it: any tint or greying of the
// whole picture changes every one of them.
QIcon FourColourSideBarPicture() {
  QPixmap picture(TKXSectionSideBar::kIconSize, TKXSectionSideBar::kIconSize);
  const int half = TKXSectionSideBar::kIconSize / 2;
  QPainter painter(&picture);
  painter.fillRect(0, 0, half, half, QColor(220, 30, 30));
  painter.fillRect(half, 0, half, half, QColor(30, 190, 40));
  painter.fillRect(0, half, half, half, QColor(250, 210, 0));
  painter.fillRect(half, half, half, half, QColor(255, 140, 0));
  painter.end();
  return QIcon(picture);
}

bool SameSideBarColour(QRgb drawn, QRgb own) {
  return std::abs(qRed(drawn) - qRed(own)) <= 2 && std::abs(qGreen(drawn) - qGreen(own)) <= 2 &&
         std::abs(qBlue(drawn) - qBlue(own)) <= 2;
}

// Whether the grab shows the picture somewhere in the area with its own colours: every opaque
// pixel of the picture is found at one place, unchanged (its transparent ones show the ground).
bool SideBarGrabShowsPicture(const QImage& grab, const QRect& entry, const QImage& picture) {
  const QRect area = entry.intersected(grab.rect());
  for (int top = area.top(); top + picture.height() <= area.bottom() + 1; ++top) {
    for (int left = area.left(); left + picture.width() <= area.right() + 1; ++left) {
      bool same = true;
      for (int y = 0; same && y < picture.height(); ++y)
        for (int x = 0; same && x < picture.width(); ++x) {
          const QRgb own = picture.pixel(x, y);
          same = qAlpha(own) < 255 || SameSideBarColour(grab.pixel(left + x, top + y), own);
        }
      if (same) return true;
    }
  }
  return false;
}

// The selected entry, drawn on the bar, shows its picture in the picture's own colours, as the
// entry below it that is not selected does: the style's highlight must not tint or grey it. Both
// kinds of picture are checked: a page's own picture file and the program's own drawing.
TEST(SectionSideBarTest, TheSelectedEntryIsDrawnWithItsPicturesOwnColours) {
  const struct {
    const char* kind;
    QIcon icon;
  } pictures[] = {{"picture file", FourColourSideBarPicture()}, {"program drawing", LoadSectionIcon("Stavba.ico")}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.kind);
    ASSERT_FALSE(picture.icon.isNull());
    QWidget window;
    window.resize(260, 400);
    auto* bar = new TKXSectionSideBar(&window, 100);
    bar->setGeometry(0, 0, 260, 400);
    QListWidgetItem* selected = bar->AddEntry(QString::fromUtf8("Titulní strana"), picture.icon, nullptr);
    QListWidgetItem* other = bar->AddEntry(QString::fromUtf8("Nálezy"), picture.icon, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bar->setCurrentItem(selected);
    ASSERT_TRUE(selected->isSelected());
    // The entries' places are given in the bar's viewport.
    const QImage grab = bar->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    SaveShot(grab, QStringLiteral("taxaro-sidebar-selected-%1.png").arg(QString(picture.kind).replace(' ', '-')));
    const QImage own = picture.icon.pixmap(QSize(TKXSectionSideBar::kIconSize, TKXSectionSideBar::kIconSize))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(SideBarGrabShowsPicture(grab, bar->visualItemRect(other), own)) << "the entry not selected";
    EXPECT_TRUE(SideBarGrabShowsPicture(grab, bar->visualItemRect(selected), own)) << "the selected entry";
  }
}

}  // namespace
