/*
 * Drives the owner dialog TFLVVlastnik over an owner record and checks the fields it shows for a
 * kind of owner, the values it derives and the entries it refuses. A test fills the record first,
 * opens the dialog on it through OpenDialog, then types, chooses or presses OK. Typed values reach
 * the record at once, while the share and the required birth number are checked when OK closes the
 * dialog. The record is shared with the open dialog, so a test may also correct it directly and
 * press OK again.
 */
#include "appraisal/identification/forms/FLVVlastnik.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"

#include <memory>

namespace {

using lvtest::Apply;

class FLVVlastnikTest : public identificationtest::IdentifikaceFrameFixture {
 protected:
  // The order matters: the host window must exist and be active, and the record handed over,
  // before the dialog is constructed. The previous owner is set before showing, because it decides
  // whether the copy button KXButton2 is visible. Null means there is none.
  std::unique_ptr<TFLVVlastnik> OpenDialog(TKXDataObject& record, TKXDataObject* previous = nullptr) {
    host = std::make_unique<identificationtest::IdentificationHostForm>(&review, &Identification());
    host->show();
    // The dialog belongs to the window that was active when it was made.
    QApplication::setActiveWindow(host.get());
    SetNextFormData(&record, nullptr);
    auto dialog = std::make_unique<TFLVVlastnik>(host.get());
    dialog->SetPreviousOwner(previous);
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
  static void Choose(TKXSelection* selection, std::int32_t value) { selection->SetData(&value, setStore); }
  // Returns whether the edit accepted the text, so a test can tell a refused entry from a stored
  // one.
  static bool Type(TKXStringEdit* edit, const char* text) {
    edit->SetText(text);
    return edit->SetData(nullptr, setStore);
  }

  // The tests' dialogs are locals that work on this record, so it outlives them.
  TKXDataClassObject owner{&DC_LV_VLASTNIK};
};

TEST_F(FLVVlastnikTest, ACompanyGetsItsNameAndAddressOnOk) {
  owner.SetDword("TypVlastnictviCodeEx", 1);
  owner.SetBool("IsManual", true);
  auto dialog = OpenDialog(owner);
  EXPECT_TRUE(dialog->KXPanel1->isVisible());
  EXPECT_FALSE(dialog->KXPanel3->isVisible());
  EXPECT_TRUE(dialog->KXStringEdit3->isVisible());
  EXPECT_FALSE(dialog->KXButton2->isVisible()) << "no previous owner";
  Type(dialog->KXStringEdit2, "ABC s.r.o.");
  Type(dialog->KXStringEdit23, "15");
  Type(dialog->KXStringEdit25, "25101");
  Type(dialog->KXStringEdit26, "Říčany"_cp);
  Grab(*dialog, "owner_company");
  dialog->OkClick();
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "ABC s.r.o.");
  // No street was typed, so the town takes its place before the house number: "Říčany 15", then
  // the postcode and the town again.
  EXPECT_STREQ(owner.GetString("Adresa").c_str(), "Říčany 15, 25101 Říčany"_cp);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FLVVlastnikTest, APersonsNameFollowsTheTypingAndTheStateCodeBecomesItsName) {
  owner.SetDword("TypVlastnictviCodeEx", 0);
  owner.SetBool("IsManual", true);
  auto dialog = OpenDialog(owner);
  EXPECT_TRUE(dialog->KXPanel7->isVisible());
  EXPECT_FALSE(dialog->KXPanel5->isVisible());
  Type(dialog->KXStringEdit10, "Ing.");
  Type(dialog->KXStringEdit6, "Nová"_cp);
  // The name is rebuilt as the fields are typed, without OK. The two blanks surround the first
  // name, which is still empty.
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "Ing.  Nová"_cp);
  // An accepted code is stored as the state's name, so SVK becomes "Slovensko". The refused "de"
  // below must leave that name in place.
  EXPECT_TRUE(Type(dialog->KXStringEdit27, "SVK"));
  EXPECT_STREQ(owner.GetString("Vlastnik.Stat").c_str(), "Slovensko");
  EXPECT_FALSE(Type(dialog->KXStringEdit27, "de"));
  EXPECT_STREQ(owner.GetString("Vlastnik.Stat").c_str(), "Slovensko");
  EXPECT_FALSE(Type(dialog->KXStringEdit4, "Jan Maria Josef Karel"));
  Grab(*dialog, "owner_person");
}

TEST_F(FLVVlastnikTest, ChoosingMcpLabelsTheJointNameAndResetsNumbersAndShare) {
  // The number, the identifier and the share 1/2 are filled in beforehand so that their reset can
  // be seen.
  Apply(owner, {{"TypVlastnictviCodeEx", 0u}, {"Vlastnik.ICO", "7501011234"}, {"Nazev", "Jan"}, {"Id", "9"}});
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 2);
  auto dialog = OpenDialog(owner);
  // Choosing 7 is stored as TypVlastnictviCode 2. The old owner's number and identifier are
  // emptied, and the second figure of the share goes from 2 to 1.
  Choose(dialog->KXSelection1, 7);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 2u);
  EXPECT_EQ(dialog->KXLabel10->GetText(), "Název MCP"_cp);
  EXPECT_TRUE(dialog->KXPanel5->isVisible());
  EXPECT_STREQ(owner.GetString("Vlastnik.ICO").c_str(), "");
  EXPECT_STREQ(owner.GetString("Id").c_str(), "");
  EXPECT_EQ(owner.GetQword("Podil 2"), 1u);
  Grab(*dialog, "owner_spouses");
}

// Spouses typed by hand, their state as the extract import writes it; leaving manual entry for
// the verification keeps every typed field until the verification replaces it.
TEST_F(FLVVlastnikTest, LeavingManualEntryKeepsWhatWasTypedAndTheImportsStateIsAccepted) {
  Apply(owner, {{"TypVlastnictviCodeEx", 2u}, {"IsManual", true}, {"Id", "41"}, {"Idx", 6u}});
  auto dialog = OpenDialog(owner);
  // One table serves both for typing and for reading back, so a field added here is checked in the
  // record and on screen alike.
  const struct {
    TKXStringEdit* edit;
    const char* item;
    const char* text;
  } typed[] = {
      {dialog->KXStringEdit13, "NazevSJM", "SJM Novák Jan a Nováková Eva"_cp},
      {dialog->KXStringEdit4, "Vlastnik.Jmeno", "Jan"},
      {dialog->KXStringEdit6, "Vlastnik.Prijmeni", "Novák"_cp},
      {dialog->KXStringEdit1, "Vlastnik.Ulice", "Dlouhá"_cp},
      {dialog->KXStringEdit16, "Vlastnik.Mesto", "Brno"},
      {dialog->KXStringEdit17, "Vlastnik.PSC", "602 00"},
      {dialog->KXStringEdit27, "Vlastnik.Stat", "ČR"_cp},
      {dialog->KXStringEdit8, "Vlastnik 2.Jmeno", "Eva"},
      {dialog->KXStringEdit9, "Vlastnik 2.Prijmeni", "Nováková"_cp},
      {dialog->KXStringEdit28, "Vlastnik 2.Stat", "ČR"_cp},
  };
  for (const auto& t : typed) EXPECT_TRUE(Type(t.edit, t.text)) << t.item;
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;

  const bool manual = false;
  // Turns manual entry off. The typed texts must survive in the record and in the edits, which are
  // now locked, and the owner becomes ready for verification without counting as verified.
  dialog->KXCheckBox4->SetData(&manual, setStore);
  for (const auto& t : typed) {
    EXPECT_STREQ(owner.GetString(t.item).c_str(), t.text) << t.item;
    EXPECT_EQ(t.edit->GetText(), AnsiString(t.text)) << t.item;
    EXPECT_FALSE(t.edit->isEnabled()) << t.item;
  }
  EXPECT_TRUE(dialog->Overit->isEnabled());
  EXPECT_FALSE(owner.GetBool("IsValidated"));
  EXPECT_STREQ(owner.GetString("Id").c_str(), "") << "the cadastre's identifiers no longer belong to the owner";
  Grab(*dialog, "owner_left_manual");
}

// 5/4 is more than the whole, so OK is refused. Setting the first figure to 1 makes it 1/4, and
// the same dialog closes. The change goes straight into the record, which shows that OK checks the
// record's present values.
TEST_F(FLVVlastnikTest, AShareAboveOneIsRefusedOnCloseAndTheDialogStays) {
  owner.SetDword("TypVlastnictviCodeEx", 0);
  owner.SetQword("Podil 1", 5);
  owner.SetQword("Podil 2", 4);
  auto dialog = OpenDialog(owner);
  dialog->OkClick();
  // An ASSERT, because the next lines read the first message by index.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Hodnota vlastnického podílu musí být nejvýše 1/1"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_TRUE(dialog->isVisible());
  owner.SetQword("Podil 1", 1);
  dialog->OkClick();
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FLVVlastnikTest, CopyingThePreviousOwnerKeepsTheOwnIndexAndLeavesItUnverified) {
  TKXDataClassObject previous(&DC_LV_VLASTNIK);
  // Index, identifier and verification are given values here that must not reach the copy, next to
  // the kind and company name that must.
  Apply(previous, {{"Index", 3u}, {"TypVlastnictviCodeEx", 1u}, {"Vlastnik.Spolecnost", "ABC s.r.o."},
                   {"Id", "77"}, {"IsValidated", true}, {"Idx", 5u}});
  owner.SetDword("Index", 8);
  auto dialog = OpenDialog(owner, &previous);
  EXPECT_TRUE(dialog->KXButton2->isVisible());
  // The copy takes over the kind and the name and refreshes the open dialog: the company panel
  // appears with its text. The owner keeps its own index 8, not 3, and loses the identifier 77 and
  // the verified state.
  dialog->KXButton2Click();
  EXPECT_EQ(owner.GetDword("Index"), 8u);
  EXPECT_STREQ(owner.GetString("Vlastnik.Spolecnost").c_str(), "ABC s.r.o.");
  EXPECT_STREQ(owner.GetString("Id").c_str(), "");
  EXPECT_FALSE(owner.GetBool("IsValidated"));
  EXPECT_TRUE(dialog->KXPanel1->isVisible());
  EXPECT_STREQ(dialog->KXStringEdit2->GetText().c_str(), "ABC s.r.o.");
}

TEST_F(FLVVlastnikTest, UnderAMethodologyThatRequiresNumbersOkNeedsTheBirthNumber) {
  // Set before the dialog opens. Under the fixture's own methodology an owner of the same kind
  // closes without a birth number, as the share test shows, so the refusal comes from this
  // setting.
  review.GetRootData().SetDword("Titulni strana.Metodika", 31);
  owner.SetDword("TypVlastnictviCodeEx", 0);
  auto dialog = OpenDialog(owner);
  dialog->OkClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Musí být vyplněné rodné číslo."_cp);
  EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
