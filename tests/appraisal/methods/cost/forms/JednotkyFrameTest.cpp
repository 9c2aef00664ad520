/*
 * Drives the frame that sums a unit's rooms, with the unit's own data record as both input and
 * output. A test writes values into that record, calls the handler that the sheet or an edit would
 * call after user input, and reads the computed areas, prices and control states back. The record
 * has to be written before the handler runs, because a direct write does not trigger any
 * recomputation here. The mode given on opening selects the room types on offer, the labels and
 * the visible buttons.
 */
#include "appraisal/methods/cost/forms/JednotkyFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/cost/forms/RoomSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using arearecords::AddRoom;
using arearecords::RoomAt;

class JednotkyFrameTest : public testing::Test {
 protected:
  TFJednotkyFrame& Open(std::uint8_t mode) {
    // The window gets the address of the unit, so the unit is declared before it and outlives it
    // when the fixture is torn down.
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &unit);
    window->resize(1000, 560);
    frame = new TFJednotkyFrame(window.get());
    frame->SetMode(mode);
    window->show();
    QApplication::processEvents();
    return *frame;
  }

  TKXDataClassObject unit{&DC_VECNA_THU};
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFJednotkyFrame* frame = nullptr;
};

TEST_F(JednotkyFrameTest, RoomsGiveTheUnitsAreasAndTheirPrice) {
  AddRoom(unit, 0, "45").SetString("Nazev", "pokoj");
  AddRoom(unit, 8, "25", 0.5).SetString("Nazev", "balkon");
  unit.SetDouble("JC jednotka", 35000);
  Open(3);
  // The balcony may add at most a fifth of the main room: 45 * 0.2 = 9, so its coefficient drops
  // from 0.5 to 9 / 25 = 0.36. The counted area is then 45 + 9 = 54, and 54 * 35000 gives 1890000.
  // The heated area leaves the balcony out.
  EXPECT_DOUBLE_EQ(RoomAt(unit, 1).GetDouble("Koeficient"), 0.36);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), 54);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Vytapena plocha"), 45);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Cena plochy jednotky"), 1890000);
  EXPECT_TRUE(frame->HeatedEdit()->isVisible());
  EXPECT_EQ(frame->HeatedEdit()->GetText(), "45,00");
  SaveShot(window->grab(), "taxaro_unit_areas_mode3.png");

  RoomAt(unit, 0).SetExpression("Plocha", TKXExpression("100"));
  frame->JednotkySheetDataChanged(frame->Sheet(), 0, roomsheet::colArea);
  // With 100 the limit is 20, above 25 * 0.5 = 12.5, so the coefficient returns to 0.5 instead of
  // keeping the lowered 0.36.
  EXPECT_DOUBLE_EQ(RoomAt(unit, 1).GetDouble("Koeficient"), 0.5);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), 112.5);
}

// The space ids of mode 0 do not fit the byte kind; 1300 stored as a byte would be 20, a balcony.
TEST_F(JednotkyFrameTest, ChoosingResidentialSpaceStoresItsSpaceCodeAndKeysTheNamesOnTheChoice) {
  AddRoom(unit, 0, "30");
  Open(0);
  EXPECT_EQ(std::string(frame->CountedLabel()->GetText().c_str()), "       Užitná plocha:"_cp);
  TKXDataObject& room = RoomAt(unit, 0);
  room.SetDword("Typ_vymery_ex", 1300);
  frame->JednotkySheetDataChanged(frame->Sheet(), 0, roomsheet::colType);
  EXPECT_EQ(room.GetByte("Typ_vymery"), 100);
  EXPECT_EQ(std::string(room.GetString("Typ_vymery_txt").c_str()), "Obytné prostory"_cp);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Vytapena plocha"), 30);
  frame->JednotkySheetButtonClick(frame->Sheet(), 0, roomsheet::colNameButton);
  ASSERT_EQ(frame->NameMenu()->actions().size(), 20);
  EXPECT_EQ(QStringToAnsi(frame->NameMenu()->actions()[0]->text()), "obývací pokoj"_cp);
  frame->NameMenu()->actions()[3]->trigger();
  // Triggering an action from code does not close the popup that the button click opened.
  frame->NameMenu()->hide();
  EXPECT_EQ(std::string(room.GetString("Nazev").c_str()), "ložnice"_cp);

  room.SetDword("Typ_vymery_ex", 1200);
  frame->JednotkySheetDataChanged(frame->Sheet(), 0, roomsheet::colType);
  EXPECT_EQ(room.GetByte("Typ_vymery"), 102);
  frame->BuildNameMenu(room.GetDword("Typ_vymery_ex"));
  EXPECT_EQ(QStringToAnsi(frame->NameMenu()->actions()[0]->text()), "kancelář"_cp);
  // Seeded with the opposite of the expected value, so the check passes only if the handler writes
  // it.
  eEnableCell state = ecReadOnly;
  frame->JednotkySheetEditControlEnable(0, roomsheet::colCoefficient, state);
  EXPECT_EQ(state, ecEnabled);
}

TEST_F(JednotkyFrameTest, FrontGardenAndGaragesFollowTheirEdits) {
  Open(1);
  unit.SetDouble("Predzahradka vymera", 12.5);
  unit.SetDouble("Predzahradka jcena", 400);
  frame->KXDoubleEdit3ChangeData(false);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Predzahradka cena"), 5000);
  // The literal is split because a hex escape would otherwise swallow the zeros after A0, the
  // non-breaking space between thousands.
  EXPECT_EQ(frame->GardenPriceEdit()->GetText(), "5\xA0" "000,00");
  unit.SetDouble("Predzahradka cena", 9999);
  frame->KXDoubleEdit5ChangeData(false);
  // The reverse direction: an edited price gives the unit price, 9999 / 12.5 = 799.92, and the
  // area stays.
  EXPECT_DOUBLE_EQ(unit.GetDouble("Predzahradka jcena"), 799.92);

  unit.SetBool("IsGStani", true);
  frame->KXCheckBox24ChangeData(false);
  EXPECT_TRUE(frame->PlacesEdit()->isEnabled());
  unit.SetWord("Pocet stani", 2);
  unit.SetDouble("Cena garaze", 400000);
  unit.SetBool("IsGStani", false);
  frame->KXCheckBox24ChangeData(false);
  EXPECT_FALSE(frame->PlacesEdit()->isEnabled());
  // Clearing the box empties the count to the word's empty marker, while the price becomes a plain
  // 0.
  EXPECT_EQ(unit.GetWord("Pocet stani"), kEmptyWord);
  EXPECT_EQ(unit.GetDouble("Cena garaze"), 0);
  EXPECT_FALSE(frame->SpaceTypesButton()->isVisible());
  SaveShot(window->grab(), "taxaro_unit_areas_mode1.png");
}

}  // namespace
