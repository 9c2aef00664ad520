/*
 * Checks the overview of flats, non-residential units and garages by calling its handlers with a
 * kind of unit, a row and a column. The units and their types are separate lists of one overview
 * record: a unit refers to its type by Id and takes the type's coefficient. Tests add their flats
 * before Open and then read the same records to see what the frame recomputed. Menu choices take
 * two steps, as the button click remembers the row that the chosen menu item later writes to.
 */
#include "appraisal/methods/cost/forms/PrehledJednotek.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class PrehledJednotekTest : public testing::Test {
 protected:
  // Runs once before the first fixture of the suite is built, hence before its overview record is
  // created.
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // The reference is to the record in the list itself, so a test sees through it the areas the
  // frame writes later. The two computed areas are left unset here.
  TKXDataObject& AddFlat(double floor, double cellar, double balcony) {
    auto* flat = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
    flat->SetDouble("Plocha", floor);
    flat->SetDouble("Plocha sklep", cellar);
    flat->SetDouble("Plocha balkon", balcony);
    overview.GetList("Byty")->Insert(flat);
    return *flat;
  }
  TFPrehledJednotek& Open() {
    window = std::make_unique<reviewformtest::TReviewForm>(nullptr, &overview);
    window->resize(1380, 580);
    frame = new TFPrehledJednotek(window.get());
    window->show();
    QApplication::processEvents();
    return *frame;
  }

  // Outlives the window declared after it, so the frame is gone before its record.
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFPrehledJednotek* frame = nullptr;
};

// The adjusted area starts as the plain sum 70 + 6 + 10 = 86. With the flat coefficients it is 70
// + 0.7 * 6 + 0.3 * 10 = 77.2.
TEST_F(PrehledJednotekTest, EditedFlatsGetTheirAreasAndTheFlatCoefficientsWeightThem) {
  TKXDataObject& flat = AddFlat(70, 6, 10);
  Open();
  frame->UnitSheetDataChanged(OverviewUnitKind::Flats, 0, 7);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 86);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Zapocitatelna plocha"), 78);
  // True means that the edit is being loaded with its value, so the areas must not be recomputed;
  // false is a change by the user.
  frame->ChangeKoeficientByt(true);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 86) << "loading an edit changes nothing";
  frame->ChangeKoeficientByt(false);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 77.2);
  SaveShot(window->grab(), "taxaro_unit_overview_flats.png");
}

TEST_F(PrehledJednotekTest, TheGarageCoefficientRecomputesTheFlatsTotalAreas) {
  TKXDataObject& flat = AddFlat(50, 4, 20);
  // Stored by hand as the unweighted sum 50 + 4 + 20, so a recomputation during loading would show
  // as a different number.
  flat.SetDouble("Upravena plocha", 74);
  Open();
  // The third page holds the garages; coefficient 7 is shown there and coefficient 2 is not.
  frame->Pages()->setCurrentIndex(2);
  TKXDoubleEdit* garage = frame->CoefficientEdit(7);
  EXPECT_TRUE(garage->isVisibleTo(frame));
  EXPECT_FALSE(frame->CoefficientEdit(2)->isVisibleTo(frame));
  garage->ChangeData(true);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 74) << "loading the edit changes nothing";
  garage->SetText("0,5");
  // Storing the edit writes the coefficient and sets off the recomputation. The 0.5 is not part of
  // the flat's sum, which uses the flats' own weights.
  EXPECT_TRUE(garage->SetData(nullptr, setStore));
  EXPECT_DOUBLE_EQ(overview.GetDouble("Koef garaz"), 0.5);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 58.8) << "50 + 0.7 * 4 + 0.3 * 20";
}

TEST_F(PrehledJednotekTest, MenusWriteTheRememberedRowAndTypesNumberThemselves) {
  AddFlat(50, 0, 0);
  Open();
  // Remembers row 0 and opens the floor menu. The menu is hidden again at once, and its items
  // still write to that row.
  frame->UnitSheetButtonClick(OverviewUnitKind::Flats, 0, 3);
  frame->FloorMenu()->hide();
  ASSERT_EQ(frame->FloorMenu()->actions().size(), 12);
  EXPECT_EQ(frame->FloorMenu()->actions()[0]->text(), "2. PP");
  frame->FloorMenu()->actions()[1]->trigger();
  auto& flat = *static_cast<TKXDataObject*>(overview.GetList("Byty")->GetItem(0)->GetInternalData());
  // Floors below ground are stored as negative numbers, so the field is read as signed: the item
  // after "2. PP" gives -1.
  EXPECT_EQ(flat.GetInt8("Podlazi"), -1);
  frame->UnitSheetButtonClick(OverviewUnitKind::Flats, 0, 6);
  frame->CategoryMenu()->hide();
  frame->CategoryMenu()->actions()[2]->trigger();
  EXPECT_EQ(std::string(flat.GetString("Kategorie").c_str()), "III.");

  TKXSheet* types = frame->TypeSheet(OverviewUnitKind::Flats);
  // Nothing sets an Id here: the lines inserted into the sheet must get 1 and 2 by themselves.
  types->InsertLine(0, nullptr);
  types->InsertLine(1, nullptr);
  auto type = [&](std::uint16_t i) -> TKXDataObject& {
    return *static_cast<TKXDataObject*>(overview.GetList("Typy bytu")->GetItem(i)->GetInternalData());
  };
  EXPECT_EQ(type(0).GetWord("Id"), 1u);
  EXPECT_EQ(type(1).GetWord("Id"), 2u);
  frame->TypeSheetButtonClick(OverviewUnitKind::Flats, 1);
  frame->TypeNameMenu(OverviewUnitKind::Flats)->hide();
  frame->TypeNameMenu(OverviewUnitKind::Flats)->actions()[1]->trigger();
  EXPECT_EQ(std::string(type(1).GetString("Nazev").c_str()), "nepronajaté"_cp);
  const SelItem* choices = nullptr;
  // The choices for column 4 are built from the list of types, so entry 1 has the Id and the name
  // just given to the second type.
  frame->UnitSheetSelectionSetParams(OverviewUnitKind::Flats, 4, choices);
  ASSERT_NE(choices, nullptr);
  EXPECT_EQ(choices[1].id, 2u);
  EXPECT_STREQ(choices[1].text, "nepronajaté"_cp);
  type(0).SetDouble("Koeficient", 1.1);
  // A flat with no type must get the first one when the types change, and with it that type's
  // coefficient 1.1.
  flat.SetWord("Typ prostoru", kEmptyWord);
  frame->TypeSheetDataChanged(OverviewUnitKind::Flats);
  EXPECT_EQ(flat.GetWord("Typ prostoru"), 1u);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef typu"), 1.1);
  // A flat inserted through the sheet gets its index and the first type at once, unlike one put
  // into the list directly.
  frame->UnitSheet(OverviewUnitKind::Flats)->InsertLine(1, nullptr);
  auto& added = *static_cast<TKXDataObject*>(overview.GetList("Byty")->GetItem(1)->GetInternalData());
  EXPECT_EQ(added.GetDword("Idx jednotka"), 1u);
  EXPECT_EQ(added.GetWord("Typ prostoru"), 1u);
  int breakCount = 0;
  frame->UnitSheet(OverviewUnitKind::Garages)->OnSelMenuBreakCount(nullptr, breakCount);
  EXPECT_EQ(breakCount, 32);
}

}  // namespace
