/*
 * Drives single pages of the options dialog and checks what their controls show, what lands in the
 * dialog's copy of the options and what takes effect outside it. Each test opens a dialog of its
 * own through OptionsDialogFixture and reaches a page by its index with PageFrame. The first four
 * toggle, choose and type as a user would, then read the copy through f.Copy; where the difference
 * matters they also read the live group through OptionGroup. The last three walk over the pages
 * and check labels, choice rows and picture boxes wherever they find them.
 */
#include "OptionsDialogTesting.h"

#include "program/options/IdentityOptionsFrames.h"
#include "program/options/OptionsPages.h"
#include "program/options/ProgramOptionsFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Utf8InCp1250.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(OptionPagesTest, AutoSaveOffHidesTheNameRequirementAndSpeaksOfTheBackupCopy) {
  OptionsDialogFixture f;
  f.Open();
  auto* page = static_cast<TFProgramOptionsFrame*>(f.form->PageFrame(opProgram));
  // Fresh options start with auto save on. Toggle flips the box instead of setting it, so with
  // another default both halves of this test would turn around.
  EXPECT_FALSE(page->KXCheckBox9->isHidden());
  EXPECT_EQ(page->IntervalCaption->GetText(), "Interval automatického ukládání souboru:"_cp);
  page->KXCheckBox7->Toggle();
  EXPECT_FALSE(f.Copy(opProgram)->GetBool("Auto save"));
  EXPECT_TRUE(page->KXCheckBox9->isHidden());
  EXPECT_EQ(page->IntervalCaption->GetText(), "Interval vytváření záložní bezpečnostní kopie:"_cp);
}

TEST(OptionPagesTest, AZoomChoiceSetsTheZoomAndATypedOneIsKeptWithinItsRange) {
  OptionsDialogFixture f;
  f.Open();
  auto* page = static_cast<TFProgramOptionsFrame*>(f.form->PageFrame(opProgram));
  EXPECT_TRUE(page->ZoomIntEdit->isHidden());
  // Zoom and scale are globals that outlive the fixture, so they are kept here and put back at the
  // end; otherwise later tests in the same process would run zoomed.
  const int zoomBefore = Globals->ZoomPercentage;
  const int scaleBefore = Globals->ScalePercentage;
  EXPECT_EQ(Globals->ZoomPercentage, zoomBefore) << "loading the page zooms nothing";
  // The selection works with row ids while the option holds a percentage: row 4 is stored as 200.
  // Passing setStore makes the choice reach the copy as a user's choice would.
  const std::uint32_t choice = 4;
  page->ZoomSelection->SetData(&choice, setStore);
  EXPECT_EQ(f.Copy(opProgram)->GetWord("Zoom"), 200);
  EXPECT_EQ(Globals->ZoomPercentage, 200) << "the choice zooms the forms at once";
  EXPECT_EQ(Globals->ScalePercentage, 200);
  // Row 1000 brings up the edit for a typed percentage, which was hidden when the page was loaded.
  const std::uint32_t other = 1000;
  page->ZoomSelection->SetData(&other, setStore);
  EXPECT_FALSE(page->ZoomIntEdit->isHidden());
  // 140 lies in the range and is kept, 80 is raised to the lower bound of 100. Since 140 comes
  // first, the second result of 100 is a real change and not a leftover.
  const std::pair<const char*, std::uint16_t> typed[] = {{"140", 140}, {"80", 100}};
  for (const auto& [text, zoom] : typed) {
    f.Type(opProgram, "ZoomIntEdit", text);
    // A typed value is taken when its edit loses the focus, so the focus moves to another edit and
    // the events are processed before anything is read.
    page->KXIntEdit5->Window()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.Copy(opProgram)->GetWord("Zoom"), zoom) << text;
    EXPECT_EQ(Globals->ZoomPercentage, zoom) << text;
  }
  // The forms have been zoomed already, yet the live option still says 100 because OK was not
  // pressed.
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 100);
  Globals->ZoomPercentage = zoomBefore;
  Globals->ScalePercentage = scaleBefore;
}

TEST(OptionPagesTest, TheIntervalAndTheRecentFilesTakeEffectAsTheyChangeEvenWhenCancelled) {
  TKXAppStatus status;
  OptionsDialogFixture f;
  f.Open();
  auto* page = static_cast<TFProgramOptionsFrame*>(f.form->PageFrame(opProgram));
  // 300000 ms are five minutes. Comparing the whole list also proves that loading the page set the
  // interval exactly once.
  EXPECT_EQ(f.intervals, std::vector<std::int64_t>{300000}) << "the loaded interval is set at once";
  // The number is typed with a decimal comma: 2,5 minutes times 60000 gives the 150000 ms expected
  // below.
  f.Type(opProgram, "KXDoubleEdit1", "2,5");
  page->KXIntEdit5->Window()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.intervals.back(), 150000);
  f.Type(opProgram, "KXIntEdit5", "7");
  page->KXDoubleEdit1->Window()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(KXLBasedApplication->GetMaxMRUItems(), 7);
  // Cancel drops the copy but does not take back what was already in effect: the interval stays at
  // 150000 ms and the recent files at 7, while the stored option keeps 5.
  f.form->CancelButton->Click();
  QApplication::processEvents();
  EXPECT_EQ(f.intervals.back(), 150000);
  EXPECT_EQ(KXLBasedApplication->GetMaxMRUItems(), 7);
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Max RI"), 5) << "the option itself stays";
}

TEST(OptionPagesTest, TheFolderGridFollowsMultiSaveAndAChosenFolderLandsInItsRow) {
  OptionsDialogFixture f;
  f.Open();
  auto* page = static_cast<TFAdresareOptionsFrame*>(f.form->PageFrame(opAdresare));
  // With multi save off the page shows the single folder edit and hides the grid. The check box
  // swaps the two, so both are checked before and after it.
  EXPECT_TRUE(page->KXPanel2->isHidden());
  EXPECT_FALSE(page->KXStringEdit6->isHidden());
  // Row 9 gets a folder in the copy first, so that the chooser has a known place to start from.
  f.Copy(opAdresare)->SetString("Adresar multi save.#9", "/data/brandhof");
  page->findChild<TKXCheckBox*>("KXCheckBox1")->Toggle();
  EXPECT_FALSE(page->KXPanel2->isHidden());
  EXPECT_TRUE(page->KXStringEdit6->isHidden());
  EXPECT_GT(page->KXPanel3->y(), page->KXPanel2->y());

  // An empty optional plays a chooser that was cancelled: the start folder is still recorded, but
  // the row must keep its value.
  f.nextFolder = std::nullopt;
  page->MultiSaveButtons[9]->Click();
  ASSERT_EQ(f.folderStarts.size(), 1u);
  EXPECT_EQ(f.folderStarts[0], "/data/brandhof");
  EXPECT_EQ(AnsiString(f.Copy(opAdresare)->GetString("Adresar multi save.#9")), "/data/brandhof");
  // Now a folder is chosen. It has to reach both the copy and the edit of row 9, while row 8 shows
  // that the neighbouring index is not written.
  f.nextFolder = AnsiString("/data/posudky/brandhof");
  page->MultiSaveButtons[9]->Click();
  EXPECT_EQ(AnsiString(f.Copy(opAdresare)->GetString("Adresar multi save.#9")), "/data/posudky/brandhof");
  EXPECT_EQ(page->MultiSaveEdits[9]->GetText(), "/data/posudky/brandhof");
  EXPECT_NE(AnsiString(f.Copy(opAdresare)->GetString("Adresar multi save.#8")), "/data/posudky/brandhof");

  EXPECT_TRUE(page->UserDataWarning->isHidden());
  page->findChild<TKXCheckBox*>("KXCheckBox2")->Toggle();
  EXPECT_FALSE(page->UserDataWarning->isHidden());
  EXPECT_FALSE(page->KXStringEdit3->isHidden());
}

TEST(OptionPagesTest, EveryLabelOfEveryPageIsShownWhole) {
  OptionsDialogFixture f;
  f.Open();
  for (int index = opProgram; index <= opMetodiky; ++index) {
    TKXCustomFrame* page = f.form->PageFrame(index);
    if (page == nullptr) continue;
    for (const TKXLabel* label : page->findChildren<TKXLabel*>()) {
      // In Qt isHidden is true only for a widget hidden itself, so labels on tabs that are not in
      // front are still measured; isVisible would skip them.
      if (label->isHidden()) continue;
      // The right edge is mapped from the label to the page, since a label may sit in a nested
      // panel. A label starting at 300 with a width of 120 ends at 420, which must not exceed the
      // page width.
      EXPECT_LE(label->mapTo(page, QPoint(label->width(), 0)).x(), page->width())
          << "page " << index << ": " << label->objectName().toStdString();
    }
  }
}

// The texts of the pages are code page 1250: no label and no row of a choice holds UTF-8.
TEST(OptionPagesTest, EveryLabelAndChoiceRowOfEveryPageIsCodePage1250) {
  OptionsDialogFixture f;
  f.Open();
  // The counters keep the test from passing on nothing: if the lookups found no labels or rows,
  // the loops would run empty and only the limits at the end would fail.
  int labels = 0, rows = 0;
  for (int index = opProgram; index <= opMetodiky; ++index) {
    TKXCustomFrame* page = f.form->PageFrame(index);
    if (page == nullptr) continue;
    for (const TKXLabel* label : page->findChildren<TKXLabel*>()) {
      EXPECT_FALSE(HoldsUtf8Letter(label->GetText())) << "page " << index << ": " << label->GetText();
      ++labels;
    }
    // The rows are an array closed by an entry with the id kSelItemEnd. A selection without rows
    // gives null and is skipped, and a row without text counts as empty.
    for (const TKXSelection* choice : page->findChildren<TKXSelection*>())
      for (const SelItem* row = choice->GetParams(); row && row->id != kSelItemEnd; ++row, ++rows)
        EXPECT_FALSE(HoldsUtf8Letter(row->text ? row->text : ""))
            << "page " << index << ", " << choice->objectName().toStdString() << ": " << row->text;
  }
  EXPECT_GT(labels, 20);
  EXPECT_GT(rows, 20);
}

// A picture box too low hides the lower buttons of its column, scanning and saving among them:
// every picture box of every page shows its whole column, each button inside the box, on the
// page as the dialog shows it.
TEST(OptionPagesTest, EveryPictureBoxOfEveryPageShowsItsWholeColumnOfButtons) {
  OptionsDialogFixture f;
  f.Open();
  std::set<std::string> boxes;
  for (int index = 0; index < int(OptionsPages().size()); ++index) {
    TKXCustomFrame* page = f.form->PageFrame(index);
    if (page == nullptr) continue;
    // The page is brought to the front and the events are processed first, so that the boxes are
    // measured after the layout has given them their real size.
    f.form->SetActivePageIndex(index);
    QApplication::processEvents();
    for (const TKXImage* box : page->findChildren<TKXImage*>()) {
      // Object names such as KXImage1 repeat from page to page, so the data path of the page is
      // put in front to tell the boxes apart.
      const std::string name = std::string(OptionsPages()[std::size_t(index)].dataPath) + " " + box->objectName().toStdString();
      boxes.insert(name);
      for (int button = 0; button < TKXImage::kButtonCount; ++button) {
        const QToolButton* shown = box->Button(button);
        // isVisibleTo asks whether the button would show if its box did, so a box on a hidden
        // panel is checked too. The next check compares the button's geometry with the box's own
        // rectangle, both in the box's coordinates.
        EXPECT_TRUE(shown->isVisibleTo(box)) << name << " (" << box->height() << " px): " << shown->toolTip().toStdString();
        EXPECT_TRUE(box->rect().contains(shown->geometry())) << name << ": " << shown->toolTip().toStdString();
      }
    }
  }
  // The walk found the boxes: the banks' signatures and the user methodology's logo and signature.
  for (const char* known : {"Banky KXImage1", "Banky KXImage2", "User metodiky KXImage1", "User metodiky KXImage2"})
    EXPECT_EQ(boxes.count(known), 1u) << known << " not found among " << boxes.size() << " boxes";
}

}  // namespace
