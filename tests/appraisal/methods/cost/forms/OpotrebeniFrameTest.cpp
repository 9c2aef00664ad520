/*
 * Checks the frame for a building's wear and the one for an ownership share, both hosted in a
 * window over a small test appraisal. The chosen wear variant decides which panels show and which
 * lifetimes are asked for; age, remaining and total lifetime complete each other, and the result
 * label must match what the valuation computes from the same record. Some tests store through the
 * edit's own methods, others send real keys and clicks, because part of the behaviour depends on
 * when focus leaves an edit.
 */
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "appraisal/methods/cost/forms/VPodilFrame.h"

#include "MessageSink.h"
#include "WearTestAppraisal.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/Depreciation.h"
#include "appraisal/methods/cost/wear/WearVariants.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>

namespace {

using namespace std::chrono;

// A day in the middle of the year, so that no time zone shift can move the date into a
// neighbouring year.
rtl_clock::TimePoint InYear(int year) { return sys_days{std::chrono::year{year} / June / 15}; }

class OpotrebeniFrameTest : public testing::Test {
 protected:
  void Open() {
    window = appraisal.Window();
    frame = new TFOpotrebeniFrame(window.get());
    window->show();
    QApplication::processEvents();
  }
  void ChooseVariant(std::int32_t choice) {
    // The choice is passed by address and stored as a user's would be; the events then let panels
    // show, hide and move.
    frame->VariantSelection()->SetData(&choice, setStore);
    QApplication::processEvents();
  }
  TKXDataObject& Wear() { return appraisal.Wear(); }
  std::string Result() { return frame->ResultLabel()->GetText().c_str(); }

  // Declared before the window so that the data outlives the controls bound to it.
  weartest::Appraisal appraisal;
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFOpotrebeniFrame* frame = nullptr;
};

TEST_F(OpotrebeniFrameTest, TheSemiQuadraticVariantTakesTheYearFromTheFindingsAndTheClock) {
  // The clock is fixed before the frame opens and stays so until the test ends, because the age is
  // computed from it: 2026 - 1999 = 27.
  rtl_clock::FixedTime clock(InYear(2026));
  appraisal.review->GetRootData().SetString("Nalez.Datum dokonceni", "1999");
  Wear().SetWord("Celkova zivotnost", 100);
  Open();
  ChooseVariant(kDepreciationChoiceSemiQuadratic);
  EXPECT_EQ(Wear().GetByte("Opotrebeni met"), kDepreciationSemiQuadratic);
  EXPECT_STREQ(Wear().GetString("Rok").c_str(), "1999");
  EXPECT_EQ(Wear().GetWord("Stari"), 27);
  EXPECT_EQ(Result(), WearResultText(ComputeWearPercent(&appraisal.owner, nullptr, kDepreciationSemiQuadratic)).c_str());
  // The mean of the linear and the quadratic wear: (27 + 27 * 27 / 100) / 2 = 17.145. Only the
  // leading digits are compared, which leaves the rounding of the last one out.
  EXPECT_EQ(Result().substr(0, 4), "17,1");
  EXPECT_TRUE(frame->AgeEdit()->isVisible());
  EXPECT_TRUE(frame->TotalEdit()->isVisible());
  EXPECT_FALSE(frame->BasicLifetimeEdit()->isVisible());
  weartest::SavePicture(*window, "wear_semiquadratic");
}

TEST_F(OpotrebeniFrameTest, PanelsFollowTheVariantAndStackWithoutGaps) {
  Open();
  ChooseVariant(kDepreciationChoiceAnalytic);
  EXPECT_FALSE(frame->AgeEdit()->isVisible());
  EXPECT_FALSE(frame->ResultLabel()->isVisible());
  // Height with the fewest panels, kept for comparison: if hidden panels left gaps, the frame
  // would not have to grow for the long-life variant.
  const int analyticHeight = frame->height();
  ChooseVariant(kDepreciationChoiceEstimate);
  EXPECT_TRUE(frame->EstimateEdit()->isVisible());
  EXPECT_FALSE(frame->ResultLabel()->isVisible());
  EXPECT_EQ(Wear().GetByte("Opotrebeni met"), kDepreciationEstimate);
  ChooseVariant(kDepreciationChoiceLongLife);
  EXPECT_TRUE(frame->BasicLifetimeEdit()->isVisible());
  EXPECT_FALSE(frame->RemainingEdit()->isVisible());
  EXPECT_FALSE(frame->TotalEdit()->isVisible());
  EXPECT_GT(frame->height(), analyticHeight);
  weartest::SavePicture(*window, "wear_cubic");
}

TEST_F(OpotrebeniFrameTest, TheCubicBasicLifetimeGivesTheWearTheValuationComputes) {
  Wear().SetByte("Opotrebeni typ", kDepreciationChoiceLongLife);
  Wear().SetWord("Stari", 30);
  Wear().SetDouble("Konstr dlouhe ziv", 60);
  Open();
  frame->BasicLifetimeEdit()->SetText("100");
  // Setting the text from code does not count as typing, so the edit is marked as edited before it
  // is told to store.
  frame->BasicLifetimeEdit()->SetEdited();
  ASSERT_TRUE(frame->BasicLifetimeEdit()->SetData(nullptr, setStore));
  // This variant keeps its basic lifetime in the field that the others use for the remaining one,
  // and the total stays empty.
  EXPECT_EQ(Wear().GetWord("Dalsi zivotnost"), 100);
  EXPECT_TRUE(is_NaN(Wear().GetWord("Celkova zivotnost"))) << "the total lifetime is not the basic one";
  const double computed = ComputeWearPercent(&appraisal.owner, nullptr, kDepreciationLongLife);
  EXPECT_GT(computed, 0.0);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.2f %%", computed);
  // The label uses a decimal comma, while snprintf in the default C locale writes a point.
  std::replace(std::begin(expected), std::end(expected), '.', ',');
  EXPECT_EQ(Result(), expected) << "in the program's number format";
}

TEST_F(OpotrebeniFrameTest, TheQuadraticVariantCompletesTheLifetimesAfterATotalEdit) {
  Wear().SetByte("Opotrebeni typ", kDepreciationChoiceQuadratic);
  Wear().SetWord("Stari", 50);
  Open();
  frame->TotalEdit()->SetText("100");
  frame->TotalEdit()->SetEdited();
  ASSERT_TRUE(frame->TotalEdit()->SetData(nullptr, setStore));
  EXPECT_EQ(Wear().GetByte("Opotrebeni typ"), kDepreciationChoiceQuadratic);
  // The total completes the remaining lifetime, 100 - 50 = 50, and the wear is (50 / 100) squared,
  // which is 25 percent.
  EXPECT_EQ(Wear().GetWord("Dalsi zivotnost"), 50);
  EXPECT_EQ(Result(), "25,00 %");
}

// The user leaves the remaining lifetime by clicking into the empty total lifetime, which the
// computation fills at that moment: what the user then types replaces the computed total.
TEST_F(OpotrebeniFrameTest, TheTotalLifetimeTypedAfterTheRemainingOneIsTakenAsTyped) {
  Wear().SetByte("Opotrebeni typ", 0);
  Wear().SetWord("Stari", 50);
  Open();
  window->activateWindow();
  // Focus changes are delivered only to the active window, and this test depends on them.
  QApplication::setActiveWindow(window.get());
  frame->RemainingEdit()->setFocus();
  QApplication::processEvents();
  QWidget* remaining = QApplication::focusWidget();
  ASSERT_NE(remaining, nullptr);
  QTest::keyClicks(remaining, "50");
  // Mouse and key events have to go to the inner line edit, which is the widget that really takes
  // the input.
  auto* total = frame->TotalEdit()->findChild<QLineEdit*>();
  ASSERT_NE(total, nullptr);
  ASSERT_TRUE(frame->TotalEdit()->GetText().empty());
  // The click lands near the right end, where the cursor would stand after the computed 100;
  // typing there without replacing it would give 100120.
  QTest::mouseClick(total, Qt::LeftButton, {}, QPoint(total->width() - 4, total->height() / 2));
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), total);
  QApplication::processEvents();
  EXPECT_EQ(frame->TotalEdit()->GetText(), "100") << "the total the remaining lifetime gives";
  QTest::keyClicks(total, "120");
  EXPECT_EQ(frame->TotalEdit()->GetText(), "120") << "never the computed total with the typed one after it";
  // Leaving the edit stores it, and the remaining lifetime follows the typed total: 120 - 50 = 70.
  frame->AgeEdit()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Wear().GetWord("Celkova zivotnost"), 120);
  EXPECT_EQ(Wear().GetWord("Dalsi zivotnost"), 70);
}

// The second row of a panel is reached by Tab like any other control below: the remaining
// lifetime typed and left by Tab fills the total at once, and the cubic variant's basic lifetime
// leads on to the state of its long-life structures.
TEST_F(OpotrebeniFrameTest, TabMovesFromTheFirstRowOfAPanelToItsSecondAndStoresOnTheWay) {
  const struct {
    std::uint8_t variant;
    // The edits are named by functions because each case builds its own frame, which does not
    // exist yet when the table is set up.
    TKXMainEdit* (*from)(TFOpotrebeniFrame*);
    TKXMainEdit* (*to)(TFOpotrebeniFrame*);
    const char* typed;
  } cases[] = {
      {0, [](TFOpotrebeniFrame* f) -> TKXMainEdit* { return f->RemainingEdit(); },
       [](TFOpotrebeniFrame* f) -> TKXMainEdit* { return f->TotalEdit(); }, "50"},
      {kDepreciationChoiceLongLife, [](TFOpotrebeniFrame* f) -> TKXMainEdit* { return f->BasicLifetimeEdit(); },
       [](TFOpotrebeniFrame* f) -> TKXMainEdit* { return f->LongLifeEdit(); }, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.variant));
    // New data for each case, so lifetimes stored by the first variant cannot satisfy the checks
    // of the second.
    weartest::Appraisal fresh;
    fresh.Wear().SetByte("Opotrebeni typ", c.variant);
    fresh.Wear().SetWord("Stari", 50);
    std::unique_ptr<reviewformtest::TReviewForm> host = fresh.Window();
    auto* wear = new TFOpotrebeniFrame(host.get());
    host->show();
    host->activateWindow();
    QApplication::setActiveWindow(host.get());
    c.from(wear)->setFocus();
    QApplication::processEvents();
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QTest::keyClicks(first, c.typed);
    QTest::keyClick(first, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* second = QApplication::focusWidget();
    ASSERT_NE(second, nullptr);
    // Focus may rest on the edit itself or on a line edit inside it; both count as having arrived.
    EXPECT_TRUE(second == c.to(wear) || c.to(wear)->isAncestorOf(second)) << "the focus went on to the row below";
    EXPECT_EQ(fresh.Wear().GetWord("Dalsi zivotnost"), std::atoi(c.typed)) << "stored on leaving";
    if (c.variant == 0) {
      EXPECT_EQ(wear->TotalEdit()->GetText(), "100") << "the total follows at once";
      // Age 50 and remaining 50 give a total of 100, and this variant is linear: 50 / 100.
      EXPECT_EQ(wear->ResultLabel()->GetText(), "50,00 %");
    }
    QTest::keyClick(second, Qt::Key_Tab, Qt::ShiftModifier);
    QApplication::processEvents();
    QWidget* back = QApplication::focusWidget();
    EXPECT_TRUE(back == c.from(wear) || c.from(wear)->isAncestorOf(back)) << "Shift+Tab goes back up";
  }
}

TEST(VPodilFrameTest, TheShareShowsWhileCheckedAndRefusesBadFractions) {
  MessageSink messages;
  weartest::Appraisal appraisal;
  auto window = appraisal.Window();
  auto* frame = new TFVPodilFrame(window.get());
  window->show();
  QApplication::processEvents();
  EXPECT_FALSE(frame->NumeratorEdit()->isVisible());
  bool on = true;
  frame->ShareCheck()->SetData(&on, setStore);
  EXPECT_TRUE(frame->NumeratorEdit()->isVisible());
  EXPECT_TRUE(appraisal.Share().GetBool("Is vpodil"));

  struct Case {
    TKXIntEdit* edit;
    const char* text;
    bool accepted;
    const char* message;
  };
  // The cases run in order on one frame and each accepted value stays. Zero is valid above the
  // fraction line but not below it.
  const Case cases[] = {
      {frame->NumeratorEdit(), "-1", false, "Podíl nemůže být záporný"_cp},
      {frame->NumeratorEdit(), "0", true, ""},
      {frame->DenominatorEdit(), "0", false, "Podíl musí být větší než 0"_cp},
      {frame->DenominatorEdit(), "3", true, ""},
  };
  for (const Case& c : cases) {
    // The sink keeps all messages of the test, so each case compares with the count before it: a
    // refusal adds exactly one and an accepted value none.
    const std::size_t before = messages.Shown().size();
    c.edit->SetText(c.text);
    c.edit->SetEdited();
    EXPECT_EQ(c.edit->SetData(nullptr, setStore), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(messages.Shown().size(), before) << c.text;
    } else {
      ASSERT_EQ(messages.Shown().size(), before + 1) << c.text;
      EXPECT_STREQ(messages.Shown().back().text.c_str(), c.message);
    }
  }
  // Only the accepted values have reached the record: 0 and 3, not the refused -1 and 0.
  EXPECT_EQ(appraisal.Share().GetInt32("Podil 1"), 0);
  EXPECT_EQ(appraisal.Share().GetInt32("Podil 2"), 3);
  weartest::SavePicture(*window, "share");
}

}  // namespace
