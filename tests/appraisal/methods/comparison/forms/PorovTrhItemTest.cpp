/*
 * Exercises the window that edits one comparable of a market comparison, from the typed edits to
 * the data behind them. The fixture builds an appraisal, a method record with a list of
 * comparables, and a form whose frame hosts the windows. A test usually adds comparables, opens a
 * window on a row, drives its controls by object name, then checks both what the edits show and
 * what the record holds. Closing the window calls back into the fixture, which counts the
 * recalculations. Windows go away through deferred deletion, so a test must flush those events
 * before it reopens a row or checks that a window is gone.
 */
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"

#include "platform/rtl/system/MissingFeature.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "tests/appraisal/methods/comparison/FakeComparableServices.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/appraisal/methods/comparison/ComparisonTesting.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The function-local static makes one methodology per process, however many fixtures ask for it,
// so the same id is not registered again for each test. The test root is declared first because
// the methodology is then pointed at it.
TKXMReview* ItemMethodology() {
  static TKXMReview* methodology = [] {
    comparisontesting::DeclareComparisonTestRoot();
    // The registry owns it.
    auto* made = new TKXMReview(9147, "REV_T_POROV_ITEM", "PorovItem", "Zkusebni metodika", nullptr);
    made->SetDataClasses(&comparisontesting::DC_COMPARISON_TEST_ROOT, nullptr);
    return made;
  }();
  return methodology;
}

// Family houses and flats: a building and a unit.
constexpr std::int16_t kHouse = 11;
constexpr std::int16_t kFlat = 21;

// Members are destroyed in reverse order of declaration, so the form must stay below the review
// and the method: it is built on raw pointers to both.
class PorovTrhItemTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterMarketComparisonClasses(); }

  // The frame is a child of the form, which therefore deletes it. The title starts as methodology
  // 1 with a house, so a test needing another combination sets it before opening its window.
  PorovTrhItemTest() : review(std::make_unique<TKXReview>(ItemMethodology())) {
    form = std::make_unique<reviewformtest::TReviewForm>(review.get(), &method);
    frame = new QWidget(form.get());
    SetTitle(1, kHouse);
  }

  // The services are cleared first because a test may have installed lambdas that capture its own
  // locals by reference, and those are gone by the time this destructor runs. The form then goes
  // while the method and review still exist, and the flush carries out pending deferred deletions
  // before those two are destroyed.
  ~PorovTrhItemTest() override {
    SetPorovTrhItemServices({});
    // The comparable windows go with the appraisal window that owns their frame.
    form.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void SetTitle(std::int16_t methodology, std::int16_t type) {
    comparisontesting::SetTitle(review->GetRootData(), methodology, type);
  }

  // Appends one comparable to the list, with one coefficient for each value, in order: {0.9, 1.05}
  // gives K1 with 0.9 and K2 with 1.05. With no values the comparable has no coefficients, which
  // changes the shape of the window. Tests keep the returned reference while appending further
  // comparables, so they rely on list elements not moving.
  TKXDataClassObject& AddComparable(const char* name, double kc, std::vector<double> values = {}) {
    TKXDataClassObject& comparable = Append(method, "Seznam");
    comparable.SetString("Nazev", name);
    comparable.SetDouble("KC", kc);
    int number = 0;
    for (double value : values) {
      TKXDataClassObject& coefficient = Append(comparable, "Koeficienty");
      coefficient.SetString("Id", "K" + std::to_string(++number));
      coefficient.SetString("Nazev", "Koeficient " + std::to_string(number));
      coefficient.SetDouble("Hodnota", value);
    }
    return comparable;
  }

  // Opens the window for a zero-based row of the list. Asking again for a row whose window is
  // still open gives that same window, so a new kind or methodology needs the old one closed and
  // flushed first. The callback captures the fixture, so the window must not outlive it. The fixed
  // size keeps layouts and pictures comparable between tests.
  TFPorovTrhItem* Open(int row, std::uint8_t kind = 0, std::int16_t methodology = 1) {
    TFPorovTrhItem* window = OpenPorovTrhItem(method.GetList("Seznam"), row, 0, kind,
                                              {frame, FindComparisonRules(methodology),
                                               [this] {
                                                 ++recalculations;
                                                 if (whenRecalculated) whenRecalculated();
                                               }},
                                              true);
    if (window) window->resize(948, 900);
    return window;
  }

  template <class Control>
  static Control* Find(TFPorovTrhItem* window, const char* name) {
    // ASSERT macros can only be used in functions returning void, so a control that is not found
    // is reported by name through EXPECT and the null pointer is still returned.
    auto* found = window->findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Hands the number straight to the edit's store step, without focus or key strokes, so the
  // window need not be active. The recalculation that follows an entry is expected to have run
  // when this returns.
  static void Store(TFPorovTrhItem* window, const char* edit, double value) {
    Find<TKXDoubleEdit>(window, edit)->SetData(&value, setStore);
  }

  static double Shown(TFPorovTrhItem* window, const char* edit) { return Find<TKXDoubleEdit>(window, edit)->ShownValue(); }

  // A disabled button ignores mouse events, so without the check a click would do nothing and a
  // later expectation would fail for no visible reason. The assertion leaves only this helper, not
  // the calling test.
  static void Click(TFPorovTrhItem* window, const char* button) {
    TKXButton* found = Find<TKXButton>(window, button);
    ASSERT_TRUE(found->isEnabled()) << button;
    QTest::mouseClick(found, Qt::LeftButton);
  }

  static bool Enabled(TFPorovTrhItem* window, const char* button) { return Find<TKXButton>(window, button)->isEnabled(); }

  // Grabbing renders the widget into a pixmap, which works even when it has not been shown on
  // screen.
  static void SavePicture(QWidget& widget, const char* name) {
    SaveShot(widget.grab(), QString("taxaro_porovtrhitem_") + name + ".png");
  }

  std::unique_ptr<TKXReview> review;
  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
  std::unique_ptr<reviewformtest::TReviewForm> form;
  QWidget* frame = nullptr;
  // Counts calls of the callback given to the window. Tests use it to show that closing recomputes
  // once, while stepping and forced closing do not.
  int recalculations = 0;
  // Optional hook run inside the callback, after the count. It lets a test read the data at the
  // very moment of the recalculation instead of after the window has closed.
  std::function<void()> whenRecalculated;
};

TEST_F(PorovTrhItemTest, ShowsAndStoresTheUnitPricesAsThePriceAreaAndTotalAreTyped) {
  TKXDataClassObject& comparable = AddComparable("Byt Hloubětín"_cp, 0.95);
  comparable.SetDouble("Plocha", 62.5);
  TFPorovTrhItem* window = Open(0);
  ASSERT_TRUE(window);
  // Typing the price starts the whole chain: 3000000 / 62.5 = 48000 per unit, and 48000 * 0.95 =
  // 45600 after the total coefficient. Both results go to the edits and to the record, and the
  // price is also copied into the nested record.
  Store(window, "KXDoubleEdit4", 3000000);
  EXPECT_EQ(Shown(window, "KXDoubleEdit5"), 48000);
  EXPECT_EQ(Shown(window, "KXDoubleEdit6"), 45600);
  EXPECT_EQ(comparable.GetDouble("JCena"), 48000);
  EXPECT_EQ(comparable.GetDouble("UCena"), 45600);
  EXPECT_EQ(comparable.GetDouble("DataValuo.Cena"), 3000000);
  // The thousands separator is the byte A0, a non-breaking space in code page 1250. The literal is
  // split because a hex escape takes in all the hex digits that follow, so the zeros would
  // otherwise become part of it.
  EXPECT_EQ(std::string(Find<TKXDoubleEdit>(window, "KXDoubleEdit5")->GetText()), "48\xA0" "000,00");

  // A new total changes only the adjusted price, 48000 * 1.1 = 52800. A new area changes both:
  // 3000000 / 50 = 60000, then 60000 * 1.1 = 66000.
  Store(window, "KCDoubleEdit", 1.1);
  EXPECT_EQ(comparable.GetDouble("UCena"), 52800);
  Store(window, "KXDoubleEdit1", 50);
  EXPECT_EQ(comparable.GetDouble("Plocha"), 50);
  EXPECT_EQ(comparable.GetDouble("JCena"), 60000);
  EXPECT_EQ(comparable.GetDouble("UCena"), 66000);

  // An area below 1 is no divisor: the price alone changes.
  Store(window, "KXDoubleEdit1", 0.5);
  Store(window, "KXDoubleEdit4", 2000000);
  EXPECT_EQ(comparable.GetDouble("Cena"), 2000000);
  EXPECT_EQ(comparable.GetDouble("JCena"), 60000);
  EXPECT_EQ(comparable.GetDouble("DataValuo.Cena"), 3000000);
  SavePicture(*window, "prices");
}

TEST_F(PorovTrhItemTest, TheVolumeDividesOnlyWhenTheComparisonIsByVolume) {
  TKXDataClassObject& comparable = AddComparable("Dům"_cp, 1.0);
  comparable.SetDouble("Cena", 4000000);
  comparable.SetDouble("Plocha", 100);
  for (std::uint8_t kind : {std::uint8_t(0), std::uint8_t(2)}) {
    // Resetting to NaN makes a result left from the previous pass impossible to mistake for a new
    // one. Kind 2 must compute 4000000 / 500 = 8000, while kind 0 stores the volume and leaves the
    // unit price at NaN, although an area of 100 is there to divide by.
    comparable.SetDouble("JCena", KX_NaN);
    comparable.SetDouble("OP", KX_NaN);
    TFPorovTrhItem* window = Open(0, kind);
    EXPECT_EQ(window->ComparisonKind(), kind);
    Store(window, "KXDoubleEdit7", 500);
    EXPECT_EQ(comparable.GetDouble("OP"), 500);
    if (kind == 2)
      EXPECT_EQ(comparable.GetDouble("JCena"), 8000);
    else
      EXPECT_TRUE(std::isnan(comparable.GetDouble("JCena")));
    EXPECT_STREQ(Find<TKXLabel>(window, "KXLabel13")->GetText().c_str(), kind == 2 ? "Kč/m3"_cp : "Kč/m2"_cp);
    // Both passes open row 0, so the window must really be gone before the next one; otherwise the
    // open window would come back with the old kind.
    window->CloseDetached();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// One window walks over three comparables, so the buttons must be updated at each step. At the
// first row nothing precedes and the backward buttons and the take-over are disabled; at the last
// row the forward buttons are. The title counts rows from 1.
TEST_F(PorovTrhItemTest, StepsThroughTheListAndOffersTheTakeOverWheneverOnePrecedes) {
  for (const char* name : {"A", "B", "C"}) AddComparable(name, 1.0);
  TFPorovTrhItem* window = Open(0);
  auto shownName = [&] { return std::string(Find<TKXStringEdit>(window, "KXStringEdit1")->GetText()); };
  EXPECT_EQ(window->windowTitle().toStdString(), "A - porovnatelná nemovitá věc - řádek 1");
  for (const char* prev : {"PrevButton", "PrevButton2", "PrevNem"}) EXPECT_FALSE(Enabled(window, prev)) << prev;
  EXPECT_TRUE(Enabled(window, "NextButton"));
  Click(window, "NextButton2");
  EXPECT_EQ(shownName(), "B");
  for (const char* prev : {"PrevButton", "PrevButton2", "PrevNem"}) EXPECT_TRUE(Enabled(window, prev)) << prev;
  Click(window, "NextButton");
  EXPECT_EQ(shownName(), "C");
  EXPECT_FALSE(Enabled(window, "NextButton"));
  EXPECT_FALSE(Enabled(window, "NextButton2"));
  Click(window, "PrevButton");
  EXPECT_EQ(shownName(), "B");
  EXPECT_TRUE(window->HasPreviousMarker()) << "the first comparable precedes the second";
  EXPECT_TRUE(Enabled(window, "PrevNem"));
  Click(window, "PrevButton2");
  EXPECT_EQ(shownName(), "A");
  EXPECT_FALSE(window->HasPreviousMarker());
  EXPECT_FALSE(Enabled(window, "PrevNem"));
  EXPECT_EQ(recalculations, 0) << "stepping does not recompute";
}

// The second comparable starts with neutral values, so each 0.9, 1.05 and 0.95 found in it can
// only have been copied. The description travels with its coefficient, and the source keeps its
// own total.
TEST_F(PorovTrhItemTest, TakesOverTheCoefficientsOfThePreviousComparable) {
  TKXDataClassObject& first = AddComparable("A", 0.95, {0.9, 1.05});
  Element(first, "Koeficienty", 0).SetString("Popis", "horší"_cp);
  TKXDataClassObject& second = AddComparable("B", 1.0, {1.0, 1.0});
  TFPorovTrhItem* window = Open(1);
  ASSERT_TRUE(Enabled(window, "PrevNem"));
  Click(window, "PrevNem");
  EXPECT_EQ(second.GetDouble("KC"), 0.95);
  EXPECT_EQ(Shown(window, "KCDoubleEdit"), 0.95);
  EXPECT_EQ(Element(second, "Koeficienty", 0).GetDouble("Hodnota"), 0.9);
  EXPECT_EQ(Element(second, "Koeficienty", 1).GetDouble("Hodnota"), 1.05);
  EXPECT_EQ(std::string(Element(second, "Koeficienty", 0).GetString("Popis").c_str()), "horší"_cp);
  EXPECT_EQ(first.GetDouble("KC"), 0.95);
}

TEST_F(PorovTrhItemTest, TheSheetSetsTheTotalAndWordsTheJustificationUnlessTheMethodologyIsTextOnly) {
  struct Case {
    std::int16_t methodology;
    double total;
    const char* justification;
  };
  // The total starts at 0.5 so that a change is visible. Methodology 1 multiplies the sheet, 0.9 *
  // 1.1 * 1.05 = 1.0395, and rounds to 1.04; methodology 71 leaves 0.5 alone and omits the numbers
  // from the text. The second coefficient has no description and is therefore skipped in both
  // justifications.
  const Case cases[] = {{1, 1.04, "Koeficient 1 - horší 0,9; Koeficient 3 - lepší 1,05; "_cp},
                        {71, 0.5, "Koeficient 1 - horší; Koeficient 3 - lepší; "_cp}};
  for (const Case& c : cases) {
    SetTitle(c.methodology, kHouse);
    TKXDataClassObject& comparable = AddComparable("A", 0.5, {0.9, 1.1, 1.05});
    Element(comparable, "Koeficienty", 0).SetString("Popis", "horší"_cp);
    Element(comparable, "Koeficienty", 2).SetString("Popis", "lepší"_cp);
    // Each pass appends a further comparable, so the one to open is the last in the list.
    TFPorovTrhItem* window = Open(CountOf(method, "Seznam") - 1, 0, c.methodology);
    // Calls the handler directly, standing in for an edit in the sheet.
    window->KXSheet1DataChanged();
    EXPECT_EQ(comparable.GetDouble("KC"), c.total) << c.methodology;
    Click(window, "KXButton2");
    EXPECT_EQ(std::string(Find<TKXRichText>(window, "KXRichText2")->GetPlainText().c_str()).substr(0, 80),
              std::string(c.justification).substr(0, 80))
        << c.methodology;
    EXPECT_FALSE(comparable.GetRichText("Zduvodneni KC") == nullptr);
    window->CloseDetached();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PorovTrhItemTest, ClosingRecomputesTheMethodOnceButNotWhenTheComparableOrFrameGoes) {
  TKXDataClassObject& comparable = AddComparable("A", 1.0);
  // QPointer turns null when the window is destroyed, so the test can tell real deletion from mere
  // hiding without touching freed memory.
  QPointer<TFPorovTrhItem> window = Open(0);
  EXPECT_EQ(Open(0), window.data()) << "the open window comes forward";
  Click(window, "KXButton1");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(recalculations, 1);

  // Three ways of losing the window without the user closing it: its comparable goes, its list
  // goes, its frame goes. None may recompute the method, so the count stays at 1 from the ordinary
  // close above.
  window = Open(0);
  ClosePorovTrhItemOf(&comparable);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  window = Open(0);
  ClosePorovTrhItemsOfList(method.GetList("Seznam"));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  window = Open(0);
  // Deleting a child takes it out of its parent's list, so the form will not delete the frame a
  // second time. The pointer is cleared because it would otherwise dangle.
  delete frame;
  frame = nullptr;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(recalculations, 1);
}

// The coefficients decide who sets the total. Without them the sheet is hidden and the total is
// typed; with them the sheet is shown and the total edit is disabled, since the sheet supplies it.
TEST_F(PorovTrhItemTest, TheRulesShapeTheWindow) {
  AddComparable("Bez koeficientů"_cp, 1.0);
  AddComparable("S koeficienty", 1.0, {0.9});
  TFPorovTrhItem* plain = Open(0);
  EXPECT_TRUE(Find<TKXSheet>(plain, "KXSheet1")->isHidden());
  EXPECT_TRUE(Find<TKXDoubleEdit>(plain, "KCDoubleEdit")->isEnabled());
  EXPECT_FALSE(Find<QWidget>(plain, "PENBPanel")->isHidden()) << "methodology 1 asks for the energy class";
  EXPECT_TRUE(Find<QWidget>(plain, "KXPanel10")->isHidden());
  // This comparable carries neither of the two source flags, so there is no card for the button to
  // open.
  EXPECT_FALSE(Enabled(plain, "KXButton3"));
  SavePicture(*plain, "no_coefficients");

  TFPorovTrhItem* coefficients = Open(1);
  EXPECT_FALSE(Find<TKXSheet>(coefficients, "KXSheet1")->isHidden());
  EXPECT_FALSE(Find<TKXDoubleEdit>(coefficients, "KCDoubleEdit")->isEnabled());
  SavePicture(*coefficients, "coefficients");
  // Row 1 is opened again below under other rules, so its present window has to be gone first.
  coefficients->CloseDetached();
  plain->CloseDetached();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  SetTitle(7, kFlat);
  TFPorovTrhItem* factors = Open(1, 3, 7);
  EXPECT_STREQ(Find<TKXLabel>(factors, "KXLabel7")->GetText().c_str(), "Započitatelná plocha jednotky:"_cp);
  EXPECT_TRUE(Find<QWidget>(factors, "KXPanel11")->isHidden());
  EXPECT_FALSE(Find<QWidget>(factors, "KXPanel10")->isHidden());
  EXPECT_TRUE(Find<QWidget>(factors, "KXPanel13")->isHidden()) << "no unit prices in the direct comparison";
  EXPECT_STREQ(Find<TKXLabel>(factors, "KXLabel20")->GetText().c_str(), "Koeficient za zdroj ceny Kzc:"_cp);
  // This comparable does have a coefficient, yet under methodology 7 with kind 3 the total can be
  // typed, unlike in the window opened on the same row above.
  EXPECT_TRUE(Find<TKXDoubleEdit>(factors, "KCDoubleEdit")->isEnabled());
  SavePicture(*factors, "factors");
}

// Every coefficient of the comparable stands in the sheet, uncovered, and no control of the
// window stands over another, however many coefficients the methodology gives.
TEST_F(PorovTrhItemTest, EveryCoefficientStandsInTheSheetAndNothingOverlaps) {
  struct Case {
    std::int16_t methodology;
    std::vector<double> values;
  };
  // The row counts run from 1 to 10, so the layout is tried with a nearly empty sheet and with one
  // longer than the usual seven, and under methodologies that shape the window differently.
  const Case cases[] = {{1, {0.9}}, {1, {1, 1, 1, 1, 1, 1, 1}}, {7, {1, 1, 1, 1, 1, 1, 1}},
                        {71, {1, 1, 1, 1, 1, 1, 1}}, {71, std::vector<double>(10, 1.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "methodology " << c.methodology << ", " << c.values.size() << " coefficients");
    SetTitle(c.methodology, kHouse);
    AddComparable("A", 1.0, c.values);
    TFPorovTrhItem* window = Open(CountOf(method, "Seznam") - 1, 1, c.methodology);
    auto* sheet = Find<TKXSheet>(window, "KXSheet1");
    QWidget* content = Find<QWidget>(window, "KXPanel6");
    ASSERT_EQ(sheet->GetLineCnt(), int(c.values.size()));
    for (int row = 0; row < sheet->GetLineCnt(); ++row) {
      SCOPED_TRACE(row);
      const QRect cell = sheet->CellRect(2, row);
      ASSERT_FALSE(cell.isEmpty());
      EXPECT_TRUE(sheet->rect().contains(cell)) << "the description lies within the sheet";
      // The cell's centre is mapped from sheet to panel coordinates, and the panel is asked which
      // child lies there. The sheet or one of its own children is fine; a different widget means
      // that something covers the cell.
      QWidget* atCentre = content->childAt(sheet->mapTo(content, cell.center()));
      EXPECT_TRUE(atCentre == sheet || sheet->isAncestorOf(atCentre))
          << (atCentre ? atCentre->objectName().toStdString() : std::string("nothing"));
    }
    std::vector<QWidget*> shown;
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isHidden()) shown.push_back(child);
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
    window->CloseDetached();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Where the factors are words alone (MONETA) the sheet shows the factor, its name and its
// description, which is what the user types; the value column is left out.
TEST_F(PorovTrhItemTest, AFactorsDescriptionIsTypedAndStoredWhereFactorsAreWords) {
  constexpr std::int16_t kMoneta = 71;
  SetTitle(kMoneta, kHouse);
  TKXDataClassObject& comparable = AddComparable("A", 1.0, {1, 1, 1, 1, 1, 1, 1});
  TFPorovTrhItem* window = Open(0, 1, kMoneta);
  window->resize(948, 1000);
  // Key strokes go to the application's focus widget, which exists only in an active window, so
  // the window is shown and waited for before anything is typed.
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* sheet = Find<TKXSheet>(window, "KXSheet1");
  ASSERT_FALSE(sheet->isHidden());
  const struct {
    const char* caption;
    bool visible;
    int width;
  } columns[] = {{"F", true, 30}, {"Název faktoru"_cp, true, 190}, {"Popis", true, 300}, {"Hodnota", false, 60}};
  for (int col = 0; col < 4; ++col) {
    SCOPED_TRACE(col);
    EXPECT_STREQ(sheet->Columns[col]->GetCaption().c_str(), columns[col].caption);
    EXPECT_EQ(sheet->Columns[col]->GetVisible(), columns[col].visible);
    EXPECT_EQ(sheet->Columns[col]->GetWidth(), columns[col].width);
  }
  // Column 2 is the description and row 6 the last of the seven coefficients. The focus widget is
  // looked up afterwards because the keys must go to whatever widget the sheet gives the focus to.
  // Tab leaves the cell, which stores the text.
  ASSERT_TRUE(sheet->FocusOnColRow(2, 6));
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClicks(focus, "dle zpracovatele");
  QTest::keyClick(focus, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(std::string(Element(comparable, "Koeficienty", 6).GetString("Popis").c_str()), "dle zpracovatele");
  SavePicture(*window, "factors_described");
}

TEST_F(PorovTrhItemTest, TheCardGoesThroughTheMainWindowAndTheSourceShowsTheMissingFeature) {
  TKXDataClassObject& valuo = AddComparable("Z Valua", 1.0);
  valuo.SetBool("IsValuo", true);
  TKXDataClassObject& database = AddComparable("Z databáze"_cp, 1.0);
  database.SetBool("IsDPN", true);
  std::vector<std::pair<std::string, TKXDataObject*>> cards;
  std::vector<std::pair<TKXForm*, TKXForm*>> placed;
  // The first callback records where each window is placed, the second which card is asked for and
  // with which record. Both write to locals of this test, which is why the fixture clears the
  // services before it tears down the windows.
  SetPorovTrhItemServices({[&](TKXForm* window, TKXForm* frameForm) { placed.emplace_back(window, frameForm); },
                           [&](const char* name, TKXDataObject& record, TKXReview& appraisal) {
                             EXPECT_EQ(&appraisal, review.get());
                             cards.emplace_back(name, &record);
                           }});
  Click(Open(0), "KXButton3");
  Click(Open(1), "KXButton3");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].first, "ValuoDetail");
  // The two sources differ in the record they pass on: the first card gets the record nested in
  // the comparable, the second gets the comparable itself.
  EXPECT_EQ(cards[0].second, valuo.GetDataObject("DataValuo"));
  EXPECT_EQ(cards[1].first, "DPNDetail");
  EXPECT_EQ(cards[1].second, &database);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].second, form.get()) << "a child window of the form that holds the frame";

  MessageSink messages;
  // Row 0 was never closed, so this is the window opened for the card above. The sink is created
  // before the click so that it catches the message instead of leaving a dialog waiting.
  TFPorovTrhItem* window = Open(0);
  EXPECT_FALSE(Find<TKXButton>(window, "DetailButton")->isHidden());
  Click(window, "DetailButton");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), kMissingFeatureText);
}

TEST_F(PorovTrhItemTest, TypedTextsAreCopiedIntoTheValuoRecord) {
  TKXDataClassObject& comparable = AddComparable("A", 1.0);
  TFPorovTrhItem* window = Open(0);
  // Imitates typing without key events: the text is set, the edit is marked as edited, and the
  // store is called with no value so that the edit's own text is used.
  auto type = [&](const char* edit, const char* text) {
    TKXStringEdit* found = Find<TKXStringEdit>(window, edit);
    found->SetText(text);
    found->SetEdited();
    found->SetData(nullptr, setStore);
  };
  type("KXStringEdit1", "Byt 3+kk");
  type("KXStringEdit2", "Praha 9");
  type("KXStringEdit5", "3+kk");
  type("KXStringEdit4", "panel");
  Store(window, "KXDoubleEdit3", 812);
  EXPECT_EQ(std::string(comparable.GetString("DataValuo.Nazev").c_str()), "Byt 3+kk");
  EXPECT_EQ(std::string(comparable.GetString("DataValuo.Adresa").c_str()), "Praha 9");
  EXPECT_EQ(std::string(comparable.GetString("DataValuo.DruhValuo").c_str()), "3+kk");
  EXPECT_EQ(std::string(comparable.GetString("DataValuo.KonstrukceValuo").c_str()), "panel");
  EXPECT_EQ(comparable.GetDouble("DataValuo.Plocha pozemku"), 812);
}

TEST_F(PorovTrhItemTest, TheContentIsCentredWhereItFitsAndScrollsFromTheCornerWhereNot) {
  AddComparable("A", 1.0);
  TFPorovTrhItem* window = Open(0);
  QWidget* content = Find<QWidget>(window, "KXPanel6");
  // The spare room is split evenly: 400 extra pixels of width put the content at x = 200, and 200
  // of height at y = 100. When the window is smaller than the content, a negative offset would cut
  // off the top left part, so the position stays at 0, 0.
  window->resize(content->width() + 400, content->height() + 200);
  EXPECT_EQ(content->x(), 200);
  EXPECT_EQ(content->y(), 100);
  window->resize(600, 400);
  EXPECT_EQ(content->pos(), QPoint(0, 0));
  SavePicture(*window, "small");
}

// What is still being typed belongs to the comparable it was typed for.
TEST_F(PorovTrhItemTest, AnEntryStillBeingTypedIsStoredBeforeSteppingAndClosing) {
  TKXDataClassObject& first = AddComparable("A", 1.0);
  TKXDataClassObject& second = AddComparable("B", 1.0);
  TFPorovTrhItem* window = Open(0);
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Leaves the price edited but not stored, with the focus still in the field, as when a user has
  // typed and not yet moved on.
  auto type = [&](const char* text) {
    auto* price = Find<TKXDoubleEdit>(window, "KXDoubleEdit4");
    price->setFocus();
    price->SetText(text);
    price->SetEdited();
  };
  type("2500000");
  // The handler is called directly, so no mouse click can take the focus from the field
  // beforehand. Stepping itself must store 2500000 in the first comparable before the window turns
  // to the second.
  window->NextButtonClick();
  EXPECT_EQ(first.GetDouble("Cena"), 2500000);
  EXPECT_NE(second.GetDouble("Cena"), 2500000);
  type("1800000");
  double priceWhenRecomputed = 0;
  // Reading the price inside the callback proves the order on closing: the pending 1800000 is
  // stored first and the method recomputed after. Checked only after the close, a store that came
  // too late would go unnoticed.
  whenRecalculated = [&] { priceWhenRecomputed = second.GetDouble("Cena"); };
  window->close();
  EXPECT_EQ(priceWhenRecomputed, 1800000);
  EXPECT_EQ(recalculations, 1);
}

// The database's card of a comparable: what the user cancels there stays out of the comparable.
TEST_F(PorovTrhItemTest, TheDatabaseCardGivesItsItemsBackOnlyWhenConfirmed) {
  FakeComparableServices services;
  // Declared after the fake, so it is destroyed before it and the installed services never refer
  // to a fake that is already gone.
  const ScopedComparableServices installed(services);
  TKXDataClassObject& comparable = AddComparable("Vlastní název"_cp, 1.0);
  comparable.SetDouble("Cena", 1'500'000);
  comparable.SetDword("Typ nemovitosti", 77);
  // Runs on both clicks. The card arrives with the comparable's price under its own item name and
  // with type 1 instead of the comparable's 77, which makes the type a second marker of whether
  // the card's items came back. The new name is written to the card, not to the comparable.
  services.onCard = [](TKXDataObject& card) {
    EXPECT_EQ(card.GetDouble("Obvykla cena"), 1'500'000);
    EXPECT_EQ(card.GetDword("Typ nemovitosti"), 1u);
    card.SetString("Nazev", "Z karty");
  };
  // With the card cancelled, the name and the 77 must survive although the card itself was
  // changed. The same click after confirming brings over both the name and type 1, and the open
  // window has to refresh its edit.
  services.confirmCard = false;
  TFPorovTrhItem* window = Open(0);
  Click(window, "DetailButton");
  EXPECT_EQ(services.cardModes, (std::vector<int>{0}));
  EXPECT_STREQ(comparable.GetString("Nazev").c_str(), "Vlastní název"_cp);
  EXPECT_EQ(comparable.GetDword("Typ nemovitosti"), 77u);
  services.confirmCard = true;
  Click(window, "DetailButton");
  EXPECT_STREQ(comparable.GetString("Nazev").c_str(), "Z karty");
  EXPECT_EQ(comparable.GetDword("Typ nemovitosti"), 1u);
  EXPECT_STREQ(Find<TKXStringEdit>(window, "KXStringEdit1")->GetText().c_str(), "Z karty") << "the window shows it";
}

}  // namespace
