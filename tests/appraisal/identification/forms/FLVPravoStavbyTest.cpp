/*
 * Tests the dialog for a building right, from opening through manual entry and verification to
 * closing. The right is created on the first deed when first asked for, and the dialog receives
 * the same references and calls as from the sheets. A recording object takes the place of the
 * sheets, so tests can see whether the dialog told them that the verification state changed.
 * Parcels and purposes are often added straight to the record, after which the test has to notify
 * the dialog's sheet or make it read again.
 */
#include "appraisal/identification/forms/FLVPravoStavby.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using lvdialogtest::LvDialogFixture;

// Keeps each reported state in order instead of acting on it. Tests mainly ask whether the list is
// empty, that is, whether an action touched the verification at all.
class RecordingRightSheets : public TLVItemSheets {
 public:
  void SetValidated(bool validated) override { calls.push_back(validated); }
  std::vector<bool> calls;
};

class FLVPravoStavbyTest : public LvDialogFixture {
 protected:
  // Creates the right on the first call and returns the same one afterwards, so tests may call it
  // freely. Its index 50 is also the key under which the fake cadastre's answer is set.
  TKXDataObject& Right() {
    TKXList* rights = Deed(0).GetList("Prava stavby");
    if (rights->GetCount() == 0) lvdialogtest::AddItem(Deed(0), "Prava stavby", 50);
    return Item(0, "Prava stavby", 0);
  }
  void AddParcel(const char* stem, const char* subdivision) {
    TKXDataClassObject& parcel = Append(Right(), "Pozemky");
    parcel.SetString("PCKmen", stem);
    parcel.SetString("PCPoddeleni", subdivision);
  }
  void AddPurpose(const char* name) { Append(Right(), "Ucel prava stavby").SetString("Nazev", name); }
  std::string Text(const char* item) { return Right().GetString(item).c_str(); }

  // As the sheets open it: the references, both choices, the building read again.
  std::unique_ptr<TFLVPravoStavby> Open() {
    // The record is announced before the dialog is constructed. The references come next, because
    // the two choices list parcels and buildings of the deeds, and the building is read last, when
    // its list exists to look it up in.
    SetNextFormData(&Right(), nullptr);
    auto dialog = std::make_unique<TFLVPravoStavby>();
    dialog->SheetsFrame = &sheets;
    dialog->IdentRecord = &identification;
    dialog->Deed = &Deed(0);
    dialog->KXSelection1SetParams();
    dialog->KXSelection2SetParams();
    dialog->KXSelection2->GetData();
    dialog->show();
    return dialog;
  }

  RecordingRightSheets sheets;
};

TEST_F(FLVPravoStavbyTest, ARightOpensRegisteredWithItsChoicesAndTheRegisteredBoxOutOfSight) {
  // Starts from the opposite state, not registered and with an auxiliary name, to show that merely
  // opening the dialog turns the right into a registered one and empties that name.
  Right().SetByte("IsPomocnaIdent", 0);
  Right().SetString("PomocnaIdent", "stará"_cp);
  auto dialog = Open();
  Grab(*dialog, "right");
  EXPECT_EQ(QStringToAnsi(dialog->windowTitle()), "LV - Právo stavby"_cp);
  EXPECT_EQ(Right().GetByte("IsPomocnaIdent"), 1);
  EXPECT_EQ(Text("PomocnaIdent"), "");
  EXPECT_FALSE(dialog->KXPanel10->isVisible());
  EXPECT_FALSE(dialog->KXPanel4->isVisible());
  // Three parcels belong to deed 45 and one to deed 46, which makes four.
  ASSERT_EQ(dialog->ParcelItems.Count(), 4u) << "LV mode 1: the parcels of both deeds";
  EXPECT_STREQ(dialog->ParcelItems.Items()[0].text, "p.č. 120/3, LV 45"_cp);
  EXPECT_STREQ(dialog->ParcelItems.Items()[2].text, "p.č. st. 5, LV 45"_cp);
  // The entry for no building comes after all the buildings, so it is reached from the end
  // whatever their number.
  const SelItem* last = dialog->BuildingItems.Items() + dialog->BuildingItems.Count() - 1;
  EXPECT_STREQ(last->text, "žádná stavba"_cp);
  EXPECT_FALSE(dialog->KXStringEdit1->isEnabled()) << "a verified right's validity comes from the cadastre";
  // With no purpose entered this still closes, because the right is not manual; the next but one
  // test shows the refusal.
  EXPECT_TRUE(dialog->close());
}

TEST_F(FLVPravoStavbyTest, BurdenedParcelsShowAsDotsOnceThereAreSeveral) {
  AddParcel("12", "3");
  auto dialog = Open();
  AddParcel("14", "");
  // The parcel was added behind the sheet's back, so its insert event is raised by hand to make
  // the dialog recompute the summary. Two parcels give "..."; removing 12/3 leaves one, and its
  // number 14 with an empty subdivision shows again.
  dialog->KXSheet2->OnLineInserted(dialog->KXSheet2, nullptr, nullptr, 1);
  EXPECT_EQ(Text("PCKmen"), "...");
  Right().GetList("Pozemky")->Remove(Right().GetList("Pozemky")->GetItem(0));
  dialog->KXSheet2->OnLineDeleted(dialog->KXSheet2, 0, nullptr);
  EXPECT_EQ(Text("PCKmen"), "14");
  EXPECT_EQ(Text("PCPoddeleni"), "");
  EXPECT_TRUE(sheets.calls.empty()) << "the burdened parcels do not reset the verification";
}

TEST_F(FLVPravoStavbyTest, AManualRightNeedsANamedPurposeAndClosingWritesPurposesAndParcels) {
  AddParcel("305", "");
  AddParcel("306", "2");
  auto dialog = Open();
  dialog->Manual->Toggle();
  EXPECT_TRUE(Right().GetBool("IsManual"));
  EXPECT_TRUE(dialog->KXStringEdit1->isEnabled());
  EXPECT_TRUE(dialog->KXSelection2->isEnabled());
  EXPECT_FALSE(dialog->OveritButton->isEnabled());
  EXPECT_TRUE(dialog->KXSheet1->GetShowExtraLine());

  // A manual right without a purpose refuses to close and keeps the dialog on the screen with a
  // warning.
  EXPECT_FALSE(dialog->close());
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Musí být vyplněn účel práva stavby."_cp);
  EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  EXPECT_TRUE(dialog->isVisible());

  // The nameless purpose is there to be skipped: the joined text holds "parkování" alone, with no
  // stray separator. A parcel without a subdivision is likewise written without a slash, giving
  // "305, 306/2".
  AddPurpose("");
  AddPurpose("parkování"_cp);
  dialog->KXSheet1->GetData();
  Grab(*dialog, "right_manual");
  EXPECT_TRUE(dialog->close());
  EXPECT_EQ(Text("Ucely prava stavby"), "parkování"_cp);
  EXPECT_EQ(Text("K pozemkům"_cp), "305, 306/2");
}

TEST_F(FLVPravoStavbyTest, VerificationNeedsAParcelAndLeadsItsFailureIn) {
  cadastretest::FakeServices services;
  auto dialog = Open();
  // Set in the record and not through the check box, which would disable the button; the click can
  // then reach the check for parcels.
  Right().SetBool("IsManual", true);
  dialog->OveritButton->Click();
  ASSERT_EQ(messages.Shown().size(), 1u) << "the parcel message comes even for a manual right";
  EXPECT_EQ(messages.Shown().back().text, "Musí být zadán alespoň jeden pozemek ke kterému se vztahuje právo stavby."_cp);
  EXPECT_EQ(messages.Shown().back().caption, "Ověření v KN"_cp);
  Right().SetBool("IsManual", false);

  AddParcel("305", "");
  // The refusal text becomes the second paragraph of the message, after the dialog's own opening
  // sentence and a blank line. Clearing it further down makes the same fake answer with success.
  services.answers[50].refusal = "Zadané pozemky se vztahují k více právům stavby."_cp;
  dialog->OveritButton->Click();
  EXPECT_EQ(messages.Shown().back().text,
            "Právo stavby se nepodařilo ověřit.\r\n\r\nZadané pozemky se vztahují k více právům stavby."_cp);
  EXPECT_EQ(messages.Shown().back().flags & MB_ICONINFORMATION, unsigned(MB_ICONINFORMATION));

  services.answers[50].refusal.clear();
  dialog->OveritButton->Click();
  EXPECT_TRUE(Right().GetBool("IsValidated"));
  EXPECT_EQ(dialog->OveritButton->GetCaption(), "Ověřeno"_cp);
  // Counted after the successful verification, so that any message from the second click would
  // show as a difference.
  const std::size_t shown = messages.Shown().size();
  dialog->OveritButton->Click();
  EXPECT_EQ(messages.Shown().size(), shown) << "a verified right is left alone";
}

TEST_F(FLVPravoStavbyTest, ClearingManualForgetsTheTypedDataAndKeepsTheRightRegistered) {
  Right().SetBool("IsManual", true);
  Right().SetString("Konec platnosti", "31.12.2090");
  Right().SetDword("StavbaIdx", 10);
  Right().SetString("Id", "R1");
  AddPurpose("bydlení"_cp);
  auto dialog = Open();
  // The box starts ticked, so this unticks it. Typed date, building, purposes and identifier are
  // all dropped, the building to the empty value and not to 0, and unlike a change of parcels this
  // is reported to the sheets.
  dialog->Manual->Toggle();
  EXPECT_FALSE(Right().GetBool("IsManual"));
  EXPECT_EQ(Text("Konec platnosti"), "");
  EXPECT_EQ(Right().GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(Right().GetList("Ucel prava stavby")->GetCount(), 0);
  EXPECT_EQ(Text("Id"), "");
  EXPECT_EQ(Right().GetByte("IsPomocnaIdent"), 1);
  EXPECT_FALSE(sheets.calls.empty());

  const std::size_t before = messages.Shown().size();
  // Back to manual, since the date field is locked otherwise. Day 32 and month 13 are both
  // impossible, and the entry must bring exactly one message.
  dialog->Manual->Toggle();
  dialog->KXStringEdit1->SetText("32.13.2020");
  dialog->KXStringEdit1->SetData(nullptr, setStore);
  ASSERT_EQ(messages.Shown().size(), before + 1);
  EXPECT_EQ(messages.Shown().back().text, "Chybně zadané datum."_cp);
}

}  // namespace
