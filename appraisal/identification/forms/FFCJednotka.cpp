/*
 * Builds and drives the modal dialog that edits one unit record: its numbers and shares, the
 * building it lies in and a sheet of further parcels. The constructor lays out three blocks of
 * controls, bound to fields of the record by their keys; SetContext then supplies the
 * identification record and SetMode decides what may be edited. Handlers change the record first
 * and then have the control concerned read it again with GetData. A new building or parcel is made
 * as a separate record, edited in a nested dialog, and joins the unnumbered deed when that dialog
 * returns 1.
 */
#include "appraisal/identification/forms/FFCJednotka.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/FcUnitEditing.h"
#include "appraisal/identification/deeds/FunctionalUnitEditing.h"
#include "appraisal/identification/forms/FFCPrehledParcel.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

constexpr int kFcUnitWidth = 640;
constexpr int kFcUnitLabelLeft = 10;
constexpr int kFcUnitFieldLeft = 290;
constexpr int kFcUnitRow = 28;

// Makes one half of a share. The 64-bit type matches the GetQword and SetQword calls that move
// these values and the 64-bit validation and change callbacks attached later.
TKXIntEdit* FcUnitShareEdit(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itQWord;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, 100, DefaultControlHeight);
  return edit;
}

// Lays out a caption and two edits with a slash between them, at 290, 394 and 406. The edits come
// back through the reference parameters, so the caller's members are set when the row is done and
// handlers can be attached to them.
void FcUnitShareRow(QWidget* parent, const char* caption, const char* name, int top, TKXIntEdit*& first,
                    const char* firstItem, TKXIntEdit*& second, const char* secondItem, const char* firstName,
                    const char* secondName) {
  DialogLabelAt(parent, name, caption, kFcUnitLabelLeft, top + 2, 275);
  first = FcUnitShareEdit(parent, firstName, firstItem, kFcUnitFieldLeft, top);
  // The joined name is a temporary that lives until this call ends, so its pointer is good for the
  // call and no longer.
  DialogLabelAt(parent, (std::string(name) + "Slash").c_str(), "/", kFcUnitFieldLeft + 104, top + 2, 10);
  second = FcUnitShareEdit(parent, secondName, secondItem, kFcUnitFieldLeft + 116, top);
}

}  // namespace

// The code lists are made before the selections whose handlers hand them out, so a request during
// building already finds them. The size comes after the three blocks because it hangs on the
// sheet: the sheet starts at 336 and is 120 high, which gives a dialog height of 506 and puts the
// OK and Cancel row at 466.
TFFCJednotka::TFFCJednotka(QWidget* owner) : TFcItemDialog(owner) {
  setObjectName("FFCJednotka");
  setWindowTitle(AnsiToQString("Přidat jednotku"_cp));
  typeItems_ = NewCodeListSelItem(KnUnitTypes);
  useItems_ = NewCodeListSelItem(KnUnitUses);
  BuildNumbers();
  BuildBuilding();
  BuildParcels();
  setFixedSize(kFcUnitWidth, KXSheet1->y() + KXSheet1->height() + 50);
  AddOkCancel(height() - 40);
  Loaded();
}

TFFCJednotka::~TFFCJednotka() = default;

// Fills seven rows of 28, from 10 to 178. BuildBuilding and BuildParcels compute their own start
// from the same row height, so a row added here means changing their row counts too.
void TFFCJednotka::BuildNumbers() {
  int top = 10;
  DialogLabelAt(this, "KXLabel5", "Pomocná identifikace:"_cp, kFcUnitLabelLeft, top + 2, 275);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kFcUnitFieldLeft, top, 340);
  top += kFcUnitRow;
  DialogLabelAt(this, "KXLabel1", "Číslo vchodu / číslo jednotky:"_cp, kFcUnitLabelLeft, top + 2, 275);
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "CisloStavby", kFcUnitFieldLeft, top, 100);
  DialogLabelAt(this, "KXLabel2", "/", kFcUnitFieldLeft + 104, top + 2, 10);
  KXStringEdit1 = DialogEditAt(this, "KXStringEdit1", "CisloJednotky", kFcUnitFieldLeft + 116, top, 100);
  // The first number, before the slash, goes through ValidateStringPNUM4, which also fills the
  // message for a refused value.
  KXStringEdit2->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM4(value, message);
  };
  top += kFcUnitRow;
  FcUnitShareRow(this, "Vlastnický podíl:"_cp, "KXLabel6", top, KXIntEdit5, "Podil 1", KXIntEdit6, "Podil 2",
                 "KXIntEdit5", "KXIntEdit6");
  top += kFcUnitRow;
  FcUnitShareRow(this, "Spoluvlastnický podíl na spol. částech domu:"_cp, "KXLabel7", top, KXIntEdit1, "SPodil 1",
                 KXIntEdit3, "SPodil 2", "KXIntEdit1", "KXIntEdit3");
  top += kFcUnitRow;
  FcUnitShareRow(this, "Spoluvlastnický podíl na pozemku:"_cp, "KXLabel8", top, KXIntEdit2, "SPodil P1", KXIntEdit4,
                 "SPodil P2", "KXIntEdit2", "KXIntEdit4");
  KXCheckBox1 = DialogCheckAt(this, "KXCheckBox1", "SPodil dtto", "dtto", kFcUnitFieldLeft + 224, top, 80);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool checked, bool) { KXCheckBox1ChangeData(checked); };
  // The four halves of the two co-ownership shares use one check. A null refusal means the value
  // stands; otherwise the returned text becomes the message.
  for (TKXIntEdit* share : {KXIntEdit1, KXIntEdit2, KXIntEdit3, KXIntEdit4})
    share->OnValidate64 = [](TKXIntEdit*, std::int64_t value, TKXString& message, bool& result) {
      const char* refusal = FcUnitShareRefusal(value);
      result = refusal == nullptr;
      if (refusal) message = refusal;
    };
  // Pairs each half of the share in the common parts with the matching half of the share in the
  // land, as edits and as record keys.
  const struct {
    TKXIntEdit* common;
    TKXIntEdit* land;
    const char* from;
    const char* to;
  } copies[] = {{KXIntEdit1, KXIntEdit2, "SPodil 1", "SPodil P1"}, {KXIntEdit3, KXIntEdit4, "SPodil 2", "SPodil P2"}};
  // The pair is captured by value, since the array is gone when this method returns and the
  // handlers run later.
  for (const auto& copy : copies)
    copy.common->OnChangeData64 = [this, copy](TKXIntEdit*, std::int64_t, bool loading) {
      // While the record is being loaded nothing may be copied, or loading would change data. The
      // tick is read from the record; when it is set, typing 1 and then 4 into the common share
      // makes the land share 1/4 as well, half by half.
      if (loading || !Item().GetBool("SPodil dtto")) return;
      Item().SetQword(copy.to, Item().GetQword(copy.from));
      copy.land->GetData();
    };
  top += kFcUnitRow;
  DialogLabelAt(this, "KXLabel3", "Typ jednotky:"_cp, kFcUnitLabelLeft, top + 2, 275);
  KXSelection1 = DialogSelectionAt(this, "KXSelection1", "TypJednotkyCode", kFcUnitFieldLeft, top, 340);
  // The selection gets a plain pointer; the array stays with the dialog, which has to keep it as
  // long as the selection does.
  KXSelection1->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(typeItems_.get()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
    // The record keeps the short text beside the code, so both have to change together. The
    // loading flag is not consulted here.
    Item().SetString("TypJednotky", KnShortNameOf(KnUnitTypes, std::uint32_t(value)));
  };
  top += kFcUnitRow;
  DialogLabelAt(this, "KXLabel4", "Způsob využití:"_cp, kFcUnitLabelLeft, top + 2, 275);
  KXSelection5 = DialogSelectionAt(this, "KXSelection5", "ZpusobVyuzitiCode", kFcUnitFieldLeft, top, 340);
  KXSelection5->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(useItems_.get()); };
  KXSelection5->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
    Item().SetString("ZpusobVyuziti", KnShortNameOf(KnUnitUses, std::uint32_t(value)));
  };
}

// Starts at 206, just below the seven rows of BuildNumbers.
void TFFCJednotka::BuildBuilding() {
  int top = 10 + 7 * kFcUnitRow;
  DialogLabelAt(this, "KXLabel9", "Jednotka v budově:"_cp, kFcUnitLabelLeft, top + 2, 275);
  KXSelection2 = DialogSelectionAt(this, "KXSelection2", "StavbaIdx", kFcUnitFieldLeft, top, 340);
  KXSelection2->AlwaysSetParams = true;
  KXSelection2->AlwaysChange = true;
  KXSelection2->ResetData4Unknown = false;
  // Unlike the type and use lists, these choices depend on the identification record and are made
  // afresh for each request, so buildings added while the dialog is open turn up.
  KXSelection2->OnSetParams = [this](TKXSelection*) { KXSelection2SetParams(); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection2ChangeData(value, loading);
  };
  top += kFcUnitRow;
  KXButton5 = DialogButtonAt(this, "KXButton5", "Zobrazit detail budovy"_cp, kFcUnitFieldLeft, top, 200);
  KXButton5->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  top += kFcUnitRow + 4;
  KXCheckBox2 = DialogCheckAt(this, "KXCheckBox2", "IsNerozdelenaStavba",
                              "Jednotka v dokončené budově nerozdělené prohlášením vlastníka (např. družstevní a "
                              "obecní byty)"_cp,
                              kFcUnitLabelLeft, top, kFcUnitWidth - 20);
  // The long text takes two lines.
  KXCheckBox2->resize(KXCheckBox2->width(), 2 * DefaultControlHeight + 4);
}

// Starts at 314. The check box above begins at 266 and holds two lines of text, which is why 24 is
// added to the ten rows.
void TFFCJednotka::BuildParcels() {
  const int top = 10 + 10 * kFcUnitRow + 24;
  DialogLabelAt(this, "KXLabel10", "Ostatní pozemky ve spoluvlastnictví"_cp, kFcUnitLabelLeft, top, 300);
  KXSheet1 = new TKXSheet(this);
  KXSheet1->setObjectName("KXSheet1");
  KXSheet1->Reference = "Ostatni pozemky";
  KXSheet1->setGeometry(kFcUnitLabelLeft, top + 22, 430, 120);
  KXSheet1->SetShowExtraLine(false);
  sheetcolumns::AddColumn(*KXSheet1, "ParcelniCislo", "Parcelní číslo"_cp, gctStatic, 150);
  // The caption spans this column, the slash and the second half, 125 + 15 + 125 wide, so the next
  // two columns carry no caption of their own.
  sheetcolumns::AddColumn(*KXSheet1, "Podil 1", "Vlastnický podíl"_cp, gctEdit, 125)->HeaderColSpan = 3;
  sheetcolumns::AddColumn(*KXSheet1, "", "", gctStatic, 15)->StaticText = "/";
  sheetcolumns::AddColumn(*KXSheet1, "Podil 2", "", gctEdit, 125);
  const int left = kFcUnitLabelLeft + 440;
  KXButton1 = DialogButtonAt(this, "KXButton1", "Přidat stávající pozemek"_cp, left, top + 22, 180);
  KXButton2 = DialogButtonAt(this, "KXButton2", "Přidat budoucí pozemek"_cp, left, top + 48, 180);
  KXButton4 = DialogButtonAt(this, "KXButton4", "Editovat pozemek", left, top + 74, 180);
  KXButton3 = DialogButtonAt(this, "KXButton3", "Smazat pozemek", left, top + 100, 180);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXButton4->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
}

// The building choices cannot be made before the identification is known, so they are made here
// and the selection then looks its value up again. A null unnamedLv is allowed: Unnamed makes the
// deed when one is first needed. Neither record is owned by the dialog.
void TFFCJednotka::SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) {
  IdentRecord = identification;
  UnnamedLv = unnamedLv;
  KXSelection2SetParams();
  KXSelection2->GetData();
}

// Modes above 1 are stored but leave the controls as they are. The mode is stored first because
// KXCheckBox1ChangeData reads it when it decides about the land share.
void TFFCJednotka::SetMode(std::uint8_t mode) {
  mode_ = mode;
  if (mode > 1) return;
  const bool editable = mode == 1;
  // The element type is spelled out because the controls have different pointer types and the list
  // needs their common base.
  for (QWidget* control : std::initializer_list<QWidget*>{KXSelection1, KXSelection5, KXSelection2, KXStringEdit1,
                                                          KXStringEdit2, KXStringEdit3, KXIntEdit1, KXIntEdit3,
                                                          KXCheckBox1})
    control->setEnabled(editable);
  // The land share starts disabled in both modes. In mode 1 the handler below enables it when the
  // tick is off, or copies the common share into it when the tick is on.
  KXIntEdit2->setEnabled(false);
  KXIntEdit4->setEnabled(false);
  if (editable) KXCheckBox1ChangeData(Item().GetBool("SPodil dtto"));
}

// The table is kept in a member so that the items handed to the selection outlive this call.
void TFFCJednotka::KXSelection2SetParams() {
  if (!IdentRecord) return;
  buildingItems_ = FcUnitBuildingChoices(*IdentRecord);
  KXSelection2->SetParams(buildingItems_.Items());
}

// Needs IdentRecord; the callers test it beforehand. The deed is remembered once made, so later
// buildings and parcels go into the same one.
TKXDataObject& TFFCJednotka::Unnamed() {
  if (!UnnamedLv) UnnamedLv = &AddUnnamedFutureLv(*IdentRecord);
  return *UnnamedLv;
}

void TFFCJednotka::NewFutureBuilding() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!opener) return;
  // The record is declared before the dialog that edits it, so the dialog is destroyed first and
  // does not outlive what it refers to.
  std::unique_ptr<TKXDataClassObject> building = NewFcUnitBuilding(*IdentRecord, Item());
  std::unique_ptr<TFcBuildingDialog> dialog = opener->OpenBuilding(this, *building);
  if (!dialog) return;
  dialog->SetContext(IdentRecord, &Unnamed());
  dialog->SetFcAdded(1, false);
  if (dialog->ShowModal() != 1) return;
  Item().SetDword("StavbaIdx", building->GetDword("Index"));
  if (TKXList* buildings = Unnamed().GetList("Stavby")) {
    // The deed's list takes the record over, so the unique_ptr lets go of it after the insertion;
    // keeping it would free the record twice.
    buildings->Insert(building.get());
    building.release();
  }
}

// Loading is ignored, which also keeps the GetData at the end from starting the change again. One
// value of the list asks for a new building; the others go to FcUnitTakeBuilding as the chosen
// building. The choices are rebuilt before the value is read back, so that a building just added
// can be found among them.
void TFFCJednotka::KXSelection2ChangeData(std::int32_t value, bool loading) {
  if (loading || !IdentRecord) return;
  if (std::uint32_t(value) == kFcNewFutureBuilding)
    NewFutureBuilding();
  else
    FcUnitTakeBuilding(*IdentRecord, Item(), std::uint32_t(value));
  KXSelection2SetParams();
  KXSelection2->GetData();
}

// Runs on a change of the tick and from SetMode. With the tick on, a common share of 1/4 is copied
// to the land share, which is then closed to editing; taking the tick off keeps the 1/4 and opens
// it in mode 1.
void TFFCJednotka::KXCheckBox1ChangeData(bool checked) {
  KXIntEdit2->setEnabled(!checked && mode_ == 1);
  KXIntEdit4->setEnabled(!checked && mode_ == 1);
  if (!checked) return;
  Item().SetQword("SPodil P1", Item().GetQword("SPodil 1"));
  Item().SetQword("SPodil P2", Item().GetQword("SPodil 2"));
  KXIntEdit2->GetData();
  KXIntEdit4->GetData();
}

// Finds the chosen building by its index in the deeds of "Listy vlastnictvi BS"; without a match
// nothing opens. The finder's message is not shown. The dialog's result is not used, as nothing
// has to be added afterwards.
void TFFCJednotka::KXButton5Click() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  AnsiString message;
  TKXDataObject* building =
      IdentRecord ? FindBuildingByIndexInList(IdentRecord->GetList("Listy vlastnictvi BS"), Item().GetDword("StavbaIdx"),
                                              message)
                  : nullptr;
  if (!opener || !building) return;
  std::unique_ptr<TFcBuildingDialog> dialog = opener->OpenBuilding(this, *building);
  if (!dialog) return;
  dialog->SetContext(IdentRecord, UnnamedLv);
  dialog->SetFcAdded(building->GetBool("FCAddItem") ? 3 : 2, false);
  dialog->ShowModal();
}

void TFFCJednotka::KXButton1Click() {
  if (!IdentRecord) return;
  // The value -1 means that no parcel was chosen.
  const std::int32_t chosen = ChooseFcParcel(this, *IdentRecord, true);
  if (chosen == -1) return;
  AddFcUnitOtherParcel(*IdentRecord, Item(), std::uint32_t(chosen));
  KXSheet1->GetData();
}

// The new parcel belongs to this method until the nested dialog is confirmed. The unit's row is
// written from it first, then the deed's list takes the record over; a cancelled dialog leaves the
// unique_ptr to free it.
void TFFCJednotka::KXButton2Click() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!IdentRecord || !opener) return;
  std::unique_ptr<TKXDataClassObject> parcel = NewFcItem(*IdentRecord, TFcItemKind::parcel);
  parcel->SetBool("IsUsed", false);
  std::unique_ptr<TFcParcelDialog> dialog = opener->OpenParcel(this, *parcel);
  if (!dialog) return;
  dialog->SetContext(1, IdentRecord);
  dialog->SetFcAdded(true);
  if (dialog->ShowModal() != 1) return;
  AddFcUnitParcelRow(Item(), *parcel);
  if (TKXList* parcels = Unnamed().GetList("Pozemky")) {
    parcels->Insert(parcel.get());
    parcel.release();
  }
  KXSheet1->GetData();
}

void TFFCJednotka::KXButton4Click() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  // A row of the sheet is not the parcel itself. It holds the parcel's index, by which the full
  // record is looked up in the deeds, and that record is what the dialog edits.
  TKXDataObject* row = KXSheet1->GetRowDataObject(KXSheet1->CurrentLine);
  if (!IdentRecord || !opener || !row) return;
  AnsiString message;
  TKXDataObject* parcel =
      FindParcelByIndexInList(IdentRecord->GetList("Listy vlastnictvi BS"), row->GetDword("Index"), message);
  if (!parcel) return;
  std::unique_ptr<TFcParcelDialog> dialog = opener->OpenParcel(this, *parcel);
  if (!dialog) return;
  dialog->SetContext(1, IdentRecord);
  dialog->SetFcAdded(true);
  dialog->ShowModal();
}

// Takes the line out of the unit's sheet and touches no deed list here, so a future parcel added
// to the deed is not removed from it by this method.
void TFFCJednotka::KXButton3Click() {
  if (!IdentRecord || !KXSheet1->GetRowDataObject(KXSheet1->CurrentLine)) return;
  KXSheet1->DeleteLine(KXSheet1->CurrentLine);
}

AnsiString TFFCJednotka::CloseCheck() { return FcUnitCloseCheck(Item(), mode_); }
