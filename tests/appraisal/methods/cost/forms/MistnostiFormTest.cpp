/*
 * Tests the dialog for the rooms of one floor, together with the frame inside it that holds the
 * sheet. The floor record reaches the form through a hand-over made before construction, and the
 * frame then gets the mode and the list of the building's floors. Edits are simulated by changing
 * a room record and calling the sheet's handler, after which the floor's sums, the edits and the
 * status bar must agree. Closing with OK is checked against incomplete lines, and a long room list
 * against the sheet's scrolling.
 */
#include "appraisal/methods/cost/forms/MistnostiForm.h"
#include "appraisal/methods/cost/forms/MistnostiFrame.h"

#include "MessageSink.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/menus/KXStatusBar.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/cost/forms/RoomSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"
#include "tests/support/SheetLineReach.h"
#include "Shots.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using arearecords::AddFloor;
using arearecords::AddRoom;
using arearecords::RoomAt;

// The building is declared before the form, so the form is destroyed first, while the floor
// records it shows still exist.
class MistnostiFormTest : public testing::Test {
 protected:
  TKXDataObject& Floor(int index) {
    return *static_cast<TKXDataObject*>(building.GetList("Podlazi")->GetItem(std::uint16_t(index))->GetInternalData());
  }
  TFMistnostiForm& Open(TKXDataObject& floor, std::uint8_t mode) {
    // Has to come before the constructor, which is given only a null parent; this call is what
    // names the floor to be shown.
    SetNextFormData(&floor, nullptr);
    form.reset(new TFMistnostiForm(nullptr));
    // The frame needs all floors of the building, not just the shown one, because the balcony
    // limit counts rooms on other floors too.
    form->FMistnostiFrame1->SetMode(mode, building.GetList("Podlazi"));
    form->show();
    QApplication::processEvents();
    return *form;
  }
  std::string Text(const QString& text) { return QStringToAnsi(text); }

  TKXDataClassObject building{&DC_VECNA_THU};
  std::unique_ptr<TFMistnostiForm> form;
};

TEST_F(MistnostiFormTest, StatusBarShowsBothSumsWithoutDecimals) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  AddRoom(floor, 0, "40.4");
  AddRoom(floor, 8, "30.3", 0.5);
  // Other tests of the library install the cost forms' start-up, the import wizards with it.
  TFMistnostiForm::InstallRoomsImport({});
  Open(floor, 4);
  // The bar rounds only for display: 40.4 + 30.3 = 70.7 shows as 71, and the adjusted sum 40.4 +
  // 30.3 * 0.5 = 55.55 as 56. The record keeps 70.7.
  EXPECT_EQ(Text(form->StatusBar()->Panels[0].Text), "Součet ploch: 71"_cp);
  EXPECT_EQ(Text(form->StatusBar()->Panels[1].Text), "Součet upravených ploch: 56"_cp);
  EXPECT_DOUBLE_EQ(floor.GetDouble("PPlocha"), 70.7);
  EXPECT_FALSE(form->CsvButton()->isVisible());
  EXPECT_EQ(form->FMistnostiFrame1->Sheet()->GetLine(0)->Cell(0)->Text, "obytná/hlavní místnost"_cp);
  SaveShot(form->grab(), "taxaro_rooms_form_mode4.png");
}

// The bar's sums are the floor's while the rooms are typed, not those of the form's opening.
TEST_F(MistnostiFormTest, StatusBarFollowsTheRoomsAsTheyAreTyped) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  // A room with an empty area adds nothing, so the opening sum is the other room's 20.
  AddRoom(floor, 0, "");
  AddRoom(floor, 0, "20");
  TFMistnostiFrame& frame = *Open(floor, 4).FMistnostiFrame1;
  EXPECT_EQ(Text(form->StatusBar()->Panels[0].Text), "Součet ploch: 20"_cp);

  RoomAt(floor, 0).SetExpression("Plocha", TKXExpression("85"));
  frame.JednotkySheetDataChanged(frame.Sheet(), 0, roomsheet::colArea);
  EXPECT_EQ(Text(form->StatusBar()->Panels[0].Text), "Součet ploch: 105"_cp);
  EXPECT_EQ(Text(form->StatusBar()->Panels[1].Text), "Součet upravených ploch: 105"_cp);
  EXPECT_EQ(frame.FloorAreaEdit()->GetText(), "105,00");

  TKXList& rooms = *floor.GetList("Jednotky");
  rooms.Remove(rooms.GetItem(1));
  // Called after the record has left the list, since the new sums are taken from the rooms that
  // remain: 105 - 20 = 85.
  frame.JednotkySheetLineDeleted();
  EXPECT_EQ(Text(form->StatusBar()->Panels[0].Text), "Součet ploch: 85"_cp);
  EXPECT_EQ(Text(form->StatusBar()->Panels[1].Text), "Součet upravených ploch: 85"_cp);
}

TEST_F(MistnostiFormTest, OkNamesTheFirstIncompleteLineAndKeepsTheFormOpen) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  AddRoom(floor, 0, "20");
  TKXDataObject& sloped = AddRoom(floor, 14, "12");
  // The not-a-number value marks the item as empty. A room of type 14 needs its low-ceiling part
  // filled in before OK accepts it.
  sloped.SetDouble("Plocha Pod", KX_NaN);
  Open(floor, 4);
  MessageSink messages;
  form->KXButton1Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Na řádku 2 musí být vyplněna položka Plocha pod 1,3 m."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_TRUE(form->isVisible());
  EXPECT_NE(form->GetModalResult(), 1);

  sloped.SetDouble("Plocha Pod", 2);
  form->KXButton1Click();
  // The count stays at 1 because the second click finds both lines complete and shows nothing;
  // only now does the modal result become 1.
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(form->GetModalResult(), 1);
}

TEST_F(MistnostiFormTest, ChoosingATerraceCountsItAsABalconyUnderTheBuildingsLimit) {
  // The lower floor's 40 is the only main area in the building; without it the terrace would have
  // nothing to be measured against.
  AddRoom(AddFloor(building, 0, 1, "100"), 0, "40");
  TKXDataObject& upper = AddFloor(building, 0, 2, "100");
  AddRoom(upper, 0, "");
  TFMistnostiFrame& frame = *Open(upper, 4).FMistnostiFrame1;
  TKXDataObject& room = RoomAt(upper, 0);
  room.SetExpression("Plocha", TKXExpression("30"));
  room.SetDword("Typ_vymery_ex", 26);
  frame.JednotkySheetDataChanged(frame.Sheet(), 0, roomsheet::colType);
  // The chosen type 26 and the stored kind differ: terraces are stored as kind 8 and take that
  // kind's text.
  EXPECT_EQ(room.GetByte("Typ_vymery"), 8);
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "balkon, lodžie"_cp);
  // A fifth of 40 is 8, and 8 / 30 = 0.2667 is rounded to 0.27. The adjusted area uses the rounded
  // coefficient, so it is 30 * 0.27 = 8.1, slightly above 8.
  EXPECT_DOUBLE_EQ(room.GetDouble("Koeficient"), 0.27);
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 8.1);
  EXPECT_DOUBLE_EQ(upper.GetDouble("UPlocha"), 8.1);
  EXPECT_EQ(frame.CountedAreaEdit()->GetText(), "8,10");

  eEnableCell state = ecEnabled;
  frame.JednotkySheetEditControlEnable(0, roomsheet::colCoefficient, state);
  EXPECT_EQ(state, ecReadOnly);
  frame.JednotkySheetEditControlEnable(0, roomsheet::colLowPart, state);
  EXPECT_EQ(state, ecReadOnly);
  // Whether the low-ceiling cell is open depends on the stored kind, so changing this byte alone
  // is enough to enable it.
  room.SetByte("Typ_vymery", 2);
  frame.JednotkySheetEditControlEnable(0, roomsheet::colLowPart, state);
  EXPECT_EQ(state, ecEnabled);
}

TEST_F(MistnostiFormTest, ModesChooseListsLabelsAndTheLowCeilingColumn) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  AddRoom(floor, 1300, "25");
  TFMistnostiFrame& frame = *Open(floor, 0).FMistnostiFrame1;
  EXPECT_EQ(std::string(frame.CountedLabel()->GetText().c_str()), "       Užitná plocha:"_cp);
  EXPECT_FALSE(frame.HintLabel()->isVisible());
  EXPECT_FALSE(frame.Sheet()->Columns[roomsheet::colLowPart]->GetVisible());
  const SelItem* params = nullptr;
  // The handler hands out the list by pointer. In mode 0 it starts with the space code 1300,
  // whereas the other modes tested use the small type ids.
  frame.JednotkySheetSelectionSetParams(0, roomsheet::colType, params);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params[0].id, 1300u);
  eEnableCell state = ecReadOnly;
  frame.JednotkySheetEditControlEnable(0, roomsheet::colCoefficient, state);
  EXPECT_EQ(state, ecEnabled);
  SaveShot(form->grab(), "taxaro_rooms_form_mode0.png");

  // The mode can be changed on a frame that is already open, and the list of floors may be null.
  // Labels, hint and type list all follow the new mode.
  frame.SetMode(2, nullptr);
  EXPECT_EQ(std::string(frame.CountedLabel()->GetText().c_str()), "Započitatelná plocha:"_cp);
  EXPECT_TRUE(frame.HintLabel()->isVisible());
  frame.JednotkySheetSelectionSetParams(0, roomsheet::colType, params);
  EXPECT_EQ(FindSelItem(28, params), nullptr);
  EXPECT_NE(FindSelItem(14, params), nullptr);
}

}  // namespace

namespace {

TEST_F(MistnostiFormTest, TheNameButtonOffersTheNamesOfTheLinesTypeAndWritesTheChosenOne) {
  TKXDataObject& floor = AddFloor(building, 0, 1, "100");
  AddRoom(floor, 1000, "25");
  AddRoom(floor, 27, "10", 0.5);
  TFMistnostiFrame& frame = *Open(floor, 1).FMistnostiFrame1;
  frame.JednotkySheetButtonClick(frame.Sheet(), 0, roomsheet::colNameButton);
  const QList<QAction*> names = frame.NameMenu()->actions();
  ASSERT_EQ(names.size(), 8);
  EXPECT_EQ(QStringToAnsi(names[5]->text()), "kancelář"_cp);
  SaveShot(form->grab(), "taxaro_rooms_form_names.png");
  names[5]->trigger();
  frame.NameMenu()->hide();
  EXPECT_EQ(std::string(RoomAt(floor, 0).GetString("Nazev").c_str()), "kancelář"_cp);
  // The same menu is refilled on each click. Type 27 has no names, so the eight of the first line
  // must be gone and not left over.
  frame.JednotkySheetButtonClick(frame.Sheet(), 1, roomsheet::colNameButton);
  EXPECT_TRUE(frame.NameMenu()->actions().isEmpty());
  frame.NameMenu()->hide();
}

}  // namespace

namespace {

// More rooms than the sheet was laid out for, added before the form opens and while it is
// open: the totals move down below the last room, and the form scrolls to every one.
TEST_F(MistnostiFormTest, EveryRoomIsInReachAboveTheTotals) {
  TKXDataObject& floor = AddFloor(building, 0, 2, "100");
  for (int i = 0; i < 16; ++i) AddRoom(floor, 0, "12").SetString("Nazev", "Pokoj");
  Open(floor, 1);
  TKXSheet& sheet = *form->FMistnostiFrame1->Sheet();
  {
    // The trace lives in its own block so that its text is attached only to failures of the checks
    // inside it.
    SCOPED_TRACE("on opening");
    sheettest::ExpectEveryLineInReach(sheet);
  }
  for (int i = 0; i < 8; ++i) AddRoom(floor, 0, "8").SetString("Nazev", "Komora");
  // The rooms were added behind the sheet's back, so it has to read the list again before its
  // lines and the layout can follow.
  sheet.GetData();
  sheet.Refresh();
  QApplication::processEvents();
  // 16 + 8 = 24 rooms and one extra line.
  ASSERT_EQ(sheet.GetLineCnt(), 25) << "the rooms and the extra line";
  {
    SCOPED_TRACE("with rooms added");
    sheettest::ExpectEveryLineInReach(sheet);
    sheettest::ExpectDownReachesEveryLine(sheet);
  }
  SaveShot(form->grab(), "taxaro_rooms_many.png");
}

}  // namespace
