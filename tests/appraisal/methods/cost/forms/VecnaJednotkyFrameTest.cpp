/*
 * Attaches a hand-built overview of flats, other units and garages to a building's cost method,
 * then checks how the unit valuation frame spreads the building's reproduction cost over them. The
 * tests fill the records first and open the frame afterwards. They then call its button and sheet
 * handlers directly and read the results back from the same records, so no mouse or keyboard input
 * is involved. The remaining tests cover the header, whose layout depends on flags in the overview
 * and the method, and the choices offered in the type column.
 */
#include "appraisal/methods/cost/forms/VecnaJednotkyFrame.h"

#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "Shots.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The overview, the method and the window belong to the fixture. A test adds its units and sets
// the method's fields before Open, since that is when the frame first meets the data.
class VecnaJednotkyFrameTest : public testing::Test {
 protected:
  // Runs before the first fixture is constructed, so the record classes are registered by the time
  // the overview and method members are built from them.
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }
  VecnaJednotkyFrameTest() { method.GetDataObject("Prehled jednotek") = &overview; }
  // The window goes first, taking the frame with it while the data is still complete. The slot is
  // then emptied because the overview is a fixture member, not a heap object, and the method must
  // not still hold it when it is destroyed.
  ~VecnaJednotkyFrameTest() override {
    window.reset();
    method.GetDataObject("Prehled jednotek") = nullptr;
  }

  // Appends a unit to the named list and returns it, so that a test can read the results from it
  // later. A garage keeps its area in a different field from the other kinds, hence the choice by
  // list name. The row is handed to the list and is not deleted here.
  TKXDataObject& AddUnit(const char* list, double area, const char* number, const char* building = "") {
    auto* row = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
    row->SetDouble(std::string(list) == "Garaze" ? "Plocha" : "Upravena plocha", area);
    row->SetString("Cislo", number);
    row->SetString("Objekt", building);
    overview.GetList(list)->Insert(row);
    return *row;
  }
  TFVecnaJednotkyFrame& Open() {
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &method);
    window->resize(1250, 520);
    // The window is the frame's parent and destroys it, so this plain pointer is valid only as
    // long as the window.
    frame = new TFVecnaJednotkyFrame(window.get());
    window->show();
    QApplication::processEvents();
    return *frame;
  }

  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  TKXDataClassObject method{&DC_VECNA_THU};
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFVecnaJednotkyFrame* frame = nullptr;
};

TEST_F(VecnaJednotkyFrameTest, RecalculatingSpreadsTheReproductionCostOverTheUnits) {
  TKXDataObject& flat = AddUnit("Byty", 55.5, "1");
  AddUnit("Byty", 44.5, "2");
  TKXDataObject& garage = AddUnit("Garaze", 15, "G1");
  method.SetDouble("Reprodukcni cena", 12345678);
  method.SetDouble("Opotrebeni.Opotrebeni", 17.3);
  method.SetDouble("Rozestavenost", 62.5);
  Open();
  EXPECT_EQ(frame->GetDataObject(), &method);
  EXPECT_EQ(frame->UnitSheet(OverviewUnitKind::Flats)->GetLineCnt(), 2) << "no extra line";
  QSignalSpy recalculated(frame, &TFVecnaJednotkyFrame::Recalculated);
  frame->KXButton7Click();
  EXPECT_EQ(recalculated.count(), 1);
  // A garage's area counts at 0.7, so the weighted total is 55.5 + 44.5 + 15 * 0.7 = 110.5. The
  // price per unit of area is 12345678 / 110.5, rounded to 111726 before it is multiplied: 111726
  // * 55.5 = 6200793. Multiplying the unrounded price would give about 6200770.
  EXPECT_DOUBLE_EQ(flat.GetDouble("RC"), 6200793);
  // Wear is taken off before completion is applied: 6200793 * 0.827 * 0.625 = 3205034.9, rounded
  // to a whole number.
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHS"), 3205035);
  // The garage's own price carries the same weight: 0.7 * 111726 = 78208.2, rounded to 78208.
  EXPECT_DOUBLE_EQ(garage.GetDouble("JRC"), 78208);
  SaveShot(window->grab(), "taxaro_unit_valuation.png");

  flat.SetDouble("Opotrebeni", 50);
  // Writing to the record is only half of an edit; this handler recomputes the line as if column 8
  // had been changed in the sheet.
  frame->UnitSheetDataChanged(OverviewUnitKind::Flats, 0, 8);
  // VHB takes off wear but leaves completion out: 6200793 * 0.5 = 3100396.5, rounded up.
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHB"), 3100397);
  flat.SetDouble("Rozestavenost", 100);
  frame->UnitSheetDataChanged(OverviewUnitKind::Flats, 0, 10);
  // At 100 per cent completion nothing separates the two values.
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHS"), flat.GetDouble("VHB"));
  garage.SetDouble("JRC", 20000);
  frame->UnitSheetDataChanged(OverviewUnitKind::Garages, 0, 5);
  // A price changed by hand is multiplied by the garage's real area, 20000 * 15, with no 0.7
  // applied a second time.
  EXPECT_DOUBLE_EQ(garage.GetDouble("RC"), 300000);
}

// The completion buttons bring the value at the current completion along.
TEST_F(VecnaJednotkyFrameTest, TheCompletionButtonsActOnTheShownPageAndUpdateTheCurrentValue) {
  TKXDataObject& flat = AddUnit("Byty", 60, "1");
  TKXDataObject& shop = AddUnit("Nebyty", 40, "N1");
  method.SetDouble("Reprodukcni cena", 1000000);
  method.SetDouble("Rozestavenost", 50);
  method.SetDouble("Opotrebeni.Opotrebeni", 0);
  Open();
  frame->KXButton7Click();
  // The two areas add up to 100, so the price is 10000. The flat gets 60 * 10000 = 600000, halved
  // by the completion of 50 per cent.
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHS"), 300000);
  frame->KXButton6Click();
  EXPECT_DOUBLE_EQ(flat.GetDouble("Rozestavenost"), 100);
  EXPECT_DOUBLE_EQ(flat.GetDouble("VHS"), 600000);
  EXPECT_DOUBLE_EQ(shop.GetDouble("Rozestavenost"), 50) << "another page";
  // Page 1 holds the shop's list. Its value at 50 per cent was 40 * 10000 * 0.5 = 200000, which
  // the next button brings down to 0.
  frame->Pages()->setCurrentIndex(1);
  frame->KXButton5Click();
  EXPECT_DOUBLE_EQ(shop.GetDouble("VHS"), 0);
}

TEST_F(VecnaJednotkyFrameTest, TheHeaderFollowsSeveralBuildingsAndTheManualPrice) {
  TKXDataObject& inA = AddUnit("Byty", 60, "1", "A");
  TKXDataObject& inB = AddUnit("Byty", 40, "2", "B");
  method.SetDouble("Reprodukcni cena", 6000000);
  Open();
  EXPECT_EQ(frame->Header()->height(), 55);
  EXPECT_EQ(frame->ManualPriceBox()->y(), 18);
  EXPECT_FALSE(frame->BuildingEdit()->isVisible());
  EXPECT_FALSE(frame->ManualPriceEdit()->isVisible());

  overview.SetBool("Ve vice objektech", true);
  method.SetBool("Manualni cena jednotky", true);
  // Both flags were set directly in the records, so the handler has to be called for the header to
  // take them up.
  frame->KXCheckBox1ChangeData(false);
  EXPECT_TRUE(frame->SeveralBuildings());
  EXPECT_EQ(frame->Header()->height(), 70);
  EXPECT_EQ(frame->ManualPriceBox()->y(), 22);
  EXPECT_EQ(frame->ManualPriceEdit()->y(), 44);
  EXPECT_TRUE(frame->BuildingEdit()->isVisible());
  EXPECT_TRUE(frame->ManualPriceEdit()->isVisible());
  SaveShot(window->grab(), "taxaro_unit_valuation_header.png");

  method.SetBool("Manualni cena jednotky", false);
  frame->BuildingEdit()->SetText("A");
  frame->KXButton7Click();
  // With building A chosen, only its area divides the cost: 6000000 / 60 = 100000. Both buildings
  // together would give 6000000 / 100 = 60000.
  EXPECT_DOUBLE_EQ(inA.GetDouble("JRC"), 100000);
  EXPECT_DOUBLE_EQ(inA.GetDouble("RC"), 6000000);
  EXPECT_DOUBLE_EQ(inB.GetDouble("RC"), 0) << "another building";

  // The overview still has its flag for several buildings set; it is the null argument that makes
  // the frame report a single one.
  frame->ArrangeHeader(nullptr);
  EXPECT_FALSE(frame->SeveralBuildings());
  EXPECT_TRUE(frame->BuildingEdit()->isVisible()) << "once shown, the building stays";
  method.SetBool("Manualni cena jednotky", true);
  frame->ArrangeHeader(nullptr);
  EXPECT_EQ(frame->ManualPriceBox()->y(), 0);
  EXPECT_EQ(frame->ManualPriceEdit()->y(), 24);
}

TEST_F(VecnaJednotkyFrameTest, TheTypeColumnShowsTheTypesOfItsKind) {
  auto* type = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_TYP);
  type->SetWord("Id", 3);
  type->SetString("Nazev", "Garáž"_cp);
  overview.GetList("Typy garazi")->Insert(type);
  Open();
  const SelItem* choices = nullptr;
  // The frame points this at its own array, closed by an entry with kSelItemEnd, so one garage
  // type yields two entries.
  frame->UnitSheetSelectionSetParams(OverviewUnitKind::Garages, 4, choices);
  ASSERT_NE(choices, nullptr);
  EXPECT_EQ(choices[0].id, 3u);
  EXPECT_EQ(choices[1].id, kSelItemEnd);
}

}  // namespace
