/*
 * Edits one building record through controls bound to its fields by reference name. The
 * constructor builds the identity block, the parcel list and the part-of block in that order, as
 * the last is placed below the list. SetContext supplies the identification record that parcel and
 * right choices come from; SetMode, called after it, decides what is locked and where the share
 * comes from. Change handlers write derived texts into the record and make controls read it again,
 * with a loading flag and resetting_ keeping reloads from counting as edits. Parcels change at
 * once, so Cancelled takes remembered copies back out.
 */
#include "appraisal/identification/forms/FFCStavba.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/FcBuildingEditing.h"
#include "appraisal/identification/deeds/FcItemChecks.h"
#include "appraisal/identification/deeds/FunctionalUnitEditing.h"
#include "appraisal/identification/deeds/ShareSums.h"
#include "appraisal/identification/forms/FFCPrehledParcel.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QTreeWidget>

namespace {

constexpr int kFcBuildingWidth = 620;
constexpr int kFcBuildingLabelLeft = 10;
constexpr int kFcBuildingFieldLeft = 200;
constexpr int kFcBuildingFieldWidth = 410;
constexpr int kFcBuildingRow = 28;

// Kinds 0 and 1 carry a number that the user or the first part supplies. Kinds 2 and 3 have theirs
// cleared in KXSelection1ChangeData, and other values fall in neither group.
bool FcBuildingKindNumbered(std::uint32_t kind) { return kind == 0 || kind == 1; }

TKXIntEdit* FcBuildingShareEdit(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  // Matches the SetQword calls in SetMode that write both halves of the share.
  edit->IntType = itQWord;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, 100, DefaultControlHeight);
  return edit;
}

// A record without the list counts the same as one with an empty list, so callers need no null
// test of their own.
bool FcBuildingPartsEmpty(TKXDataObject& building) {
  TKXList* parts = building.GetList("CastiBudovy");
  return !parts || parts->GetCount() == 0;
}

}  // namespace

TFFCStavba::TFFCStavba(QWidget* owner) : TFcItemDialog(owner) {
  setObjectName("FFCStavba");
  setWindowTitle(AnsiToQString("Přidat stavbu"_cp));
  // Both arrays are filled before the controls exist, so a selection that asks for its items gets
  // a list and not null. The members keep them alive as long as the dialog.
  typeItems_ = NewCodeListSelItem(LvBuildingKinds);
  useItems_ = NewCodeListSelItem(KnBuildingUses);
  BuildIdentity();
  BuildParcels();
  BuildParts();
  // The panel starts at 470 and is 56 high, so the dialog becomes 526 + 50 = 576 high and OK and
  // Cancel land at 536. The size must be set before AddOkCancel, whose argument is taken from
  // height().
  setFixedSize(kFcBuildingWidth, KXPanel12->y() + KXPanel12->height() + 50);
  AddOkCancel(height() - 40);
  // Comes after all controls have their references and handlers. IdentRecord is still null and
  // townParts_ still empty here, which is why the handlers test for both.
  Loaded();
}

// Defined here and not in the header, because deleting the SelItem arrays needs the complete type,
// which the header only declares.
TFFCStavba::~TFFCStavba() = default;

void TFFCStavba::BuildIdentity() {
  int top = 10;
  DialogLabelAt(this, "KXLabel1", "Část obce:"_cp, kFcBuildingLabelLeft, top + 2, 180);
  KXSelection2 = DialogSelectionAt(this, "KXSelection2", "CastObceCode", kFcBuildingFieldLeft, top, 250);
  KXSelection2->ResetData4Unknown = false;
  // The table is empty until SetContext has found the appraisal; SetContext then makes this
  // selection ask again and reread its code.
  KXSelection2->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(townParts_.Items()); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection2ChangeData(value, loading);
  };
  top += kFcBuildingRow;
  DialogLabelAt(this, "KXLabel2", "Typ budovy:"_cp, kFcBuildingLabelLeft, top + 2, 180);
  KXSelection1 = DialogSelectionAt(this, "KXSelection1", "TypStavbyCode", kFcBuildingFieldLeft, top,
                                   kFcBuildingFieldWidth);
  KXSelection1->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(typeItems_.get()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    KXSelection1ChangeData(value, loading);
  };
  top += kFcBuildingRow;
  KXLabel3 = DialogLabelAt(this, "KXLabel3", "Číslo popisné:"_cp, kFcBuildingLabelLeft, top + 2, 180);
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "CP", kFcBuildingFieldLeft, top, 120);
  KXStringEdit2->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM4(value, message);
  };
  // A value read from the record comes with loading set and leaves the validation alone; a number
  // that was really changed drops it.
  KXStringEdit2->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) {
    if (!loading) ResetValidation();
  };
  KXSheet1 = new TKXSheet(this);
  KXSheet1->setObjectName("KXSheet1");
  KXSheet1->Reference = "CastiBudovy";
  // Placed beside the number, from 330 to 610, the same right edge as the wide fields. Its height
  // of 92 is why the next row starts 96 lower and not 28.
  KXSheet1->setGeometry(kFcBuildingFieldLeft + 130, top, 280, 92);
  KXSheet1->ExtraLineText = "Přidat další část budovy ..."_cp;
  // Bound to no field: it just shows the prefix in front of each part's name.
  TGridColumn* prefix = sheetcolumns::AddColumn(*KXSheet1, "", "", gctStatic, 49);
  prefix->StaticText = "č.p.:"_cp;
  prefix->SetCaptionAlignment(taCenter);
  sheetcolumns::AddColumn(*KXSheet1, "Název"_cp, "Části budovy"_cp, gctEdit, 210);
  // Inserting, deleting or editing a row can each change which name stands first, and the
  // building's number follows the first part, so all three events end in the same update.
  KXSheet1->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { UpdateNumberFromParts(); };
  KXSheet1->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { UpdateNumberFromParts(); };
  KXSheet1->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString&) { UpdateNumberFromParts(); };
  KXSheet1->OnValidateField = [](TKXWinControl*, int, int, const void* value, const AnsiString&, TKXString& message,
                                 bool& result) {
    // The value comes untyped; the one editable column holds text, so it is read as a C string.
    result = ValidateStringPNUM5(static_cast<const char*>(value), message);
  };
  top += 96;
  DialogLabelAt(this, "KXLabel4", "Způsob využití:"_cp, kFcBuildingLabelLeft, top + 2, 180);
  KXSelection5 = DialogSelectionAt(this, "KXSelection5", "ZpusobVyuzitiCode", kFcBuildingFieldLeft, top,
                                   kFcBuildingFieldWidth);
  KXSelection5->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(useItems_.get()); };
  // Ignores the loading flag on purpose of the data: ZpusobVyuziti is the short name derived from
  // the code, so it is written again whenever the selection reports a value.
  KXSelection5->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) {
    Item().SetString("ZpusobVyuziti", KnShortNameOf(KnBuildingUses, std::uint32_t(value)));
    UpdateTypeControls();
  };
  top += kFcBuildingRow;
  KXCheckBox5 = DialogCheckAt(this, "KXCheckBox5", "DocasnaStavba", "Dočasná stavba"_cp, kFcBuildingFieldLeft, top,
                              200);
  top += kFcBuildingRow;
  DialogLabelAt(this, "KXLabel5", "Pomocná identifikace:"_cp, kFcBuildingLabelLeft, top + 2, 180);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kFcBuildingFieldLeft, top,
                               kFcBuildingFieldWidth);
  top += kFcBuildingRow;
  DialogLabelAt(this, "KXLabel9", "Vlastnický podíl:"_cp, kFcBuildingLabelLeft, top + 2, 180);
  // "Podil 1" is the numerator and "Podil 2" the denominator, as SetMode fills them.
  KXIntEdit2 = FcBuildingShareEdit(this, "KXIntEdit2", "Podil 1", kFcBuildingFieldLeft, top);
  DialogLabelAt(this, "KXLabel10", "/", kFcBuildingFieldLeft + 104, top + 2, 10);
  KXIntEdit3 = FcBuildingShareEdit(this, "KXIntEdit3", "Podil 2", kFcBuildingFieldLeft + 116, top);
  top += kFcBuildingRow;
  KXLabel7 = DialogLabelAt(this, "KXLabel7", "Vlastnický podíl je převzat automaticky z jednotky"_cp,
                           kFcBuildingFieldLeft, top - 4, kFcBuildingFieldWidth);
  // Shown by SetMode when it locks the share fields.
  KXLabel7->hide();
}

void TFFCStavba::BuildParcels() {
  // Must follow the layout of BuildIdentity: six plain rows, one row for KXLabel7 and the 96 of
  // the parts sheet, so 10 + 7 * 28 + 96 = 302. A row added there without a change here would run
  // into the list.
  const int top = 10 + 7 * kFcBuildingRow + 96;
  KXListView1 = new TKXCustomListView(this);
  KXListView1->setObjectName("KXListView1");
  KXListView1->setGeometry(kFcBuildingLabelLeft, top, 404, 104);
  KXListView1->AppendColumn(AnsiToQString("Budova na pozemcích"_cp), 400, Qt::AlignLeft);
  KXListView1->Lines()->setSelectionMode(QAbstractItemView::SingleSelection);
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The edit and delete buttons need both a chosen row and an editable mode, so in modes 0 and 2
  // choosing a row shows neither.
  connect(KXListView1->Lines(), &QTreeWidget::itemSelectionChanged, this, [this] {
    const bool selected = KXListView1->Selected() != nullptr;
    KXButton3->setVisible(selected && Editable());
    KXButton4->setVisible(selected && Editable());
  });
  // Leaving the list for anything but its edit and delete buttons ends the row's choice.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // True when focus was in the list and is now outside it. A null now, as when the application
    // loses focus, also counts as leaving. Passing this as the connection's context makes Qt drop
    // the handler together with the dialog, although qApp lives on.
    const bool left = old && (old == KXListView1 || KXListView1->isAncestorOf(old)) &&
                      !(now && (now == KXListView1 || KXListView1->isAncestorOf(now)));
    if (!left || now == KXButton3 || now == KXButton4) return;
    KXListView1->Lines()->clearSelection();
    KXButton3->hide();
    KXButton4->hide();
  });
  const int left = kFcBuildingLabelLeft + 414;
  KXButton1 = DialogButtonAt(this, "KXButton1", "Přidat stávající pozemek"_cp, left, top, 186);
  KXButton2 = DialogButtonAt(this, "KXButton2", "Přidat budoucí pozemek"_cp, left, top + 26, 186);
  KXButton4 = DialogButtonAt(this, "KXButton4", "Editovat pozemek", left, top + 52, 186);
  KXButton3 = DialogButtonAt(this, "KXButton3", "Smazat pozemek", left, top + 78, 186);
  KXButton1->OnClick = [this](TKXWinControl*) { AddParcela(); };
  KXButton2->OnClick = [this](TKXWinControl*) { AddNewParcela(); };
  KXButton4->OnClick = [this](TKXWinControl*) { EditParcela(); };
  KXButton3->OnClick = [this](TKXWinControl*) { DelParcela(); };
  KXButton3->hide();
  KXButton4->hide();
}

void TFFCStavba::BuildParts() {
  // Taken from the list's geometry: 302 + 104 + 8 = 414. BuildParcels must therefore have run
  // before.
  int top = KXListView1->y() + KXListView1->height() + 8;
  KXCheckBox1 = DialogCheckAt(this, "KXCheckBox1", "JeSoucasti", "Stavba je součástí pozemku"_cp,
                              kFcBuildingLabelLeft, top, 300);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool checked, bool loading) {
    KXCheckBox1ChangeData(checked, loading);
  };
  top += kFcBuildingRow;
  KXLabel6 = DialogLabelAt(this, "KXLabel6", "Pozemek jehož je stavba součástí:"_cp, kFcBuildingLabelLeft, top + 2,
                           190);
  KXSelection3 = DialogSelectionAt(this, "KXSelection3", "IdxParcela", kFcBuildingFieldLeft, top,
                                   kFcBuildingFieldWidth);
  KXSelection3->AlwaysSetParams = true;
  KXSelection3->ResetData4Unknown = false;
  // The choices are computed from the record at each request, since parcels can be added and
  // deleted while the dialog is open. partParcels_ keeps the table that the selection is given.
  KXSelection3->OnSetParams = [this](TKXSelection* sender) {
    if (!IdentRecord) return;
    partParcels_ = FcBuildingPartParcelChoices(*IdentRecord, Item());
    sender->SetParams(partParcels_.Items());
  };
  // Reloading reports the stored parcel again; passing that on would treat it as a new choice, so
  // the record is changed just for values that are not loading.
  KXSelection3->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    if (!loading && IdentRecord) FcBuildingPartParcelChosen(*IdentRecord, Item(), std::uint32_t(value));
  };
  top += kFcBuildingRow;
  // Groups the building right controls so that SetMode can show or hide them with one call.
  // Positions inside are relative to the panel, hence 0 and one row.
  KXPanel12 = new TKXPanel(this);
  KXPanel12->setObjectName("KXPanel12");
  KXPanel12->SetBevelOuter(bvNone);
  KXPanel12->setGeometry(0, top, kFcBuildingWidth, 2 * kFcBuildingRow);
  KXCheckBox2 = DialogCheckAt(KXPanel12, "KXCheckBox2", "JeSoucastiPS", "Stavba je součástí práva stavba"_cp,
                              kFcBuildingLabelLeft, 0, 300);
  KXCheckBox2->OnChangeData = [this](TKXCheckBox*, bool checked, bool) { KXCheckBox2ChangeData(checked); };
  KXLabel8 = DialogLabelAt(KXPanel12, "KXLabel8", "Právo stavby jehož je stavba součástí:"_cp, kFcBuildingLabelLeft,
                           kFcBuildingRow + 2, 190);
  KXSelection4 = DialogSelectionAt(KXPanel12, "KXSelection4", "IdxPravoStavby", kFcBuildingFieldLeft, kFcBuildingRow,
                                   kFcBuildingFieldWidth);
  KXSelection4->AlwaysSetParams = true;
  KXSelection4->ResetData4Unknown = false;
  KXSelection4->OnSetParams = [this](TKXSelection* sender) {
    if (!IdentRecord) return;
    rights_ = FcBuildingRightChoices(*IdentRecord);
    sender->SetParams(rights_.Items());
  };
  KXSelection4->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loading) {
    if (!loading && IdentRecord) FcBuildingRightChosen(*IdentRecord, Item(), std::uint32_t(value));
  };
}

// Needs the building record in place, as it reads its "Obec" and "Index". The town parts are
// filled first, then UpdateParams hands them to the selection and GetData rereads the code, which
// can now be matched to a row.
void TFFCStavba::SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) {
  IdentRecord = identification;
  UnnamedLv = unnamedLv;
  TKXReview* appraisal = FindDocumentContext(this);
  // The dialog itself may lie outside a document, so the parent is tried next. If neither has one,
  // townParts_ stays as it was.
  if (!appraisal) appraisal = FindDocumentContext(parentWidget());
  if (appraisal) townParts_ = TownPartChoices(appraisal->Lexikon(), Item().GetDword("Obec"));
  KXSelection2->UpdateParams();
  KXSelection2->GetData();
  KXSelection3->UpdateParams();
  KXSelection3->GetData();
  FillParcels();
}

// Call it after SetContext: with IdentRecord still null the unit shares would not be summed. It
// can run again, as each call sets the editable state anew from the mode.
void TFFCStavba::SetMode(std::uint8_t mode, bool buildingRightPanel) {
  mode_ = mode;
  const bool editable = Editable();
  for (QWidget* control : std::initializer_list<QWidget*>{KXSelection1, KXSelection2, KXSelection3, KXSelection5,
                                                          KXStringEdit3, KXCheckBox1, KXCheckBox5, KXListView1})
    control->setEnabled(editable);
  KXCheckBox2->setEnabled(editable);
  // With parts present the number mirrors the first part, so it is locked even in mode 1 or 3:
  // kind 0 in mode 1 opens the edit with no parts and closes it with one. In a locked mode it is
  // disabled for any kind.
  if (!editable || FcBuildingKindNumbered(Item().GetDword("TypStavbyCode")))
    KXStringEdit2->setEnabled(editable && FcBuildingPartsEmpty(Item()));
  for (TKXButton* button : {KXButton1, KXButton2}) button->setVisible(editable);
  KXButton3->hide();
  KXButton4->hide();
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
  // Mode 2 shows the stored share and locks it. In other modes a share summed from the building's
  // units replaces the stored one and is locked too; if no sum is returned, the fields keep their
  // values and state.
  if (mode == 2) {
    for (TKXIntEdit* share : {KXIntEdit2, KXIntEdit3}) share->setEnabled(false);
    KXLabel7->show();
  } else if (IdentRecord && SumBuildingUnitSharesFc(*IdentRecord, Item().GetDword("Index"), numerator, denominator)) {
    Item().SetQword("Podil 1", std::uint64_t(numerator));
    Item().SetQword("Podil 2", std::uint64_t(denominator));
    for (TKXIntEdit* share : {KXIntEdit2, KXIntEdit3}) {
      // Reads back the value just written to the record, so the SetQword calls have to come first.
      share->GetData();
      share->setEnabled(false);
    }
    KXLabel7->show();
  }
  KXPanel12->setVisible(buildingRightPanel);
  // Passing loading as true sets the visibility without reporting a change of the part-of relation
  // to the record.
  KXCheckBox1ChangeData(Item().GetBool("JeSoucasti"), true);
  KXCheckBox2ChangeData(Item().GetBool("JeSoucastiPS"));
  // Has to come after the loop above, which enables KXSelection1 by mode alone; this narrows it.
  // In mode 1 with IsPomocnaIdent 0 the loop enables the kind and this call disables it again.
  UpdateTypeControls();
}

// Takes back the validated state after a change made by hand. Records with IsManual set are left
// as they are.
void TFFCStavba::ResetValidation() {
  // The controls reloaded here report their values again; those reports change nothing more.
  if (Item().GetBool("IsManual") || resetting_) return;
  resetting_ = true;
  Item().SetString("ZpusobVyuziti", "");
  Item().SetBool("IsValidated", false);
  for (TKXWinControl* control : std::initializer_list<TKXWinControl*>{KXCheckBox5, KXSelection2, KXSelection5})
    control->GetData();
  resetting_ = false;
}

// The kind is editable, and the number with its parts visible, just when IsPomocnaIdent is set.
// With it set, kind 0 shows the number and kind 2 hides it; without it the number is hidden for
// every kind.
void TFFCStavba::UpdateTypeControls() {
  const bool byHand = Item().GetByte("IsPomocnaIdent") != 0;
  KXSelection1->setEnabled(byHand && Editable());
  const std::uint32_t kind = Item().GetDword("TypStavbyCode");
  const bool unnumbered = kind == 2 || kind == 3;
  for (QWidget* numbered : std::initializer_list<QWidget*>{KXLabel3, KXSheet1, KXStringEdit2})
    numbered->setVisible(!unnumbered && byHand);
}

// Keeps CP equal to the name of the first part. With parts 12 and 14, CP becomes 12 and the number
// edit is locked. With no parts, CP keeps what it had and, for kinds 0 and 1 in an editable mode,
// the edit is opened for typing.
void TFFCStavba::UpdateNumberFromParts() {
  TKXDataObject& building = Item();
  if (FcBuildingKindNumbered(building.GetDword("TypStavbyCode")))
    KXStringEdit2->setEnabled(Editable() && FcBuildingPartsEmpty(building));
  ResetValidation();
  if (!FcBuildingPartsEmpty(building))
    if (TKXDataObject* first = titledeed::RecordAt(building.GetList("CastiBudovy"), 0))
      building.SetString("CP", first->GetString("Název"_cp));
  KXStringEdit2->GetData();
}

void TFFCStavba::KXSelection1ChangeData(std::int32_t value, bool loading) {
  switch (value) {
    case 0:
    case 1:
      KXLabel3->SetText(value == 1 ? "Číslo evidenční:"_cp : "Číslo popisné:"_cp);
      // Skipped on loading, so opening the dialog neither rewrites the stored number nor drops the
      // validation.
      if (!loading) UpdateNumberFromParts();
      break;
    case 2:
    case 3:
      KXLabel3->SetText("Číslo popisné:"_cp);
      // Done on loading as well, so a building of kind 2 or 3 does not keep a number left from
      // another kind.
      Item().SetString("CP", "");
      break;
    default:
      break;
  }
  Item().SetString("TypStavby", KnShortNameOf(LvBuildingKinds, std::uint32_t(value)));
  UpdateTypeControls();
  // CP may have been cleared or replaced above, so the edit has to read it again.
  KXStringEdit2->GetData();
  if (!loading) ResetValidation();
}

void TFFCStavba::KXSelection2ChangeData(std::int32_t value, bool loading) {
  // Stores the name beside the code. A code without a row leaves CastObce unchanged, and a table
  // that is not filled ends the loop at once.
  for (const SelItem* row = townParts_.Items(); row && row->id != kSelItemEnd; ++row)
    if (row->id == std::uint32_t(value)) Item().SetString("CastObce", row->text);
  if (!loading) ResetValidation();
}

void TFFCStavba::KXCheckBox1ChangeData(bool checked, bool loading) {
  KXLabel6->setVisible(checked);
  KXSelection3->setVisible(checked);
  if (!loading && IdentRecord) FcBuildingPartOfParcelChanged(*IdentRecord, Item(), checked);
}

void TFFCStavba::KXCheckBox2ChangeData(bool checked) {
  KXLabel8->setVisible(checked);
  KXSelection4->setVisible(checked);
}

// Rebuilds the list from the record after each change of parcels. KXSelection3 is refreshed at the
// end, because its choices are computed from the same record and would otherwise be out of date.
void TFFCStavba::FillParcels() {
  KXListView1->ClearLines();
  ParcelViewItems rows;
  FillFcBuildingParcelsView(IdentRecord, rows, Item().GetDword("Index"));
  for (const ParcelViewItem& row : rows) {
    TListItem* line = KXListView1->AddLine();
    line->SetCaption(AnsiToQString(row.caption));
    // The parcel's index travels with the row; EditParcela and DelParcela use it to find the
    // record.
    line->Data = std::intptr_t(row.data);
  }
  KXSelection3->UpdateParams();
}

void TFFCStavba::AddParcela() {
  if (IdentRecord) {
    const std::int32_t chosen = ChooseFcParcel(this, *IdentRecord, true);
    // -1 means no parcel was chosen.
    if (chosen != -1) {
      // The index is remembered just when the function reports true, so Cancelled is given no
      // parcel for which it reported false.
      if (AddFcBuildingParcel(*IdentRecord, Item(), std::uint32_t(chosen)))
        parcelCopies_.push_back(std::uint32_t(chosen));
      FillParcels();
    }
  }
  KXListView1->setFocus();
}

void TFFCStavba::AddNewParcela() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!IdentRecord || !opener) return;
  // The new parcel belongs to this method until a deed takes it, so leaving early deletes it. It
  // is declared before the dialog and so outlives it, as locals are destroyed in reverse order.
  std::unique_ptr<TKXDataClassObject> parcel = NewFcItem(*IdentRecord, TFcItemKind::parcel);
  std::unique_ptr<TFcParcelDialog> dialog = opener->OpenParcel(this, *parcel);
  if (!dialog) return;
  dialog->SetContext(1, IdentRecord);
  dialog->SetFcAdded(true);
  if (dialog->ShowModal() != 1) return;
  // Without the unnumbered future deed the parcel would stand on no deed: it is made as the
  // overview makes it.
  if (!UnnamedLv) UnnamedLv = &AddUnnamedFutureLv(*IdentRecord);
  parcel->SetDword("StavbaIdx", Item().GetDword("Index"));
  if (TKXList* parcels = UnnamedLv->GetList("Pozemky")) {
    // The list takes over the parcel, hence the release after the insert. Keeping the pointer as
    // well would delete the record while the list still holds it.
    parcels->Insert(parcel.get());
    parcel.release();
  }
  FillParcels();
}

void TFFCStavba::EditParcela() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  const TListItem* line = KXListView1->Selected();
  if (!IdentRecord || !line || !opener) return;
  AnsiString message;
  // Looks the parcel up by the index kept in the row. If it is not found, the method ends without
  // a word, and message is not shown.
  TKXDataObject* parcel =
      FindParcelByIndexInList(IdentRecord->GetList("Listy vlastnictvi BS"), std::uint32_t(line->Data), message);
  if (!parcel) return;
  std::unique_ptr<TFcParcelDialog> dialog = opener->OpenParcel(this, *parcel);
  if (!dialog) return;
  dialog->SetContext(1, IdentRecord);
  dialog->SetFcAdded(true);
  dialog->ShowModal();
}

void TFFCStavba::DelParcela() {
  if (!IdentRecord) return;
  if (const TListItem* line = KXListView1->Selected()) {
    // The index must be read before FillParcels, which clears the lines and with them the one
    // selected here. The selection survives the click because the focus handler spares this
    // button.
    DeleteFcBuildingParcel(*IdentRecord, Item(), std::uint32_t(line->Data));
    FillParcels();
  }
  KXListView1->setFocus();
}

// Without an identification record just the share can be checked. Otherwise the texts are
// completed first, so that the check sees the record as it will be kept.
AnsiString TFFCStavba::CloseCheck() {
  if (!IdentRecord) return FcShareCheck(Item());
  FcBuildingOkTexts(*IdentRecord, Item());
  return FcBuildingCloseCheck(*IdentRecord, Item(), mode_);
}

void TFFCStavba::Cancelled() {
  if (IdentRecord) DropFcBuildingParcelCopies(*IdentRecord, Item(), parcelCopies_);
}
