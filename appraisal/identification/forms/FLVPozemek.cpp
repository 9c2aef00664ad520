/*
 * Edits one parcel record through a modal dialog whose controls are tied to the record's items by
 * reference name. The constructor builds the controls and loads them from the record, then Bind
 * supplies the identification with its buildings, and only then does the dialog run. Change
 * handlers take a loading flag, so that filling the controls does not count as a user edit; real
 * edits of the number drop an earlier verification. Verification and resets write straight to the
 * record, after which the controls are told to read it again. The manual flag decides whether the
 * details are typed by hand or come from the cadastre.
 */
#include "appraisal/identification/forms/FLVPozemek.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/ItemEditing.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/forms/ItemDialogCancel.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/CadastreViewer.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QDesktopServices>

#include <utility>

namespace {

constexpr int kParcelDialogWidth = 560;
constexpr int kParcelDialogHeight = 450;
constexpr int kParcelLabelLeft = 10;
constexpr int kParcelFieldLeft = 190;
constexpr int kParcelFieldWidth = 360;
// TypParcelyCode value that brings up the origin and former cadastral area controls; see
// KXSelection3ChangeData.
constexpr std::uint32_t kParcelSimplifiedEvidence = 1;
// CislovaniCode value for which the "st." prefix in front of the number is hidden; see
// KXSelection1ChangeData.
constexpr std::uint32_t kParcelLandNumbering = 1;
// The land-use list breaks into a second column after this many entries.
constexpr int kParcelLandUseColumn = 23;

// One opener is shared by all parcel dialogs. It starts empty, and OveritClick takes an empty
// opener to mean the desktop's browser.
TFLVPozemek::PageOpener& ParcelViewerOpener() {
  static TFLVPozemek::PageOpener opener;
  return opener;
}

}  // namespace

// The choice arrays are created before BuildCodeControls, which hands their raw pointers to the
// selections' handlers. Loaded comes last, once the controls and their handlers exist. SheetsFrame
// and IdentRecord are still null at that point, so handlers that can run during loading have to
// check them.
TFLVPozemek::TFLVPozemek(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVPozemek");
  setWindowTitle(AnsiToQString("LV - Pozemek"_cp));
  setFixedSize(kParcelDialogWidth, kParcelDialogHeight);
  numberingItems_ = NewCodeListSelItem(KnParcelNumberingKinds);
  typeItems_ = NewCodeListSelItem(KnParcelTypes);
  originItems_ = NewCodeListSelItem(KnSimplifiedEvidenceOrigins);
  landKindItems_ = NewCodeListSelItem(KnLandKinds);
  landUseItems_ = NewCodeListSelItem(KnLandUses);
  areaItems_ = NewCodeListSelItem(KnAreaDeterminationMethods);
  BuildNumberControls();
  BuildCodeControls();
  BuildStateControls();
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  Loaded();
}

TFLVPozemek::~TFLVPozemek() = default;

// Dereferences without a check, so the form must be given its record through SetNextFormData
// before it is constructed.
TKXDataObject& TFLVPozemek::Parcel() const { return *GetDataObject(); }

// Returns the opener that was installed before, so a caller can put it back afterwards. Passing an
// empty function restores the desktop's browser.
TFLVPozemek::PageOpener TFLVPozemek::SetPageOpener(PageOpener opener) {
  PageOpener previous = std::move(ParcelViewerOpener());
  ParcelViewerOpener() = std::move(opener);
  return previous;
}

// Places the parcel number as "st." stem / subdivision, followed by the part field, and under it
// the registration check box with the substitute description used for parcels outside the
// cadastre.
void TFLVPozemek::BuildNumberControls() {
  KXLabel3 = DialogLabelAt(this, "KXLabel3", "Parcelní číslo:"_cp, kParcelLabelLeft, 10, 170);
  KXLabel4 = DialogLabelAt(this, "KXLabel4", "st.", kParcelFieldLeft, 10, 22);
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "PCKmen", kParcelFieldLeft + 24, 10, 70);
  KXLabel1 = DialogLabelAt(this, "KXLabel1", "/", kParcelFieldLeft + 98, 10, 10);
  KXStringEdit1 = DialogEditAt(this, "KXStringEdit1", "PCPoddeleni", kParcelFieldLeft + 110, 10, 50);
  KXLabel5 = DialogLabelAt(this, "KXLabel5", "díl"_cp, kParcelFieldLeft + 166, 10, 24);
  KXStringEdit4 = DialogEditAt(this, "KXStringEdit4", "PCDil", kParcelFieldLeft + 192, 10, 30);
  KXStringEdit4->setEnabled(false);
  // Changing either of these two fields makes an earlier verification stale. The part field is not
  // hooked: it is among the details that RefreshVerifiedControls reads back from the record.
  for (TKXStringEdit* number : {KXStringEdit2, KXStringEdit1})
    number->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { UnValidate(loading); };
  KXStringEdit2->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM5(value, message);
  };
  KXStringEdit1->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM3(value, message);
  };
  KXStringEdit4->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM1(value, message);
  };

  KXCheckBox1 =
      DialogCheckAt(this, "KXCheckBox1", "IsPomocnaIdent", "Pozemek je zapsán v KN"_cp, kParcelLabelLeft, 38, 300);
  // The item is stored as a byte and the box uses its bit 0; the handlers read it with GetByte and
  // treat any nonzero value as ticked.
  KXCheckBox1->IntType = eCheckIntType::itByte;
  KXCheckBox1->BitNr = 0;
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { KXCheckBox1ChangeData(loading); };
  KXLabel15 = DialogLabelAt(this, "KXLabel15", "Pomocná identifikace:"_cp, kParcelLabelLeft, 64, 170);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kParcelFieldLeft, 64, kParcelFieldWidth);
}

// Creates a selection stored as a code under reference. With a textItem, each change also writes
// the chosen row's short name to that item, so code and text stay in step. Null items serve
// callers that install their own OnSetParams afterwards, and a null textItem suits those that need
// another change handler or no text.
TKXSelection* TFLVPozemek::CodeSelection(const char* name, const char* reference, const SelItem* items, int top,
                                         const char* textItem) {
  TKXSelection* selection = DialogSelectionAt(this, name, reference, kParcelFieldLeft, top, kParcelFieldWidth);
  selection->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
  if (textItem) {
    // The loading flag is ignored, so the text item is rewritten from the code on loading too. The
    // raw items pointer stays valid because the form owns the array.
    selection->OnChangeData = [this, items, textItem](TKXSelection*, std::int32_t value, bool) {
      const char* shortName = "";
      // The scan stops at the kSelItemEnd row. An empty code, or one that is not in the list,
      // leaves shortName as "", which clears the text instead of keeping the name of the previous
      // choice.
      for (const SelItem* row = items; row && row->id != kSelItemEnd; ++row)
        if (row->id == std::uint32_t(value) && row->id != kEmptyDword) shortName = row->alt_text;
      Parcel().SetString(textItem, shortName);
    };
  }
  return selection;
}

// Rows are 28 pixels apart, from 92 for the parcel type to 344 for the last check box. Selections
// with a null list or a null text item get their handlers assigned here, replacing what
// CodeSelection installed.
void TFLVPozemek::BuildCodeControls() {
  KXLabel7 = DialogLabelAt(this, "KXLabel7", "Typ parcely:", kParcelLabelLeft, 92, 170);
  KXSelection3 = CodeSelection("KXSelection3", "TypParcelyCode", typeItems_.get(), 92, nullptr);
  KXSelection3->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection3ChangeData(value); };
  KXLabel8 = DialogLabelAt(this, "KXLabel8", "Původ parcely:"_cp, kParcelLabelLeft, 120, 170);
  KXSelection4 = CodeSelection("KXSelection4", "PuvodParcelyCode", originItems_.get(), 120, "PuvodParcely");
  KXLabel9 = DialogLabelAt(this, "KXLabel9", "Původní katastrální území:"_cp, kParcelLabelLeft, 148, 170);
  KXSelection5 = CodeSelection("KXSelection5", "Původ"_cp, nullptr, 148, nullptr);
  // The former areas depend on the parcel's municipality item, so the list is built on request
  // instead of being fixed in the constructor.
  KXSelection5->OnSetParams = [this](TKXSelection*) { KXSelection5SetParams(); };
  KXLabel2 = DialogLabelAt(this, "KXLabel2", "Druh číslování:"_cp, kParcelLabelLeft, 176, 170);
  KXSelection1 = CodeSelection("KXSelection1", "CislovaniCode", numberingItems_.get(), 176, nullptr);
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection1ChangeData(value); };
  KXLabel11 = DialogLabelAt(this, "KXLabel11", "Druh pozemku:", kParcelLabelLeft, 204, 170);
  KXSelection6 = CodeSelection("KXSelection6", "DruhPozemkuCode", landKindItems_.get(), 204, "DruhPozemku");
  KXLabel13 = DialogLabelAt(this, "KXLabel13", "Způsob využití pozemku:"_cp, kParcelLabelLeft, 232, 170);
  KXSelection7 = CodeSelection("KXSelection7", "ZpusobVyuzitiCode", landUseItems_.get(), 232, "ZpusobVyuziti");
  KXSelection7->MenuBreakCount = kParcelLandUseColumn;
  KXLabel14 = DialogLabelAt(this, "KXLabel14", "Způsob určení výměry:"_cp, kParcelLabelLeft, 260, 170);
  KXSelection8 = CodeSelection("KXSelection8", "UrceniVymeryCode", areaItems_.get(), 260, "UrceniVymery");

  KXLabel10 = DialogLabelAt(this, "KXLabel10", "Výměra:"_cp, kParcelLabelLeft, 288, 170);
  KXIntEdit1 = new TKXIntEdit(this);
  KXIntEdit1->setObjectName("KXIntEdit1");
  KXIntEdit1->Reference = "Vymera";
  KXIntEdit1->IntType = itDWord;
  // The area may be left without a number. The upper limit of 1000000000 fits the unsigned 32-bit
  // item, whose largest value is 4294967295.
  KXIntEdit1->allowedNaN = true;
  KXIntEdit1->MaxValue = 1000000000;
  KXIntEdit1->setGeometry(kParcelFieldLeft, 288, 120, 22);
  KXLabel12 = DialogLabelAt(this, "KXLabel12", "m2", kParcelFieldLeft + 126, 288, 30);

  KXLabel6 = DialogLabelAt(this, "KXLabel6", "Na pozemku budova:", kParcelLabelLeft, 316, 170);
  KXSelection2 = CodeSelection("KXSelection2", "StavbaIdx", nullptr, 316, nullptr);
  KXSelection2->ResetData4Unknown = false;
  // While the constructor runs there is no identification and the handler returns without a list;
  // Bind asks for the list again once IdentRecord is set.
  KXSelection2->OnSetParams = [this](TKXSelection*) { KXSelection2SetParams(); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection2ChangeData(value, loading);
  };
  KXSelection5->ResetData4Unknown = false;
  KXCheckBox3 = DialogCheckAt(this, "KXCheckBox3", "StavbaJeSoucasti", "Stavba je součástí pozemku"_cp,
                              kParcelLabelLeft, 344, 300);
}

// The verified box is disabled because it only reports the outcome. The cancel helper is created
// after the OK button, since it takes a reference to it.
void TFLVPozemek::BuildStateControls() {
  Used = DialogCheckAt(this, "Used", "IsUsed", "Použít v ocenění"_cp, kParcelLabelLeft, 380, 150);
  Overeno = DialogCheckAt(this, "Overeno", "IsValidated", "Ověřeno"_cp, 170, 380, 100);
  Overeno->setEnabled(false);
  Manual = DialogCheckAt(this, "Manual", "IsManual", "Zadat údaje manuálně"_cp, 280, 380, 200);
  Manual->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { ManualChangeData(loading); };
  Overit = DialogButtonAt(this, "Overit", "Ověřit"_cp, kParcelLabelLeft, 412, 130);
  Overit->OnClick = [this](TKXWinControl*) { OveritClick(); };
  KXButton2 = DialogButtonAt(this, "KXButton2", "OK", kParcelDialogWidth - 140, 412, 130);
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  cancel_ = std::make_unique<TItemDialogCancel>(*this, *KXButton2);
  CancelButton = cancel_->Button;
}

// IdentRecord has to be set before UpdateParams, as the building list is made from it. The
// building index is then taken from the identification's links, which override whatever index the
// parcel had stored, and GetData finally shows it in the filled list.
void TFLVPozemek::Bind(TLVItemSheets* sheetsFrame, TKXDataObject* identRecord) {
  SheetsFrame = sheetsFrame;
  IdentRecord = identRecord;
  KXSelection2->UpdateParams();
  if (IdentRecord) Parcel().SetDword("StavbaIdx", BuildingOnParcel(*IdentRecord, Parcel().GetDword("Index")));
  KXSelection2->GetData();
}

// The caption follows what OveritClick will do: open the viewer for a verified parcel, otherwise
// start a verification.
void TFLVPozemek::ShowVerifyCaption() {
  Overit->SetCaption(Parcel().GetBool("IsValidated") ? "Nahlížení do KN"_cp : "Ověřit"_cp);
}

// A manually entered parcel keeps its details, because they did not come from the cadastre. The
// sheets lose their validated state in both cases, since the edit affects them either way.
void TFLVPozemek::ResetVerification() {
  if (!Parcel().GetBool("IsManual")) {
    ResetParcelVerification(Parcel());
    Overit->SetCaption("Ověřit"_cp);
    RefreshVerifiedControls();
  }
  if (SheetsFrame) SheetsFrame->SetValidated(false);
}

// Reads back the details that verification fills or clears in the record. The two hooked number
// fields are left out, being the user's input to the verification.
void TFLVPozemek::RefreshVerifiedControls() {
  for (TKXWinControl* control :
       {static_cast<TKXWinControl*>(KXStringEdit4), static_cast<TKXWinControl*>(KXSelection1),
        static_cast<TKXWinControl*>(KXSelection2), static_cast<TKXWinControl*>(KXSelection3),
        static_cast<TKXWinControl*>(KXSelection4), static_cast<TKXWinControl*>(KXSelection5),
        static_cast<TKXWinControl*>(KXSelection6), static_cast<TKXWinControl*>(KXSelection7),
        static_cast<TKXWinControl*>(KXSelection8), static_cast<TKXWinControl*>(KXCheckBox3),
        static_cast<TKXWinControl*>(KXIntEdit1), static_cast<TKXWinControl*>(Overeno)})
    control->GetData();
}

// On loading only the caption is brought in line; resetting there would discard a stored
// verification each time the dialog opens.
void TFLVPozemek::UnValidate(bool fromLoaded) {
  ShowVerifyCaption();
  if (!fromLoaded) ResetVerification();
}

// Despite its name, a nonzero IsPomocnaIdent means that the parcel is registered: the number
// controls are then enabled and the substitute description is hidden. Zero does the reverse.
void TFLVPozemek::KXCheckBox1ChangeData(bool fromLoaded) {
  const bool registered = Parcel().GetByte("IsPomocnaIdent") != 0;
  KXLabel15->setVisible(!registered);
  KXStringEdit3->setVisible(!registered);
  for (QWidget* number : {static_cast<QWidget*>(KXLabel1), static_cast<QWidget*>(KXLabel3),
                          static_cast<QWidget*>(KXLabel4), static_cast<QWidget*>(KXLabel5),
                          static_cast<QWidget*>(KXStringEdit1), static_cast<QWidget*>(KXStringEdit2),
                          static_cast<QWidget*>(KXStringEdit4)}) {
    number->setEnabled(registered);
    number->update();
  }
  // Visibility and enabling are needed on loading as well, but the record may be changed only by a
  // real edit. From here on verification is dropped, and an unregistered parcel also loses its
  // number parts.
  if (fromLoaded) return;
  ResetVerification();
  if (registered) return;
  for (const char* item : {"PCKmen", "PCPoddeleni", "PCDil"}) Parcel().SetString(item, "");
  for (TKXStringEdit* edit : {KXStringEdit2, KXStringEdit1, KXStringEdit4}) edit->GetData();
}

// Code 1 hides "st."; any other value, the empty one included, shows it. The short name is stored
// beside the code on loading as well.
void TFLVPozemek::KXSelection1ChangeData(std::int32_t value) {
  KXLabel4->setVisible(std::uint32_t(value) != kParcelLandNumbering);
  Parcel().SetString("Cislovani", KnShortNameOf(KnParcelNumberingKinds, std::uint32_t(value)));
}

// The origin controls appear only for code 1. Hiding them does not clear the origin items already
// in the record.
void TFLVPozemek::KXSelection3ChangeData(std::int32_t value) {
  const bool simplified = std::uint32_t(value) == kParcelSimplifiedEvidence;
  for (QWidget* origin : {static_cast<QWidget*>(KXLabel8), static_cast<QWidget*>(KXLabel9),
                          static_cast<QWidget*>(KXSelection4), static_cast<QWidget*>(KXSelection5)})
    origin->setVisible(simplified);
  Parcel().SetString("TypParcely", KnShortNameOf(KnParcelTypes, std::uint32_t(value)));
}

// The rows are kept in BuildingItems because KXSelection2ChangeData later looks up the chosen row
// there.
void TFLVPozemek::KXSelection2SetParams() {
  if (!IdentRecord) return;
  BuildingItems = BuildingOnParcelChoices(IdentRecord);
  KXSelection2->SetParams(BuildingItems.Items());
}

// Without a surrounding document an empty lexicon stands in, so the choice list can still be
// built.
void TFLVPozemek::KXSelection5SetParams() {
  TKXReview* document = FindDocumentContext(this);
  TCOMILexikonT none;
  formerAreaItems_ = FormerCadastralAreaChoices(document ? document->Lexikon() : none, Parcel().GetDword("Obec"));
  KXSelection5->SetParams(formerAreaItems_.Items());
}

// Loading is ignored because the index shown then was itself read from the links. A user's choice
// stores the row's text and then updates the links; a value without a row changes neither.
void TFLVPozemek::KXSelection2ChangeData(std::int32_t value, bool fromLoaded) {
  if (fromLoaded) return;
  const SelItem* row = FindSelItem(std::uint32_t(value), BuildingItems.Items());
  if (!row) return;
  Parcel().SetString("Stavba", row->text);
  if (!IdentRecord) return;
  const std::uint32_t parcel = Parcel().GetDword("Index");
  // The empty value removes the parcel from its building. It gets this far only if BuildingItems
  // has a row for it, because the lookup above returns otherwise.
  if (std::uint32_t(value) == kEmptyDword)
    UnlinkParcel(*IdentRecord, parcel);
  else
    LinkParcelToBuilding(*IdentRecord, std::uint32_t(value), parcel);
}

// Enabling is applied on loading too. After that the two directions differ: going manual keeps the
// details but withdraws the validated mark, while leaving manual mode discards them and makes the
// parcel registered again. The identifiers are cleared either way.
void TFLVPozemek::ManualChangeData(bool fromLoaded) {
  const bool manual = Parcel().GetBool("IsManual");
  Overit->setEnabled(!manual);
  for (QWidget* control :
       {static_cast<QWidget*>(KXStringEdit4), static_cast<QWidget*>(KXSelection1), static_cast<QWidget*>(KXSelection2),
        static_cast<QWidget*>(KXSelection3), static_cast<QWidget*>(KXSelection4), static_cast<QWidget*>(KXSelection5),
        static_cast<QWidget*>(KXSelection6), static_cast<QWidget*>(KXSelection7), static_cast<QWidget*>(KXSelection8),
        static_cast<QWidget*>(KXIntEdit1), static_cast<QWidget*>(KXCheckBox1), static_cast<QWidget*>(KXCheckBox3)})
    control->setEnabled(manual);
  if (fromLoaded) return;
  if (manual) {
    Parcel().SetBool("IsValidated", false);
    Overeno->GetData();
    Overit->SetCaption("Ověřit"_cp);
  } else {
    // IsManual is already false here, which ResetVerification needs in order to clear the details.
    ResetVerification();
    Parcel().SetByte("IsPomocnaIdent", 1);
    KXCheckBox1->GetData();
    // Runs the check box's change handling for the value just set, so the number fields are
    // enabled and the description is hidden again.
    KXCheckBox1->ChangeData(false);
  }
  ClearParcelIdentifiers(Parcel());
}

// Three cases: a manual parcel does nothing, a verified one opens its viewer page, and any other
// is looked up in the cadastre using VerifyContext. A failed lookup shows its message and leaves
// caption and controls as they were.
void TFLVPozemek::OveritClick() {
  TKXDataObject& parcel = Parcel();
  if (parcel.GetBool("IsManual")) return;
  if (parcel.GetBool("IsValidated")) {
    const QUrl url = CadastreViewerUrl(parcel);
    if (ParcelViewerOpener())
      ParcelViewerOpener()(url);
    else
      QDesktopServices::openUrl(url);
    return;
  }
  TKXString message;
  if (!VerifyParcelItem(parcel, VerifyContext, message, true)) {
    ShowMessageBox(message, "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  Overit->SetCaption("Nahlížení do KN"_cp);
  RefreshVerifiedControls();
  // Rereading the codes is followed by their change handling, which sets the "st." label, the
  // origin controls and the stored short names for the verified values.
  KXSelection1->ChangeData(false);
  KXSelection3->ChangeData(false);
}

void TFLVPozemek::KXButton1Click() {
  SetModalResult(1);
  close();
}

// The combined number label is composed here, once the parts have their final values. Cancelling
// skips it, so that the record is not written again after being put back. The veto parameter is
// unused.
void TFLVPozemek::FormCloseQuery(bool&) {
  if (cancel_->Cancelling()) return;
  Parcel().SetString("ParcelniCislo", ParcelLabel(IdentRecord, Parcel(), false, false).c_str());
}

void ShowParcelDialog(QWidget* owner, TKXDataObject& parcel, TLVItemSheets* sheetsFrame, TKXDataObject* identRecord,
                      TKXDataObject* verifyContext) {
  // The record must be handed over before the form is constructed, because the constructor already
  // loads from it. Binding and VerifyContext follow before the modal run, as both can be needed by
  // the first click.
  SetNextFormData(&parcel, nullptr);
  auto dialog = std::make_unique<TFLVPozemek>(owner);
  dialog->Bind(sheetsFrame, identRecord);
  dialog->VerifyContext = verifyContext;
  RunFormModal(*dialog);
}
