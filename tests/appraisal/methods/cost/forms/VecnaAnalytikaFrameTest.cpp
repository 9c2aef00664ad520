/*
 * Exercises the tab that lists a building's elements by their lifetimes, wear and shares,
 * including how elements are split into parts and joined again. The fixture puts the frame in a
 * window over the rows of one building; tests call the frame's handlers directly or type into
 * cells, then compare the rows, the sheet's cells and the count of recalculation requests. Data
 * set before Open is what the frame finds on loading. Data set after it goes in behind the sheet,
 * and the handler called next has to take it up.
 */
#include "appraisal/methods/cost/forms/VecnaAnalytikaFrame.h"

#include "MessageSink.h"
#include "VecnaRowsTesting.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vecnarows::CellText;
using vecnarows::Codes;
using vecnarows::Row;
using AnalytikaFrame = TFVecnaAnalytikaFrame;

class VecnaAnalytikaFrameTest : public testing::Test {
 protected:
  AnalytikaFrame& Open(std::uint8_t variant) {
    window = building.Window();
    frame = new AnalytikaFrame(window.get());
    // Connected before SetLayout, so a request sent while opening would count too; the tests that
    // expect an exact number also show that opening sends none.
    QObject::connect(frame, &AnalytikaFrame::RecalculateRequested, [this] { ++recalculations; });
    frame->SetLayout(Codes(1), variant);
    window->show();
    QApplication::processEvents();
    return *frame;
  }
  TKXSheet& Sheet() { return *frame->Sheet(); }
  TKXList* Rows() { return building.Analytic(); }
  std::vector<double> Shares() {
    std::vector<double> shares;
    for (int i = 0; i < Rows()->GetCount(); ++i) shares.push_back(Row(Rows(), i).GetDouble("Podil"));
    return shares;
  }
  // Asks for a cell's picture through the frame's own handler, which fills the image passed to it.
  QImage Picture(int row) {
    QImage image;
    frame->AMOSheetCellSetImage(row, AnalytikaFrame::kPictureColumn, image);
    return image;
  }

  // Declared before window so that it is destroyed after it: the window's frame shows rows that
  // building holds.
  vecnarows::Building building;
  std::unique_ptr<reviewformtest::TReviewForm> window;
  // Belongs to the window it was created in, so it is valid only until window is reset or
  // replaced; Open sets it anew.
  AnalytikaFrame* frame = nullptr;
  int recalculations = 0;
};

TEST_F(VecnaAnalytikaFrameTest, TheRegulationVariantShowsRecommendedLifetimesAndTheLifetimeButtons) {
  Open(1);
  ASSERT_EQ(Sheet().BoundList(), Rows());
  EXPECT_EQ(Sheet().LineTotal(), 27);
  EXPECT_EQ(Sheet().GetLineCnt(), 26) << "no line adds an analytic row";
  EXPECT_EQ(CellText(Sheet(), AnalytikaFrame::kNameColumn, 1), "Zdivo");
  EXPECT_TRUE(Sheet().Columns[AnalytikaFrame::kRecommendedColumn]->GetVisible());
  EXPECT_EQ(CellText(Sheet(), AnalytikaFrame::kRecommendedColumn, 0),
            RecommendedLifetimeText(vecnarows::kFamilyHouse, 1).c_str());
  EXPECT_FALSE(CellText(Sheet(), AnalytikaFrame::kRecommendedColumn, 0).empty());
  EXPECT_TRUE(frame->LifetimeButton(1)->isVisible());
  EXPECT_STREQ(frame->LifetimeButton(1)->GetCaption().c_str(), "Průměrnou"_cp);
  bool can = true;
  // The rows run from 0 to 25, so 26 is the place just after the last one, where a new line would
  // go.
  frame->AMOSheetCanInsertLine(&Sheet(), 26, can);
  EXPECT_FALSE(can);
  vecnarows::SavePicture(*frame, "analytika_variant1");

  // Closes the first window before a second frame opens over the same building.
  window.reset();
  Open(0);
  EXPECT_FALSE(Sheet().Columns[AnalytikaFrame::kRecommendedColumn]->GetVisible());
  EXPECT_FALSE(frame->LifetimeButton(1)->isVisible());
}

TEST_F(VecnaAnalytikaFrameTest, TheLifetimeButtonsSetTheTotalLifetimeOfEveryRow) {
  // An age of 200 lies above the lifetime the button would give, so this row has to stop at 200
  // while row 0 takes the value from its range.
  Row(Rows(), 2).SetWord("Stari", 200);
  Open(1);
  frame->SetCelkZivButtonClick(frame->LifetimeButton(1));
  const LifetimeRange first = *TypStavbyLifetime(vecnarows::kFamilyHouse, 0);
  // Button 1 gives the midpoint of the range, button 0 its minimum and button 2 its maximum. Each
  // click asks for one recalculation, hence three at the end.
  EXPECT_EQ(Row(Rows(), 0).GetWord("Celk ziv"), (first.minimum + first.maximum) / 2);
  EXPECT_EQ(Row(Rows(), 2).GetWord("Celk ziv"), 200) << "never below the age";
  frame->SetCelkZivButtonClick(frame->LifetimeButton(0));
  EXPECT_EQ(Row(Rows(), 0).GetWord("Celk ziv"), first.minimum);
  frame->SetCelkZivButtonClick(frame->LifetimeButton(2));
  EXPECT_EQ(Row(Rows(), 0).GetWord("Celk ziv"), first.maximum);
  EXPECT_EQ(recalculations, 3);
  EXPECT_EQ(CellText(Sheet(), AnalytikaFrame::kTotalColumn, 0), std::to_string(first.maximum)) << "the sheet reloads";
}

TEST_F(VecnaAnalytikaFrameTest, TheInitialAgeMustBeAWholeNumber) {
  Open(1);
  MessageSink messages;
  // A word instead of digits must leave the rows untouched: the age stays empty and no
  // recalculation is requested.
  frame->InitialAgeEdit()->SetText("dvacet");
  frame->SetStariButtonClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), "Chybně zadané výchozí stáří."_cp);
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Chyba!!");
  EXPECT_TRUE(is_NaN(Row(Rows(), 0).GetWord("Stari")));
  EXPECT_EQ(recalculations, 0);

  // Row 0 gets a total lifetime so that the remaining one can follow from the age, 100 - 20 = 80.
  // Row 25 shows that the age reaches the last row as well.
  Row(Rows(), 0).SetWord("Celk ziv", 100);
  frame->InitialAgeEdit()->SetText("20");
  frame->SetStariButtonClick();
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(Row(Rows(), 0).GetWord("Stari"), 20);
  EXPECT_EQ(Row(Rows(), 25).GetWord("Stari"), 20);
  EXPECT_EQ(Row(Rows(), 0).GetWord("Ziv"), 80);
  EXPECT_EQ(recalculations, 1);
}

TEST_F(VecnaAnalytikaFrameTest, WearAndShareCellsTakeAnyPercentage) {
  Open(1);
  // 130 here and 140 below show that neither column is capped at 100.
  ASSERT_TRUE(vecnarows::TypeIntoCell(Sheet(), AnalytikaFrame::kWearColumn, 0, "130"));
  EXPECT_DOUBLE_EQ(Row(Rows(), 0).GetDouble("Opot"), 130);
  ASSERT_TRUE(vecnarows::TypeIntoCell(Sheet(), AnalytikaFrame::kShareColumn, 1, "140"));
  EXPECT_DOUBLE_EQ(Row(Rows(), 1).GetDouble("Podil"), 140);
}

TEST_F(VecnaAnalytikaFrameTest, AnEditedLifetimeCompletesTheRow) {
  Open(1);
  Row(Rows(), 0).SetWord("Stari", 30);
  Row(Rows(), 0).SetWord("Celk ziv", 100);
  // Writing to the row does not pass through the sheet, so the change is announced by hand. The
  // remaining lifetime becomes 100 - 30 = 70, and the cell check shows that the handler refreshes
  // the sheet too.
  frame->AMOSheetDataChanged(&Sheet(), 0, AnalytikaFrame::kTotalColumn);
  EXPECT_EQ(Row(Rows(), 0).GetWord("Ziv"), 70);
  EXPECT_GT(Row(Rows(), 0).GetDouble("Opot"), 0);
  EXPECT_EQ(CellText(Sheet(), AnalytikaFrame::kRemainingColumn, 0), "70");
  EXPECT_EQ(recalculations, 1);
}

TEST_F(VecnaAnalytikaFrameTest, ElementsAreSplitAndJoinedWithTheirShares) {
  Row(Rows(), 1).SetDouble("Podil", 1.0);
  Open(1);
  // The split and join handlers take no row, so the button click before them names it. The menu is
  // hidden after each click so that it does not stay open during the next step.
  frame->AMOSheetButtonClick(&Sheet(), 1, AnalytikaFrame::kSplitColumn);
  EXPECT_FALSE(frame->JoinItem()->isEnabled());
  frame->SplitMenu()->hide();
  frame->AMOSplitKonstrClick();
  EXPECT_EQ(Rows()->GetCount(), 26) << "a share of 1 % is not divided";

  frame->AMOSheetButtonClick(&Sheet(), 0, AnalytikaFrame::kSplitColumn);
  frame->SplitMenu()->hide();
  frame->AMOSplitKonstrClick();
  frame->AMOSheetButtonClick(&Sheet(), 0, AnalytikaFrame::kSplitColumn);
  frame->SplitMenu()->hide();
  frame->AMOSplitKonstrClick();
  ASSERT_EQ(Rows()->GetCount(), 28);
  std::vector<double> shares = Shares();
  // The first split turns 100 into 50 and 50, the second halves the first part into 25 and 25. The
  // element still adds up to 100.
  EXPECT_EQ((std::vector<double>(shares.begin(), shares.begin() + 3)), (std::vector<double>{25, 25, 50}));
  EXPECT_EQ(Sheet().GetLineCnt(), 28);
  // Rows 0 to 2 are the first, middle and last part of the divided element and row 3 is the
  // undivided one after it; each position has its own picture.
  EXPECT_TRUE(Picture(0) == frame->Sheet()->Images->GetIcon(9).pixmap(16, 16).toImage());
  EXPECT_TRUE(Picture(1) == frame->Sheet()->Images->GetIcon(6).pixmap(16, 16).toImage());
  EXPECT_TRUE(Picture(2) == frame->Sheet()->Images->GetIcon(5).pixmap(16, 16).toImage());
  EXPECT_TRUE(Picture(3) == frame->Sheet()->Images->GetIcon(8).pixmap(16, 16).toImage());
  vecnarows::SavePicture(*frame, "analytika_divided");

  MessageSink messages;
  messages.Answer(IDYES);
  frame->AMOSheetButtonClick(&Sheet(), 1, AnalytikaFrame::kSplitColumn);
  EXPECT_TRUE(frame->JoinItem()->isEnabled());
  frame->SplitMenu()->hide();
  frame->AMOJoinKonstrClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), "Chcete položku č. 1 Základy opravdu odstranit?"_cp);
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Dotaz");
  ASSERT_EQ(Rows()->GetCount(), 27);
  shares = Shares();
  // Joining the part in row 1 gives its share to the part in row 0, 25 + 25 = 50, so nothing of
  // the 100 is lost.
  EXPECT_EQ((std::vector<double>(shares.begin(), shares.begin() + 2)), (std::vector<double>{50, 50}));
  EXPECT_EQ(Sheet().GetLineCnt(), 27);

  messages.Answer(IDNO);
  frame->AMOSheetButtonClick(&Sheet(), 1, AnalytikaFrame::kSplitColumn);
  frame->SplitMenu()->hide();
  frame->AMOJoinKonstrClick();
  EXPECT_EQ(Rows()->GetCount(), 27) << "answered no";
  messages.Answer(IDYES);
  frame->AMOSheetButtonClick(&Sheet(), 1, AnalytikaFrame::kSplitColumn);
  frame->SplitMenu()->hide();
  frame->AMOJoinKonstrClick();
  EXPECT_EQ(Rows()->GetCount(), 26);
  EXPECT_EQ(Row(Rows(), 0).GetDouble("Podil"), 100);
  // With a single part left the handler must return before it asks anything, so the number of
  // messages may not grow.
  const std::size_t asked = messages.Shown().size();
  frame->AMOSheetButtonClick(&Sheet(), 0, AnalytikaFrame::kSplitColumn);
  frame->SplitMenu()->hide();
  frame->AMOJoinKonstrClick();
  EXPECT_EQ(Rows()->GetCount(), 26) << "the last part of an element stays";
  EXPECT_EQ(messages.Shown().size(), asked);
}

TEST_F(VecnaAnalytikaFrameTest, SelectingARowShowsItsElementsDescription) {
  Row(building.Elements(), 1).SetString("Popis", "cihelné zdivo"_cp);
  Open(1);
  // The select handler gets no row, so the current line has to be set first.
  Sheet().CurrentLine = 1;
  frame->AMOSheetSelect();
  EXPECT_STREQ(frame->ElementDescription()->JoinedLines().c_str(), "cihelné zdivo"_cp);
  // Row 0 has no description, so the text shown for row 1 must be cleared and not left standing.
  Sheet().CurrentLine = 0;
  frame->AMOSheetSelect();
  EXPECT_TRUE(frame->ElementDescription()->JoinedLines().empty());
}

}  // namespace
