/*
 * Drives the detail forms and frames of the cost method on records filled in by the tests and
 * checks the values they compute back into those records. Input is written straight into a record
 * and the matching change handler is then called by hand, in place of a user's typing. Results are
 * read from the record and, in places, from the formatted text of the controls. The record is
 * declared before its form or window, so it outlives it.
 */
#include "appraisal/methods/cost/forms/OstatniStavbyDetail.h"
#include "appraisal/methods/cost/forms/PravoStavbyFrame.h"
#include "appraisal/methods/cost/forms/VecnaDetail.h"
#include "appraisal/methods/cost/forms/VymeraFrameVecna.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/recapitulation/BuildingRight.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// SetNextFormData hands the record to the form constructed next, so it has to come before
// make_unique. The form goes on writing into the record, which must therefore outlive the returned
// pointer.
template <class Form>
std::unique_ptr<Form> OpenDetail(TKXDataObject& data) {
  SetNextFormData(&data, nullptr);
  auto form = std::make_unique<Form>(nullptr);
  form->show();
  QApplication::processEvents();
  return form;
}

TEST(DetailWindowsTest, QuantitySheetTotalsItsExpressions) {
  TKXDataClassObject building(&DC_VECNA_THU);
  building.SetString("Jednotka", "bm");
  // The first two rows give 10 and 10. The third expression is unfinished and adds nothing, so the
  // total is 20 and not an error.
  for (const char* text : {"2,5*4", "10", "12*"}) {
    auto* row = new TKXDataClassObject(&DC_OP);
    row->SetString("Nazev", "plot");
    row->SetExpression("OP", TKXExpression(text));
    building.GetList("Vymera list")->Insert(row);
  }
  reviewformtest::TReviewForm window(nullptr, &building);
  window.resize(640, 260);
  auto* frame = new TFVymeraFrameVecna(&window);
  window.show();
  QApplication::processEvents();
  // The rows were put into the list directly, so no edit has announced them; the handler is called
  // to add them up.
  frame->VymeraSheetDataChanged(1);
  EXPECT_DOUBLE_EQ(building.GetDouble("Vymera celkem"), 20);
  EXPECT_EQ(frame->TotalEdit()->GetText(), "20,00");
  EXPECT_EQ(std::string(frame->UnitLabel()->GetText().c_str()), "bm");
  SaveShot(window.grab(), "taxaro_quantity_sheet.png");
  building.GetList("Vymera list")->Clear(true);
  // With the list empty the total is written as 0; the old 20 must not remain.
  frame->VymeraSheetLineDeleted();
  EXPECT_DOUBLE_EQ(building.GetDouble("Vymera celkem"), 0);
}

// The value is volume times unit price, reduced by completion and wear: 123.45 * 3210 = 396274.5,
// of which 80 percent is 317019.6, less 30 percent wear is 221913.72.
TEST(DetailWindowsTest, OtherStructureIsValuedFromItsVolumeCompletionAndWear) {
  TKXDataClassObject structure(&DC_VECNA_OSTATNI);
  structure.SetDouble("Rozestavenost", 80);
  structure.SetDouble("Opotrebeni", 30);
  auto form = OpenDetail<TFOstatniStavbyDetail>(structure);
  EXPECT_EQ(form->windowTitle().toStdString(), "Detail ocenění ostatní stavby");
  structure.SetDouble("Mnozstvi", 123.45);
  structure.SetDouble("JC", 3210);
  form->KXDoubleEdit2ChangeData(false);
  EXPECT_DOUBLE_EQ(structure.GetDouble("RC"), 396274.5);
  EXPECT_DOUBLE_EQ(structure.GetDouble("RCB"), 396274.5);
  EXPECT_NEAR(structure.GetDouble("VH"), 221913.72, 1e-6);
  // The thousands separator is the Windows-1250 no-break space. The literal is split because the
  // digits after it would otherwise be read as part of the hex escape.
  EXPECT_EQ(form->Edit(3)->GetText(), "396\xA0" "274,50");
  // NaN stands for an empty field. The result has to become empty as well, not 0 and not the
  // previous value; isnan is needed because NaN equals nothing, itself included.
  structure.SetDouble("Rozestavenost", KX_NaN);
  form->KXDoubleEdit4ChangeData(false);
  EXPECT_TRUE(std::isnan(structure.GetDouble("VH")));
  form->SetDataObjects(&structure, nullptr);
  SaveShot(form->grab(), "taxaro_other_structure.png");
  form->KXButton1Click();
  EXPECT_EQ(form->GetModalResult(), 1);
}

TEST(DetailWindowsTest, ConstructionDetailShowsTheElementAndItsShares) {
  TKXDataClassObject element(&DC_VECNA_VYBAVENI_ITEM);
  element.SetByte("Konstrukce", 7);
  element.SetString("Název konstrukce"_cp, "Vnitřní omítky"_cp);
  element.SetByte("Podil S", 60);
  element.SetByte("Podil N", 40);
  auto form = OpenDetail<TFVecnaDetail>(element);
  // OpenDetail only makes and shows the form; this call comes before the labels are read.
  form->ShowConstruction();
  EXPECT_EQ(std::string(form->NrLabel()->GetText().c_str()), "7");
  EXPECT_EQ(std::string(form->NameLabel()->GetText().c_str()), "Vnitřní omítky"_cp);
  EXPECT_EQ(form->ShareEdit(2)->GetText(), "60");
  SaveShot(form->grab(), "taxaro_construction_detail.png");
  form->KXButton1Click();
  EXPECT_EQ(form->GetModalResult(), 1);
}

TEST(DetailWindowsTest, BuildingRightIsComputedOnceItsInputsAreThere) {
  TKXDataClassObject recapitulation(&DC_REKAPITULACE);
  reviewformtest::TReviewForm window(nullptr, &recapitulation);
  window.resize(880, 320);
  auto* frame = new TFPravoStavbyFrame(&window);
  window.show();
  QApplication::processEvents();
  recapitulation.SetDouble("PS Hodnota nemovitosti", 5000000);
  recapitulation.SetDouble("PS Hodnota pozemku", 1000000);
  // A recognisable old result: as long as the other inputs are missing, the handler must leave it
  // as it is.
  recapitulation.SetDouble("PS Hodnota prava stavby", 123);
  frame->KXDoubleEditChangeData(false);
  EXPECT_EQ(recapitulation.GetDouble("PS Hodnota prava stavby"), 123);
  recapitulation.SetDword("PS Platnost prava", 40);
  recapitulation.SetDword("PS Zivotnost", 80);
  recapitulation.SetDouble("PS Stavebni plat", 20000);
  recapitulation.SetDouble("PS Odskodneni sazba", 50);
  recapitulation.SetDouble("PS Rizika sazba", 5);
  recapitulation.SetDouble("PS Kapitalizacni mira", 5);
  // The remaining inputs are now in the record, so this handler replaces the 123 with a computed
  // value.
  frame->KXIntEditChangeData(false);
  TKXDataClassObject copy(&DC_REKAPITULACE);
  // The expected value is computed on a copy, so the calculation cannot touch the record being
  // checked. The test shows that the frame agrees with ComputeBuildingRightValue, not that a
  // certain figure is right.
  copy.Assign(&recapitulation);
  std::unique_ptr<TKXDataClassObject> deductions;
  const double expected = ComputeBuildingRightValue(copy, deductions);
  // Rules out that the two values agree merely because both are 0.
  EXPECT_NE(expected, 0);
  EXPECT_DOUBLE_EQ(recapitulation.GetDouble("PS Hodnota prava stavby"), expected);
  EXPECT_FALSE(frame->DoubleEdit(7)->GetText().empty());
  EXPECT_EQ(frame->IntEdit(2)->MinValue, 30);
  frame->RefreshControls();
  SaveShot(window.grab(), "taxaro_building_right.png");
}

}  // namespace
