/*
 * Exercises a market yield frame: which panels each variant and methodology shows, how rents,
 * yearly profits and the capitalisation rate are reckoned, and whether the page fits its window.
 * Tests write inputs to the shared root and yield data, open the frame, then click a button or
 * call a handler and read the same data back. Methodology and property type are mostly set before
 * opening, because the layout and limits follow from them. Questions are answered by answer and
 * their texts pile up in boxes over a whole test, so counts of boxes are running totals. Layout
 * tests resize the host and the frame and process events before they measure.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/yield/YieldRateBuildUp.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/appraisal/methods/comparison/forms/YieldFrameFixture.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using comparisonformstest::MarketYieldFrameTest;

class VynosTrhFrameTest : public MarketYieldFrameTest {
 protected:
  TFVynosTrhFrame* Open(const char* variant) {
    return OpenFrame<TFVynosTrhFrame>(ValuationFrameKind::MarketYield, variant);
  }

  // A building with one floor of rooms: its space ids, names and counted areas.
  void AddFloor(const char* floorName, std::initializer_list<std::tuple<const char*, std::uint32_t, double>> rooms) {
    // Each call adds a building of its own, and whatever floors and rooms its cost method starts
    // with are cleared, so only the rooms passed in can be taken over.
    TKXObject* building = AddObject(buildings, 0);
    TKXDataClassObject& data = building->GetMethod(0)->GetData();
    data.GetList("Podlazi")->Clear(true);
    TKXDataClassObject& floor = Append(data, "Podlazi");
    floor.SetString("Nazev", floorName);
    floor.GetList("Jednotky")->Clear(true);
    for (const auto& [name, space, area] : rooms) {
      TKXDataClassObject& room = Append(floor, "Jednotky");
      room.SetString("Nazev", name);
      room.SetDword("Typ_vymery_ex", space);
      room.SetDouble("Prepoctena_plocha", area);
    }
  }

  // The index must be within the list, since the cast below it is unchecked. A take-over replaces
  // the rows, so a reference got here must not be kept across one; the tests look the row up again
  // after a click.
  TKXDataObject& RentRowAt(int index) {
    return *static_cast<TKXDataObject*>(yield->GetData().GetList("Vynosy")->GetItem(std::uint16_t(index))->GetInternalData());
  }

  static void Grab(QWidget* widget, const char* name) {
    SaveShot(widget->grab(), QString("trh_%1.png").arg(name));
  }
};

// The text and the title of the box, joined by a bar in the way boxes records them.
const std::string kCostQuestion =
    "Tato funkce nastaví seznam výnosů podle zadání ve věcné hodnotě. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?|Dotaz"_cp;

// The base case the other layout tests depart from: one rate for the whole method, so the rate
// column 6 is hidden and the build-up in KXPanel18 is shown.
TEST_F(VynosTrhFrameTest, ConstantProfitForEverWithTheBuildUp) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  Grab(frame, "29");
  EXPECT_FALSE(frame->RatePerRow());
  EXPECT_TRUE(frame->RentAnalysis());
  EXPECT_FALSE(Shown(frame->Panel("KXPanel5")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel6")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel4")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel18")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel19")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel2")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel7")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel8")));
  EXPECT_FALSE(Shown(frame->IntEdit(4)));
  EXPECT_TRUE(Shown(frame->Button(2)));
  EXPECT_FALSE(Shown(frame->Button(4)));
  EXPECT_FALSE(Shown(frame->Button(5)));
  EXPECT_FALSE(frame->RentSheet()->Columns[6]->GetVisible());
  // Methodology group 1 with a property of group 1: occupancy up to 98 %.
  EXPECT_EQ(frame->DoubleEdit(1)->MaxValue, 98);
  EXPECT_EQ(frame->DoubleEdit(20)->MinValue, 4);
  // The three bases the bank allows, then the end row.
  const SelItem* bases = frame->CostBasisItems();
  // The items end with an end row and not with a count, so the list is read only as far as index
  // 3, where that row has to be.
  ASSERT_NE(bases, nullptr);
  EXPECT_EQ(bases[0].id, 0u);
  EXPECT_EQ(bases[2].id, 2u);
  EXPECT_EQ(bases[3].id, kSelItemEnd);
  EXPECT_EQ(yield->GetData().GetBool("IsFuture"), false);
  // The description has a page of its own.
  ASSERT_EQ(frame->Pages()->count(), 2);
  EXPECT_EQ(frame->Pages()->tabText(1), "Popis");
  // The description can show only while its page is the current one, and the events are processed
  // so that the picture is taken after the switch.
  frame->Pages()->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_TRUE(Shown(frame->Description()));
  Grab(frame, "29_popis");
}

// The total rate that opens is the sum of its components, and the value is reckoned with it
// before any of them is edited; an unassessed component leaves the stored rate alone.
TEST_F(VynosTrhFrameTest, TheTotalRateOpensAsTheSumOfItsComponents) {
  // The stored rate of 6.0 differs from the sum 1 + 1 + 0.25 = 2.25, so the result tells which of
  // the two the frame used on opening.
  struct Case {
    const char* name;
    bool componentLeftEmpty;
    double rate;
  };
  // The first pass leaves 2.25 in Urok, so the second sets the rate and all components again
  // before it opens a new frame.
  for (const Case& c : {Case{"new method", false, 2.25}, Case{"a component not assessed", true, 6.0}}) {
    SCOPED_TRACE(c.name);
    TKXDataObject& data = yield->GetData();
    data.SetDouble("Urok", 6.0);
    data.SetDouble("MK kategorie nemovitosti", 1.0);
    data.SetDouble("MK rating lokality", 1.0);
    data.SetDouble("MK riziko zeme", 0.25);
    for (const char* component : {"MK riziko volatility", "MK stav budovy", "MK energeticka narocnost",
                                  "MK fyzicka rizika", "MK individualni"})
      data.SetDouble(component, 0);
    // Must follow the loop above, which puts 0 into this component too. Zero is an assessed value
    // and joins the sum; an empty value prevents the sum.
    if (c.componentLeftEmpty) data.SetDouble("MK individualni", KX_NaN);
    TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(data.GetDouble("Urok"), c.rate);
    if (!c.componentLeftEmpty) {
      EXPECT_DOUBLE_EQ(data.GetDouble("Mira kapitalizace"), 2.25);
      // The edit shows the number with a decimal comma.
      EXPECT_EQ(std::string(frame->BuildUp(false).rates[8]->GetText().c_str()), "2,25");
    }
  }
}

// The page fits the window it opens in: from a wide screen down to the width of its widest
// column no part of it lies beyond the right edge and no horizontal scroll bar is needed; a
// narrower page puts the rents first.
TEST_F(VynosTrhFrameTest, ThePageFitsItsWidthWithoutScrollingSideways) {
  // The positions are compared in the viewport's coordinates, because the parts have different
  // parents. In the widest case the build-up stands to the left of the rents; in the other three
  // the rents are above it.
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  auto* scroll = frame->Pages()->widget(0)->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  const struct {
    int width;
    bool oneRow;
  } cases[] = {{1900, true}, {1400, false}, {1100, false}, {880, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    // The host and the frame are both given the width, and the events are processed before
    // measuring, because the layouts and the scroll range settle only then.
    host->resize(c.width, 900);
    frame->setGeometry(0, 0, c.width, 900);
    QApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    QWidget* viewport = scroll->viewport();
    const QWidget* rents = frame->RentSheet();
    // The casts give the three entries one type, without which the loop could not deduce its list.
    for (const QWidget* part : {rents, static_cast<const QWidget*>(frame->Panel("KXPanel18")),
                                static_cast<const QWidget*>(frame->Panel("KXPanel2"))}) {
      // QRect::right() is the left edge plus the width minus one, so a part filling a viewport of
      // 1400 ends at 1399.
      const QRect shown(part->mapTo(viewport, QPoint(0, 0)), part->size());
      EXPECT_LE(shown.right(), viewport->width()) << part->objectName().toStdString();
      EXPECT_GE(shown.left(), 0) << part->objectName().toStdString();
    }
    const int rentsTop = rents->mapTo(viewport, QPoint(0, 0)).y();
    const int buildUpTop = frame->Panel("KXPanel18")->mapTo(viewport, QPoint(0, 0)).y();
    if (c.oneRow) {
      EXPECT_LT(frame->Panel("KXPanel18")->mapTo(viewport, QPoint(0, 0)).x(), rents->mapTo(viewport, QPoint(0, 0)).x());
    } else {
      EXPECT_LT(rentsTop, buildUpTop) << "the rents come first";
    }
    // The temporary byte array lives to the end of this statement, long enough for the call that
    // uses its pointer.
    Grab(frame, QString("fit_%1").arg(c.width).toUtf8().constData());
  }
}

TEST_F(VynosTrhFrameTest, OtherBanksShowTheCostPanelsWithoutBuildUp) {
  // Both values have to be in place before the frame opens. Compared with the base case, panels 4
  // and 7 take the place of 2 and 8, the occupancy limit falls from 98 to 95 and the lower limit
  // of edit 20 from 4 to 2.
  Root().SetDword("Titulni strana.Metodika", 31);
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(Shown(frame->Panel("KXPanel18")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel19")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel4")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel7")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel2")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel8")));
  EXPECT_EQ(frame->DoubleEdit(1)->MaxValue, 95);
  EXPECT_EQ(frame->DoubleEdit(20)->MinValue, 2);
  Grab(frame, "29_group3");
}

// With a rate in every row, column 6 appears and the build-up moves from KXPanel18 to KXPanel19,
// the reverse of the base case.
TEST_F(VynosTrhFrameTest, ConstantProfitForAPeriodRatesEachRow) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR2");
  ASSERT_NE(frame, nullptr);
  Grab(frame, "31");
  EXPECT_TRUE(frame->RatePerRow());
  EXPECT_TRUE(frame->RentSheet()->Columns[6]->GetVisible());
  EXPECT_TRUE(Shown(frame->Panel("KXPanel5")));
  EXPECT_FALSE(Shown(frame->DoubleEdit(13)));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel6")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel18")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel19")));
}

TEST_F(VynosTrhFrameTest, VariableProfitHidesTheRentsAndCosts) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR4");
  ASSERT_NE(frame, nullptr);
  Grab(frame, "33");
  EXPECT_FALSE(Shown(frame->Panel("KXPanel1")));
  EXPECT_FALSE(Shown(frame->Panel("KXPanel3")));
  EXPECT_FALSE(Shown(frame->findChild<QWidget*>("KXPanel12")));
  EXPECT_TRUE(Shown(frame->Panel("KXPanel6")));
  EXPECT_FALSE(Shown(frame->DoubleEdit(13)));
  // The row of the remaining lifetime is hidden here; the next test opens the same variant under
  // another methodology and finds it shown.
  EXPECT_FALSE(Shown(frame->IntEdit(1)));
}

// A bank that capitalises over the remaining lifetime shows that row in every variant.
TEST_F(VynosTrhFrameTest, RemainingLifetimeRowOfTheBankStaysInVariableProfit) {
  // Only the methodology differs from the test above, so it alone brings the lifetime row back,
  // under a label of its own.
  Root().SetDword("Titulni strana.Metodika", 1020);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR4");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Shown(frame->IntEdit(1)));
  EXPECT_EQ(std::string(frame->Label("KXLabel21")->GetText().c_str()),
            "Zůstatková doba ekonomická životnosti nemovité věci:"_cp);
}

TEST_F(VynosTrhFrameTest, YearlyProfitsAreNumberedAndComputed) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR4");
  ASSERT_NE(frame, nullptr);
  TKXDataObject& data = yield->GetData();
  // The names are given by position, so the list has to start empty for the first row to become
  // year 1.
  data.GetList("Zisky")->Clear(true);
  TKXDataClassObject& first = Append(data, "Zisky");
  TKXDataClassObject& second = Append(data, "Zisky");
  frame->KXSheet2LineChanged();
  EXPECT_EQ(std::string(first.GetString("Nazev").c_str()), "1. rok");
  EXPECT_EQ(std::string(second.GetString("Nazev").c_str()), "2. rok");
  // Incomes and costs are stored as expressions and evaluated when the row is reckoned: 1000 * 12
  // - 2000 = 10000.
  first.SetExpression("Vynosy", TKXExpression("1000*12"));
  first.SetExpression("Naklady", TKXExpression("2000"));
  frame->KXSheet2DataChanged(0, 1);
  EXPECT_EQ(first.GetDouble("DZisk"), 10000);
  // An empty expression leaves the profit empty.
  second.SetExpression("Vynosy", TKXExpression("500"));
  frame->KXSheet2DataChanged(1, 3);
  EXPECT_TRUE(is_NaN(second.GetDouble("DZisk")));
  frame->ProfitSheet()->RecreateSheet();
  QApplication::processEvents();
  Grab(frame, "33_profits");
}

TEST_F(VynosTrhFrameTest, TakeOverFromTheCostMethodAsksBeforeItClears) {
  // Space 1000 becomes kind 1, an office, and 1300 becomes kind 0, a dwelling. The kind decides
  // which usual rent applies: 40 * 2400 = 96000 and 60 * 1800 = 108000, together 204000.
  AddFloor("1.NP", {{"Kancelář"_cp, 1000, 40}, {"Byt", 1300, 60}});
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 2400);
  Root().SetDouble("Analyza.Obvykle najemne obytne", 1800);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  // An empty list is filled unasked.
  QTest::mouseClick(frame->Button(1), Qt::LeftButton);
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 2);
  // The name of a row is put together from the building, the floor and the room.
  EXPECT_EQ(std::string(RentRowAt(0).GetString("Nazev").c_str()), "Stavba 1, 1.NP, Kancelář"_cp);
  EXPECT_EQ(RentRowAt(0).GetDword("Typ"), 1u);
  EXPECT_EQ(RentRowAt(0).GetDouble("Hodnota"), 96000);
  EXPECT_EQ(RentRowAt(0).GetDouble("Najem"), 8000);
  EXPECT_EQ(std::string(RentRowAt(1).GetString("Nazev").c_str()), "Stavba 1, 1.NP, Byt");
  EXPECT_EQ(RentRowAt(1).GetDword("Typ"), 0u);
  EXPECT_EQ(RentRowAt(1).GetDouble("Hodnota"), 108000);
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 204000);
  Grab(frame, "29_takeover");
  // No keeps the rows the user changed.
  RentRowAt(0).SetDouble("Hodnota", 1);
  answer = IDNO;
  QTest::mouseClick(frame->Button(1), Qt::LeftButton);
  EXPECT_EQ(boxes, std::vector{kCostQuestion});
  EXPECT_EQ(RentRowAt(0).GetDouble("Hodnota"), 1);
  // Yes replaces them.
  answer = IDYES;
  QTest::mouseClick(frame->Button(1), Qt::LeftButton);
  EXPECT_EQ(boxes.size(), 2u);
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 2);
  EXPECT_EQ(RentRowAt(0).GetDouble("Hodnota"), 96000);
}

// Where the methodology offers no rent analysis, the rows taken over rent at 0.
TEST_F(VynosTrhFrameTest, TakeOverWithoutTheRentAnalysis) {
  // Under this methodology the usual rent is ignored even though one is stored below: 30 * 900
  // would give 27000, yet both the price and the value are 0.
  Root().SetDword("Titulni strana.Metodika", 21);
  AddFloor("2.NP", {{"Sklad", 1200, 30}});
  Root().SetDouble("Analyza.Obvykle najemne sklady", 900);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->RentAnalysis());
  EXPECT_FALSE(Shown(frame->Button(2)));
  yield->GetData().GetList("Vynosy")->Clear(true);
  QTest::mouseClick(frame->Button(1), Qt::LeftButton);
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  EXPECT_EQ(RentRowAt(0).GetDword("Typ"), 2u);
  EXPECT_EQ(RentRowAt(0).GetDouble("JCena"), 0);
  EXPECT_EQ(RentRowAt(0).GetDouble("Hodnota"), 0);
  // A kind chosen in the sheet takes no usual rent either.
  RentRowAt(0).SetDword("Typ", 1);
  // Column 0 is the kind. Choosing one normally fetches a usual rent, so this path has to respect
  // the missing analysis too.
  frame->KXSheet1DataChanged(0, 0);
  EXPECT_EQ(RentRowAt(0).GetDouble("JCena"), 0);
}

// A flat is taken over as one residential row of its counted area.
TEST_F(VynosTrhFrameTest, TakeOverOfAFlat) {
  // For this property type the take-over makes one row for the whole object, named after it, and
  // does not go through floors and rooms.
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  TKXObject* flat = AddObject(buildings, 0);
  flat->GetData().SetString("Name", "Byt 5");
  Root().SetDouble("Analyza.Obvykle najemne obytne", 1800);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  QTest::mouseClick(frame->Button(1), Qt::LeftButton);
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  EXPECT_EQ(std::string(RentRowAt(0).GetString("Nazev").c_str()), "Byt 5");
  // The area is the one the cost method counted from the flat's rooms.
  TKXDataObject& row = RentRowAt(0);
  EXPECT_EQ(row.GetDword("Typ"), 0u);
  // Compared with the figure of the cost method and not with a constant, as the area is counted
  // there and only carried over.
  EXPECT_EQ(row.GetDouble("Vymera"), flat->GetMethod(0)->GetData().GetDouble("Zapocitatelna plocha"));
  EXPECT_EQ(row.GetDouble("JCena"), 1800);
  EXPECT_EQ(row.GetDouble("Hodnota"), 1800 * row.GetDouble("Vymera"));
}

TEST_F(VynosTrhFrameTest, TakeOverFromTheUnitOverviewAsksBeforeItClears) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 173);
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  overview.GetList("Jednotky")->Clear(true);
  TKXDataClassObject& unit = Append(overview, "Jednotky");
  unit.SetString("Cislo jednotky", "12/3");
  unit.SetDouble("Zapocitatelna plocha", 50);
  overview.SetDword("Typ seznamu jednotek", 2);
  Root().SetDouble("Analyza.Obvykle najemne obytne", 1800);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(Shown(frame->Button(3)));
  // The list is reduced to a single row with a name of its own, so No and Yes can be told apart by
  // name while the count stays 1 in both cases.
  yield->GetData().GetList("Vynosy")->Clear(true);
  Append(yield->GetData(), "Vynosy").SetString("Nazev", "vlastní"_cp);
  const std::string question =
      "Tato funkce nastaví seznam výnosů podle zadaného přehledu jednotek. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?|Dotaz"_cp;
  answer = IDNO;
  QTest::mouseClick(frame->Button(3), Qt::LeftButton);
  EXPECT_EQ(boxes, std::vector{question});
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  EXPECT_EQ(std::string(RentRowAt(0).GetString("Nazev").c_str()), "vlastní"_cp);
  answer = IDYES;
  QTest::mouseClick(frame->Button(3), Qt::LeftButton);
  ASSERT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 1);
  EXPECT_EQ(std::string(RentRowAt(0).GetString("Nazev").c_str()), "12/3");
  // 50 * 1800 = 90000 a year, and 90000 / 12 = 7500 a month.
  EXPECT_EQ(RentRowAt(0).GetDouble("Hodnota"), 90000);
  EXPECT_EQ(RentRowAt(0).GetDouble("Najem"), 7500);
  // An overview of no list type clears the rows and adds none.
  overview.SetDword("Typ seznamu jednotek", 0);
  // The answer is still Yes from above, so this click may clear the rows as well.
  QTest::mouseClick(frame->Button(3), Qt::LeftButton);
  EXPECT_EQ(yield->GetData().GetList("Vynosy")->GetCount(), 0);
}

TEST_F(VynosTrhFrameTest, RepricingByTheRentAnalysisAsksFirst) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  // Only the kind and the area are set. The value is therefore still empty after No, which shows
  // that the refusal left the row untouched.
  TKXDataClassObject& row = Append(yield->GetData(), "Vynosy");
  row.SetDword("Typ", 2);
  row.SetDouble("Vymera", 300);
  Root().SetDouble("Analyza.Obvykle najemne sklady", 850);
  const std::string question =
      "Tato funkce nastaví hodnoty nájmu prodle provedené analýzy tržního nájemného. \r\nV důsledku toho dojde k přepsání stávajících dat. Chcete pokračovat?|Dotaz"_cp;
  answer = IDNO;
  QTest::mouseClick(frame->Button(2), Qt::LeftButton);
  EXPECT_EQ(boxes, std::vector{question});
  EXPECT_TRUE(is_NaN(row.GetDouble("Hodnota")));
  answer = IDYES;
  QTest::mouseClick(frame->Button(2), Qt::LeftButton);
  // Kind 2 takes the warehouse rent: 300 * 850 = 255000 a year, 21250 a month.
  EXPECT_EQ(row.GetDouble("Hodnota"), 255000);
  EXPECT_EQ(row.GetDouble("Najem"), 21250);
}

TEST_F(VynosTrhFrameTest, RentRowsFollowTheColumnChanged) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  // Set after opening, because opening may reckon the rate anew from its components. A row
  // inserted later starts with this rate.
  yield->GetData().SetDouble("Mira kapitalizace", 6.5);
  TKXDataClassObject& row = Append(yield->GetData(), "Vynosy");
  frame->KXSheet1LineInserted(&row);
  EXPECT_EQ(row.GetDouble("Urok"), 6.5);
  row.SetDouble("Vymera", 60);
  row.SetDouble("Najem", 4500);
  // Column 4 is the monthly rent in this sheet: 4500 * 12 = 54000 a year, and 54000 / 60 = 900 per
  // unit of area. The total and the edit showing it follow in the same call.
  frame->KXSheet1DataChanged(0, 4);
  EXPECT_EQ(row.GetDouble("Hodnota"), 54000);
  EXPECT_EQ(row.GetDouble("JCena"), 900);
  EXPECT_EQ(yield->GetData().GetDouble("Prijmy celkem"), 54000);
  EXPECT_EQ(frame->DoubleEdit(2)->ShownValue(), 54000);
  // Choosing the kind takes the usual rent of the analysis.
  Root().SetDouble("Analyza.Obvykle najemne kancelar", 1000);
  row.SetDword("Typ", 1);
  // The usual rent overrides what was typed: 60 * 1000 = 60000 a year, so the monthly rent goes
  // from 4500 to 5000.
  frame->KXSheet1DataChanged(0, 0);
  EXPECT_EQ(row.GetDouble("Hodnota"), 60000);
  EXPECT_EQ(row.GetDouble("Najem"), 5000);
}

TEST_F(VynosTrhFrameTest, SurchargeValidators) {
  Root().SetDword("Nalez.Energeticky prukaz", 3);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  // One table of limits for the edits, the validation and the check.
  EXPECT_EQ(frame->BuildUp(false).rates[5]->MinValue, 0);
  EXPECT_EQ(frame->BuildUp(false).rates[5]->MaxValue, 2);
  TKXString message;
  bool accepted = true;
  frame->BuildUp(false).rates[5]->OnValidate(frame->BuildUp(false).rates[5], -0.1, message, accepted);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(std::string(message.c_str()), "Pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp);
  // The flag still holds the refusal from above, so it is set back before the next value is tried.
  accepted = true;
  frame->BuildUp(true).rates[5]->OnValidate(frame->BuildUp(true).rates[5], 1.0, message, accepted);
  EXPECT_TRUE(accepted);
  // Entered into the edit, the refused value is told and not stored; an accepted one goes
  // into the total.
  TKXDataObject& data = yield->GetData();
  // A known value to find again after the refusal. The validators above were called directly; from
  // here on the value goes through the edit, which validates, reports and stores.
  data.SetDouble("MK energeticka narocnost", 0.5);
  // SetData takes the address of the value, so it needs a variable of its own.
  const double refused = -0.1;
  EXPECT_FALSE(frame->BuildUp(false).rates[5]->SetData(&refused, setStore));
  ASSERT_EQ(boxes.size(), 1u);
  // Only the text before the bar is compared, which leaves the title of the box open.
  EXPECT_EQ(boxes[0].substr(0, boxes[0].find('|')), "Pro budovu kategorie PENB C nebo D může být přirážka nejméně 0.0%."_cp);
  EXPECT_EQ(data.GetDouble("MK energeticka narocnost"), 0.5);
  // With all eight components at 1, storing 1.5 in one of them gives 7 * 1 + 1.5 = 8.5.
  for (const char* component : kCapRateComponents) data.SetDouble(component, 1);
  const double stored = 1.5;
  EXPECT_TRUE(frame->BuildUp(false).rates[5]->SetData(&stored, setStore));
  EXPECT_EQ(data.GetDouble("MK energeticka narocnost"), 1.5);
  EXPECT_EQ(data.GetDouble("Urok"), 8.5);
  // A very high hazard needs a surcharge; a hazard left empty was not assessed.
  TKXDataObject* risks = Root().GetDataObject("Rizika.FyzickaRizikaHS");
  // The entry for the hazard has to exist before its value can be set by path.
  risks->CreateDataObject("Hail", TKXDataObject::kNoIndex);
  Root().SetBool("Rizika.FyzickaRizikaHS.Loaded", true);
  // An empty hazard asks for no surcharge, so 0 passes here, while the same field at 5 makes one
  // compulsory.
  Root().SetDword("Rizika.FyzickaRizikaHS.Hail.Value", kEmptyDword);
  frame->BuildUp(false).rates[6]->OnValidate(frame->BuildUp(false).rates[6], 0, message, accepted);
  EXPECT_TRUE(accepted);
  Root().SetDword("Rizika.FyzickaRizikaHS.Hail.Value", 5);
  // 0.004 is above zero but is refused all the same: so small a surcharge counts as none.
  frame->BuildUp(false).rates[6]->OnValidate(frame->BuildUp(false).rates[6], 0.004, message, accepted);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(std::string(message.c_str()),
            "Hodnota přirážky musí být větší než 0.0. Fyzická rizika z velmi vysokým rizikem musí být zohledněna v přirážce ke kapitalizační míře."_cp);
}

TEST_F(VynosTrhFrameTest, BuildUpChoicesFillTheirRatesAndTheTotal) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  TKXDataObject& data = yield->GetData();
  // The index i + 2 + (i > 0) gives 2, 4, 5, 6 and 7. It passes over 0, 1 and 3, the components
  // that the three choices below fill. These five add up to 1.0.
  const double rest[] = {0.5, 0, 0.2, 0, 0.3};
  for (int i = 0; i < 5; ++i) data.SetDouble(kCapRateComponents[i + 2 + (i > 0)], rest[i]);
  // For each choice the code is stored first and the handler called after it, as when a user picks
  // an item.
  data.SetDword("MK kategorie nemovitosti code", 1);
  frame->CategoryChangeData(1, false);
  EXPECT_EQ(data.GetDouble("MK kategorie nemovitosti"), 4.5);
  EXPECT_EQ(std::string(data.GetString("MK kategorie nemovitosti pozn").c_str()),
            "Nemovitosti pro kancelářské využití"_cp);
  // The category also sets the range of its rate, so the lower limit moves along with the value.
  EXPECT_EQ(frame->BuildUp(false).rates[0]->MinValue, 3.0);
  data.SetDword("MK rating lokality code", 2);
  frame->RatingChangeData(2, false);
  EXPECT_EQ(data.GetDouble("MK rating lokality"), 1.5);
  // The rate of the location is fixed by the choice and its edit is locked.
  EXPECT_FALSE(frame->BuildUp(false).rates[1]->isEnabled());
  data.SetDword("MK riziko zeme code", 0);
  frame->CountryChangeData(0, false);
  EXPECT_EQ(data.GetDouble("MK riziko zeme"), 0.25);
  // 4.5 + 1.5 + 0.25 from the choices and 1.0 from the rest make 7.25. The sum needs all eight
  // components, so it is checked only after the last choice.
  EXPECT_DOUBLE_EQ(data.GetDouble("Urok"), 7.25);
  EXPECT_DOUBLE_EQ(frame->BuildUp(false).rates[8]->ShownValue(), 7.25);
}

TEST_F(VynosTrhFrameTest, LifetimeByTheYearOfConstruction) {
  // Holds the clock still for the whole test, because the lifetime reckoned from the year 1990
  // would otherwise change with the current year. The object must have a name, or it would end
  // with this statement.
  const rtl_clock::FixedTime time(rtl_clock::TimePoint(std::chrono::seconds(1751371200)));
  Root().SetWord("Titulni strana.Typ nemovitosti", 121);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Shown(frame->IntEdit(4)));
  // The property type changes while the frame is open, before the handler that reckons the
  // lifetime is called.
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  yield->GetData().SetWord("Rok vystavby", 1990);
  frame->KXIntEdit4ChangeData(false);
  EXPECT_EQ(yield->GetData().GetWord("Ekonomicka zivotnost"), 25);
  // Above the maximum the value stays, with a warning.
  TKXString message;
  // Starts as false, so the acceptance below has to come from the validator. Unlike the surcharge
  // limits, this maximum of 100 only warns: 120 is let through with a message.
  bool accepted = false;
  frame->IntEdit(3)->OnValidate(frame->IntEdit(3), 120, message, accepted);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "Maximální doporučená hodnota ekonomické životnosti je 100 let. Tuto hodnotu lze překročit jen výjimečně na základě udůvodnění v popisu výnosové metody.|Upozornění programu Taxaro"_cp});
}

TEST_F(VynosTrhFrameTest, MaintenanceByAgeAlsoOutsideTheAppraisalWindow) {
  TKXObject* building = AddObject(buildings, 0);
  // The age of the building is what the maintenance percentage is derived from when it is not
  // entered by hand: 16 gives 2.5.
  building->GetMethod(0)->GetData().SetWord("Opotrebeni.Stari", 16);
  // Made without a window, as an object window's frame.
  yield->GetData().SetBool("Is udrzba manual", false);
  auto* frame = dynamic_cast<TFVynosTrhFrame*>(WidgetOf(MakeValuationFrame(ValuationFrameKind::MarketYield, yield, nullptr)));
  ASSERT_NE(frame, nullptr);
  // The frame has no parent to delete it, so the test takes ownership once the cast has succeeded.
  std::unique_ptr<TFVynosTrhFrame> owned(frame);
  frame->KXCheckBox1ChangeData(true);
  EXPECT_EQ(yield->GetData().GetDouble("Udrzba P"), 2.5);
  // The frame is never shown, so plain visibility would be false in any case. Asking relative to
  // the frame tells whether the field itself is hidden.
  EXPECT_FALSE(frame->MaintenanceReason()->isVisibleTo(frame));
  EXPECT_FALSE(frame->DoubleEdit(30)->isEnabled());
}

TEST_F(VynosTrhFrameTest, CopyFromTheOtherStateKeepsItsOwnState) {
  Root().SetDword("Titulni strana.Typ stavby", 4);
  auto* current = AddObject(yields, 0);
  // Extracting before inserting keeps the object out of two lists at once. Afterwards the frame's
  // method belongs to the other state, and the one added above is the source of the copy.
  review->Objects(false)->Extract(rent);
  review->Objects(true)->Insert(rent);
  // 77 is a value to recognise after the copy. The two state flags differ, so an overwritten flag
  // would be noticed.
  current->GetMethod(0)->GetData().SetDouble("Procento pronajmuti", 77);
  current->GetMethod(0)->GetData().SetBool("IsFuture", false);
  yield->GetData().SetBool("IsFuture", true);
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Shown(frame->Button(5)));
  QTest::mouseClick(frame->Button(5), Qt::LeftButton);
  EXPECT_EQ(yield->GetData().GetDouble("Procento pronajmuti"), 77);
  EXPECT_TRUE(yield->GetData().GetBool("IsFuture"));
}

// A long rent list scrolls in its own place above the buttons: the buttons stay clear of it and
// its last row can be scrolled into view.
TEST_F(VynosTrhFrameTest, ALongRentListScrollsAboveTheButtonsAndShowsItsLastRow) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  TKXDataObject& data = yield->GetData();
  data.GetList("Vynosy")->Clear(true);
  // The rows are appended behind the sheet, which learns of them only from the rebuild that
  // follows.
  for (int row = 0; row < 14; ++row) Append(data, "Vynosy").SetString("Nazev", ("Prostor " + std::to_string(row + 1)).c_str());
  frame->RentSheet()->RecreateSheet();
  host->resize(1900, 900);
  frame->setGeometry(0, 0, 1900, 900);
  // Shown and processed before measuring, since sizes and scroll ranges are final only after the
  // layouts have run.
  host->show();
  QApplication::processEvents();

  TKXSheet* sheet = frame->RentSheet();
  auto* place = frame->findChild<QScrollArea*>("KXSheet1Place");
  ASSERT_NE(place, nullptr);
  // A scroll area makes its content a child of the viewport, so this parent proves that the sheet
  // is what scrolls.
  ASSERT_EQ(sheet->parentWidget(), place->viewport());
  QWidget* rents = place->parentWidget();
  // The geometry is relative to the parent of the place. The buttons are compared with it
  // directly, which holds only because they have the same parent, as the loop checks too.
  const QRect shown = place->geometry();
  for (int button = 1; button <= 5; ++button) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(shown.intersects(frame->Button(button)->geometry()));
    EXPECT_EQ(frame->Button(button)->parentWidget(), rents);
  }
  // The sheet is taller than its place, which scrolls to its last row.
  EXPECT_GT(sheet->height(), place->viewport()->height());
  QScrollBar* bar = place->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  // The lowest pixel of the sheet, y = height - 1, in the viewport's coordinates. With the bar at
  // its end it has to lie within 0 and the viewport's height.
  const QPoint bottom = sheet->mapTo(place->viewport(), QPoint(0, sheet->height() - 1));
  EXPECT_LT(bottom.y(), place->viewport()->height());
  EXPECT_GE(bottom.y(), 0);
  Grab(frame, "34_long_rents");
}

}  // namespace

namespace {

// A long list of yearly profits grows its panel: the note below the sheet moves down with the
// sheet's bottom, and no year lies under the note or past the panel's end.
TEST_F(VynosTrhFrameTest, ALongProfitListGrowsItsPanelAndMovesTheNoteBelowIt) {
  TFVynosTrhFrame* frame = Open("VYNOSOVA_HODNOTA_VAR0");
  ASSERT_NE(frame, nullptr);
  TKXDataObject& data = yield->GetData();
  data.GetList("Zisky")->Clear(true);
  for (int year = 0; year < 12; ++year) Append(data, "Zisky").SetString("Nazev", std::to_string(2020 + year).c_str());
  // Found by its object name, and rebuilt below because the twelve years went straight into the
  // list.
  auto* sheet = frame->findChild<TKXSheet*>("KXSheet2");
  ASSERT_NE(sheet, nullptr);
  sheet->RecreateSheet();
  host->resize(1900, 900);
  frame->setGeometry(0, 0, 1900, 900);
  host->show();
  QApplication::processEvents();

  QWidget* profits = sheet->parentWidget();
  // Takes the first label found in the panel, so the test relies on the note being that one.
  auto* note = profits->findChild<QLabel*>();
  ASSERT_NE(note, nullptr);
  // The sheet and the note are children of the same panel, so their positions can be compared
  // without mapping.
  const int sheetBottom = sheet->y() + sheet->height();
  EXPECT_GT(sheet->height(), 120) << "twelve years are taller than the sheet was laid out";
  EXPECT_GE(note->y(), sheetBottom) << "the note lies below the last year";
  EXPECT_LE(note->y() + note->height(), profits->height()) << "the panel holds the note";
  const TGridLine* last = sheet->GetLine(sheet->GetLineCnt() - 1);
  // A negative top would make the sum below small and let the last check pass for a line that has
  // no place in the sheet.
  ASSERT_GE(last->GetTop(), 0);
  EXPECT_LE(sheet->y() + last->GetTop() + last->GetHeight(), profits->height()) << "the panel holds the last line";
}

}  // namespace
