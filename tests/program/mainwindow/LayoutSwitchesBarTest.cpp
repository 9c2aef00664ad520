/*
 * Drives the main window's status bar with simulated clicks and compares three things after them:
 * the attached editor's modes, the stored page-format option and the pictures the bar draws. An
 * editor has to be attached first, since the pictures and the clicks' effect depend on it. A
 * separate case checks how panel widths are shared out when a text does not fit.
 */
#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/RichTextEditor.h"
#include "program/mainwindow/window/SummaryStatusBar.h"
#include "framework/editor/KXRichText.h"
#include "Shots.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Returns a reference into the option group, so a test can preset the byte and later read what a
// click stored.
std::uint8_t& FormatStranky() { return OptionGroup(ogProgram)->GetByte("Format stranky"); }

class LayoutSwitchesBarTest : public WindowCommandsFixture {
 protected:
  // Laid from the left, the panels cover x 0–55, 56–131 and 132–211; the click positions in the
  // test rely on these widths.
  void ShowSwitchPanels() {
    TSummaryStatusBar& bar = *window->KXStatusBar1;
    bar.Panels = {{QStringLiteral("PageLayout"), 56}, {QStringLiteral("DisplayFieds"), 76}, {QStringLiteral("Jiný"), 80}};
    bar.Centred = {true, true, false};
    bar.update();
  }
  void Click(int x) {
    QTest::mouseClick(window->KXStatusBar1, Qt::LeftButton, {}, QPoint(x, window->KXStatusBar1->height() / 2));
  }
};

TEST_F(LayoutSwitchesBarTest, ClicksOnThePicturesSwitchTheAttachedEditor) {
  // Declared on the stack with the window as parent: it is destroyed before the fixture's window,
  // which therefore never deletes it.
  TKXRichText richText(window.get());
  richText.show();
  window->EnableEditorCommands(MainWindowEditorOf(&richText));
  ShowSwitchPanels();
  FormatStranky() = 0;

  Click(25);
  EXPECT_EQ(richText.LayoutMode(), wplayPageGap);
  EXPECT_EQ(FormatStranky(), 1);
  Click(19);
  EXPECT_EQ(FormatStranky(), 1) << "between the icons nothing changes";
  Click(40);
  EXPECT_EQ(richText.LayoutMode(), wplayFullLayout);
  EXPECT_EQ(FormatStranky(), 2);
  Click(8);
  EXPECT_EQ(richText.LayoutMode(), wplayNormal);

  // Each click on this panel flips the mode, names to values and back.
  EXPECT_EQ(richText.FieldViewMode(), vmNames);
  Click(60);
  EXPECT_EQ(richText.FieldViewMode(), vmValues);
  const std::vector<TStatusPicture> pictures = window->KXStatusBar1DrawPanel(QStringLiteral("DisplayFieds"), 76);
  ASSERT_EQ(pictures.size(), 2u);
  // 56 + 20 = 76, so the second picture ends at the panel's right edge.
  EXPECT_EQ(pictures[1].At, QPoint(56, 3));
  EXPECT_EQ(pictures[1].Picture.size(), QSize(20, 16));
  EXPECT_EQ(pictures[0].Picture.size(), QSize(50, 16));
  Click(60);
  EXPECT_EQ(richText.FieldViewMode(), vmNames);
  Click(150);
  EXPECT_EQ(richText.FieldViewMode(), vmNames) << "other panels do nothing";

  SaveShot(window->KXStatusBar1->grab(), "richtext-statusbar.png");
  window->DisableEditorCommands(MainWindowEditorOf(&richText));
  EXPECT_TRUE(window->KXStatusBar1DrawPanel(QStringLiteral("PageLayout"), 56).empty()) << "no editor, no pictures";
  // The layout was left at normal, so a click still reaching the editor would show as
  // wplayPageGap.
  Click(25);
  EXPECT_EQ(richText.LayoutMode(), wplayNormal);
}

TEST_F(LayoutSwitchesBarTest, ATextPanelTooNarrowForItsTextTakesWhatItLacksFromTheFreeRoom) {
  TSummaryStatusBar& bar = *window->KXStatusBar1;
  bar.resize(700, bar.height());
  const QString area = QStringLiteral("ZapP / UP = 1 234,56 m2 / 1 234,56 m2");
  const int needed = QFontMetrics(bar.font()).horizontalAdvance(area);
  // 56 + 140 + 140 = 336 of 700 pixels, which leaves 364 to widen into.
  bar.Panels = {{QStringLiteral("PageLayout"), 56}, {QStringLiteral("Repro."), 140}, {area, 140}};
  bar.WidenPanelsToTheirTexts();
  EXPECT_EQ(bar.Panels[0].Width, 56) << "the switches keep their width";
  EXPECT_EQ(bar.Panels[1].Width, 140) << "a text that fits keeps its width";
  EXPECT_GT(bar.Panels[2].Width, needed);

  // 640 + 60 fills all 700 pixels.
  bar.Panels = {{QStringLiteral("Repro."), 640}, {area, 60}};
  bar.WidenPanelsToTheirTexts();
  EXPECT_EQ(bar.Panels[1].Width, 60) << "no room, no widening";
}

}  // namespace
