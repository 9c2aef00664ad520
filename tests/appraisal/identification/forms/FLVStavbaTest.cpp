/*
 * Drives the building dialog TFLVStavba over a building record and checks what it stores, shows
 * and refuses. A test takes one of the fixture's two buildings or makes its own record, opens the
 * dialog on it, and then works the controls or raises the sheet's change event. The dialog edits
 * the record in place, so the expectations read the record next to the controls. The order in
 * opening matters: the record is handed over before the dialog is constructed, and the sheets and
 * the identification are bound before it is shown. Verification runs through installed functions,
 * which the fixture takes out again after the test.
 */
#include "appraisal/identification/forms/FLVStavba.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/forms/FLVPrehledParcel.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "platform/rtl/system/MissingFeature.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"

#include <QTimer>

#include <functional>

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

// Keeps the arguments of SetValidated in call order, so a test can tell what the dialog reported
// first and not just its last state.
class RecordingLvSheets : public TLVItemSheets {
 public:
  void SetValidated(bool validated) override { calls.push_back(validated); }
  std::vector<bool> calls;
};

class FLVStavbaTest : public LvDialogFixture {
 protected:
  // The installed functions capture locals of a test by reference. Replacing them with an empty
  // set here, which also happens after a failed ASSERT, keeps a later test from calling into a
  // finished one.
  ~FLVStavbaTest() override { InstallItemVerifiers({}); }

  // The tests count on this building starting with the number 12 and with one parcel, 120/3 on LV
  // 45.
  TKXDataObject& House() { return Item(0, "Stavby", 0); }
  // Starts without parcels. A parcel moved to this building carries 11 as its building, where the
  // house's parcel carries 10.
  TKXDataObject& Unnumbered() { return Item(0, "Stavby", 1); }

  // SetNextFormData applies to the next form made, so it has to precede make_unique. The dialog
  // works on the given record itself, so a test that makes its own record declares it before the
  // dialog and thereby destroys it after. Without an ident the fixture's identification is bound.
  std::unique_ptr<TFLVStavba> Open(TKXDataObject& building, TKXDataObject* ident = nullptr) {
    SetNextFormData(&building, nullptr);
    auto dialog = std::make_unique<TFLVStavba>();
    dialog->Bind(&sheets, ident ? ident : &identification);
    dialog->show();
    return dialog;
  }

  // Writes to the record behind the dialog's back. If the dialog is already open, PartsEdited has
  // to follow before the number is recomputed.
  static void AddPart(TKXDataObject& building, const char* number) {
    Append(building, "CastiBudovy").SetString("Název"_cp, number);
  }
  // The sheet reports a changed cell as the user's edit.
  static void PartsEdited(TFLVStavba& dialog) { dialog.KXSheet1->OnDataChanged(dialog.KXSheet1, 0, 1, "Název"_cp); }
  // setStore carries the choice on into the record, which is where the tests look for it.
  static void Choose(TKXSelection* selection, std::int32_t value) { selection->SetData(&value, setStore); }
  // Setting the text alone checks nothing. The second call passes null for the value, so the edit
  // validates and stores the text it holds, as when the user leaves the field.
  static void Type(TKXStringEdit* edit, const char* text) {
    edit->SetText(text);
    edit->SetData(nullptr, setStore);
  }
  // Returns the captions in list order, so comparing the whole vector checks the number of parcels
  // as well as their texts.
  static std::vector<std::string> ParcelLines(TFLVStavba& dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < dialog.KXListView1->Count(); ++i)
      lines.push_back(dialog.KXListView1->Item(i)->Caption().toStdString());
    return lines;
  }

  // Bound by address into the dialogs, which are locals of the tests and so are gone before this
  // member is destroyed.
  RecordingLvSheets sheets;
};

TEST_F(FLVStavbaTest, AnUnnumberedBuildingLosesItsNumberAndOffersUseAndParcelsWithoutManualEntry) {
  for (std::uint32_t kind : {2u, 3u}) {
    Unnumbered().SetDword("TypStavbyCode", kind);
    // Set again in each pass, because opening the dialog for the previous kind has already emptied
    // it in this same record.
    Unnumbered().SetString("CP", "7");
    auto dialog = Open(Unnumbered());
    EXPECT_EQ(std::string(Unnumbered().GetString("CP").c_str()), "") << kind;
    EXPECT_FALSE(dialog->KXStringEdit2->isVisible());
    EXPECT_FALSE(dialog->KXSheet1->isVisible());
    EXPECT_TRUE(dialog->KXSelection5->isEnabled());
    EXPECT_TRUE(dialog->KXListView1->isEnabled());
    EXPECT_TRUE(dialog->KXButton1->isVisible());
    EXPECT_TRUE(dialog->Overit->isEnabled());
    EXPECT_FALSE(dialog->KXCheckBox1->isEnabled());
    EXPECT_EQ(dialog->KXLabel3->GetText(), std::string("Číslo popisné:"_cp));
  }
  // The numbered house is the counterpart: its number shows, while use and parcel adding are off,
  // although its parcel is still listed.
  auto house = Open(House());
  Grab(*house, "stavba");
  EXPECT_TRUE(house->KXStringEdit2->isVisible());
  EXPECT_FALSE(house->KXSelection5->isEnabled());
  EXPECT_FALSE(house->KXButton1->isVisible());
  EXPECT_EQ(ParcelLines(*house), std::vector<std::string>{"p.č.: 120/3, LV 45"});
}

// The number follows the parts in two stages: CP changes as soon as the sheet reports an edit,
// CPAll is written when the dialog closes. Parts 12 and 13 give "12,13", and while parts exist the
// number cannot be typed.
TEST_F(FLVStavbaTest, TheBuildingPartsMakeTheNumberAndOnCloseTheWholeNumber) {
  struct Case {
    std::vector<const char*> parts;
    std::string cp;
    std::string cpAll;
    bool numberEditable;
  };
  const Case cases[] = {
      {{"12", "13"}, "12,13", "12,13", false},
      {{"12"}, "12", "12", false},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so the parts of the first case do not run into the number of
    // the second.
    TKXDataClassObject building(&DC_LV_STAVBA);
    building.SetByte("IsPomocnaIdent", 1);
    building.SetDword("TypStavbyCode", 0);
    // Starts out verified, so that the check after the edit proves that changing a part withdraws
    // the verification.
    building.SetBool("IsValidated", true);
    auto dialog = Open(building);
    for (const char* part : c.parts) AddPart(building, part);
    PartsEdited(*dialog);
    EXPECT_EQ(std::string(building.GetString("CP").c_str()), c.cp);
    EXPECT_EQ(dialog->KXStringEdit2->GetText(), c.cp);
    EXPECT_EQ(dialog->KXStringEdit2->isEnabled(), c.numberEditable);
    EXPECT_FALSE(building.GetBool("IsValidated"));
    EXPECT_TRUE(dialog->close());
    EXPECT_EQ(std::string(building.GetString("CPAll").c_str()), c.cpAll);
  }
  // The recorder gathers the calls of both cases. The first entry must be false, as the first
  // thing reported is the lost verification.
  EXPECT_FALSE(sheets.calls.empty());
  EXPECT_FALSE(sheets.calls.front());
}

TEST_F(FLVStavbaTest, PartsAddedAndDeletedInTheSheetRenumberTheBuilding) {
  House().SetBool("IsValidated", true);
  auto dialog = Open(House());
  dialog->KXSheet1->AddLine();
  dialog->KXSheet1->AddLine();
  // An ASSERT, since the lines below reach for the element at index 1.
  ASSERT_EQ(CountOf(House(), "CastiBudovy"), 2);
  EXPECT_EQ(ClassOf(&Element(House(), "CastiBudovy", 1)), &DC_LV_CAST_STAVBY);
  // Adding empty lines is enough to withdraw the verification and lock the number, before any part
  // has a name.
  EXPECT_FALSE(House().GetBool("IsValidated"));
  EXPECT_FALSE(dialog->KXStringEdit2->isEnabled());
  Element(House(), "CastiBudovy", 0).SetString("Název"_cp, "12");
  Element(House(), "CastiBudovy", 1).SetString("Název"_cp, "13");
  PartsEdited(*dialog);
  EXPECT_EQ(std::string(House().GetString("CP").c_str()), "12,13");
  // Deleting needs no PartsEdited: removing the first line drops "12" and leaves "13". Removing
  // the last one empties the number and lets the user type it again.
  dialog->KXSheet1->DeleteLine(0);
  EXPECT_EQ(std::string(House().GetString("CP").c_str()), "13");
  dialog->KXSheet1->DeleteLine(0);
  EXPECT_EQ(std::string(House().GetString("CP").c_str()), "");
  EXPECT_TRUE(dialog->KXStringEdit2->isEnabled());
}

TEST_F(FLVStavbaTest, TheKindSetsTheNumberLabelAndAKindWithoutPartsEmptiesTheNumber) {
  auto dialog = Open(House());
  // The house has no parts, so its number 12 has nothing to be rebuilt from and is emptied by the
  // change of kind.
  Choose(dialog->KXSelection1, 1);
  EXPECT_EQ(dialog->KXLabel3->GetText(), std::string("Číslo evidenční:"_cp));
  EXPECT_EQ(std::string(House().GetString("CP").c_str()), "");
  EXPECT_EQ(std::string(House().GetString("TypStavby").c_str()), "Budova s číslem evidenčním"_cp);
  Choose(dialog->KXSelection1, 2);
  EXPECT_EQ(std::string(House().GetString("TypStavby").c_str()), "Budova bez čísla"_cp);
  // Here -1 stands for no choice, and the stored text of the kind is emptied with it.
  Choose(dialog->KXSelection1, -1);
  EXPECT_EQ(std::string(House().GetString("TypStavby").c_str()), "");
}

TEST_F(FLVStavbaTest, ClearingRegisteredRemovesThePartsAndClearingManualRegistersAgain) {
  // Manual entry has to be on, or KXCheckBox1 would be disabled and could not be toggled below.
  House().SetBool("IsManual", true);
  House().SetString("Id", "77");
  House().SetString("IdLV", "78");
  House().SetString("IdParcela", "79");
  AddPart(House(), "12");
  auto dialog = Open(House());
  EXPECT_TRUE(dialog->KXCheckBox1->isEnabled());
  // Unticking deletes the parts and the number made from them, and KXStringEdit3 takes the place
  // of the number field.
  dialog->KXCheckBox1->Toggle();
  EXPECT_EQ(House().GetByte("IsPomocnaIdent"), 0);
  EXPECT_EQ(CountOf(House(), "CastiBudovy"), 0);
  EXPECT_EQ(std::string(House().GetString("CP").c_str()), "");
  EXPECT_TRUE(dialog->KXStringEdit3->isVisible());
  EXPECT_FALSE(dialog->KXStringEdit2->isVisible());

  // Builds on the state left above: leaving manual entry sets IsPomocnaIdent back to 1 by itself.
  // The three identifiers were filled at the start so that their clearing can be seen.
  dialog->KXCheckBox4->Toggle();
  EXPECT_EQ(House().GetByte("IsPomocnaIdent"), 1);
  EXPECT_TRUE(dialog->KXCheckBox1->GetChecked());
  for (const char* id : {"Id", "IdLV", "IdParcela"}) EXPECT_EQ(std::string(House().GetString(id).c_str()), "") << id;
  EXPECT_TRUE(dialog->Overit->isEnabled());
  EXPECT_FALSE(dialog->KXCheckBox1->isEnabled());
}

TEST_F(FLVStavbaTest, TheFocusStartsAtThePartOfTownAndTabFollowsTheRows) {
  House().SetBool("IsManual", true);
  auto dialog = Open(House());
  // Three steps give four names, because the control that has the focus at the start is listed
  // first. Manual entry is on so that KXCheckBox1 is enabled and takes its turn.
  EXPECT_EQ(FocusWalk(*dialog, 3),
            (std::vector<std::string>{"KXSelection2", "KXCheckBox1", "KXSelection1", "KXStringEdit2"}));
}

TEST_F(FLVStavbaTest, TickingManualUnverifiesAndSaysTheBuildingBelongsToNothing) {
  House().SetBool("IsValidated", true);
  House().SetString("JeSoucastiTxt", "Stavba je součástí pozemku"_cp);
  auto dialog = Open(House());
  EXPECT_EQ(dialog->Overit->GetCaption(), std::string("Ověřeno"_cp));
  // Turning manual entry on withdraws the verification in the record, the tick and the button's
  // caption together. It also disables the button and replaces the earlier text about belonging to
  // the plot.
  dialog->KXCheckBox4->Toggle();
  EXPECT_FALSE(House().GetBool("IsValidated"));
  EXPECT_FALSE(dialog->Overeno->GetChecked());
  EXPECT_EQ(dialog->Overit->GetCaption(), std::string("Ověřit"_cp));
  EXPECT_FALSE(dialog->Overit->isEnabled());
  EXPECT_EQ(dialog->KXLabel6->GetText(), std::string("Stavba není součástí pozemku ani práva stavby"_cp));
}

// A null refusal means that the dialog must close. The two refused cases do give a part of town,
// so the number is the one thing missing; kind 2 closes with neither.
TEST_F(FLVStavbaTest, AManualNumberedBuildingNeedsItsNumberAndPartOfTownToClose) {
  struct Case {
    std::uint32_t kind;
    const char* cp;
    std::uint32_t townPart;
    const char* refusal;
  };
  const Case cases[] = {
      {0, "", 5, "Číslo popisné musí být zadáno."_cp},
      {1, "", 5, "Číslo evidenční musí být zadáno."_cp},
      // Without an appraisal no lexicon lists the parts: none can be asked for.
      {0, "12", kEmptyDword, nullptr},
      {0, "12", 5, nullptr},
      {2, "", kEmptyDword, nullptr},
  };
  for (const Case& c : cases) {
    TKXDataClassObject building(&DC_LV_STAVBA);
    building.SetByte("IsPomocnaIdent", 1);
    building.SetBool("IsManual", true);
    building.SetDword("TypStavbyCode", c.kind);
    building.SetString("CP", c.cp);
    building.SetDword("CastObceCode", c.townPart);
    auto dialog = Open(building);
    // Messages pile up over the cases, so a refusal is recognised by exactly one more than before.
    const std::size_t before = messages.Shown().size();
    EXPECT_EQ(dialog->close(), c.refusal == nullptr) << c.kind << " " << c.cp;
    if (!c.refusal) continue;
    ASSERT_EQ(messages.Shown().size(), before + 1);
    EXPECT_EQ(messages.Shown().back().text, c.refusal);
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
    // Masking compares the icon bits alone and leaves the button flags out of the check.
    EXPECT_EQ(messages.Shown().back().flags & MB_ICONWARNING, unsigned(MB_ICONWARNING));
    EXPECT_TRUE(dialog->isVisible());
  }
}

TEST_F(FLVStavbaTest, OkOfAnIncompleteBuildingKeepsTheDialogOpenWithItsChanges) {
  House().SetBool("IsManual", true);
  House().SetString("CP", "");
  House().SetDword("CastObceCode", 5);
  SetNextFormData(&House(), nullptr);
  TFLVStavba dialog;
  dialog.Bind(nullptr, &identification);
  int step = 0;
  // Runs in two steps inside the modal loop. The first OK is refused for the missing number, yet
  // "u lesa" is already in the record. Then 14 is typed and the function queues itself for the
  // second OK. It captures locals by reference, which is sound because RunFormModal returns before
  // they go out of scope.
  std::function<void()> drive = [&] {
    if (step++ == 0) {
      Type(dialog.KXStringEdit3, "u lesa");
      dialog.OkButton->Click();
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(std::string(House().GetString("PomocnaIdent").c_str()), "u lesa");
      Type(dialog.KXStringEdit2, "14");
      QTimer::singleShot(0, drive);
    } else {
      dialog.OkButton->Click();
    }
  };
  // Queued beforehand, since RunFormModal does not return until the dialog has closed.
  QTimer::singleShot(0, drive);
  EXPECT_EQ(RunFormModal(dialog), 1);
  EXPECT_EQ(std::string(House().GetString("CPAll").c_str()), "14");
}

// The values sit just outside the range 1 to 99 999, plus one that is no number. All go through
// one open dialog, and the house keeps its stored 12 after each.
TEST_F(FLVStavbaTest, NumbersOutsideTheRangeAreRefusedAndNotStored) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"0", "Zadané číslo musí být větší než 0."_cp},
      {"100000", "Zadané číslo musí být maximálně 99 999."_cp},
      {"12a", "Zadaný údaj není platné číslo."_cp},
  };
  auto dialog = Open(House());
  for (const Case& c : cases) {
    Type(dialog->KXStringEdit2, c.text);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, c.message) << c.text;
    EXPECT_EQ(std::string(House().GetString("CP").c_str()), "12");
  }
}

TEST_F(FLVStavbaTest, VerificationAsksTheRightCheckAndTellsWhyItFailed) {
  // Without the cadastre services the check fails with the missing-feature text.
  {
    auto dialog = Open(House());
    dialog->Overit->Click();
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, kMissingFeatureText);
    EXPECT_EQ(messages.Shown().back().caption, "Ověření v KN"_cp);
    EXPECT_EQ(messages.Shown().back().flags & MB_ICONINFORMATION, unsigned(MB_ICONINFORMATION));
  }
  std::vector<std::string> asked;
  TItemVerifiers verifiers;
  // Writes its outcome into the record as well as returning true. The dialog has to pick up the
  // caption, the tick and the text from there.
  verifiers.verifyBuilding = [&](TKXDataObject& building, TKXString&, bool progress) {
    asked.push_back(std::string("building ") + (progress ? "shown" : "hidden"));
    building.SetBool("IsValidated", true);
    building.SetDword("ZpusobVyuzitiCode", 7);
    building.SetString("JeSoucastiTxt", "Stavba je součástí pozemku"_cp);
    return true;
  };
  verifiers.checkBuildingParcels = [&](TKXDataObject& ident, TKXDataObject&, TKXString& message, bool) {
    // Compares addresses, so a copy of the identification would be noted as "parcels elsewhere".
    asked.push_back(&ident == &identification ? "parcels of the identification" : "parcels elsewhere");
    message = " V detailu stavby nebyly zadány žádné parcely na kterých se stavba nachází."_cp;
    return false;
  };
  InstallItemVerifiers(verifiers);
  auto house = Open(House());
  house->Overit->Click();
  EXPECT_TRUE(House().GetBool("IsValidated"));
  EXPECT_EQ(house->Overit->GetCaption(), std::string("Ověřeno"_cp));
  EXPECT_TRUE(house->Overeno->GetChecked());
  EXPECT_EQ(house->KXLabel6->GetText(), std::string("Stavba je součástí pozemku"_cp));
  // A verified building is not asked again.
  house->Overit->Click();
  auto unnumbered = Open(Unnumbered());
  unnumbered->Overit->Click();
  // Two entries prove that the second click on the house asked nothing, and that the unnumbered
  // building went straight to the parcel check.
  EXPECT_EQ(asked, (std::vector<std::string>{"building shown", "parcels of the identification"}));
  // The two blanks after the colon are right: the dialog's lead-in ends with one and the check's
  // message begins with another.
  EXPECT_EQ(messages.Shown().back().text,
            "Budovu bez čísla nelze ověřit:  V detailu stavby nebyly zadány žádné parcely na kterých se stavba nachází."_cp);
}

TEST_F(FLVStavbaTest, ParcelsAreAddedFromTheOverviewAndRemovedFromTheList) {
  auto dialog = Open(Unnumbered());
  EXPECT_TRUE(ParcelLines(*dialog).empty());
  // Queued before the click, because the click opens the overview modally and returns once that
  // has closed.
  QTimer::singleShot(0, [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* overview = dynamic_cast<TFLVPrehledParcel*>(window); overview && overview->isVisible()) {
        // The first row is parcel 20, under building 10 so far.
        overview->KXListView1->Lines()->setCurrentItem(overview->KXListView1->Item(0));
        overview->KXButton1->Click();
      }
  });
  dialog->KXButton1->Click();
  EXPECT_EQ(ParcelLines(*dialog), std::vector<std::string>{"p.č.: 120/3, LV 45"});
  // Adding moves the parcel: its building changes from 10 to 11, so it leaves the house.
  EXPECT_EQ(BuildingOnParcel(identification, 20), 11u);
  Grab(*dialog, "stavba_pozemky");

  dialog->KXListView1->Lines()->setCurrentItem(dialog->KXListView1->Item(0));
  EXPECT_TRUE(dialog->KXButton3->isVisible());
  dialog->KXButton3->Click();
  EXPECT_TRUE(ParcelLines(*dialog).empty());
  // Removing leaves the parcel without a building; it does not go back to building 10.
  EXPECT_EQ(BuildingOnParcel(identification, 20), kEmptyDword);
  EXPECT_FALSE(dialog->KXButton3->isVisible());
}

TEST_F(FLVStavbaTest, WithoutTheIdentificationTheParcelButtonsDoNothing) {
  SetNextFormData(&Unnumbered(), nullptr);
  TFLVStavba dialog;
  dialog.Bind(nullptr, nullptr);
  dialog.show();
  // Called directly, without the buttons. With neither sheets nor identification bound, both calls
  // must return without effect, and parcel 20 stays with building 10.
  dialog.AddParcela();
  dialog.DelParcela();
  EXPECT_EQ(dialog.KXListView1->Count(), 0);
  EXPECT_EQ(BuildingOnParcel(identification, 20), 10u);
}

}  // namespace
