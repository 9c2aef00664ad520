/*
 * Builds the dialog over one unit record and keeps the record, the controls and the verified mark
 * in step while the user edits. ShowUnitDialog hands the record over, constructs the dialog, binds
 * it to the sheets and the identification, then runs it modally. The controls are tied to the
 * record's fields by their references; the change handlers adjust fields that depend on one
 * another and read the touched controls back with GetData. A user's change to the building, the
 * numbers or a share figure goes through ResetVerification. Closing passes FormCloseQuery, which
 * checks the unit and can refuse.
 */
#include "appraisal/identification/forms/FLVJednotka.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/deeds/DeedSheets.h"
#include "appraisal/identification/deeds/UnitEditing.h"
#include "appraisal/identification/forms/ItemDialogCancel.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace {

// The least width; BuildShareControls raises it when the share row needs more room.
constexpr int kUnitDialogMinWidth = 600;
constexpr int kUnitDialogHeight = 376;
constexpr int kUnitLabelLeft = 10;
constexpr int kUnitFieldLeft = 210;
constexpr int kUnitFieldWidth = 370;
constexpr int kShareRowTop = 126;
// The gap on either side of a share's "/" and before the land's caption.
constexpr int kShareGap = 4;

// The widest share the cadastre writes, ten digits with their thousands' blanks, as the edits
// show it: a land share of 6 543 / 125 000 stays whole.
const QString kWidestShare = QStringLiteral("9 999 999 999");

// The room a share edit needs: the widest share in the edit's font, the edit's border, the text
// margins and the line edit's own margins.
int ShareEditWidth(const QWidget& edit) { return edit.fontMetrics().horizontalAdvance(kWidestShare) + 12; }

// The room a label's text needs: the label draws it two pixels in.
int LabelWidth(const QWidget& label, const char* text) {
  return label.fontMetrics().horizontalAdvance(AnsiToQString(text)) + 4;
}

// The four share figures are 64-bit, so their handlers are the 64-bit ones. A figure may be left
// blank. UnitShareRefusal returns null for an acceptable value; otherwise its text becomes the
// message and the entry is refused.
TKXIntEdit* ShareEditAt(QWidget* parent, const char* name, const char* reference) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itQWord;
  edit->allowedNaN = true;
  edit->OnValidate64 = [](TKXIntEdit*, std::int64_t value, TKXString& message, bool& result) {
    if (const char* refusal = UnitShareRefusal(value)) {
      message = refusal;
      result = false;
    }
  };
  return edit;
}

}  // namespace

// The order matters. The code lists exist before the controls that offer them, the share row fixes
// dialogWidth_ before the footer and the window size use it, and Loaded comes last, when the
// controls and their handlers are in place.
TFLVJednotka::TFLVJednotka(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVJednotka");
  setWindowTitle(AnsiToQString("LV - Jednotka"_cp));
  typeItems_ = NewCodeListSelItem(KnUnitTypes);
  useItems_ = NewCodeListSelItem(KnUnitUses);
  BuildControls();
  BuildShareControls();
  BuildFooter();
  setFixedSize(dialogWidth_, kUnitDialogHeight);
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  Loaded();
}

// Defined here and not in the header, because the unique_ptr members need the complete SelItem and
// TItemDialogCancel types, which the header only declares.
TFLVJednotka::~TFLVJednotka() = default;

// Dereferences without a test: the dialog must have its data object before any handler runs, which
// is why ShowUnitDialog calls SetNextFormData before constructing it.
TKXDataObject& TFLVJednotka::Unit() const { return *GetDataObject(); }

// Rows are placed by fixed tops. Between the unit numbers at 96 and the kind at 234 a gap is left
// for BuildShareControls: the share figures at 126, the "dtto" check at 154 and the two share
// kinds from 180 to 226.
void TFLVJednotka::BuildControls() {
  KXLabel6 = DialogLabelAt(this, "KXLabel6", "Jednotka v budově:"_cp, kUnitLabelLeft, 10, 190);
  KXSelection2 = DialogSelectionAt(this, "KXSelection2", "StavbaIdx", kUnitFieldLeft, 10, kUnitFieldWidth);
  // The choices follow the deeds' buildings, and a building the choices no longer hold stays.
  KXSelection2->AlwaysSetParams = true;
  KXSelection2->AlwaysChange = true;
  KXSelection2->ResetData4Unknown = false;
  KXSelection2->OnSetParams = [this](TKXSelection*) { KXSelection2SetParams(); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection2ChangeData(value, loading);
  };

  // A set flag means the unit is registered, as the caption says, whatever the field's name
  // suggests: ShowRegisteredLabels hides the "PomocnaIdent" edit when the byte is not zero.
  KXCheckBox2 =
      DialogCheckAt(this, "KXCheckBox2", "IsPomocnaIdent", "Jednotka je zapsána v KN"_cp, kUnitLabelLeft, 40, 300);
  // The check works on bit 0 of a byte, while the handlers test the whole byte against zero.
  KXCheckBox2->IntType = eCheckIntType::itByte;
  KXCheckBox2->BitNr = 0;
  KXCheckBox2->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { KXCheckBox2ChangeData(loading); };

  KXLabel5 = DialogLabelAt(this, "KXLabel5", "Pomocná identifikace:"_cp, kUnitLabelLeft, 68, 190);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kUnitFieldLeft, 68, kUnitFieldWidth);
  KXLabel3 = DialogLabelAt(this, "KXLabel3", "Číslo vchodu / číslo jednotky:"_cp, kUnitLabelLeft, 96, 190);
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "CisloStavby", kUnitFieldLeft, 96, 70);
  // Only the entrance number is checked as it is typed; a null refusal accepts it. The unit number
  // beside it has no check of its own here.
  KXStringEdit2->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    if (const char* refusal = EntranceNumberRefusal(value)) {
      message = refusal;
      result = false;
    }
  };
  KXLabel1 = DialogLabelAt(this, "KXLabel1", "/", kUnitFieldLeft + 76, 96, 10);
  KXStringEdit1 = DialogEditAt(this, "KXStringEdit1", "CisloJednotky", kUnitFieldLeft + 90, 96, 70);
  for (TKXStringEdit* number : {KXStringEdit2, KXStringEdit1})
    number->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { UnValidate(loading); };

  KXLabel2 = DialogLabelAt(this, "KXLabel2", "Typ jednotky:"_cp, kUnitLabelLeft, 234, 190);
  KXSelection1 = DialogSelectionAt(this, "KXSelection1", "TypJednotkyCode", kUnitFieldLeft, 234, kUnitFieldWidth);
  // The array stays owned by typeItems_, which lives as long as the dialog; the choice receives a
  // plain pointer. The use list below works the same way.
  KXSelection1->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(typeItems_.get()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t, bool loading) { KXSelection1ChangeData(loading); };
  KXLabel4 = DialogLabelAt(this, "KXLabel4", "Způsob využití:"_cp, kUnitLabelLeft, 262, 190);
  KXSelection5 = DialogSelectionAt(this, "KXSelection5", "ZpusobVyuzitiCode", kUnitFieldLeft, 262, kUnitFieldWidth);
  KXSelection5->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(useItems_.get()); };
  KXSelection5->OnChangeData = [this](TKXSelection*, std::int32_t, bool loading) { KXSelection5ChangeData(loading); };
}

// The share row is laid out in the edits' font, left to right, and the dialog widens with it.
void TFLVJednotka::BuildShareControls() {
  KXLabel9 = DialogLabelAt(this, "KXLabel9", "Spoluvl. podíl:"_cp, kUnitLabelLeft, kShareRowTop, 190);
  // The edits are not numbered in screen order: 1 / 3 is the share on the house, 2 / 4 the share
  // on the land. Mind this when pairing a numerator with its denominator.
  KXIntEdit1 = ShareEditAt(this, "KXIntEdit1", "SPodil 1");
  KXLabel11 = DialogLabelAt(this, "KXLabel11", "/", 0, kShareRowTop, 10);
  KXIntEdit3 = ShareEditAt(this, "KXIntEdit3", "SPodil 2");
  const char* landCaption = "   na pozemku:";
  KXLabel10 = DialogLabelAt(this, "KXLabel10", landCaption, 0, kShareRowTop, 0);
  KXIntEdit2 = ShareEditAt(this, "KXIntEdit2", "SPodil P1");
  KXLabel12 = DialogLabelAt(this, "KXLabel12", "/", 0, kShareRowTop, 10);
  KXIntEdit4 = ShareEditAt(this, "KXIntEdit4", "SPodil P2");
  // One measured width serves the four edits, which ShareEditAt creates alike.
  const int shareWidth = ShareEditWidth(*KXIntEdit1);
  int left = kUnitFieldLeft;
  // Puts a control at the running left edge and moves the edge past it and its gap, so the calls
  // below must stay in screen order. The zero positions given at creation are replaced here.
  const auto place = [&left](QWidget* control, int width, int gapAfter) {
    control->setGeometry(left, kShareRowTop, width, 22);
    left += width + gapAfter;
  };
  place(KXIntEdit1, shareWidth, kShareGap);
  place(KXLabel11, 10, kShareGap);
  place(KXIntEdit3, shareWidth, kShareGap);
  place(KXLabel10, LabelWidth(*KXLabel10, landCaption), kShareGap);
  place(KXIntEdit2, shareWidth, kShareGap);
  place(KXLabel12, 10, kShareGap);
  place(KXIntEdit4, shareWidth, 0);
  // The row ends at 254 plus four share widths plus the land caption, and a margin of 10 follows.
  // With shares 90 wide and a caption of 80 that is 264 + 360 + 80 = 704, so the dialog grows to
  // 704; with 60 and 70 it is 574, and the minimum of 600 holds.
  dialogWidth_ = std::max(kUnitDialogMinWidth, left + kUnitLabelLeft);
  // The house figures have a handler apiece, since a change to one may carry over to the matching
  // land figure. The land figures share one that merely withdraws the verification.
  KXIntEdit1->OnChangeData64 = [this](TKXIntEdit*, std::int64_t, bool loading) { KXIntEdit1ChangeData(loading); };
  KXIntEdit3->OnChangeData64 = [this](TKXIntEdit*, std::int64_t, bool loading) { KXIntEdit3ChangeData(loading); };
  for (TKXIntEdit* land : {KXIntEdit2, KXIntEdit4})
    land->OnChangeData64 = [this](TKXIntEdit*, std::int64_t, bool loading) { KXIntEditChangeData(loading); };

  KXGroupBox7 = new TKXGroupBox(this);
  KXGroupBox7->setObjectName("KXGroupBox7");
  KXGroupBox7->Reference = "TypPodiluCode";
  KXGroupBox7->IntType = itDWord;
  KXGroupBox7->SetHideBorder(true);
  // Needs dialogWidth_ from the row above. At 600 the group runs from 206 to 596 and is 390 wide,
  // which gives the choices 382 with 4 pixels free on either side.
  KXGroupBox7->setGeometry(kUnitFieldLeft - 4, 180, dialogWidth_ - kUnitFieldLeft, 46);
  KXRadioButton13 = new TKXRadioButton(KXGroupBox7);
  KXRadioButton13->setObjectName("KXRadioButton13");
  KXRadioButton13->SetText("na společných částech domu a pozemku"_cp);
  KXRadioButton13->Index = kShareOnHouseAndLand;
  // The choices take the group's whole width: with wider fonts their texts outgrow a fixed one.
  const int choiceWidth = KXGroupBox7->width() - 8;
  KXRadioButton13->setGeometry(4, 2, choiceWidth, 20);
  KXRadioButton14 = new TKXRadioButton(KXGroupBox7);
  KXRadioButton14->setObjectName("KXRadioButton14");
  KXRadioButton14->SetText("pouze na společných částech domu"_cp);
  KXRadioButton14->Index = kShareOnHouseOnly;
  KXRadioButton14->setGeometry(4, 24, choiceWidth, 20);
  KXGroupBox7->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool loading) {
    KXGroupBox7ChangeData(value, loading);
  };
  KXCheckBox1 = DialogCheckAt(this, "KXCheckBox1", "SPodil dtto", "dtto", kUnitFieldLeft, 154, 80);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { KXCheckBox1ChangeData(loading); };
}

// Must follow BuildShareControls: "OK" is placed from the right edge, at 480 to 590 in a dialog
// 600 wide, and would land off the left side while dialogWidth_ is still 0.
void TFLVJednotka::BuildFooter() {
  Used = DialogCheckAt(this, "Used", "IsUsed", "Použít v ocenění"_cp, kUnitLabelLeft, 300, 150);
  Overeno = DialogCheckAt(this, "Overeno", "IsValidated", "Ověřeno"_cp, 170, 300, 100);
  // Shows the outcome of a verification; the user cannot tick it.
  Overeno->setEnabled(false);
  Manual = DialogCheckAt(this, "Manual", "IsManual", "Zadat údaje manuálně"_cp, 280, 300, 200);
  Manual->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { ManualChangeData(loading); };
  OveritButton = DialogButtonAt(this, "OveritButton", "Ověřit"_cp, kUnitLabelLeft, 336, 110);
  OveritButton->OnClick = [this](TKXWinControl*) { OveritButtonClick(); };
  OkButton = DialogButtonAt(this, "OkButton", "OK", dialogWidth_ - 120, 336, 110);
  OkButton->OnClick = [this](TKXWinControl*) { OkButtonClick(); };
  // Takes the OK button, so it is created after it. CancelButton merely points at the button
  // cancel_ provides, and FormCloseQuery asks cancel_ whether a cancel is under way.
  cancel_ = std::make_unique<TItemDialogCancel>(*this, *OkButton);
  CancelButton = cancel_->Button;
}

// The pointers are set first because KXSelection2SetParams does nothing without an identification;
// GetData then finds the unit's building among the new rows. Without an identification the
// building list stays unfilled and "Ověřit" has no effect; without sheets nobody is told that the
// verification fell.
void TFLVJednotka::Bind(TLVItemSheets* sheetsFrame, TKXDataObject* identRecord) {
  SheetsFrame = sheetsFrame;
  IdentRecord = identRecord;
  KXSelection2SetParams();
  KXSelection2->GetData();
}

void TFLVJednotka::ShowVerifyCaption() {
  OveritButton->SetCaption(Unit().GetBool("IsValidated") ? "Ověřeno"_cp : "Ověřit"_cp);
}

// The handlers call this for a user's change, not while data loads. The caption and controls are
// refreshed only if ResetUnitVerification reports that it changed the unit, but the sheets are
// told in either case.
void TFLVJednotka::ResetVerification() {
  if (ResetUnitVerification(Unit())) {
    OveritButton->SetCaption("Ověřit"_cp);
    RefreshVerifiedControls();
  }
  if (SheetsFrame) SheetsFrame->SetValidated(false);
}

// The building choice reads its item too: a verification that finds the unit in another
// building forgets the chosen one, and the screen shows what the unit holds.
void TFLVJednotka::RefreshVerifiedControls() {
  // Used both after a successful verification and after one is withdrawn, so it has to cover the
  // controls whose fields either of them may rewrite.
  for (TKXWinControl* control :
       {static_cast<TKXWinControl*>(KXSelection1), static_cast<TKXWinControl*>(KXSelection5),
        static_cast<TKXWinControl*>(KXSelection2), static_cast<TKXWinControl*>(KXIntEdit1),
        static_cast<TKXWinControl*>(KXIntEdit3), static_cast<TKXWinControl*>(KXIntEdit2),
        static_cast<TKXWinControl*>(KXIntEdit4), static_cast<TKXWinControl*>(Overeno)})
    control->GetData();
}

// The choice may ask for its rows before Bind has run, when there is no identification to take
// them from. The rows are kept in BuildingItems because KXSelection2ChangeData passes the same
// table to ChooseUnitBuilding.
void TFLVJednotka::KXSelection2SetParams() {
  if (!IdentRecord) return;
  BuildingItems = UnitBuildingChoices(IdentRecord);
  KXSelection2->SetParams(BuildingItems.Items());
}

// The caption is set even while loading, so an already verified unit opens with "Ověřeno".
// ResetVerification may read this choice again from the record; the picked value survives in the
// parameter, ChooseUnitBuilding applies it afterwards, and the last GetData shows what the unit
// ended up with.
void TFLVJednotka::KXSelection2ChangeData(std::int32_t value, bool fromLoaded) {
  ShowVerifyCaption();
  if (fromLoaded || !IdentRecord) return;
  ResetVerification();
  ChooseUnitBuilding(IdentRecord, Unit(), std::uint32_t(value), BuildingItems);
  KXSelection2->GetData();
}

void TFLVJednotka::ShowRegisteredLabels() {
  const bool registered = Unit().GetByte("IsPomocnaIdent") != 0;
  KXLabel5->setVisible(!registered);
  KXStringEdit3->setVisible(!registered);
  for (TKXLabel* label : {KXLabel1, KXLabel3, KXLabel9, KXLabel10, KXLabel11}) {
    label->setEnabled(registered);
    label->update();
  }
  // This "/" belongs to the land share and follows the "dtto" flag, as in KXCheckBox1ChangeData,
  // not the registration.
  KXLabel12->setEnabled(!Unit().GetBool("SPodil dtto"));
  KXStringEdit1->setEnabled(registered);
  KXStringEdit2->setEnabled(registered);
}

// Visibility and enabling are settled during loading too. When the user declares the unit
// unregistered, its entrance and unit numbers are emptied in the record and then read back, since
// the edits do not follow a direct write by themselves.
void TFLVJednotka::KXCheckBox2ChangeData(bool fromLoaded) {
  ShowRegisteredLabels();
  if (fromLoaded) return;
  ResetVerification();
  if (Unit().GetByte("IsPomocnaIdent") != 0) return;
  Unit().SetString("CisloStavby", "");
  Unit().SetString("CisloJednotky", "");
  KXStringEdit2->GetData();
  KXStringEdit1->GetData();
}

void TFLVJednotka::UnValidate(bool fromLoaded) {
  if (!fromLoaded) ResetVerification();
}

// The flag tells UnitHouseShareChanged which figure moved: true for the first, false for the
// second. Afterwards just the matching land edit is read again.
void TFLVJednotka::KXIntEdit1ChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  ResetVerification();
  UnitHouseShareChanged(Unit(), true);
  KXIntEdit2->GetData();
}

void TFLVJednotka::KXIntEdit3ChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  ResetVerification();
  UnitHouseShareChanged(Unit(), false);
  KXIntEdit4->GetData();
}

void TFLVJednotka::KXIntEditChangeData(bool fromLoaded) {
  if (!fromLoaded) ResetVerification();
}

// The loading flag is ignored, because the land edits must be locked from the start for a unit
// saved with "dtto". Clearing the tick unlocks them and leaves the land share as it stands.
void TFLVJednotka::KXCheckBox1ChangeData(bool) {
  const bool ditto = Unit().GetBool("SPodil dtto");
  KXIntEdit2->setEnabled(!ditto);
  KXIntEdit4->setEnabled(!ditto);
  KXLabel12->setEnabled(!ditto);
  if (!ditto) return;
  UnitDittoChanged(Unit());
  KXIntEdit2->GetData();
  KXIntEdit4->GetData();
}

void TFLVJednotka::KXGroupBox7ChangeData(std::int32_t value, bool fromLoaded) {
  // A value that is neither kind, such as -1 for no choice, leaves the land controls as they were.
  // UnitShareKindChanged is still called and learns whether the user made the change or the data
  // was loading.
  const std::uint32_t kind = std::uint32_t(value);
  if (kind == kShareOnHouseAndLand || kind == kShareOnHouseOnly)
    for (QWidget* land : {static_cast<QWidget*>(KXLabel10), static_cast<QWidget*>(KXLabel12),
                          static_cast<QWidget*>(KXIntEdit2), static_cast<QWidget*>(KXIntEdit4),
                          static_cast<QWidget*>(KXCheckBox1)})
      land->setVisible(kind == kShareOnHouseAndLand);
  UnitShareKindChanged(Unit(), kind, !fromLoaded);
  KXIntEdit2->GetData();
  KXIntEdit4->GetData();
}

// The unit holds the kind's short name beside its code. It is derived again on loading as well as
// on a change, so the name follows the code; the use below is handled the same way.
void TFLVJednotka::KXSelection1ChangeData(bool) {
  Unit().SetString("TypJednotky", KnShortNameOf(KnUnitTypes, Unit().GetDword("TypJednotkyCode")));
}

void TFLVJednotka::KXSelection5ChangeData(bool) {
  Unit().SetString("ZpusobVyuziti", KnShortNameOf(KnUnitUses, Unit().GetDword("ZpusobVyuzitiCode")));
}

// Manual entry and verification exclude each other: manual turns "Ověřit" off and opens the kind,
// the use and the registration check. Loading stops after that, so opening a unit does not clear
// its identifiers.
void TFLVJednotka::ManualChangeData(bool fromLoaded) {
  const bool manual = Unit().GetBool("IsManual");
  OveritButton->setEnabled(!manual);
  for (QWidget* control : {static_cast<QWidget*>(KXSelection1), static_cast<QWidget*>(KXSelection5),
                           static_cast<QWidget*>(KXCheckBox2)})
    control->setEnabled(manual);
  if (fromLoaded) return;
  TKXDataObject& unit = Unit();
  if (manual) {
    unit.SetBool("IsValidated", false);
    Overeno->GetData();
    OveritButton->SetCaption("Ověřit"_cp);
  } else {
    ResetVerification();
    // Only registered units can be looked up, so leaving manual entry marks the unit registered.
    // The user can no longer reach the disabled check, hence the direct write, the reread and the
    // change announced from code.
    unit.SetByte("IsPomocnaIdent", 1);
    KXCheckBox2->GetData();
    KXCheckBox2->ChangeData(false);
  }
  // Identifiers are cleared in both directions. The unit number is put together from its parts
  // afterwards, so that the clearing cannot undo it.
  ClearUnitIdentifiers(unit);
  if (!manual) TakeUnitNumberFromParts(unit);
}

void TFLVJednotka::OveritButtonClick() {
  TKXDataObject& unit = Unit();
  // A verified unit is not asked for again; a change that withdraws the verification makes the
  // button work once more.
  if (!IdentRecord || unit.GetBool("IsManual") || unit.GetBool("IsValidated")) return;
  TakeVerifiedBuildingId(*IdentRecord, unit);
  AnsiString message;
  // The registry pumps messages while it answers; the dialog stays still meanwhile.
  setEnabled(false);
  // The dialog is enabled again right after the call, before the result is looked at, so the early
  // return on failure cannot leave it locked. A failure shows the message the call filled in and
  // leaves caption and controls alone.
  const bool verified = bool(CadastreServices().ReadUnitSharesFromRestApi(unit, message, true));
  setEnabled(true);
  if (!verified) {
    ShowMessageBox(message, "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  OveritButton->SetCaption("Ověřeno"_cp);
  RefreshVerifiedControls();
}

void TFLVJednotka::OkButtonClick() {
  // The result is set before close, which runs the close checks; if they refuse, the dialog stays
  // open.
  SetModalResult(1);
  close();
}

void TFLVJednotka::FormCloseQuery(bool& canClose) {
  // A cancel skips both the checks and FinishUnitEditing, so a unit with invalid entries can still
  // be abandoned.
  if (cancel_->Cancelling()) return;
  if (const char* refusal = UnitCloseRefusal(Unit())) {
    ShowMessageBox(refusal, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
    return;
  }
  // Reached only when the close is accepted, so the finishing step works on a unit that passed the
  // checks.
  FinishUnitEditing(Unit());
}

void ShowUnitDialog(QWidget* owner, TKXDataObject& unit, TLVItemSheets* sheetsFrame, TKXDataObject* identRecord) {
  // Must precede the construction, since the constructor's Loaded already needs the record. Bind
  // follows before the dialog is shown. No result is returned: the edits are in the unit itself.
  SetNextFormData(&unit, nullptr);
  auto dialog = std::make_unique<TFLVJednotka>(owner);
  dialog->Bind(sheetsFrame, identRecord);
  RunFormModal(*dialog);
}
