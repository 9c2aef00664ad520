// What the cost-method frame shows of stored and computed values: a choice from a submenu after
// the frame is opened again, the element prices as soon as the computation has run.
#include "appraisal/methods/cost/forms/CostFormFrames.h"
#include "appraisal/methods/cost/forms/CostIndicatorServices.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "appraisal/methods/cost/forms/VecnaFrame.h"
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "appraisal/methods/cost/forms/VecnaAnalytikaFrame.h"
#include "appraisal/methods/cost/forms/VecnaVybaveniFrame.h"

#include "tests/appraisal/methods/cost/forms/VecnaRowsTesting.h"

#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "Shots.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace vecnashownvaluestest {
namespace {

using valuationmethodstest::ValuationMethodsTest;

// Each test opens the object window through Open and then works on its frame as a user would, with
// menu actions and key strokes, comparing the controls with the record that Data returns. Open may
// be called repeatedly in one test.
class VecnaFrameShownValuesTest : public ValuationMethodsTest {
 protected:
  void SetUp() override {
    ValuationMethodsTest::SetUp();
    // FormatSettings is global, so the number format is set for each test and does not depend on
    // what an earlier one left.
    FormatSettings = TFormatSettings::Czech();
    OptionGroup(ogProgram)->SetWord("Zoom", 100);
    InstallCostFormFrames();
  }
  void TearDown() override {
    // The window goes while the appraisal it shows still exists, so this comes before the base
    // tear-down. Deleting a null pointer does nothing, which covers a test that never opened a
    // window.
    delete window;
    SetCostIndicatorServices({});
    InstallValuationFrameMaker(ValuationFrameKind::Cost, nullptr);
    ValuationMethodsTest::TearDown();
  }

  TKXObject* House() {
    TKXObject* house = AddHouse(0, "100", 1000, 20);
    house->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna THU"));
    // Price source 2 is the manually entered unit price, so no catalogue is needed to compute the
    // house.
    house->GetMethod(0)->GetData().SetByte("Zpusob", 2);
    return house;
  }
  TFVecnaFrame& Open(TKXObject* object) {
    // The previous window is deleted here, so a test can open the same object twice. References
    // and widgets taken from the earlier frame are dangling afterwards.
    delete window;
    window = OpenObjectWindow(object, nullptr);
    window->resize(1240, 820);
    window->show();
    QApplication::processEvents();
    frame = dynamic_cast<TFVecnaFrame*>(window->MethodFrame());
    EXPECT_NE(frame, nullptr);
    return *frame;
  }
  // Reads through the current window each time, so it needs a preceding Open and follows the
  // latest one.
  TKXDataObject& Data() { return window->GetMethod()->GetData(); }

  // The action of the menu entry with the text, searched through every submenu.
  static QAction* MenuEntry(QMenu* menu, const QString& text) {
    // Only the menu's own actions are compared. An entry that leads to a submenu is passed over
    // even when its text matches, so the caller descends with Submenu first.
    for (QAction* action : menu->actions())
      if (action->text() == text && !action->menu()) return action;
    return nullptr;
  }
  static QMenu* Submenu(QMenu* menu, const QString& text) {
    // The counterpart of MenuEntry: a plain entry with the same text does not count, only one that
    // carries a menu.
    for (QAction* action : menu->actions())
      if (action->text() == text && action->menu()) return action->menu();
    return nullptr;
  }

  // The QPointer becomes null when the window is deleted; the plain frame pointer below does not
  // and is valid only until then.
  QPointer<TFObjekt> window;
  TFVecnaFrame* frame = nullptr;
};

TEST_F(VecnaFrameShownValuesTest, AHeatingChosenFromItsSubmenuShowsWhenTheFrameOpensAgain) {
  struct HeatingCase {
    std::uint32_t methodology;
    const char* group;
    const char* inner;
    const char* choice;
    std::uint32_t stored;
    // The full list shows its entries by their report texts.
    const char* shown;
  };
  // Each methodology gives the heating menu another shape. A null inner means the choice lies
  // directly in the group; the last case goes one level deeper, stores 113 and is shown under a
  // text that starts with the group's name.
  const HeatingCase cases[] = {
      {9001, "ústřední / etážové", nullptr, "plyn", 2, "plyn"},
      {31, "lokální", nullptr, "tuhá fosilní paliva", 7, "tuhá fosilní paliva"},
      {11, "Ústřední/etážové", "Dřevo", "Kotel na dřevo (instalován po r. 2000)", 113,
       "Ústřední/etážové - kotel na dřevo (instalován po r. 2000)"},
  };
  for (const HeatingCase& c : cases) {
    SCOPED_TRACE(c.methodology);
    // The methodology must stand in the root record before the frame opens, because the heating
    // choices depend on it.
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    TKXObject* house = House();
    TFVecnaFrame& shown = Open(house);
    // The menu is built without a click, and has to be built before its entries can be searched.
    shown.KXSelection8->BuildMenu();
    QMenu* group = Submenu(shown.KXSelection8->GetPopupMenu(), QString::fromUtf8(c.group));
    // Checked before the descent, since Submenu dereferences the menu it is given; the second
    // check covers the inner group.
    ASSERT_NE(group, nullptr);
    if (c.inner) group = Submenu(group, QString::fromUtf8(c.inner));
    ASSERT_NE(group, nullptr);
    QAction* choice = MenuEntry(group, QString::fromUtf8(c.choice));
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Data().GetDword("Vytapeni"), c.stored);
    const AnsiString chosen = shown.KXSelection8->ShownText();
    EXPECT_EQ(AnsiToQString(chosen), QString::fromUtf8(c.shown));

    // The first window is gone after this call, so the new frame can take the choice only from the
    // house's record.
    TFVecnaFrame& again = Open(house);
    EXPECT_EQ(AnsiToQString(again.KXSelection8->ShownText()), QString::fromUtf8(c.shown))
        << "the stored choice, not Neuvedeno";
    EXPECT_EQ(Data().GetDword("Vytapeni"), c.stored) << "opening never changes the choice";
  }
}

TEST_F(VecnaFrameShownValuesTest, TheElementPricesFollowTheComputationAtOnce) {
  TFVecnaFrame& shown = Open(House());
  if (!Data().GetList("Vybaveni") || Data().GetList("Vybaveni")->GetCount() == 0) {
    shown.TypStavbySelection1->UpdateParams();
    const std::int32_t first = shown.TypStavbySelection1->GetFirstId();
    ASSERT_GE(first, 0);
    shown.TypStavbySelection1->SetData(&first, setStore);
    QApplication::processEvents();
  }
  TKXList* rows = Data().GetList("Vybaveni");
  ASSERT_NE(rows, nullptr);
  ASSERT_GT(rows->GetCount(), 0);
  TKXSheet* sheet = shown.FVecnaVybaveniFrame1->Sheet();
  // The line is fetched at every call, so no pointer to it is kept across a refresh of the sheet.
  const auto priceCell = [sheet] { return sheet->GetLine(0)->Cell(TFVecnaVybaveniFrame::kPriceColumn)->Text; };
  const AnsiString before = priceCell();
  shown.Pages->setCurrentWidget(shown.StavbaTab);
  QApplication::processEvents();
  TKXDoubleEdit* price = shown.JCenaDoubleEdit;
  price->setFocus();
  // The edit may pass its focus to an inner widget, and the keys have to go to the one that holds
  // it.
  QWidget* typed = price->focusWidget() ? price->focusWidget() : price;
  // Selecting the old text first makes 6500 replace it instead of being added to it.
  QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(typed, "6500");
  QTest::keyClick(typed, Qt::Key_Return);
  QApplication::processEvents();
  // The record is checked first: with the price stored and the element priced, a stale cell can
  // only be a matter of display.
  ASSERT_DOUBLE_EQ(Data().GetDouble("Jednotkova cena"), 6500);
  ASSERT_GT(static_cast<TKXDataObject*>(rows->GetItem(0)->GetInternalData())->GetDouble("Cena"), 0)
      << "the computation priced the element";

  // Read before Refresh on purpose. Read after it, the cell would be right even if the computation
  // had not updated the sheet.
  const AnsiString shownNow = priceCell();
  EXPECT_NE(shownNow, before) << "the price of the new unit price";
  shown.FVecnaVybaveniFrame1->Refresh();
  EXPECT_EQ(shownNow, priceCell()) << "what a reopened sheet shows";
  shown.Pages->setCurrentWidget(shown.VybaveniTab);
  QApplication::processEvents();
  SaveShot(window->grab(), "taxaro_vecnaframe_prices_after_compute.png");
}

// An element's age typed into the analytic sheet completes its wear and changes the value at
// once: whatever the program shows of the value outside the frame hears of the change after the
// computation, not before it.
TEST_F(VecnaFrameShownValuesTest, AnElementsAgeTypedInTheSheetIsReportedWithTheValueItGives) {
  TFVecnaFrame& shown = Open(House());
  shown.TypStavbySelection1->UpdateParams();
  const std::int32_t type = shown.TypStavbySelection1->GetFirstId();
  ASSERT_GE(type, 0);
  shown.TypStavbySelection1->SetData(&type, setStore);
  const std::int32_t analytic = 2;
  shown.Opotrebeni1->VariantSelection()->SetData(&analytic, setStore);
  QApplication::processEvents();
  TKXList* rows = Data().GetList("Opotrebeni.Items");
  ASSERT_NE(rows, nullptr);
  ASSERT_GT(rows->GetCount(), 0);
  // With a total life of 100, an age of 40 gives a wear of 40 / 100, the 40 per cent expected
  // below.
  vecnarows::Row(rows, 0).SetWord("Celk ziv", 100);
  shown.Pages->setCurrentWidget(shown.AnalytikaTab);
  QApplication::processEvents();
  const double before = Data().GetDouble("Vecna hodnota");

  std::vector<double> reportedValues;
  // The hook is shared by the whole program. It is put back before the first assertion that can
  // leave the test, because the replacement refers to a local vector.
  const TKXConfigHook saved = Globals->OnDataChanged;
  Globals->OnDataChanged = [this, &reportedValues](QObject*) {
    // Each report stores the value as it stands at that moment, so a report sent before the
    // computation would record the old one.
    reportedValues.push_back(Data().GetDouble("Vecna hodnota"));
  };
  const bool typed =
      vecnarows::TypeIntoCell(*shown.FVecnaAnalytikaFrame1->Sheet(), TFVecnaAnalytikaFrame::kAgeColumn, 0, "40");
  Globals->OnDataChanged = saved;
  ASSERT_TRUE(typed);

  EXPECT_DOUBLE_EQ(vecnarows::Row(rows, 0).GetDouble("Opot"), 40) << "the row is completed";
  const double after = Data().GetDouble("Vecna hodnota");
  EXPECT_LT(after, before) << "the wear lowers the value";
  ASSERT_FALSE(reportedValues.empty()) << "the edit is reported";
  // An edit may be reported more than once; the last report is the one that must carry the final
  // value.
  EXPECT_DOUBLE_EQ(reportedValues.back(), after) << "reported with the value it gives";
}

}  // namespace
}  // namespace vecnashownvaluestest
