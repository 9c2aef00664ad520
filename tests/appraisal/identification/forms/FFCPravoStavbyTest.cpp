/*
 * Exercises the dialog for a right of building through its parcel rows and its OK checks. A parcel
 * row filled in by index draws its number and deed from the current state, and the link is written
 * back to that parcel. OK then refuses the right until it has a purpose, in mode 1 and mode 0
 * alike. The right is a separate record owned by the fixture and shared by both dialogs of the
 * test.
 */
#include "appraisal/identification/forms/FFCPravoStavby.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"
#include "Shots.h"

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

// The dialog fixture's identification (deed 45 with parcel 20, 120/3) with a future state
// holding building 10 and a new right of Index 70 entered for it.
class FFCPravoStavbyTest : public LvDialogFixture {
 protected:
  // The right starts without parcels, purposes or a share, so the test can add them one by one and
  // see which check answers.
  FFCPravoStavbyTest() {
    TKXDataObject& future = lvtest::AddLv(identification, "45", 600001, "Listy vlastnictvi BS");
    TKXDataObject& house = lvtest::Add(future, "Stavby", {{"Index", 10u}, {"CP", "12"}, {"CPAll", "12"}});
    house.SetString("CastObce", "Lhota");
    right = std::make_unique<TKXDataClassObject>(&DC_LV_PRAVO_STAVBY);
    lvtest::Apply(*right, {{"Index", 70u}, {"FCAddItem", true}});
  }

  std::unique_ptr<TFFCPravoStavby> Open(std::uint8_t mode) {
    SetNextFormData(right.get(), nullptr);
    auto dialog = std::make_unique<TFFCPravoStavby>();
    dialog->SetContext(&identification);
    dialog->SetMode(mode);
    dialog->show();
    return dialog;
  }

  std::unique_ptr<TKXDataClassObject> right;
};

TEST_F(FFCPravoStavbyTest, AParcelRowTakesTheChosenCurrentParcelAndTheChecksRunInBothModes) {
  auto dialog = Open(1);
  EXPECT_EQ(dialog->windowTitle(), AnsiToQString("LV - Právo stavby"_cp));
  // The row carries nothing but the index 20. The handler called next looks the parcel up and
  // fills in the rest, as after a choice in the sheet.
  TKXDataObject& row = lvtest::Add(*right, "Pozemky", {{"ParcelaIdx", 20u}});
  dialog->KXSheet2DataChanged(0);
  EXPECT_EQ(row.GetString("ParcelniCislo"), TKXString("120/3"));
  EXPECT_EQ(row.GetString("LV"), TKXString("45"));
  // The current parcel now points back to the right by its Index, 70, and the right takes 120 from
  // the parcel's 120/3 as its own number.
  EXPECT_EQ(Item(0, "Pozemky", 0).GetDword("PravoStavbyIdx"), 70u);
  EXPECT_EQ(right->GetString("PCKmen"), TKXString("120"));

  dialog->OkButton->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Musí být vyplněn účel práva stavby."_cp);
  EXPECT_TRUE(dialog->isVisible());
  lvtest::Add(*right, "Ucel prava stavby", {{"Nazev", "garáž"_cp}});
  lvtest::SetShare(*right, "Podil 1", "Podil 2", {1, 1});
  // The purpose and the share were added directly to the record, so the dialog is handed the
  // record again to load them.
  dialog->SetDataObjects(right.get(), nullptr);
  SaveShot(dialog->grab(), "fc_right_dialog.png");
  dialog->OkButton->Click();
  EXPECT_EQ(dialog->GetModalResult(), 1);
  EXPECT_EQ(right->GetString("Ucely prava stavby"), TKXString("garáž"_cp));

  // Without a purpose the right fails the same check once more, this time with its controls locked
  // by mode 0.
  right->GetList("Ucel prava stavby")->Clear(true);
  auto known = Open(0);
  EXPECT_FALSE(known->KXSelection2->isEnabled());
  EXPECT_FALSE(known->KXSheet2->isEnabled());
  known->OkButton->Click();
  EXPECT_EQ(messages.Shown().back().text, "Musí být vyplněn účel práva stavby."_cp) << "mode 0 is checked too";
  known->CancelButton->Click();
  EXPECT_EQ(known->GetModalResult(), 2);
}

}  // namespace
