/*
 * Opens the garage and the non-residential price dialogs over a type object filled in memory and
 * checks the figures, labels and sheet they produce. A test adds comparables to the type's
 * Jednotky list, opens the dialog over it and calls the sheet's change handler by hand, since
 * values written straight into the objects are not typed into a cell. Results are read back from
 * the same comparables and type, from the average edit and from the labels.
 */
#include "appraisal/methods/cost/forms/UnitTypePriceDialogs.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/SheetLineReach.h"
#include "Shots.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class UnitTypePriceDialogsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // The returned reference lets a test read the figures the dialog writes into that same object.
  // Garages are priced by the piece, so their tests pass KX_NaN to leave the area empty.
  static TKXDataObject& AddComparable(TKXDataObject& type, double area, double price, double k1) {
    auto* comparable = new TKXDataClassObject(&DC_PORCS_SROV_ITEM);
    comparable->SetString("Lokalita", "Brno-střed"_cp);
    comparable->SetString("Dispozice", "přízemí"_cp);
    comparable->SetDouble("Plocha", area);
    comparable->SetDouble("Cena", price);
    comparable->SetDouble("K1", k1);
    type.GetList("Jednotky")->Insert(comparable);
    return *comparable;
  }
  template <class Dialog>
  Dialog& Open(TKXDataObject& type) {
    // The dialog's constructor takes no arguments, so the type object has to be handed over before
    // it runs.
    SetNextFormData(&type, nullptr);
    auto* dialog = new Dialog();
    form.reset(dialog);
    form->show();
    QApplication::processEvents();
    return *dialog;
  }
  static bool Shows(QWidget& dialog, const char* text) {
    // findChildren also returns hidden labels, and the text must match whole, leading spaces
    // included.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text() == AnsiToQString(text)) return true;
    return false;
  }

  std::unique_ptr<TKXForm> form;
};

TEST_F(UnitTypePriceDialogsTest, GaragesArePricedPerPieceAndAveragedOverTheirComparables) {
  TKXDataClassObject type(&DC_PREHLED_JEDNOTEK_TYP);
  AddComparable(type, KX_NaN, 350000, 0.9);
  AddComparable(type, KX_NaN, 300000, 1);
  auto& dialog = Open<TFHSPrehledJednotekTypyGarazi>(type);
  EXPECT_EQ(dialog.windowTitle(), AnsiToQString("Stanovení ceny garáží"_cp));
  EXPECT_EQ(dialog.Sheet()->Columns.Count(), 12);
  dialog.JednotkySheetDataChanged(0, 2);
  dialog.JednotkySheetDataChanged(1, 9);
  auto& first = *static_cast<TKXDataObject*>(type.GetList("Jednotky")->GetItem(0)->GetInternalData());
  // With K1 as the only coefficient set, KC is 0.9 and the price 350000 * 0.9 = 315000. The second
  // comparable stays at 300000, so the average is (315000 + 300000) / 2 = 307500.
  EXPECT_DOUBLE_EQ(first.GetDouble("KC"), 0.9);
  EXPECT_DOUBLE_EQ(first.GetDouble("UJC"), 315000);
  EXPECT_DOUBLE_EQ(type.GetDouble("UJC"), 307500);
  // The literal is split because 5 and 0 are hex digits and would otherwise be read as part of the
  // escape for the no-break space.
  EXPECT_EQ(dialog.AverageEdit()->GetText(), "307\xA0" "500,00");
  EXPECT_TRUE(Shows(dialog, "  UC .. upravená cena"_cp));
  EXPECT_FALSE(Shows(dialog, "  JC ... jednotková cena"_cp));
  EXPECT_TRUE(Shows(dialog, "Kč/ks"_cp));
  SaveShot(dialog.grab(), "taxaro_type_prices_garages.png");
}

TEST_F(UnitTypePriceDialogsTest, NonResidentialUnitsArePricedPerSquareMetre) {
  TKXDataClassObject type(&DC_PREHLED_JEDNOTEK_TYP_N);
  TKXDataObject& comparable = AddComparable(type, 80, 2400000, 0.95);
  auto& dialog = Open<TFHSPrehledJednotekTypyNebytu>(type);
  EXPECT_EQ(dialog.windowTitle(), AnsiToQString("Stanovení ceny nebytových jednotek"_cp));
  EXPECT_EQ(dialog.Sheet()->Columns.Count(), 14);
  dialog.JednotkySheetDataChanged(0, 1);
  EXPECT_DOUBLE_EQ(type.GetDouble("UJC"), 0) << "the disposition changes nothing";
  dialog.JednotkySheetDataChanged(0, 2);
  // 2400000 / 80 = 30000 per square metre, times K1 of 0.95 gives 28500; the average of one
  // comparable is that same price.
  EXPECT_DOUBLE_EQ(comparable.GetDouble("JC"), 30000);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("UJC"), 28500);
  EXPECT_DOUBLE_EQ(type.GetDouble("UJC"), 28500);
  EXPECT_TRUE(Shows(dialog, "UJC .. upravená jednotková cena"_cp));
  EXPECT_TRUE(Shows(dialog, "Kč/m2"_cp));
  SaveShot(dialog.grab(), "taxaro_type_prices_shops.png");
}

}  // namespace

namespace {

// More comparables than the dialog's sheet was laid out for, for either kind of unit: every one
// can be scrolled into view above the legend and the average.
TEST_F(UnitTypePriceDialogsTest, EveryComparableIsInReachAboveTheLegend) {
  const struct {
    const char* what;
    TKXDataClass* type;
    bool garages;
  } cases[] = {{"garages", &DC_PREHLED_JEDNOTEK_TYP, true}, {"non-residential units", &DC_PREHLED_JEDNOTEK_TYP_N, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TKXDataClassObject type(c.type);
    for (int i = 0; i < 14; ++i) AddComparable(type, 60 + i, 2000000, 1);
    // The two dialogs are distinct types, so one branch is cast to the shared base to give the
    // conditional a common type.
    TFHSPrehledJednotekTypy& dialog = c.garages ? static_cast<TFHSPrehledJednotekTypy&>(Open<TFHSPrehledJednotekTypyGarazi>(type))
                                                : Open<TFHSPrehledJednotekTypyNebytu>(type);
    ASSERT_EQ(dialog.Sheet()->GetLineCnt(), 15) << "the comparables and the extra line";
    sheettest::ExpectEveryLineInReach(*dialog.Sheet());
    sheettest::ExpectDownReachesEveryLine(*dialog.Sheet());
    SaveShot(dialog.grab(), QString("taxaro_type_prices_many_%1.png").arg(c.garages ? "garages" : "shops"));
    // Destroys the dialog while the type object it shows still exists, as that object ends with
    // this pass.
    form.reset();
  }
}

}  // namespace
