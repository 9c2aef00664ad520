/*
 * Drives the rent analysis page inside a host form and checks both its layout and its arithmetic.
 * Opening goes through the program's own factory, which chooses the ordinary or the rent-roll
 * variant from the codes on the title page, so a test sets codes and rows before it calls Open.
 * Edits are then made either by writing a row and calling the change handler or by typing into the
 * sheet, and the results are read back from the analysis record that the page shares with the
 * test.
 */
#include "appraisal/methods/comparison/forms/AnalyzaVynosu.h"

#include "appraisal/sections/recap/RecapitulationCodeBooks.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/methods/comparison/rent/RentAnalysisRows.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"
#include "tests/appraisal/methods/comparison/forms/YieldFrameFixture.h"
#include "tests/appraisal/review/ValuationMethodsFixture.h"
#include "Shots.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>

namespace {

using comparisonformstest::ReviewHostForm;
using valuationmethodstest::ValuationMethodsTest;

class AnalyzaVynosuTest : public ValuationMethodsTest {
 protected:
  // The host form was built over the review that the base class owns, so it has to go before the
  // base tears that down.
  void TearDown() override {
    host.reset();
    ValuationMethodsTest::TearDown();
  }

  TKXDataObject& Analysis() { return *Root().GetDataObject("Analyza"); }

  TFAnalyzaVynosuCommon* Open() {
    host = std::make_unique<ReviewHostForm>(review.get(), 1200, 800);
    // The factory below gets nothing but the host's handles, so the analysis has to be on the host
    // before the frame is made.
    host->SetFrameData(nullptr, &Analysis(), nullptr);
    auto* frame = dynamic_cast<TFAnalyzaVynosuCommon*>(
        WidgetOf(CreateRentAnalysisFrame(FormHandle(host.get()), WinControlHandle(host.get()))));
    // An ASSERT cannot be used in a function that returns a value, so a failed cast is recorded
    // here and the caller asserts on the null pointer.
    EXPECT_NE(frame, nullptr);
    if (!frame) return nullptr;
    frame->setGeometry(0, 0, host->width(), host->height());
    host->show();
    QApplication::processEvents();
    return frame;
  }

  // The list takes over the new row, which is why nothing here deletes it; the reference is good
  // until that row is deleted.
  TKXDataObject& AddRow(const char* list) {
    auto* row = new TKXDataClassObject(&DC_VYNOS_ITEM);
    Analysis().GetList(list)->Insert(row);
    return *row;
  }

  std::unique_ptr<ReviewHostForm> host;
};

TEST_F(AnalyzaVynosuTest, TheOrdinaryYieldMethodShowsItsSevenKinds) {
  TFAnalyzaVynosuCommon* frame = Open();
  ASSERT_NE(frame, nullptr);
  SaveShot(frame->grab(), "analyza_vynosu.png");
  EXPECT_NE(dynamic_cast<TFAnalyzaVynosu*>(frame), nullptr);
  ASSERT_EQ(frame->KindCount(), 7);
  // Kinds are indexed 0 to 6 without a gap, but the object names are not consecutive: the last
  // kind is KXSheet9.
  const char* names[] = {"KXSheet1", "KXSheet2", "KXSheet3", "KXSheet4", "KXSheet5", "KXSheet6", "KXSheet9"};
  for (int kind = 0; kind < 7; ++kind) EXPECT_EQ(frame->Sheet(kind)->objectName(), names[kind]);
  EXPECT_EQ(std::string(frame->Sheet(2)->Reference.c_str()), "Vynosy obytne");
  EXPECT_EQ(std::string(frame->UsualRentEdit(6)->Reference.c_str()), "Obvykle najemne pozemky");
  ASSERT_EQ(frame->Pages()->count(), 2);
  EXPECT_EQ(frame->Pages()->tabText(0), AnsiToQString("Seznamy výnosů"_cp));
  EXPECT_EQ(frame->Pages()->tabText(1), "Popis");
  frame->Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_TRUE(frame->Comment()->isVisibleTo(frame));
  std::uint16_t context = 0;
  frame->Comment()->OnGetContext(frame->Comment(), context);
  EXPECT_EQ(context, 901);
  SaveShot(frame->grab(), "analyza_vynosu_popis.png");
}

TEST_F(AnalyzaVynosuTest, ARentRollAppraisalShowsTheNineSpaceCategories) {
  // Both codes must be stored before Open, since the factory reads them when it decides which
  // frame to build.
  Root().SetDword("Titulni strana.Metodika", 11);
  Root().SetWord("Titulni strana.Typ nemovitosti", 81);
  TFAnalyzaVynosuCommon* frame = Open();
  ASSERT_NE(frame, nullptr);
  SaveShot(frame->grab(), "analyza_vynosu_rr.png");
  EXPECT_NE(dynamic_cast<TFAnalyzaVynosuRR*>(frame), nullptr);
  ASSERT_EQ(frame->KindCount(), 9);
  EXPECT_EQ(frame->Sheet(0)->objectName(), "KXSheet001");
  EXPECT_EQ(frame->Sheet(8)->objectName(), "KXSheet009");
  EXPECT_EQ(std::string(frame->Sheet(7)->Reference.c_str()), "Vynosy parkovani");
}

TEST_F(AnalyzaVynosuTest, EditsRecomputeTheRowAndTheUsualRentFollows) {
  TKXDataObject& first = AddRow("Vynosy kancelar");
  first.SetDouble("Vymera", 50);
  first.SetDouble("Koef", 0.9);
  TKXDataObject& second = AddRow("Vynosy kancelar");
  // A figure of another kind, set to a value no calculation here yields, shows at the end that
  // editing the offices touched nothing else.
  Analysis().SetDouble("Obvykle najemne sklady", 77);
  TFAnalyzaVynosuCommon* frame = Open();
  ASSERT_NE(frame, nullptr);

  first.SetDouble("Najem", 10000);
  // The column tells the handler which figure was entered. From the monthly rent it derives 10,000
  // * 12 = 120,000 a year, then the unit rent 120,000 / 50 * 0.9 = 2,160.
  frame->SheetDataChanged(0, 0, racMonthlyRent);
  EXPECT_DOUBLE_EQ(first.GetDouble("Hodnota"), 120000);
  EXPECT_DOUBLE_EQ(first.GetDouble("JCena"), 2160);
  // The second row has no unit rent and still counts.
  EXPECT_DOUBLE_EQ(Analysis().GetDouble("Obvykle najemne kancelar"), 1080);
  std::string shown = frame->UsualRentEdit(0)->GetText().c_str();
  // Only the digits are compared, because the separators depend on the number format: 1,080 with
  // two decimals leaves 108000.
  std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
  EXPECT_EQ(shown, "108000");

  second.SetDouble("Vymera", 30);
  second.SetDouble("Hodnota", 60000);
  second.SetDouble("Koef", 1.2);
  // Entered as a yearly rent, 60,000 / 30 * 1.2 gives 2,400, and the usual rent becomes the mean
  // (2,160 + 2,400) / 2 = 2,280.
  frame->SheetDataChanged(0, 1, racYearlyRent);
  EXPECT_DOUBLE_EQ(second.GetDouble("JCena"), 2400);
  EXPECT_DOUBLE_EQ(Analysis().GetDouble("Obvykle najemne kancelar"), 2280);
  frame->Sheet(0)->Refresh();
  SaveShot(frame->grab(), "analyza_vynosu_rows.png");

  frame->Sheet(0)->DeleteLine(1);
  EXPECT_DOUBLE_EQ(Analysis().GetDouble("Obvykle najemne kancelar"), 2160);
  // Deleting the last row must give 0 and not a division by no rows.
  frame->Sheet(0)->DeleteLine(0);
  EXPECT_DOUBLE_EQ(Analysis().GetDouble("Obvykle najemne kancelar"), 0);
  // The other kinds are left alone.
  EXPECT_EQ(Analysis().GetDouble("Obvykle najemne sklady"), 77);
}

TEST_F(AnalyzaVynosuTest, AMonthlyRentTypedIntoTheSheetPricesTheRow) {
  TKXDataObject& row = AddRow("Vynosy sklady");
  row.SetDouble("Vymera", 50);
  row.SetDouble("Koef", 0.9);
  // The empty second row gives the Down key a line to move to, and it halves the mean from 2,160
  // to 1,080.
  AddRow("Vynosy sklady");
  TFAnalyzaVynosuCommon* frame = Open();
  ASSERT_NE(frame, nullptr);
  host->activateWindow();
  (void)QTest::qWaitForWindowActive(host.get());
  ASSERT_TRUE(frame->Sheet(1)->FocusOnColRow(racMonthlyRent, 0));
  QApplication::processEvents();
  QTest::keyClicks(QApplication::focusWidget(), "10000");
  // Leaving the cell is what commits the typed number. The focus widget is asked for anew because
  // the edit may have changed while typing.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(row.GetDouble("Najem"), 10000);
  EXPECT_DOUBLE_EQ(row.GetDouble("Hodnota"), 120000);
  EXPECT_DOUBLE_EQ(row.GetDouble("JCena"), 2160);
  EXPECT_DOUBLE_EQ(Analysis().GetDouble("Obvykle najemne sklady"), 1080);
}

TEST_F(AnalyzaVynosuTest, TheCommentTakesTheStacksDefaultTextOfTheAnalysis) {
  TMemoryStream text;
  const std::string rtf = "{\\rtf1\\ansi V\\'fdchoz\\'ed text anal\\'fdzy}";
  text.WriteBuffer(rtf.data(), rtf.size());
  std::uint16_t asked = 0;
  // The provider captures two locals by reference and is installed globally, so it is removed
  // below as soon as the default text has been set.
  SetStackDefaultTexts([&](std::uint16_t context) -> TStream* {
    asked = context;
    return &text;
  });
  TFAnalyzaVynosuCommon* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->Comment()->OnSetDefaultText(frame->Comment());
  SetStackDefaultTexts(nullptr);
  EXPECT_EQ(asked, 901);
  TWPRtfStorage* stored = Analysis().GetRichText("Komentar analyza");
  ASSERT_NE(stored, nullptr);
  // The search stops before the accented letter, so it holds however the storage writes that
  // letter.
  EXPECT_NE(std::string(stored->GetRtfText()->GetRtf().c_str()).find("anal"), std::string::npos);
}

}  // namespace
