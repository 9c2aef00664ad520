/*
 * Drives the dialog for a future-state parcel and checks the parcel record, the controls and the
 * recorded messages afterwards. Tests open it on one of two parcels: one lying in the future deed
 * with a building on it, or a new one the fixture owns outside the tree. Edits reach the record as
 * soon as they are stored, OK runs the checks and Cancel puts the old values back. Where a window
 * blocks its caller, a zero timer queued beforehand operates it from inside its own event loop.
 */
#include "appraisal/identification/forms/FFCPozemek.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCPrehledParcel.h"
#include "appraisal/identification/forms/FcItemDialogOpening.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"
#include "Shots.h"

#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

// The identification of the dialog fixture with a future state: deed 45 again with parcel 20,
// building 10 a part of it, and a new parcel 40 entered for the future state.
class FFCPozemekTest : public LvDialogFixture {
 protected:
  // The future deed holds building 10 and parcel 20, whose StavbaIdx of 10 links the two. Parcel
  // 20 has a 1/1 share, so OK accepts it, while parcel 40 has neither a share nor a building,
  // which the refusal and the hidden building button rely on.
  FFCPozemekTest() {
    TKXDataObject& future = lvtest::AddLv(identification, "45", 600001, "Listy vlastnictvi BS");
    TKXDataObject& house = lvtest::Add(future, "Stavby", {{"Index", 10u}, {"CP", "12"}, {"CPAll", "12"}});
    house.SetString("CastObce", "Lhota");
    underHouse = &lvtest::Add(future, "Pozemky", {{"Index", 20u}, {"PCKmen", "120"}, {"PCPoddeleni", "3"},
                                                   {"StavbaIdx", 10u}, {"StavbaJeSoucasti", true}});
    lvtest::SetShare(*underHouse, "Podil 1", "Podil 2", {1, 1});
    // This record belongs to no deed. The fixture owns it, so it outlives the dialogs that the
    // tests hold as locals.
    fresh = std::make_unique<TKXDataClassObject>(&DC_LV_POZEMEK);
    lvtest::Apply(*fresh, {{"Index", 40u}, {"FCAddItem", true}, {"StavbaIdx", kEmptyDword}});
  }

  // The order matters: the constructor takes no arguments, so the record has to be announced
  // before it, and the context goes in before the mode because the building is looked up through
  // the identification.
  std::unique_ptr<TFFCPozemek> Open(TKXDataObject& parcel, std::uint8_t mode) {
    SetNextFormData(&parcel, nullptr);
    auto dialog = std::make_unique<TFFCPozemek>();
    dialog->SetContext(&identification);
    dialog->SetMode(mode);
    dialog->show();
    return dialog;
  }
  static void Choose(TKXSelection* selection, std::int32_t value) { selection->SetData(&value, setStore); }
  // SetText changes only what the edit shows. The SetData call with a null value then stores that
  // shown text, which is the point where format checks may refuse it.
  static void Type(TKXStringEdit* edit, const char* text) {
    edit->SetText(text);
    edit->SetData(nullptr, setStore);
  }
  static std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

  TKXDataObject* underHouse = nullptr;
  std::unique_ptr<TKXDataClassObject> fresh;
};

TEST_F(FFCPozemekTest, TheNumberTypeAndPlanTakeTheirTextsAndRefuseWrongForms) {
  auto dialog = Open(*fresh, 1);
  EXPECT_EQ(dialog->windowTitle(), AnsiToQString("Přidat pozemek"_cp));
  // Kind 0 puts "St." before the number, so 123 and subdivision 4 read "St. 123/4".
  Choose(dialog->KXSelection1, 0);
  Type(dialog->KXStringEdit2, "123");
  Type(dialog->KXStringEdit1, "4");
  EXPECT_EQ(Text(*fresh, "ParcelniCislo"), "St. 123/4");
  EXPECT_TRUE(dialog->KXLabel4->isVisible());
  // The second selection is checked once the first holds 1. Its value 2 then completes the type
  // text with "(GP)".
  Choose(dialog->KXSelection3, 1);
  EXPECT_TRUE(dialog->KXSelection4->isVisible());
  Choose(dialog->KXSelection4, 2);
  EXPECT_EQ(Text(*fresh, "TypAPuvodParcely"), "Parcela ZE (GP)"_cp);
  EXPECT_EQ(dialog->KXSelection7->MenuBreakCount, 23);

  Type(dialog->KXStringEdit5, "12-3/2018");
  EXPECT_EQ(Text(*fresh, "CisloGP"), "12-3/2018");
  EXPECT_TRUE(messages.Shown().empty());
  // A refused plan number leaves the record alone: one message appears and CisloGP is still the
  // 12-3/2018 accepted before.
  Type(dialog->KXStringEdit5, "12a");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Číslo geometrického plánu je ve špatném tvaru. Číslo geometrického plánu by "
                                      "mělo být ve tvaru 123-123/2018."_cp);
  EXPECT_EQ(Text(*fresh, "CisloGP"), "12-3/2018");
  // The last day before the limit of 1.1.2000, so the refusal is tested right at its edge.
  Type(dialog->KXStringEdit6, "31.12.1999");
  EXPECT_EQ(messages.Shown().back().text, "Chybně zadané datum. Zadané datum musí být po 1.1.2000"_cp);

  // Ticking the box empties the plan number already stored and locks its edit, so the two can't
  // contradict each other.
  bool on = true;
  dialog->KXCheckBox1->SetData(&on, setStore);
  EXPECT_EQ(Text(*fresh, "CisloGP"), "");
  EXPECT_FALSE(dialog->KXStringEdit5->isEnabled());
  EXPECT_FALSE(dialog->KXButton3->isVisible()) << "no building";
  SaveShot(dialog->grab(), "fc_parcel_dialog_new.png");
}

TEST_F(FFCPozemekTest, OkRunsTheChecksInAWarningAndCancelPutsTheParcelBack) {
  auto dialog = Open(*fresh, 1);
  // Gives Cancel something to undo: the text is already in the record when OK refuses the missing
  // share.
  Type(dialog->KXStringEdit3, "nová parcela"_cp);
  dialog->OkButton->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Musí být zadán vlastnický podíl."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_TRUE(dialog->isVisible());
  dialog->CancelButton->Click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->GetModalResult(), 2);
  EXPECT_EQ(Text(*fresh, "PomocnaIdent"), "") << "restored from the copy made when it opened";

  // A parcel of the cadastre in mode 0: the share alone, the number locked, its building shown.
  auto known = Open(*underHouse, 0);
  EXPECT_FALSE(known->KXStringEdit2->isEnabled());
  EXPECT_FALSE(known->KXPanel3->isVisible());
  EXPECT_TRUE(known->KXButton3->isVisible());
  EXPECT_TRUE(known->KXButton4->isVisible());
  EXPECT_EQ(std::string(known->KXLabel6->GetText().c_str()), "Součástí pozemku je stavba:"_cp);
  SaveShot(known->grab(), "fc_parcel_dialog_known.png");
  // Parcel 20 has its share, so this OK adds no message and the count stays at the one from the
  // first dialog.
  known->OkButton->Click();
  EXPECT_EQ(known->GetModalResult(), 1);
  EXPECT_EQ(messages.Shown().size(), 1u);

  // The second button detaches the building: StavbaIdx becomes the empty value, not 0, and the
  // building's own button disappears.
  auto again = Open(*underHouse, 0);
  again->KXButton4->Click();
  EXPECT_FALSE(again->KXButton3->isVisible());
  EXPECT_EQ(underHouse->GetDword("StavbaIdx"), kEmptyDword);
}

TEST_F(FFCPozemekTest, SourceParcelsComeFromTheOverviewOfTheCurrentState) {
  auto dialog = Open(*fresh, 1);
  // Queued before the click, because KXButton6 doesn't return until the overview is closed. The
  // timer fires while the overview is waiting for input.
  QTimer::singleShot(0, [] {
    // The parcel dialog is a top-level window too, and hidden windows are listed as well, so both
    // the type and the visibility are tested.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* overview = qobject_cast<TFFCPrehledParcel*>(window); overview && overview->isVisible()) {
        EXPECT_EQ(overview->windowTitle(), AnsiToQString("Přehled parcel"_cp));
        EXPECT_FALSE(overview->KXButton1->isEnabled());
        SaveShot(overview->grab(), "fc_parcel_overview.png");
        // Row 1 is the second line, parcel 121. The choose button works only once a line is
        // current.
        overview->KXListView1->Lines()->setCurrentItem(overview->KXListView1->Lines()->topLevelItem(1));
        EXPECT_TRUE(overview->KXButton1->isEnabled());
        overview->KXButton1->Click();
      }
  });
  dialog->KXButton6->Click();
  ASSERT_EQ(dialog->KXListView1->Count(), 1);
  EXPECT_EQ(Text(*titledeed::RecordAt(fresh->GetList("Puvodni pozemky"), 0), "ParcelniCislo"), "121");
  EXPECT_EQ(dialog->KXListView1->Item(0)->Caption(), AnsiToQString("p.č. 121, LV 45"_cp));
  // Leaving the list for another control ends the row's choice.
  QApplication::setActiveWindow(dialog.get());
  // The list must really have the focus first, otherwise moving to the edit below would not count
  // as leaving it.
  dialog->KXListView1->Lines()->setFocus();
  dialog->KXListView1->Lines()->setCurrentItem(dialog->KXListView1->Lines()->topLevelItem(0));
  EXPECT_TRUE(dialog->KXButton7->isVisible());
  dialog->KXStringEdit3->setFocus();
  // Lets pending events run before the row's choice is checked.
  QApplication::processEvents();
  EXPECT_FALSE(dialog->KXButton7->isVisible());
  EXPECT_EQ(dialog->KXListView1->Selected(), nullptr);
  dialog->KXListView1->Lines()->setCurrentItem(dialog->KXListView1->Lines()->topLevelItem(0));
  EXPECT_TRUE(dialog->KXButton7->isVisible());
  // Removes the chosen row, which is why the row had to be chosen again after the focus change
  // dropped it.
  dialog->KXButton7->Click();
  EXPECT_EQ(dialog->KXListView1->Count(), 0);

  // Closing the overview without a choice chooses nothing.
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* overview = qobject_cast<TFFCPrehledParcel*>(window); overview && overview->isVisible()) overview->close();
  });
  // A result of -1 means no parcel, so a caller has to test for it before using the value.
  EXPECT_EQ(ChooseFcParcel(nullptr, identification, true), -1);
}

TEST_F(FFCPozemekTest, TheInstalledOpenerGivesTheParcelDialogItsContextBeforeItsMode) {
  // The opener is shared by the whole program, so the one found here is put back at the end for
  // later tests.
  TFcItemDialogOpener* previous = FcItemDialogOpener();
  InstallFcItemDialogForms();
  std::unique_ptr<TFcParcelDialog> dialog = FcItemDialogOpener()->OpenParcel(nullptr, *underHouse);
  ASSERT_NE(dialog, nullptr);
  // The added flag is given before the context here, yet the form must still find building 10. The
  // opener therefore can't pass the mode on to the form before it has the identification.
  dialog->SetFcAdded(false);
  dialog->SetContext(0, &identification);
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFFCPozemek*>(window); form && form->isVisible()) {
        EXPECT_TRUE(form->KXButton3->isVisible()) << "the building found through the identification";
        form->OkButton->Click();
      }
  });
  // Blocks until the queued timer has clicked OK, whose result is 1.
  EXPECT_EQ(dialog->ShowModal(), 1);
  InstallFcItemDialogOpener(previous);
}

}  // namespace
