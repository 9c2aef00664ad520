/*
 * Checks the dialog for a future-state building: the number text it writes on OK, the controls
 * each mode locks, and the parcels it attaches. The first test edits building 10, which already
 * stands on parcel 20 of the future deed. The second adds a parcel to a new building, which copies
 * that parcel from the current state into the future deed. Because that copy lies outside the
 * building's own record, Cancel has to take it out separately.
 */
#include "appraisal/identification/forms/FFCStavba.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCPrehledParcel.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"
#include "Shots.h"

#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

// The dialog fixture's identification with a future copy of deed 45 holding building 10 on
// parcel 20, and a new building of Index 60 entered for the future state.
class FFCStavbaTest : public LvDialogFixture {
 protected:
  // Building 10 has its 1/1 share and is found from parcel 20 through StavbaIdx. Building 60 is in
  // no deed and no parcel refers to it, so its parcel list starts empty.
  FFCStavbaTest() {
    TKXDataObject& future = lvtest::AddLv(identification, "45", 600001, "Listy vlastnictvi BS");
    house = &lvtest::Add(future, "Stavby", {{"Index", 10u}, {"TypStavbyCode", 0u}, {"CP", "12"}, {"CPAll", "12"}});
    lvtest::SetShare(*house, "Podil 1", "Podil 2", {1, 1});
    lvtest::Add(future, "Pozemky", {{"Index", 20u}, {"PCKmen", "120"}, {"StavbaIdx", 10u}});
    fresh = std::make_unique<TKXDataClassObject>(&DC_LV_STAVBA);
    lvtest::Apply(*fresh, {{"Index", 60u}, {"FCAddItem", true}});
    fresh->SetByte("IsPomocnaIdent", 1);
  }

  // The context precedes the mode, and the record is announced before the constructor runs. The
  // panel flag decides whether KXPanel12 shows, and it is off unless a test asks for it.
  std::unique_ptr<TFFCStavba> Open(TKXDataObject& building, std::uint8_t mode, bool panel = false) {
    SetNextFormData(&building, nullptr);
    auto dialog = std::make_unique<TFFCStavba>();
    dialog->SetContext(&identification, nullptr);
    dialog->SetMode(mode, panel);
    dialog->show();
    return dialog;
  }
  static std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

  TKXDataObject* house = nullptr;
  std::unique_ptr<TKXDataClassObject> fresh;
};

TEST_F(FFCStavbaTest, OkWritesTheNumberTextAndTheKindsShowTheirNumberControls) {
  auto dialog = Open(*house, 1, true);
  EXPECT_EQ(dialog->windowTitle(), AnsiToQString("Přidat stavbu"_cp));
  EXPECT_TRUE(dialog->KXPanel12->isVisible());
  // The one line is parcel 20, found by its StavbaIdx of 10.
  EXPECT_EQ(dialog->KXListView1->Count(), 1);
  std::int32_t kind = 1;
  dialog->KXSelection1->SetData(&kind, setStore);
  EXPECT_EQ(std::string(dialog->KXLabel3->GetText().c_str()), "Číslo evidenční:"_cp);
  // The number is written straight into the record after the kind is chosen. OK joins the two:
  // kind 1 gives "č.e." and CPAll gives 7, so CPTxt becomes "č.e. 7".
  house->SetString("CPAll", "7");
  std::int32_t use = 6;
  dialog->KXSelection5->SetData(&use, setStore);
  SaveShot(dialog->grab(), "fc_building_dialog.png");
  dialog->OkButton->Click();
  EXPECT_TRUE(messages.Shown().empty()) << (messages.Shown().empty() ? "" : messages.Shown()[0].text.c_str());
  EXPECT_EQ(dialog->GetModalResult(), 1);
  EXPECT_EQ(Text(*house, "CPTxt"), "č.e. 7"_cp);

  // Reopened on the same record, which still carries "č.e. 7". Kind 4 has no number text, so OK
  // must replace the old text with an empty one.
  auto again = Open(*house, 1);
  kind = 4;
  again->KXSelection1->SetData(&kind, setStore);
  again->OkButton->Click();
  EXPECT_EQ(Text(*house, "CPTxt"), "");
  EXPECT_EQ(Text(*house, "JeSoucastiAnoNe"), "NE");
  kind = 2;
  again->KXSelection1->SetData(&kind, setStore);
  EXPECT_EQ(Text(*house, "CP"), "");
  EXPECT_FALSE(again->KXStringEdit2->isVisible());
}

TEST_F(FFCStavbaTest, ModesLockTheIdentityAndCancelTakesOutTheCopiedParcel) {
  // Mode 2 shows the building for reading its identity only: kind and number of the building stay
  // locked and parcels can't be added.
  auto known = Open(*house, 2);
  EXPECT_FALSE(known->KXSelection1->isEnabled());
  EXPECT_FALSE(known->KXButton1->isVisible()) << "no parcel buttons in mode 2";
  EXPECT_FALSE(known->KXIntEdit2->isEnabled());
  EXPECT_TRUE(known->KXLabel7->isVisible());
  EXPECT_FALSE(known->KXPanel12->isVisible());
  SaveShot(known->grab(), "fc_building_dialog_mode2.png");

  auto dialog = Open(*fresh, 1);
  EXPECT_TRUE(dialog->KXButton1->isVisible());
  // Queued first because the click below waits in the overview until a parcel is chosen.
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* overview = qobject_cast<TFFCPrehledParcel*>(window); overview && overview->isVisible()) {
        // Parcel 121 of the current state.
        QTreeWidget* lines = overview->KXListView1->Lines();
        // Parcel 121 is found by the text in column 1, so the test doesn't depend on the order of
        // the lines.
        for (int i = 0; i < lines->topLevelItemCount(); ++i)
          if (lines->topLevelItem(i)->text(1) == "121") lines->setCurrentItem(lines->topLevelItem(i));
        overview->KXButton1->Click();
      }
  });
  dialog->KXButton1->Click();
  // The list of future deeds holds the one deed made in the constructor, with parcel 20 as its
  // only parcel so far.
  TKXDataObject* future = titledeed::RecordAt(identification.GetList("Listy vlastnictvi BS"), 0);
  EXPECT_EQ(future->GetList("Pozemky")->GetCount(), 2u) << "parcel 121 copied into the future state";
  // The deed now has two parcels but the building only one: parcel 20 belongs to building 10, not
  // to building 60.
  EXPECT_EQ(dialog->KXListView1->Count(), 1);
  // Cancel must undo a change in the deed's list as well as in the building. The count returns
  // from 2 to 1.
  dialog->CancelButton->Click();
  ASSERT_TRUE(dialog->isVisible() == false);
  EXPECT_EQ(dialog->GetModalResult(), 2);
  EXPECT_EQ(future->GetList("Pozemky")->GetCount(), 1u) << "the copy went with Cancel, parcel 20 stayed";
}

}  // namespace
