/*
 * Covers the list of a building's units and the detail form of a single unit. The list frame shows
 * one of two lists of the overview record, "Jednotky KN" or "Jednotky", chosen by the mode stored
 * in that record; the mode also decides whether units may be added and deleted. The detail form
 * works on one unit record of the same class as the list's items and derives its area and price
 * from the rooms. Both are also opened with more lines than they were laid out for, to see that
 * they grow.
 */
#include "appraisal/methods/cost/forms/PrehledJednotekBD.h"
#include "appraisal/methods/cost/forms/VecnaForm.h"

#include "MessageSink.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"
#include "tests/support/SheetLineReach.h"
#include "Shots.h"

#include <QApplication>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class UnitListFrameTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // The list name decides in which mode the unit will be seen: "Jednotky KN" is shown in mode 1
  // and "Jednotky" in mode 2.
  TKXDataObject& AddUnit(const char* list, const char* number) {
    auto* unit = new TKXDataClassObject(&DC_VECNA_THU);
    unit->SetString("Cislo jednotky", number);
    overview.GetList(list)->Insert(unit);
    return *unit;
  }
  // The mode goes into the record before the frame is built, because the frame is given it in no
  // other way.
  TFPrehledJednotekBD& Open(std::uint32_t mode) {
    overview.SetDword("Typ seznamu jednotek", mode);
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &overview);
    window->resize(1120, 460);
    frame = new TFPrehledJednotekBD(window.get());
    window->show();
    QApplication::processEvents();
    return *frame;
  }

  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFPrehledJednotekBD* frame = nullptr;
};

// Mode 1 shows its list without the extra line and refuses inserting and deleting, mode 2 shows
// the other list with column 10 for deleting, and mode 0 hides the list panel.
TEST_F(UnitListFrameTest, TheListModeBindsTheSheetAndDecidesWhatTheUserMayChange) {
  AddUnit("Jednotky KN", "1");
  AddUnit("Jednotky KN", "2");
  AddUnit("Jednotky", "7");
  Open(1);
  EXPECT_TRUE(frame->ListPanel()->isVisible());
  EXPECT_EQ(std::string(frame->Sheet()->Reference.c_str()), "Jednotky KN");
  EXPECT_EQ(frame->Sheet()->GetLineCnt(), 2) << "no extra line";
  EXPECT_FALSE(frame->Sheet()->Columns[10]->GetVisible());
  bool can = true;
  frame->KXSheet1CanInsertLine(can);
  EXPECT_FALSE(can);
  frame->KXSheet1CanDeleteLine(can);
  EXPECT_FALSE(can);

  // The record is changed first and the handler called second, as when the user picks another
  // choice. The sheet must switch lists without the frame being built again.
  overview.SetDword("Typ seznamu jednotek", 2);
  frame->KXSelection1ChangeData(2);
  EXPECT_EQ(std::string(frame->Sheet()->Reference.c_str()), "Jednotky");
  EXPECT_TRUE(frame->Sheet()->Columns[10]->GetVisible());
  EXPECT_TRUE(frame->IdentificationButton()->isVisible());
  SaveShot(window->grab(), "taxaro_unit_list_manual.png");

  overview.SetDword("Typ seznamu jednotek", 0);
  frame->KXSelection1ChangeData(0);
  EXPECT_FALSE(frame->ListPanel()->isVisible());
}

TEST_F(UnitListFrameTest, DeletingAsksFirstAndNoKeepsTheUnit) {
  AddUnit("Jednotky", "7");
  Open(2);
  MessageSink messages;
  // The answer is prepared before the click, since the handler asks and acts on the reply within
  // the same call.
  messages.Answer(IDNO);
  frame->KXSheet1ButtonClick(0, 10);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(std::string(messages.Shown()[0].text.c_str()), "Opravdu chcete danou jednotku smazat?"_cp);
  EXPECT_EQ(std::string(messages.Shown()[0].caption.c_str()), "Dotaz");
  EXPECT_EQ(overview.GetList("Jednotky")->GetCount(), 1u);
  // The same click with the other answer shows that the reply alone decides whether the unit goes.
  messages.Answer(IDYES);
  frame->KXSheet1ButtonClick(0, 10);
  EXPECT_EQ(overview.GetList("Jednotky")->GetCount(), 0u);
}

// Taking the identification's units fills the list the frame shows.
TEST_F(UnitListFrameTest, TheIdentificationsUnitsGoIntoTheFramesOwnList) {
  AddUnit("Jednotky KN", "1");
  Open(2);
  // The unit stands in "Jednotky KN" while mode 2 shows the empty "Jednotky"; the button has to
  // fill the latter.
  frame->KXButton3Click();
  ASSERT_EQ(overview.GetList("Jednotky")->GetCount(), 1u);
  // One unit and the extra line, which mode 2 has and mode 1 has not.
  EXPECT_EQ(frame->Sheet()->GetLineCnt(), 2);
}

// These keep what RecordDetail was called with. The starting values, -1 and null, match neither
// expectation, so a detail that was not opened fails the test.
int openedMode = -1;
TKXDataObject* openedUnit = nullptr;

void RecordDetail(QWidget*, TKXDataObject* unit, std::int32_t mode) {
  openedUnit = unit;
  openedMode = mode;
}

TEST_F(UnitListFrameTest, TheDetailOpensTheRowsUnit) {
  TKXDataObject& unit = AddUnit("Jednotky KN", "1");
  Open(1);
  // The opener is static and so shared by all the list frames. Setting it returns the previous
  // one, which is put back before the checks.
  const auto previous = TFPrehledJednotekBD::SetDetailOpener(RecordDetail);
  frame->KXSheet1ButtonClick(0, 9);
  TFPrehledJednotekBD::SetDetailOpener(previous);
  // Compared by address: the detail must edit the record in the list, not a copy of it.
  EXPECT_EQ(openedUnit, &unit);
  EXPECT_EQ(openedMode, 1);
}

class VecnaFormTest : public testing::Test {
 protected:
  TFVecnaForm& Open(std::uint8_t mode) {
    // The form's constructor takes no arguments, so its record has to be handed over just before
    // it is created.
    SetNextFormData(&unit, nullptr);
    form = std::make_unique<TFVecnaForm>();
    form->SetListMode(mode);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // Destroyed after the form, which is declared below it and works on this record.
  TKXDataClassObject unit{&DC_VECNA_THU};
  std::unique_ptr<TFVecnaForm> form;
};

// The counted area is 40.5 + 24.5 * 0.5 = 52.75, and at 38000 a unit the price is 2004500. The
// garage then adds its 250000 as a fixed sum, giving 2254500.
TEST_F(VecnaFormTest, ThePriceFollowsTheRoomsTheUnitPriceAndTheExtras) {
  arearecords::AddRoom(unit, 0, "40.5");
  arearecords::AddRoom(unit, 0, "24.5", 0.5);
  Open(1);
  EXPECT_FALSE(form->DeedPanel()->isVisible());
  EXPECT_TRUE(form->NumbersPanel()->isVisible());
  EXPECT_EQ(form->UnitsFrame()->Mode(), 1);
  unit.SetDouble("Jednotkova cena", 38000);
  // The unit price was written straight into the record, past its edit, so the recomputation has
  // to be asked for.
  form->RecomputeUnitPrice();
  EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), 52.75);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Cena celkem"), 2004500);
  SaveShot(form->grab(), "taxaro_unit_detail.png");
  // Grabs the widget inside the scroll box, so the shot also has the parts that are scrolled out
  // of view.
  SaveShot(form->findChild<QScrollArea*>("ScrollBox1")->widget()->grab(), "taxaro_unit_detail_all.png");
  unit.SetDouble("Cena garaze", 250000);
  // The handler is called by hand after the record has the new price, as the total is computed
  // from the record.
  form->UnitsFrame()->GaragePriceEdit()->OnChangeData(form->UnitsFrame()->GaragePriceEdit(), 250000, false);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Cena celkem"), 2254500);
}

TEST_F(VecnaFormTest, UnitNumbersAreCheckedAndModeZeroHidesThem) {
  Open(0);
  EXPECT_FALSE(form->NumbersPanel()->isVisible());
  EXPECT_TRUE(form->DeedPanel()->isVisible());
  TKXString message;
  // Before each validation the result is set to the opposite of what is expected, so a validator
  // that leaves it alone fails. The five characters are too many for a unit number but fine for an
  // entrance.
  bool result = true;
  form->UnitNumberEdit()->OnValidate(form->UnitNumberEdit(), "12345", message, result);
  EXPECT_FALSE(result);
  result = false;
  form->EntranceEdit()->OnValidate(form->EntranceEdit(), "12345", message, result);
  EXPECT_TRUE(result);
}

// Value 1 is the total reconstruction and 2 the partial one, each with a year of its own. Ticking
// one must clear the other's year, so that no year is left from a choice no longer made.
TEST_F(VecnaFormTest, TotalAndPartialReconstructionExcludeEachOther) {
  Open(1);
  unit.SetDword("Rekonstrukce J", 1);
  unit.SetWord("Rok celkove rekonstrukce J", 2010);
  // Box 49 turns the total reconstruction of 2010 into a partial one: the year becomes the empty
  // word, and the boxes of the parts are enabled.
  form->KXCheckBox49ChangeData(true, false);
  EXPECT_EQ(unit.GetDword("Rekonstrukce J"), 2u);
  EXPECT_EQ(unit.GetWord("Rok celkove rekonstrukce J"), kEmptyWord);
  EXPECT_TRUE(form->ReconstructionBox(50)->isEnabled());
  EXPECT_TRUE(form->PartialYearEdit()->isEnabled());
  unit.SetWord("Rok dilci rekonstrukce J", 2015);
  // The way back through box 48 clears 2015 and disables the boxes of the parts again.
  form->KXCheckBox48ChangeData(true, false);
  EXPECT_EQ(unit.GetDword("Rekonstrukce J"), 1u);
  EXPECT_EQ(unit.GetWord("Rok dilci rekonstrukce J"), kEmptyWord);
  EXPECT_FALSE(form->ReconstructionBox(50)->isEnabled());
  EXPECT_TRUE(form->TotalYearEdit()->isEnabled());
  form->KXCheckBox3ChangeData(false);
  EXPECT_FALSE(form->BudgetEdit()->isEnabled());
}

}  // namespace

namespace {

// More units than the list was laid out for, on the page that scrolls the frame: the frame grows
// with the list, before it is shown and as units are added.
TEST_F(UnitListFrameTest, EveryUnitOfALongListIsInReachOnItsPage) {
  for (int i = 0; i < 20; ++i) AddUnit("Jednotky", std::to_string(i + 1).c_str());
  Open(2);
  // The window of Open has no scrolling of its own for the frame, so the frame is put on a page
  // before its lines are reached for.
  sheettest::ShowAsPage(*window, *frame);
  QApplication::processEvents();
  TKXSheet& sheet = *frame->Sheet();
  ASSERT_TRUE(sheet.isVisibleTo(window.get()));
  {
    SCOPED_TRACE("on opening");
    sheettest::ExpectEveryLineInReach(sheet);
  }
  // These go into the list past the sheet, which therefore has to load its data again before it
  // can grow.
  for (int i = 20; i < 30; ++i) AddUnit("Jednotky", std::to_string(i + 1).c_str());
  sheet.GetData();
  sheet.Refresh();
  QApplication::processEvents();
  ASSERT_GE(sheet.GetLineCnt(), 30);
  {
    SCOPED_TRACE("with units added");
    sheettest::ExpectEveryLineInReach(sheet);
  }
}

// A unit of more rooms than its rooms' sheet was laid out for: the wear and the prices below move
// down, and the detail's scroll box reaches every room.
TEST_F(VecnaFormTest, EveryRoomOfTheUnitIsInReachAboveTheWearAndThePrices) {
  // Rooms present before the form opens test the first layout; those added later test the growth
  // of a form already shown.
  for (int i = 0; i < 14; ++i) arearecords::AddRoom(unit, 0, "10");
  Open(1);
  TKXSheet& sheet = *form->UnitsFrame()->Sheet();
  {
    SCOPED_TRACE("on opening");
    sheettest::ExpectEveryLineInReach(sheet);
  }
  for (int i = 0; i < 8; ++i) arearecords::AddRoom(unit, 0, "6");
  sheet.GetData();
  sheet.Refresh();
  QApplication::processEvents();
  // 14 rooms, 8 more and the extra line make 23.
  ASSERT_EQ(sheet.GetLineCnt(), 23) << "the rooms and the extra line";
  {
    SCOPED_TRACE("with rooms added");
    sheettest::ExpectEveryLineInReach(sheet);
    sheettest::ExpectDownReachesEveryLine(sheet);
  }
  // The rooms' frame has grown by now, and the wear must start no higher than its new bottom edge.
  EXPECT_GE(form->WearFrame()->y(), form->UnitsFrame()->y() + form->UnitsFrame()->height()) << "the wear lies below";
  SaveShot(form->findChild<QScrollArea*>("ScrollBox1")->widget()->grab(), "taxaro_unit_detail_many_rooms.png");
}

}  // namespace
