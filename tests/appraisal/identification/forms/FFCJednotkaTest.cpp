/*
 * Drives the unit dialog as a real widget through its controls, then reads the outcome from the
 * data tree. The fixture owns the unit and the identification and the dialog edits those same
 * objects, so a test can check them while the dialog is still open. One test follows a choice into
 * a nested building dialog, the other the share checks and the way back after a cancel.
 */
#include "appraisal/identification/forms/FFCJednotka.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FcUnitEditing.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCStavba.h"
#include "appraisal/identification/forms/FcItemDialogOpening.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"
#include "Shots.h"

#include <QTimer>

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

// The dialog fixture's identification with a future deed "55" holding a building of "Lhota"
// whose units are under construction, and a new unit entered for the future state; the
// program's own item dialogs are installed.
class FFCJednotkaTest : public LvDialogFixture {
 protected:
  // The opener in force is read in the initialiser list, before InstallFcItemDialogForms replaces
  // it; read later, the destructor would only put back the forms installed here.
  FFCJednotkaTest() : previous_(FcItemDialogOpener()) {
    InstallFcItemDialogForms();
    identification.SetDword("Last LV ID", 100);
    TKXDataObject& future = lvtest::AddLv(identification, "55", 600001, "Listy vlastnictvi BS");
    lvtest::Add(future, "Stavby", {{"Index", 10u}, {"CastObce", "Lhota"}, {"TypStavbyCode", 4u}});
    unit = std::make_unique<TKXDataClassObject>(&DC_LV_JEDNOTKA);
    // The empty StavbaIdx says that no building has been chosen for the unit yet.
    lvtest::Apply(*unit, {{"Index", 80u}, {"FCAddItem", true}, {"CisloStavby", "25"}, {"StavbaIdx", kEmptyDword}});
    lvtest::SetShare(*unit, "SPodil 1", "SPodil 2", {50, 1000});
  }
  ~FFCJednotkaTest() override { InstallFcItemDialogOpener(previous_); }

  // The unit is handed over before the form is constructed, and as a plain pointer, so it stays
  // with the fixture and must outlive the dialog. show() returns at once, which leaves the test
  // free to work the controls.
  std::unique_ptr<TFFCJednotka> Open(std::uint8_t mode) {
    SetNextFormData(unit.get(), nullptr);
    auto dialog = std::make_unique<TFFCJednotka>();
    dialog->SetContext(&identification, nullptr);
    dialog->SetMode(mode);
    dialog->show();
    return dialog;
  }

  std::unique_ptr<TKXDataClassObject> unit;

 private:
  TFcItemDialogOpener* previous_;
};

TEST_F(FFCJednotkaTest, ANewFutureBuildingWithAParcelStandsOnTheUnnumberedDeedWithTheUnitsNumberAndShare) {
  auto dialog = Open(1);
  EXPECT_EQ(dialog->windowTitle(), AnsiToQString("Přidat jednotku"_cp));
  const ChoiceTable& choices = dialog->BuildingChoices();
  ASSERT_GE(choices.Count(), 2u);
  EXPECT_STREQ(choices.Items()[0].text, "Lhota, budova s rozestavěnými jednotkami, LV 55"_cp);
  EXPECT_EQ(choices.Items()[choices.Count() - 1].id, kFcNewFutureBuilding);
  EXPECT_STREQ(choices.Items()[choices.Count() - 1].text, "Nová budoucí stavba"_cp);
  SaveShot(dialog->grab(), "fc_unit_dialog.png");

  bool seen = false;
  // Queued before the choice is made, because storing the choice opens the building dialog inside
  // SetData. The callback runs in that dialog's event loop and closes it, so that SetData can
  // return.
  QTimer::singleShot(0, [this, &seen] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* building = qobject_cast<TFFCStavba*>(window); building && building->isVisible()) {
        seen = true;
        EXPECT_EQ(building->Mode(), 1);
        EXPECT_FALSE(building->KXPanel12->isVisible());
        // A parcel of the future state under the new building, as "Přidat budoucí pozemek" puts it.
        ASSERT_NE(building->UnnamedLv, nullptr) << "the deed without number was made for it";
        lvtest::Add(*building->UnnamedLv, "Pozemky",
                    {{"Index", 300u}, {"FCAddItem", true}, {"StavbaIdx", building->Item().GetDword("Index")}});
        SaveShot(building->grab(), "fc_unit_new_building.png");
        building->OkButton->Click();
      }
  });
  std::int32_t choice = std::int32_t(kFcNewFutureBuilding);
  dialog->KXSelection2->SetData(&choice, setStore);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(messages.Shown().empty()) << (messages.Shown().empty() ? "" : messages.Shown()[0].text.c_str());
  TKXDataObject* unnamed = nullptr;
  for (TKXDataObject* lv : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi BS")))
    if (lv->GetString("Nazev").IsEmpty()) unnamed = lv;
  ASSERT_NE(unnamed, nullptr);
  ASSERT_EQ(unnamed->GetList("Stavby")->GetCount(), 1u);
  TKXDataObject& building = *titledeed::RecordAt(unnamed->GetList("Stavby"), 0);
  EXPECT_EQ(building.GetDword("ZpusobVyuzitiCode"), 6u);
  // The unit's CisloStavby 25 becomes the building's CP, and its common share 50/1000 becomes the
  // building's Podil.
  EXPECT_EQ(building.GetString("CP"), TKXString("25"));
  EXPECT_EQ(building.GetQword("Podil 1"), 50u);
  EXPECT_EQ(building.GetQword("Podil 2"), 1000u);
  EXPECT_EQ(unit->GetDword("StavbaIdx"), building.GetDword("Index"));
}

TEST_F(FFCJednotkaTest, TheSharesRefuseZeroFollowDittoAndCancelPutsTheUnitBack) {
  auto dialog = Open(1);
  EXPECT_TRUE(unit->GetBool("SPodil dtto"));
  EXPECT_FALSE(dialog->KXIntEdit2->isEnabled());
  dialog->KXIntEdit1->SetText("0");
  // With a null pointer the control stores the text typed into it just before, which is how 70
  // reaches the unit below.
  dialog->KXIntEdit1->SetData(nullptr, setStore);
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Zadaná hodnota musí být větší než 1."_cp);
  dialog->KXIntEdit1->SetText("70");
  dialog->KXIntEdit1->SetData(nullptr, setStore);
  EXPECT_EQ(unit->GetQword("SPodil P1"), 70u) << "dtto copies the common share to the land";

  // The unit's own share is filled in now, so OK stops at the missing unit number.
  lvtest::SetShare(*unit, "Podil 1", "Podil 2", {1, 1});
  dialog->OkButton->Click();
  EXPECT_EQ(messages.Shown().back().text, "Musí být zadáno číslo jednotky."_cp);
  dialog->CancelButton->Click();
  EXPECT_EQ(dialog->GetModalResult(), 2);
  // The common share was 70 while the dialog was open, so 50 here shows that the cancel undid it.
  EXPECT_EQ(unit->GetQword("SPodil 1"), 50u);
}

}  // namespace
