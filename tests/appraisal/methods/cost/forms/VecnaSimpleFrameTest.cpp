/*
 * Fills a cost method with simple structures and checks the frame that lists them in one sheet:
 * the arithmetic of a row, which cells can be edited, how the frame is created through the
 * installed makers, and whether long content stays readable and reachable. Rows are added before
 * Open and keep their results in the same records the sheet displays. The layout tests need the
 * window shown and its events processed, since they measure real cell and line sizes.
 */
#include "appraisal/methods/cost/forms/VecnaSimpleFrame.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/methods/cost/forms/CostFormFrames.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "tests/support/SheetLineReach.h"
#include "tests/support/SheetTextRoom.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The review form is given the method without a review, which is enough for the frame to find its
// data.
class VecnaSimpleFrameTest : public testing::Test {
 protected:
  // Completion and wear are per cent values. The row is handed to the method's list and returned,
  // so a test can change it further or read the computed fields.
  TKXDataObject& AddRow(const char* name, double quantity, double unitPrice, double completion, double wear) {
    auto* row = new TKXDataClassObject(&DC_VECNA_OSTATNI);
    row->SetString("Nazev", name);
    row->SetString("Jednotka", "m3");
    row->SetDouble("Mnozstvi", quantity);
    row->SetDouble("JC", unitPrice);
    row->SetDouble("Rozestavenost", completion);
    row->SetDouble("Opotrebeni", wear);
    method.GetList("Ostatni stavby")->Insert(row);
    return *row;
  }
  TFVecnaSimpleFrame& Open() {
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &method);
    window->resize(1150, 420);
    frame = new TFVecnaSimpleFrame(window.get());
    window->show();
    QApplication::processEvents();
    return *frame;
  }

  TKXDataClassObject method{&DC_VECNA_THU};
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFVecnaSimpleFrame* frame = nullptr;
};

TEST_F(VecnaSimpleFrameTest, EditsRecomputeTheRowAndTheComputedColumnsAreDisabled) {
  TKXDataObject& row = AddRow("Rodinný dům"_cp, 33.3, 1234.5, 80, 12.5);
  AddRow("Garáž"_cp, 120, 8500, 100, 25);
  Open();
  EXPECT_EQ(frame->GetDataObject(), &method);
  EXPECT_EQ(frame->Sheet()->GetLineCnt(), 3) << "two rows and the extra line";
  // Nothing is computed for a row until a change is reported. RC already includes completion: 33.3
  // * 1234.5 * 0.80 = 32887.08. VH then takes off the wear: 32887.08 * 0.875 = 28776.195. Neither
  // is rounded.
  frame->KXSheet2DataChanged(frame->Sheet(), 0, 6);
  EXPECT_DOUBLE_EQ(row.GetDouble("RC"), 32887.08);
  EXPECT_DOUBLE_EQ(row.GetDouble("VH"), 28776.195);
  // The second row gets its results too, so that the picture shows both lines computed.
  frame->KXSheet2DataChanged(frame->Sheet(), 1, 4);
  SaveShot(window->grab(), "taxaro_vecna_simple.png");
  // An empty unit price must leave both results empty. A zero would look like a real value.
  row.SetDouble("JC", KX_NaN);
  frame->KXSheet2DataChanged(frame->Sheet(), 0, 6);
  EXPECT_TRUE(std::isnan(row.GetDouble("RC")));
  EXPECT_TRUE(std::isnan(row.GetDouble("VH")));
  // Columns 8 and 10 are computed and refuse an editor, while column 9 between them stays open.
  // The state starts as enabled, so the handler itself has to disable it.
  for (int col : {8, 10}) {
    eEnableCell state = ecEnabled;
    frame->KXSheet2EditControlEnable(0, col, state);
    EXPECT_EQ(state, ecDisabled) << col;
  }
  eEnableCell state = ecEnabled;
  frame->KXSheet2EditControlEnable(0, 9, state);
  EXPECT_EQ(state, ecEnabled);
  EXPECT_EQ(frame->minimumHeight(), frame->Panel()->height() + 20);
}

TEST_F(VecnaSimpleFrameTest, TheInstalledMakerBuildsTheFrameForTheSimpleVariant) {
  reviewtest::TestMethodology m;
  TKXReview review{m.methodology};
  TKXObject* object = reviewtest::AddObject(review, m.buildings, false, "Dům"_cp);
  window = std::make_unique<reviewformtest::TReviewForm>(&review, &method);
  // Registers the makers in a table that outlives this test, which is why the entry has to be
  // cleared again below.
  InstallCostFormFrames();
  QWidget* made = WidgetOf(MakeValuationFrame(ValuationFrameKind::SimpleCost, object->GetMethod(0), WinControlHandle(window.get())));
  // Cleared before the assertion, because a failing ASSERT leaves the test at once and would keep
  // the maker installed for later tests.
  InstallValuationFrameMaker(ValuationFrameKind::SimpleCost, nullptr);
  auto* simple = dynamic_cast<TFVecnaSimpleFrame*>(made);
  ASSERT_NE(simple, nullptr);
  // The maker receives the object's own method, yet the frame shows the fixture's: its data comes
  // from the window it is placed in.
  EXPECT_EQ(simple->GetDataObject(), &method);
  // With the maker removed, the same request yields no frame.
  EXPECT_EQ(MakeValuationFrame(ValuationFrameKind::SimpleCost, object->GetMethod(0), WinControlHandle(window.get())),
            nullptr);
}

}  // namespace

namespace {

// A finished and worn-out structure shows its 100 per cent whole in the narrow per cent columns.
TEST_F(VecnaSimpleFrameTest, PerCentColumnsShowAHundredWhole) {
  AddRow("Kůlna"_cp, 10, 500, 100, 100);
  Open();
  // The line's cells show their texts until the line is typed in.
  for (int col : {7, 9}) ASSERT_EQ(frame->Sheet()->GetLine(0)->Cell(col)->Text, AnsiString("100,00")) << col;
  for (int col : {7, 9}) {
    // The check reports from inside a helper, so the trace adds the column to a failure message.
    SCOPED_TRACE(col);
    sheettest::ExpectShownWhole(*frame->Sheet(), col, 0, QStringLiteral("100,00"));
  }
}

}  // namespace

namespace {

// Structures whose descriptions run over several lines, more of them than the sheet was laid out
// for, in the frame as the object window lays it out below its header: every structure can be
// scrolled into view.
TEST_F(VecnaSimpleFrameTest, EveryStructureIsInReachUnderTallDescriptions) {
  // Only the first two of the twelve rows get the long description. This mixes tall and ordinary
  // lines, so a line count multiplied by one fixed height would not give the true extent.
  for (int i = 0; i < 12; ++i) {
    AddRow("Kůlna"_cp, 10, 500, 100, 20)
        .SetString("Popis", i < 2 ? "Dřevěná kůlna na sloupech se sedlovou střechou krytou plechem, s přístavkem na "
                                    "dřevo a s betonovou podlahou, zděná část s dílnou a skladem nářadí"_cp
                                  : "Kůlna"_cp);
  }
  Open();
  // Limits the frame to the window's 420 pixels of height, so the sheet has to scroll instead of
  // growing with its rows. The events are processed next so that the new size takes effect before
  // anything is measured.
  frame->setGeometry(window->rect());
  QApplication::processEvents();
  TKXSheet& sheet = *frame->Sheet();
  // Guards the two checks below: if no line were tall, they would pass without testing the case.
  ASSERT_TRUE(sheettest::HasTallLine(sheet));
  sheettest::ExpectEveryLineInReach(sheet);
  sheettest::ExpectDownReachesEveryLine(sheet);
  SaveShot(window->grab(), "taxaro_vecna_simple_many.png");
}

}  // namespace
