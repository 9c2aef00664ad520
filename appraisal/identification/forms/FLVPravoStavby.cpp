/*
 * Edits one building right in a modal dialog: the parcels it burdens, its purposes, its expiry
 * date and the building that belongs to it. The controls work directly on the record, while the
 * rules about registration, identifiers and closing are delegated to the building-right functions.
 * Date, building and purposes can be edited only in manual mode; otherwise they come from a
 * cadastre verification. The deed and identification are attached after construction, so the
 * choice lists are filled in a second step before the dialog runs. On OK the right is checked once
 * more and closing may be refused.
 */
#include "appraisal/identification/forms/FLVPravoStavby.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/BuildingRightEditing.h"
#include "appraisal/identification/forms/ItemDialogCancel.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <memory>

namespace {

constexpr int kRightDialogWidth = 600;
constexpr int kRightDialogHeight = 500;
constexpr int kRightLabelLeft = 10;
constexpr int kRightFieldLeft = 230;

// Gives a sheet the common left edge and a width of 360. The Qt parent owns it; a caller that
// needs another width sets the geometry again.
TKXSheet* RightSheetAt(QWidget* parent, const char* name, const char* reference, int top, int height) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->setGeometry(kRightLabelLeft, top, 360, height);
  return sheet;
}

}  // namespace

TFLVPravoStavby::TFLVPravoStavby(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVPravoStavby");
  setWindowTitle(AnsiToQString("LV - Právo stavby"_cp));
  setFixedSize(kRightDialogWidth, kRightDialogHeight);
  BuildControls();
  BuildSheets();
  BuildFooter();
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  // Marked before the controls load, so that they show the right as registered.
  MarkBuildingRightRegistered(Right());
  Loaded();
  // The right has just been marked as registered, so the registration panel is not offered. Its
  // check box still exists and is used by ManualChangeData.
  KXPanel10->hide();
}

TFLVPravoStavby::~TFLVPravoStavby() = default;

// Needs the record handed over through SetNextFormData before construction; there is no check for
// a missing one.
TKXDataObject& TFLVPravoStavby::Right() const { return *GetDataObject(); }

// The two panels share the top edge of the form and both end up hidden, one here and the other at
// the end of the constructor. Their controls nevertheless exist, so the handlers can use them
// without checks.
void TFLVPravoStavby::BuildControls() {
  KXPanel4 = new TKXPanel(this);
  KXPanel4->setObjectName("KXPanel4");
  KXPanel4->setGeometry(0, 0, kRightDialogWidth, 30);
  KXPanel4->hide();
  KXLabel6 = DialogLabelAt(KXPanel4, "KXLabel6", "Právo stavby na pozemku:"_cp, kRightLabelLeft, 4, 210);
  KXSelection1 = DialogSelectionAt(KXPanel4, "KXSelection1", "PozemekIdx", kRightFieldLeft, 4, 350);
  KXSelection1->AlwaysSetParams = true;
  KXSelection1->AlwaysChange = true;
  KXSelection1->OnSetParams = [this](TKXSelection*) { KXSelection1SetParams(); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t, bool loading) { KXSelection1ChangeData(loading); };

  KXPanel10 = new TKXPanel(this);
  KXPanel10->setObjectName("KXPanel10");
  KXPanel10->setGeometry(0, 0, kRightDialogWidth, 56);
  KXCheckBox1 = DialogCheckAt(KXPanel10, "KXCheckBox1", "IsPomocnaIdent", "Právo stavby zapsáno v KN"_cp,
                              kRightLabelLeft, 4, 300);
  // The flag is a byte item using bit 0, matching the GetByte and SetByte calls elsewhere in this
  // form.
  KXCheckBox1->IntType = eCheckIntType::itByte;
  KXCheckBox1->BitNr = 0;
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { KXCheckBox1ChangeData(loading); };
  KXLabel5 = DialogLabelAt(KXPanel10, "KXLabel5", "Náhradní popis:"_cp, kRightLabelLeft, 30, 210);
  KXStringEdit3 = DialogEditAt(KXPanel10, "KXStringEdit3", "PomocnaIdent", kRightFieldLeft, 30, 350);

  KXLabel2 = DialogLabelAt(this, "KXLabel2", "Konec platnosti:"_cp, kRightLabelLeft, 150, 210);
  KXStringEdit1 = DialogEditAt(this, "KXStringEdit1", "Konec platnosti", kRightFieldLeft, 150, 120);
  KXStringEdit1->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateDate(value, message);
  };
  KXLabel7 = DialogLabelAt(this, "KXLabel7", "Součástí práva stavby je stavba:"_cp, kRightLabelLeft, 180, 210);
  KXSelection2 = DialogSelectionAt(this, "KXSelection2", "StavbaIdx", kRightFieldLeft, 180, 350);
  KXSelection2->OnSetParams = [this](TKXSelection*) { KXSelection2SetParams(); };
  KXLabel4 = DialogLabelAt(this, "KXLabel4", "(Hodnota se může nastavit až po celkovém ověření listu vlastnictví)"_cp,
                           kRightLabelLeft, 206, kRightDialogWidth - 20);
  KXLabel4->setEnabled(false);
}

void TFLVPravoStavby::BuildSheets() {
  KXLabel3 = DialogLabelAt(this, "KXLabel3", "Právo stavby na pozemcích"_cp, kRightLabelLeft, 8, 300);
  KXSheet2 = RightSheetAt(this, "KXSheet2", "Pozemky", 30, 110);
  KXSheet2->ExtraLineText = "Kliknutím přidáte další pozemek ..."_cp;
  // The heading spans the stem and the "/" column, leaving the subdivision column without one. The
  // widths add up to 150 + 20 + 150 = 320, within the sheet's 360.
  sheetcolumns::AddColumn(*KXSheet2, "PCKmen", "Parcelní číslo"_cp, gctEdit, 150)->HeaderColSpan = 2;
  sheetcolumns::AddColumn(*KXSheet2, "", "", gctStatic, 20)->StaticText = "/";
  sheetcolumns::AddColumn(*KXSheet2, "PCPoddeleni", "", gctEdit, 150);
  KXSheet2->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { KXSheet2LineInserted(); };
  KXSheet2->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { KXSheet2LineDeleted(); };

  KXLabel1 = DialogLabelAt(this, "KXLabel1", "Účely práva stavby"_cp, kRightLabelLeft, 236, 300);
  KXSheet1 = RightSheetAt(this, "KXSheet1", "Ucel prava stavby", 258, 140);
  // Replaces the helper's width of 360 by 580, which holds the code and name columns of 80 + 480 =
  // 560.
  KXSheet1->setGeometry(kRightLabelLeft, 258, kRightDialogWidth - 20, 140);
  sheetcolumns::AddColumn(*KXSheet1, "Kod", "Kód"_cp, gctEdit, 80)->AllowedNaN = true;
  sheetcolumns::AddColumn(*KXSheet1, "Nazev", "Název"_cp, gctEdit, 480);
  // Asked per cell, so the answer follows the current manual and registration flags without being
  // stored in the sheet.
  KXSheet1->OnEditControlEnable = [this](TSheetSender, int, int, const AnsiString&, eEnableCell& enabled) {
    enabled = Editable() ? ecEnabled : ecDisabled;
  };
}

// The verified box only displays the result and stays disabled. OKButton has to exist before the
// cancel helper, which is constructed with a reference to it.
void TFLVPravoStavby::BuildFooter() {
  Used = DialogCheckAt(this, "Used", "IsUsed", "Použít v ocenění"_cp, kRightLabelLeft, 424, 150);
  Overeno = DialogCheckAt(this, "Overeno", "IsValidated", "Ověřeno"_cp, 170, 424, 100);
  Overeno->setEnabled(false);
  Manual = DialogCheckAt(this, "Manual", "IsManual", "Zadat údaje manuálně"_cp, 280, 424, 200);
  Manual->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { ManualChangeData(loading); };
  OveritButton = DialogButtonAt(this, "OveritButton", "Ověřit"_cp, kRightLabelLeft, 460, 110);
  OveritButton->OnClick = [this](TKXWinControl*) { OveritButtonClick(); };
  OKButton = DialogButtonAt(this, "OKButton", "OK", kRightDialogWidth - 120, 460, 110);
  OKButton->OnClick = [this](TKXWinControl*) { OKButtonClick(); };
  cancel_ = std::make_unique<TItemDialogCancel>(*this, *OKButton);
  CancelButton = cancel_->Button;
}

// Both flags are required: manual entry alone is not enough when IsPomocnaIdent is 0, because an
// unregistered right has its registered details cleared.
bool TFLVPravoStavby::Editable() const {
  return Right().GetBool("IsManual") && Right().GetByte("IsPomocnaIdent") != 0;
}

void TFLVPravoStavby::ShowVerifyCaption() {
  OveritButton->SetCaption(Right().GetBool("IsValidated") ? "Ověřeno"_cp : "Ověřit"_cp);
}

// Both flag handlers call this first, on loading too, since Editable depends on both of their
// items. The purposes sheet shows its extra line only while editing is possible, and is rebuilt
// after that setting has changed.
void TFLVPravoStavby::ApplyEnabling() {
  const bool editable = Editable();
  KXStringEdit1->setEnabled(editable);
  KXSelection2->setEnabled(editable);
  KXSheet1->SetShowExtraLine(editable);
  KXSheet1->CheckColVisibility();
  KXSheet1->RecreateSheet();
}

// Returns without a list while the constructor runs; ShowBuildingRightDialog calls it again once
// IdentRecord is set.
void TFLVPravoStavby::KXSelection1SetParams() {
  if (!IdentRecord) return;
  ParcelItems = BuildingRightParcelChoices(IdentRecord);
  KXSelection1->SetParams(ParcelItems.Items());
}

// Works like the parcel list, with a text for the choice of no building passed along.
void TFLVPravoStavby::KXSelection2SetParams() {
  if (!IdentRecord) return;
  BuildingItems = BuildingChoiceList(IdentRecord, "žádná stavba"_cp);
  KXSelection2->SetParams(BuildingItems.Items());
}

void TFLVPravoStavby::KXSelection1ChangeData(bool) { ShowVerifyCaption(); }

// The controls are reread only if the record function reports a reset. The sheets lose their
// validated state regardless of that answer.
void TFLVPravoStavby::ResetVerification() {
  if (ResetBuildingRightVerification(Right())) {
    OveritButton->SetCaption("Ověřit"_cp);
    RefreshVerifiedControls();
    KXSheet1->GetData();
  }
  if (SheetsFrame) SheetsFrame->SetValidated(false);
}

// The purposes sheet is not included, so callers reread KXSheet1 themselves after this.
void TFLVPravoStavby::RefreshVerifiedControls() {
  for (TKXWinControl* control : {static_cast<TKXWinControl*>(KXStringEdit1), static_cast<TKXWinControl*>(KXSelection2),
                                 static_cast<TKXWinControl*>(Overeno)})
    control->GetData();
}

// A nonzero IsPomocnaIdent means registered, which hides the substitute description. Loading stops
// after the display is set; a user's change also drops the verification, and clearing the flag
// makes the record forget its registered details, so date, building and purposes are read again.
void TFLVPravoStavby::KXCheckBox1ChangeData(bool fromLoaded) {
  ApplyEnabling();
  const bool registered = Right().GetByte("IsPomocnaIdent") != 0;
  KXLabel5->setVisible(!registered);
  KXStringEdit3->setVisible(!registered);
  if (fromLoaded) return;
  ResetVerification();
  if (registered) return;
  ForgetBuildingRightRegistration(Right());
  KXStringEdit1->GetData();
  KXSelection2->GetData();
  KXSheet1->GetData();
}

// Switching to manual entry keeps the existing details and only withdraws the validated mark.
// Switching back resets the right to a registered one with no date and no building, ready for
// verification. Identifiers are cleared in both directions, but not on loading.
void TFLVPravoStavby::ManualChangeData(bool fromLoaded) {
  ApplyEnabling();
  const bool manual = Right().GetBool("IsManual");
  KXCheckBox1->setEnabled(manual);
  OveritButton->setEnabled(!manual);
  if (fromLoaded) return;
  TKXDataObject& right = Right();
  if (manual) {
    right.SetBool("IsValidated", false);
    Overeno->GetData();
    OveritButton->SetCaption("Ověřit"_cp);
  } else {
    ResetVerification();
    right.SetByte("IsPomocnaIdent", 1);
    // GetData shows the restored flag, and ChangeData then runs the handling that goes with it,
    // including the description's visibility.
    KXCheckBox1->GetData();
    KXCheckBox1->ChangeData(false);
    KXSheet1->GetData();
    right.SetString("Konec platnosti", "");
    KXStringEdit1->GetData();
    // kEmptyDword stands for no building; zero is not used for that.
    right.SetDword("StavbaIdx", kEmptyDword);
    KXSelection2->GetData();
  }
  ClearBuildingRightIdentifiers(right);
}

// The sheet has already changed the parcel list, so only the right itself is passed on for the
// follow-up work.
void TFLVPravoStavby::KXSheet2LineInserted() { BurdenedParcelAdded(Right()); }

void TFLVPravoStavby::KXSheet2LineDeleted() { BurdenedParcelDeleted(Right()); }

// A missing or empty parcel list is reported before the other conditions are looked at. A manual
// or already verified right, or a missing deed, ends the click silently. On success the controls
// and purposes are reread, because the verification was given the record itself to work on.
void TFLVPravoStavby::OveritButtonClick() {
  if (!IdentRecord) return;
  TKXDataObject& right = Right();
  TKXList* parcels = right.GetList("Pozemky");
  if (!parcels || parcels->GetCount() == 0) {
    ShowMessageBox("Musí být zadán alespoň jeden pozemek ke kterému se vztahuje právo stavby."_cp, "Ověření v KN"_cp,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (right.GetBool("IsManual") || right.GetBool("IsValidated") || !Deed) return;
  AnsiString message;
  // The registry pumps messages while it answers; the dialog stays still meanwhile.
  setEnabled(false);
  const bool verified = bool(CadastreServices().VerifyBuildingRightInCadastre(right, *Deed, message, true));
  // Enabled again before the result is examined, so that the failure path does not leave the
  // dialog locked.
  setEnabled(true);
  if (!verified) {
    ShowMessageBox(BuildingRightVerificationFailure(message), "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  OveritButton->SetCaption("Ověřeno"_cp);
  RefreshVerifiedControls();
  KXSheet1->GetData();
}

void TFLVPravoStavby::OKButtonClick() {
  SetModalResult(1);
  close();
}

// CloseBuildingRight returns null when the right may be closed, otherwise the text explaining the
// refusal, which is shown while the dialog stays open. Cancelling bypasses the check, so an
// incomplete right does not trap the user.
void TFLVPravoStavby::FormCloseQuery(bool& canClose) {
  if (cancel_->Cancelling()) return;
  if (const char* refusal = CloseBuildingRight(Right())) {
    ShowMessageBox(refusal, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
  }
}

// The record goes first because the constructor loads from it. Once the identification is set,
// both lists are filled by hand, and KXSelection2 is reread so that the stored building index can
// be matched to a row.
void ShowBuildingRightDialog(QWidget* owner, TKXDataObject& right, TLVItemSheets* sheetsFrame,
                             TKXDataObject* identRecord, TKXDataObject* deed) {
  SetNextFormData(&right, nullptr);
  auto dialog = std::make_unique<TFLVPravoStavby>(owner);
  dialog->SheetsFrame = sheetsFrame;
  dialog->IdentRecord = identRecord;
  dialog->Deed = deed;
  dialog->KXSelection1SetParams();
  dialog->KXSelection2SetParams();
  dialog->KXSelection2->GetData();
  RunFormModal(*dialog);
}
