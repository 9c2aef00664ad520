/*
 * Edits one building record in place and keeps its dependent fields, its verification state and
 * the enabled controls in step. The constructor reads the record at once, so SetNextFormData must
 * come before it; Bind then supplies the sheets and the identification, without which the parcels
 * cannot be linked or checked. Control events arrive in the change handlers, which update derived
 * texts, call ApplyLayout and, for most user edits, ResetVerification. The loading flag separates
 * values being read in from edits, so that opening the dialog does not discard a verification.
 * Closing passes through FormCloseQuery, which may refuse or finish the edit.
 */
#include "appraisal/identification/forms/FLVStavba.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/Validators.h"
#include "framework/document/KXColor.h"
#include "appraisal/identification/deeds/ItemEditing.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/forms/FLVPrehledParcel.h"
#include "appraisal/identification/forms/ItemDialogCancel.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>

#include <memory>

namespace {

constexpr int kBuildingDialogWidth = 620;
constexpr int kBuildingDialogHeight = 500;
constexpr int kBuildingLabelLeft = 10;
constexpr int kBuildingFieldLeft = 160;
constexpr int kBuildingFieldWidth = 450;
constexpr TColor kBuildingListWhite = 0xFFFFFF;
// The kind "Budova s rozestavěnými jednotkami", verified through its parcels like those without a number.
constexpr std::uint32_t kBuildingWithUnitsUnderConstruction = 4;

bool BuildingKindNumbered(std::uint32_t kind) { return kind == kWithHouseNumber || kind == kWithRegistrationNumber; }
// Kind 4 belongs to neither group: ApplyLayout keeps the number fields for it when the building is
// registered, and OveritClick has to name it separately.
bool BuildingKindUnnumbered(std::uint32_t kind) { return kind == kWithoutNumber || kind == kUnderConstruction; }

}  // namespace

// The two code lists are created before the controls because the selections fetch them by raw
// pointer through OnSetParams; the form keeps ownership. Loaded comes once the controls and their
// handlers exist, and the layout is applied after it from the stored values.
TFLVStavba::TFLVStavba(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVStavba");
  setWindowTitle(AnsiToQString("LV - Stavba"_cp));
  setFixedSize(kBuildingDialogWidth, kBuildingDialogHeight);
  typeItems_ = NewCodeListSelItem(LvBuildingKinds);
  useItems_ = NewCodeListSelItem(KnBuildingUses);
  BuildControls();
  BuildParcelControls();
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  Loaded();
  // A number can be typed only while the building has no parts. Once there are parts, CP is
  // composed from them, and a typed number would be overwritten by the next change of a part.
  if (BuildingKindNumbered(Building().GetDword("TypStavbyCode")))
    KXStringEdit2->setEnabled(Building().GetList("CastiBudovy") == nullptr ||
                              Building().GetList("CastiBudovy")->GetCount() == 0);
  ShowMemberText();
  KXListView1->SetColor(GetSystemColor(eSystemColor::ButtonFace));
  ApplyLayout();
}

// Defined here rather than in the header, where TItemDialogCancel and SelItem are only forward
// declared and the unique_ptr members could not be destroyed.
TFLVStavba::~TFLVStavba() = default;

// Dereferenced without a check, so the form must not be constructed before SetNextFormData has
// supplied the record.
TKXDataObject& TFLVStavba::Building() const { return *GetDataObject(); }

void TFLVStavba::BuildControls() {
  KXLabel1 = DialogLabelAt(this, "KXLabel1", "Část obce:"_cp, kBuildingLabelLeft, 10, 145);
  KXSelection2 = DialogSelectionAt(this, "KXSelection2", "CastObceCode", kBuildingFieldLeft, 10, 250);
  KXSelection2->OnSetParams = [this](TKXSelection*) { KXSelection2SetParams(); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection2ChangeData(value, loading);
  };

  KXCheckBox1 =
      DialogCheckAt(this, "KXCheckBox1", "IsPomocnaIdent", "Budova je zapsána v KN"_cp, kBuildingLabelLeft, 40, 300);
  // The flag is a byte in the record, not a bool. Whatever its name suggests, a nonzero value here
  // means that the building is recorded in the cadastre, and zero brings up the auxiliary
  // identification instead.
  KXCheckBox1->IntType = eCheckIntType::itByte;
  KXCheckBox1->BitNr = 0;
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { KXCheckBox1ChangeData(loading); };

  KXLabel2 = DialogLabelAt(this, "KXLabel2", "Typ budovy:"_cp, kBuildingLabelLeft, 66, 145);
  KXSelection1 = DialogSelectionAt(this, "KXSelection1", "TypStavbyCode", kBuildingFieldLeft, 66, kBuildingFieldWidth);
  KXSelection1->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(typeItems_.get()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection1ChangeData(value, loading);
  };

  // This pair and the number pair below occupy the same row at 94. ApplyLayout shows at most one
  // of them: the auxiliary text for an unregistered building, the number for a registered one
  // whose kind has a number, and neither for a registered one without.
  KXLabel5 = DialogLabelAt(this, "KXLabel5", "Pomocná identifikace:"_cp, kBuildingLabelLeft, 94, 145);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kBuildingFieldLeft, 94, kBuildingFieldWidth);
  KXLabel3 = DialogLabelAt(this, "KXLabel3", "Číslo evidenční:"_cp, kBuildingLabelLeft, 94, 145);
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "CP", kBuildingFieldLeft, 94, 120);
  KXStringEdit2->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM5(value, message);
  };
  KXStringEdit2->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { KXStringEdit2ChangeData(loading); };

  KXSheet1 = new TKXSheet(this);
  KXSheet1->setObjectName("KXSheet1");
  KXSheet1->Reference = "CastiBudovy";
  KXSheet1->setGeometry(kBuildingFieldLeft, 122, 250, 92);
  KXSheet1->ExtraLineText = "Přidat další část budovy ..."_cp;
  sheetcolumns::AddColumn(*KXSheet1, "", "", gctStatic, 40)->StaticText = "č.p.:"_cp;
  sheetcolumns::AddColumn(*KXSheet1, "Název"_cp, "Části budovy"_cp, gctEdit, 190);
  // Inserting, deleting and editing a part all lead to the same method, because each of them can
  // change the composed number and whether the number may be typed by hand.
  KXSheet1->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { SyncNumberFromParts(); };
  KXSheet1->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { SyncNumberFromParts(); };
  KXSheet1->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString&) { SyncNumberFromParts(); };
  KXSheet1->OnValidateField = [](TKXWinControl*, int, int, const void* value, const AnsiString&, TKXString& message,
                                 bool& result) {
    result = ValidateStringPNUM5(static_cast<const char*>(value), message);
  };

  KXLabel4 = DialogLabelAt(this, "KXLabel4", "Způsob využití:"_cp, kBuildingLabelLeft, 222, 145);
  KXSelection5 =
      DialogSelectionAt(this, "KXSelection5", "ZpusobVyuzitiCode", kBuildingFieldLeft, 222, kBuildingFieldWidth);
  KXSelection5->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(useItems_.get()); };
  KXSelection5->OnChangeData = [this](TKXSelection*, std::int32_t, bool loading) { KXSelection5ChangeData(loading); };

  KXCheckBox5 = DialogCheckAt(this, "KXCheckBox5", "DocasnaStavba", "Dočasná stavba"_cp, kBuildingLabelLeft, 252, 200);
  KXLabel6 = DialogLabelAt(this, "KXLabel6", "Stavba není součástí pozemku ani práva stavby"_cp, kBuildingLabelLeft,
                           278, kBuildingDialogWidth - 20);
  KXLabel7 = DialogLabelAt(this, "KXLabel7",
                           "(Hodnota se nastavuje automaticky na základě aut. ověření nebo při celkovém oveření LV)"_cp,
                           kBuildingLabelLeft, 298, kBuildingDialogWidth - 20);
  KXLabel7->setEnabled(false);
}

void TFLVStavba::BuildParcelControls() {
  KXListView1 = new TKXCustomListView(this);
  KXListView1->setObjectName("KXListView1");
  KXListView1->setGeometry(kBuildingLabelLeft, 326, 340, 100);
  KXListView1->AppendColumn(AnsiToQString("Budova na pozemcích"_cp), 320, Qt::AlignLeft);
  KXListView1->Lines()->setSelectionMode(QAbstractItemView::SingleSelection);
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(KXListView1->Lines(), &QTreeWidget::itemSelectionChanged, this, [this] { KXListView1SelectItem(); });
  // The signal covers the whole application, so the lambda filters it: focus must have been in the
  // list or one of its children and must have gone outside both. Moving from the inner tree to the
  // list itself is therefore no exit. The new widget may be null, for example when another
  // application takes the focus. With this form as context, the connection ends with the form.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old && (old == KXListView1 || KXListView1->isAncestorOf(old)) && now != KXListView1 &&
        !(now && KXListView1->isAncestorOf(now)))
      KXListView1Exit(now);
  });
  KXButton1 = DialogButtonAt(this, "KXButton1", "Přidat pozemek"_cp, 360, 326, 140);
  KXButton1->OnClick = [this](TKXWinControl*) { AddParcela(); };
  KXButton1->hide();
  KXButton3 = DialogButtonAt(this, "KXButton3", "Smazat pozemek"_cp, 360, 358, 140);
  KXButton3->OnClick = [this](TKXWinControl*) { DelParcela(); };
  // Stays hidden until a line is selected; KXListView1SelectItem and KXListView1Exit govern it,
  // not ApplyLayout.
  KXButton3->hide();

  KXCheckBox2 = DialogCheckAt(this, "KXCheckBox2", "IsUsed", "Použít v ocenění"_cp, kBuildingLabelLeft, 436, 150);
  Overeno = DialogCheckAt(this, "Overeno", "IsValidated", "Ověřeno"_cp, 170, 436, 100);
  // Display only: the tick comes from the record, which verification and its reset change.
  Overeno->setEnabled(false);
  KXCheckBox4 = DialogCheckAt(this, "KXCheckBox4", "IsManual", "Zadat údaje manuálně"_cp, 280, 436, 200);
  KXCheckBox4->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { ManualChangeData(loading); };
  Overit = DialogButtonAt(this, "Overit", "Ověřit"_cp, kBuildingLabelLeft, 464, 110);
  Overit->OnClick = [this](TKXWinControl*) { OveritClick(); };
  OkButton = DialogButtonAt(this, "OkButton", "OK", kBuildingDialogWidth - 120, 464, 110);
  OkButton->OnClick = [this](TKXWinControl*) { OKButtonClick(); };
  // Needs the finished OK button, so it is created last. cancel_ owns the helper, and CancelButton
  // is just a shortcut to the button it made.
  cancel_ = std::make_unique<TItemDialogCancel>(*this, *OkButton);
  CancelButton = cancel_->Button;
}

void TFLVStavba::Bind(TLVItemSheets* sheetsFrame, TKXDataObject* identRecord) {
  SheetsFrame = sheetsFrame;
  IdentRecord = identRecord;
  // The town part rows are rebuilt before the value is read, so that the stored code is matched
  // against the current list. FillParcels needs IdentRecord, which is set above.
  KXSelection2->UpdateParams();
  KXSelection2->GetData();
  FillParcels();
}

// Derives the layout from three stored fields only: manual entry, registration and kind. It keeps
// no state of its own, so it can be called again after any change. For example, a registered
// building without a number and without manual entry gets no number row, but its use and parcel
// list are open and Overit stays enabled; with manual entry on, Overit is disabled.
void TFLVStavba::ApplyLayout() {
  TKXDataObject& building = Building();
  const bool manual = building.GetBool("IsManual");
  const bool registered = building.GetByte("IsPomocnaIdent") != 0;
  const bool unnumbered = BuildingKindUnnumbered(building.GetDword("TypStavbyCode"));
  KXCheckBox1->setEnabled(manual);
  KXLabel2->setEnabled(registered);
  KXSelection1->setEnabled(registered);
  for (QWidget* numbered : {static_cast<QWidget*>(KXLabel3), static_cast<QWidget*>(KXSheet1),
                            static_cast<QWidget*>(KXStringEdit2)})
    numbered->setVisible(registered && !unnumbered);
  KXLabel5->setVisible(!registered);
  KXStringEdit3->setVisible(!registered);
  KXSelection5->setEnabled(manual || unnumbered);
  KXCheckBox5->setEnabled(manual);
  // Parcels can be edited for unnumbered kinds even without manual entry, because OveritClick
  // verifies such buildings through their parcels. The background colour follows the same
  // condition.
  KXListView1->setEnabled(manual || unnumbered);
  KXListView1->SetColor(manual || unnumbered ? kBuildingListWhite : GetSystemColor(eSystemColor::ButtonFace));
  KXButton1->setVisible(manual || unnumbered);
  Overit->setEnabled(!manual);
}

// A manually entered building has no cadastre result to withdraw, so its own fields are left
// alone. The sheets lose their validated state in either case, since the deed has changed.
// SheetsFrame is null until Bind and may stay null, hence the test.
void TFLVStavba::ResetVerification() {
  if (!Building().GetBool("IsManual")) {
    ResetBuildingVerification(Building());
    Overit->SetCaption("Ověřit"_cp);
    RefreshVerifiedControls();
  }
  if (SheetsFrame) SheetsFrame->SetValidated(false);
}

// Rereads the controls whose record fields a verification or its reset may have changed; the
// record is the source and the controls follow it.
void TFLVStavba::RefreshVerifiedControls() {
  for (TKXWinControl* control : {static_cast<TKXWinControl*>(KXCheckBox5), static_cast<TKXWinControl*>(KXSelection2),
                                 static_cast<TKXWinControl*>(KXSelection5), static_cast<TKXWinControl*>(Overeno)})
    control->GetData();
  ShowMemberText();
}

void TFLVStavba::ShowMemberText() { KXLabel6->SetText(AnsiString(Building().GetString("JeSoucastiTxt").c_str())); }

void TFLVStavba::ShowVerifyCaption() {
  Overit->SetCaption(Building().GetBool("IsValidated") ? "Ověřeno"_cp : "Ověřit"_cp);
}

// Makes the list of parts the source of CP. The number is written after ResetVerification so that
// the composed value is what remains in the record, and the edit is reread last to show it.
void TFLVStavba::SyncNumberFromParts() {
  TKXDataObject& building = Building();
  TKXList* parts = building.GetList("CastiBudovy");
  // Other kinds keep the edit's current state, as their number row is governed by ApplyLayout or
  // not used at all.
  if (BuildingKindNumbered(building.GetDword("TypStavbyCode")))
    KXStringEdit2->setEnabled(!parts || parts->GetCount() == 0);
  ResetVerification();
  building.SetString("CP", BuildingPartsNumber(building).c_str());
  KXStringEdit2->GetData();
}

void TFLVStavba::KXSelection2SetParams() {
  TKXReview* document = FindDocumentContext(this);
  const std::uint32_t obec = Building().GetDword("Obec");
  TCOMILexikonT none;
  // The rows are kept in a member because KXSelection2ChangeData looks up the chosen text in them
  // and FormCloseQuery asks whether there were any. Without a document an unbound lexicon is
  // passed, so the method also works outside an appraisal.
  TownPartItems = TownPartChoices(document ? document->Lexikon() : none, obec);
  // The reasons for an empty list are tested from the most general down: no lexicon, no town
  // chosen on the deed, and finally a town for which the lexicon has no parts.
  KXSelection2->EmptyListText = !document || !document->Lexikon().IsBound() ? "Lexikon obcí není k dispozici."_cp
                                : obec == 0 ? "Nejprve zvolte obec listu vlastnictví."_cp
                                            : "Lexikon obcí neobsahuje části zvolené obce."_cp;
  KXSelection2->SetParams(TownPartItems.Items());
}

void TFLVStavba::KXSelection2ChangeData(std::int32_t value, bool fromLoaded) {
  // The name is stored beside the code, also while loading. A value without a row, such as one
  // from another town, leaves the stored name untouched.
  if (const SelItem* row = FindSelItem(std::uint32_t(value), TownPartItems.Items()))
    Building().SetString("CastObce", row->text);
  if (!fromLoaded) ResetVerification();
}

void TFLVStavba::KXCheckBox1ChangeData(bool fromLoaded) {
  ApplyLayout();
  if (fromLoaded) return;
  ResetVerification();
  TKXDataObject& building = Building();
  // A registered building keeps its number and parts. The rest runs only when the user has
  // unticked the box, and empties both, because an unregistered building is described by the
  // auxiliary identification.
  if (building.GetByte("IsPomocnaIdent") != 0) return;
  building.SetString("CP", "");
  KXStringEdit2->GetData();
  if (TKXList* parts = building.GetList("CastiBudovy")) parts->Clear(true);
  KXSheet1->GetData();
  KXSheet1->update();
  KXSheet1->setEnabled(false);
}

// Adjusts everything that depends on the kind: the label, the number, the stored short name and
// the layout. While loading it does the same, but without touching the parts or the verification.
void TFLVStavba::KXSelection1ChangeData(std::int32_t value, bool fromLoaded) {
  TKXDataObject& building = Building();
  const std::uint32_t kind = std::uint32_t(value);
  if (kind == kWithRegistrationNumber)
    KXLabel3->SetText("Číslo evidenční:"_cp);
  else if (kind == kWithHouseNumber || BuildingKindUnnumbered(kind))
    KXLabel3->SetText("Číslo popisné:"_cp);
  // A kind without a number must not keep one from the kind chosen before; the hidden edit would
  // no longer show it.
  if (BuildingKindUnnumbered(kind)) building.SetString("CP", "");
  // Recomposes CP from the parts, because the number may just have been cleared by an unnumbered
  // kind.
  if (BuildingKindNumbered(kind) && !fromLoaded) SyncNumberFromParts();
  building.SetString("TypStavby", KnShortNameOf(LvBuildingKinds, kind));
  ApplyLayout();
  KXStringEdit2->GetData();
  // Shows the state stored in the record. After a user edit the reset below follows and turns the
  // caption back to the unverified one unless entry is manual.
  ShowVerifyCaption();
  if (!fromLoaded) ResetVerification();
}

void TFLVStavba::KXStringEdit2ChangeData(bool fromLoaded) {
  if (!fromLoaded) ResetVerification();
}

// The flag is ignored because the work is the same for loading and editing. The code is read from
// the record, its short name is stored beside it, and the verification is left as it is.
void TFLVStavba::KXSelection5ChangeData(bool) {
  TKXDataObject& building = Building();
  building.SetString("ZpusobVyuziti", KnShortNameOf(KnBuildingUses, building.GetDword("ZpusobVyuzitiCode")));
  ApplyLayout();
}

void TFLVStavba::ManualChangeData(bool fromLoaded) {
  ApplyLayout();
  if (fromLoaded) return;
  TKXDataObject& building = Building();
  if (building.GetBool("IsManual")) {
    // Cleared directly, because ResetVerification passes over buildings that are already marked as
    // manual, as this one is by now.
    building.SetBool("IsValidated", false);
    Overeno->GetData();
    Overit->SetCaption("Ověřit"_cp);
    building.SetString("JeSoucastiTxt", "Stavba není součástí pozemku ani práva stavby"_cp);
    ShowMemberText();
  } else {
    ResetVerification();
    // ApplyLayout locks the registration box outside manual entry, so a building left unregistered
    // here could not be switched back by the user. It is therefore set to registered before the
    // box is reread.
    building.SetByte("IsPomocnaIdent", 1);
    KXCheckBox1->GetData();
    KXCheckBox1->ChangeData(false);
  }
  // Runs on both switches, so identifiers from an earlier cadastre match do not outlive the change
  // of entry mode.
  ClearBuildingIdentifiers(building);
}

void TFLVStavba::OveritClick() {
  TKXDataObject& building = Building();
  // Manual data is not checked against the cadastre, and a verified building has to be changed,
  // and so reset, before it is checked again.
  if (building.GetBool("IsManual") || building.GetBool("IsValidated")) return;
  TKXString message;
  bool verified = false;
  const std::uint32_t kind = building.GetDword("TypStavbyCode");
  if (kind == kWithoutNumber || kind == kUnderConstruction || kind == kBuildingWithUnitsUnderConstruction) {
    // Kinds without a number are looked up through the parcels linked to them, which needs the
    // identification. Without one the check fails with just the introductory text as its message.
    verified = IdentRecord && CheckBuildingItemParcels(*IdentRecord, building, message, true);
    if (!verified) message = TKXString(("Budovu bez čísla nelze ověřit: "_cp + AnsiString(message.c_str())).c_str());
  } else {
    verified = VerifyBuildingItem(building, message, true);
    // The number is reread whether or not the check succeeded, since the verifier receives the
    // record for writing.
    KXStringEdit2->GetData();
  }
  if (!verified) {
    ShowMessageBox(message, "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  Overit->SetCaption("Ověřeno"_cp);
  RefreshVerifiedControls();
}

void TFLVStavba::OKButtonClick() {
  // Set before close, because the modal caller reads the result afterwards. close still asks
  // FormCloseQuery, which can keep the dialog open.
  SetModalResult(1);
  close();
}

void TFLVStavba::FillParcels() {
  KXListView1->ClearLines();
  ParcelViewItems items;
  // The building is identified in the links by its "Index", the same key that AddParcela passes
  // on.
  FillBuildingParcelsView(IdentRecord, items, Building().GetDword("Index"));
  for (const ParcelViewItem& item : items) {
    TListItem* line = KXListView1->AddLine();
    line->SetCaption(AnsiToQString(item.caption));
    line->Data = std::intptr_t(item.data);
  }
  // The old lines and their selection are gone, so the delete button must be brought in line with
  // the new list.
  KXListView1SelectItem();
}

void TFLVStavba::AddParcela() {
  if (IdentRecord) {
    const std::uint32_t building = Building().GetDword("Index");
    const std::uint32_t parcel = ChooseParcelForBuilding(this, *IdentRecord, building);
    if (parcel != TFLVPrehledParcel::kNoParcel) {
      LinkParcelToBuilding(*IdentRecord, building, parcel);
      FillParcels();
    }
  }
  // Runs after a cancelled choice too. The click moved the focus to the button, and leaving the
  // list again is what triggers KXListView1Exit.
  KXListView1->Lines()->setFocus();
}

void TFLVStavba::DelParcela() {
  const TListItem* line = KXListView1->Selected();
  if (!IdentRecord || !line) return;
  // The line is read before FillParcels clears the list; the pointer must not be used after that
  // call.
  UnlinkParcel(*IdentRecord, std::uint32_t(line->Data));
  FillParcels();
  KXListView1->Lines()->setFocus();
}

void TFLVStavba::KXListView1SelectItem() { KXButton3->setVisible(KXListView1->Selected() != nullptr); }

// Leaving the list drops the selection and hides the delete button. The exception is a move to
// that button itself: were it hidden at that moment, the click could not complete and DelParcela
// would find no selected line.
void TFLVStavba::KXListView1Exit(QWidget* now) {
  if (now == KXButton3) return;
  KXButton3->hide();
  KXListView1->Lines()->clearSelection();
}

void TFLVStavba::FormCloseQuery(bool& canClose) {
  // A cancelled dialog closes without checks and without FinishBuildingEditing, so incomplete data
  // cannot keep the user in it.
  if (cancel_->Cancelling()) return;
  // A null refusal means the building may be left. The second argument says whether there was any
  // town part to choose from.
  if (const char* refusal = BuildingCloseRefusal(Building(), TownPartItems.Count() != 0)) {
    ShowMessageBox(refusal, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
    return;
  }
  // Reached only when the close is accepted, so a refused attempt does not finish the edit.
  FinishBuildingEditing(IdentRecord, Building());
}

void ShowBuildingDialog(QWidget* owner, TKXDataObject& building, TLVItemSheets* sheetsFrame,
                        TKXDataObject* identRecord) {
  // The order matters: the constructor already reads the record, and Bind must fill the choice and
  // the parcels before the dialog is shown. The modal result is not used because the edits are in
  // the record itself.
  SetNextFormData(&building, nullptr);
  auto dialog = std::make_unique<TFLVStavba>(owner);
  dialog->Bind(sheetsFrame, identRecord);
  RunFormModal(*dialog);
}
