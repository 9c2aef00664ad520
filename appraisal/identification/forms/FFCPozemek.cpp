/*
 * Builds and runs the dialog that edits one parcel record, Item(), of an identification. The
 * constructor makes the code lists first and then the controls from top to bottom, since the
 * selections keep pointers into those lists and the dialog's height follows from the last panel.
 * Controls are bound to the record's items by name, and the change handlers add what follows from
 * a choice: the short text beside a code, fields shown or hidden, plan data cleared. SetContext
 * has to come before SetMode, because SetMode takes the shares and the building from the
 * identification that SetContext stores.
 */
#include "appraisal/identification/forms/FFCPozemek.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/Validators.h"
#include "core/time/KXDateTime.h"
#include "appraisal/identification/deeds/FcParcelEditing.h"
#include "appraisal/identification/deeds/ShareSums.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCPrehledParcel.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QTreeWidget>

namespace {

// Layout in pixels: fields start at 200 and are 380 wide, so they end at 580 and leave 20 free at
// the right edge. Row n stands at 10 + n * kFcParcelRow, which puts row 2 at 66.
constexpr int kFcParcelWidth = 600;
constexpr int kFcParcelLabelLeft = 10;
constexpr int kFcParcelFieldLeft = 200;
constexpr int kFcParcelFieldWidth = 380;
constexpr int kFcParcelRow = 28;
// The land-use list breaks into a further column after this many entries.
constexpr int kFcParcelLandUseColumn = 23;

// Makes a number field bound to the record item named by reference. The parent widget owns the
// edit, so callers keep a plain pointer and must not delete it. The integer type is left to the
// caller, as the area and the shares differ in width.
TKXIntEdit* FcParcelNumberEdit(QWidget* parent, const char* name, const char* reference, int left, int top,
                               int width) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, width, DefaultControlHeight);
  return edit;
}

}  // namespace

TFFCPozemek::TFFCPozemek(QWidget* owner) : TFcItemDialog(owner) {
  setObjectName("FFCPozemek");
  setWindowTitle(AnsiToQString("Přidat pozemek"_cp));
  // The selections capture the raw pointers from get(), so the lists have to be filled before
  // BuildCodeControls runs and must not be replaced while the dialog lives.
  numberingItems_ = NewCodeListSelItem(KnParcelNumberingKinds);
  typeItems_ = NewCodeListSelItem(KnParcelTypes);
  originItems_ = NewCodeListSelItem(KnSimplifiedEvidenceOrigins);
  landKindItems_ = NewCodeListSelItem(KnLandKinds);
  landUseItems_ = NewCodeListSelItem(KnLandUses);
  areaItems_ = NewCodeListSelItem(KnAreaDeterminationMethods);
  BuildNumberControls();
  BuildCodeControls();
  BuildPlanControls();
  BuildSourceParcels();
  // Needs the panel made by BuildSourceParcels: it starts at 462 and is 130 high, so the dialog
  // becomes 642 high and the OK and Cancel buttons stand at 602.
  setFixedSize(kFcParcelWidth, KXPanel3->y() + KXPanel3->height() + 50);
  AddOkCancel(height() - 40);
  Loaded();
}

// Defined here rather than in the header, where SelItem is only declared: destroying the
// unique_ptr<SelItem[]> members needs the complete type.
TFFCPozemek::~TFFCPozemek() = default;

void TFFCPozemek::BuildNumberControls() {
  DialogLabelAt(this, "KXLabel15", "Pomocná identifikace:"_cp, kFcParcelLabelLeft, 12, 180);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kFcParcelFieldLeft, 10, kFcParcelFieldWidth);
  const int top = 10 + kFcParcelRow;
  DialogLabelAt(this, "KXLabel3", "Parcelní číslo:"_cp, kFcParcelLabelLeft, top + 2, 180);
  // The prefix is 22 wide and the number field starts 24 further right, so the place stays
  // reserved and nothing moves when KXSelection1ChangeData shows or hides it.
  KXLabel4 = DialogLabelAt(this, "KXLabel4", "st.", kFcParcelFieldLeft, top + 2, 22);
  KXLabel4->hide();
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "PCKmen", kFcParcelFieldLeft + 24, top, 70);
  DialogLabelAt(this, "KXLabel1", "/", kFcParcelFieldLeft + 98, top + 2, 10);
  KXStringEdit1 = DialogEditAt(this, "KXStringEdit1", "PCPoddeleni", kFcParcelFieldLeft + 110, top, 50);
  DialogLabelAt(this, "KXLabel5", "díl"_cp, kFcParcelFieldLeft + 166, top + 2, 24);
  KXStringEdit4 = DialogEditAt(this, "KXStringEdit4", "PCDil", kFcParcelFieldLeft + 192, top, 30);
  KXStringEdit2->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM5(value, message);
  };
  KXStringEdit1->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM3(value, message);
  };
  KXStringEdit4->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM1(value, message);
  };
  // Both fields share one handler, which ignores the new value and passes the whole record to
  // FcParcelNumberChanged.
  for (TKXStringEdit* number : {KXStringEdit2, KXStringEdit1})
    number->OnChangeData = [this](TKXStringEdit*, const char*, bool) { KXStringEdit1ChangeData(); };
}

// Adds a captioned selection over a code list. With textItem given, each change of the code also
// writes the row's short text to that item, so code and text stay in step; with nullptr the caller
// has to install a handler of its own. The items pointer is captured, not copied, and has to
// outlive the selection.
TKXSelection* TFFCPozemek::CodeSelection(const char* name, const char* caption, const char* reference,
                                         const SelItem* items, const char* textItem, int top) {
  DialogLabelAt(this, (std::string(name) + "Caption").c_str(), caption, kFcParcelLabelLeft, top + 2, 180);
  TKXSelection* selection = DialogSelectionAt(this, name, reference, kFcParcelFieldLeft, top, kFcParcelFieldWidth);
  selection->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
  if (textItem)
    selection->OnChangeData = [this, items, textItem](TKXSelection*, std::int32_t value, bool) {
      // Stays empty when no row matches, so a cleared or unknown code also clears the text instead
      // of leaving the old one.
      const char* shortName = "";
      // The list ends with a row whose id is kSelItemEnd. The test against kEmptyDword keeps an
      // empty choice from taking over the text of a row that carries the empty id.
      for (const SelItem* row = items; row && row->id != kSelItemEnd; ++row)
        if (row->id == std::uint32_t(value) && row->id != kEmptyDword) shortName = row->alt_text;
      Item().SetString(textItem, shortName);
    };
  return selection;
}

void TFFCPozemek::BuildCodeControls() {
  int top = 10 + 2 * kFcParcelRow;
  KXSelection3 = CodeSelection("KXSelection3", "Typ parcely:", "TypParcelyCode", typeItems_.get(), nullptr, top);
  // CodeSelection set no change handler here because it got no text item; this one stores the text
  // and also switches the origin field.
  KXSelection3->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection3ChangeData(value); };
  top += kFcParcelRow;
  KXSelection4 = CodeSelection("KXSelection4", "Původ parcely:"_cp, "PuvodParcelyCode", originItems_.get(), nullptr,
                               top);
  // CodeSelection returns only the selection, so its caption is looked up by the name built there,
  // the selection's name plus "Caption". The label is kept because it is shown and hidden together
  // with the selection.
  KXLabel8 = findChild<TKXLabel*>("KXSelection4Caption");
  KXSelection4->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection4ChangeData(value); };
  top += kFcParcelRow;
  KXSelection1 = CodeSelection("KXSelection1", "Druh číslování:"_cp, "CislovaniCode", numberingItems_.get(), nullptr,
                               top);
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection1ChangeData(value); };
  top += kFcParcelRow;
  KXSelection6 = CodeSelection("KXSelection6", "Druh pozemku:", "DruhPozemkuCode", landKindItems_.get(),
                               "DruhPozemku", top);
  top += kFcParcelRow;
  KXSelection7 = CodeSelection("KXSelection7", "Způsob využití pozemku:"_cp, "ZpusobVyuzitiCode",
                               landUseItems_.get(), "ZpusobVyuziti", top);
  KXSelection7->MenuBreakCount = kFcParcelLandUseColumn;
  top += kFcParcelRow;
  KXSelection8 = CodeSelection("KXSelection8", "Způsob určení výměry:"_cp, "UrceniVymeryCode", areaItems_.get(),
                               "UrceniVymery", top);
  top += kFcParcelRow;
  DialogLabelAt(this, "KXLabel10", "Výměra:"_cp, kFcParcelLabelLeft, top + 2, 180);
  KXIntEdit1 = FcParcelNumberEdit(this, "KXIntEdit1", "Vymera", kFcParcelFieldLeft, top, 120);
  // The limit of 1000000000 fits the unsigned 32-bit type, whose largest value is 4294967295.
  KXIntEdit1->IntType = itDWord;
  KXIntEdit1->MaxValue = 1000000000;
  DialogLabelAt(this, "KXLabel12", "m2", kFcParcelFieldLeft + 126, top + 2, 30);
  top += kFcParcelRow;
  DialogLabelAt(this, "KXLabel19", "Vlastnický podíl:"_cp, kFcParcelLabelLeft, top + 2, 180);
  KXIntEdit2 = FcParcelNumberEdit(this, "KXIntEdit2", "Podil 1", kFcParcelFieldLeft, top, 90);
  DialogLabelAt(this, "KXLabel21", "/", kFcParcelFieldLeft + 94, top + 2, 10);
  KXIntEdit3 = FcParcelNumberEdit(this, "KXIntEdit3", "Podil 2", kFcParcelFieldLeft + 106, top, 90);
  // The 64-bit type matches the SetQword calls with which TakeSharesFromUnits writes the same two
  // items.
  for (TKXIntEdit* share : {KXIntEdit2, KXIntEdit3}) share->IntType = itQWord;
  top += kFcParcelRow;
  KXLabel20 = DialogLabelAt(this, "KXLabel20", "Vlastnický podíl je převzat automaticky z jednotky"_cp,
                            kFcParcelFieldLeft, top - 4, kFcParcelFieldWidth);
  // Stays hidden until TakeSharesFromUnits has really replaced the share.
  KXLabel20->hide();
}

void TFFCPozemek::BuildPlanControls() {
  // Starts at row 12, that is at 346. The code controls end with the note in row 10, so row 11
  // stays free; the number is fixed here and has to be raised by hand if rows are added above.
  int top = 10 + 12 * kFcParcelRow;
  DialogLabelAt(this, "KXLabel16", "Číslo geometrického plánu:"_cp, kFcParcelLabelLeft, top + 2, 180);
  KXStringEdit5 = DialogEditAt(this, "KXStringEdit5", "CisloGP", kFcParcelFieldLeft, top, 160);
  KXStringEdit5->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    const AnsiString refusal = FcPlanNumberRefusal(value);
    // The check answers with the text of the refusal, and an empty text means that the value is
    // accepted.
    message = refusal.c_str();
    result = refusal.empty();
  };
  top += kFcParcelRow;
  DialogLabelAt(this, "KXLabel17", "Geometrický plán ze dne:"_cp, kFcParcelLabelLeft, top + 2, 180);
  KXStringEdit6 = DialogEditAt(this, "KXStringEdit6", "DatumGP", kFcParcelFieldLeft, top, 120);
  KXStringEdit6->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    // Today() is read at each validation, so a dialog left open past midnight checks against the
    // new day.
    const AnsiString refusal = FcPlanDateRefusal(value, Today());
    message = refusal.c_str();
    result = refusal.empty();
  };
  KXButton5 = DialogButtonAt(this, "KXButton5", "...", kFcParcelFieldLeft + 124, top, 30);
  KXButton5->setToolTip(AnsiToQString("Kalendář"_cp));
  KXButton5->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  top += kFcParcelRow;
  KXCheckBox1 = DialogCheckAt(this, "KXCheckBox1", "IsNotGP", "Geometrický plán není k dispozici"_cp,
                              kFcParcelFieldLeft, top, kFcParcelFieldWidth);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool checked, bool loading) {
    // While the record is being loaded the handler must not run, as it would write to the record;
    // SetMode applies the stored state afterwards.
    if (!loading) KXCheckBox1ChangeData(checked);
  };
  top += kFcParcelRow;
  KXLabel6 = DialogLabelAt(this, "KXLabel6", "Na pozemku je stavba:", kFcParcelLabelLeft, top + 4, 180);
  KXButton3 = DialogButtonAt(this, "KXButton3", "", kFcParcelFieldLeft, top, kFcParcelFieldWidth - 34);
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  KXButton4 = DialogButtonAt(this, "KXButton4", "X", kFcParcelFieldLeft + kFcParcelFieldWidth - 30, top, 30);
  KXButton4->setToolTip(AnsiToQString("Odstranit stavbu"_cp));
  KXButton4->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
}

void TFFCPozemek::BuildSourceParcels() {
  KXPanel3 = new TKXPanel(this);
  KXPanel3->setObjectName("KXPanel3");
  KXPanel3->SetBevelOuter(bvNone);
  // Row 16 plus 4 pixels gives 462, just below the building row at 430. The list and its two
  // buttons sit on one panel so that SetMode can hide them together.
  KXPanel3->setGeometry(0, 10 + 16 * kFcParcelRow + 4, kFcParcelWidth, 130);
  KXListView1 = new TKXCustomListView(KXPanel3);
  KXListView1->setObjectName("KXListView1");
  KXListView1->setGeometry(kFcParcelLabelLeft, 0, 404, 126);
  KXListView1->AppendColumn(AnsiToQString("Původní pozemky"_cp), 400, Qt::AlignLeft);
  KXListView1->Lines()->setSelectionMode(QAbstractItemView::SingleSelection);
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(KXListView1->Lines(), &QTreeWidget::itemSelectionChanged, this, [this] { KXListView1SelectItem(); });
  // Leaving the list for anything but its delete button ends the row's choice.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // A null old widget means that focus came from outside the application, which does not count
    // as leaving the list. A null new widget does count, so switching to another application drops
    // the choice too.
    const bool left = old && (old == KXListView1 || KXListView1->isAncestorOf(old)) &&
                      !(now && (now == KXListView1 || KXListView1->isAncestorOf(now)));
    // A click on the delete button moves the focus to it first. Without this exception the row
    // would be deselected and the button hidden before DelParcelaClick could read the choice.
    if (!left || now == KXButton7) return;
    KXListView1->Lines()->clearSelection();
    KXButton7->hide();
  });
  KXButton6 = DialogButtonAt(KXPanel3, "KXButton6", "Přidat původní pozemek"_cp, 420, 0, 170);
  KXButton6->OnClick = [this](TKXWinControl*) { AddParcelaClick(); };
  KXButton7 = DialogButtonAt(KXPanel3, "KXButton7", "Smazat původní pozemek"_cp, 420, 32, 170);
  KXButton7->OnClick = [this](TKXWinControl*) { DelParcelaClick(); };
  KXButton7->hide();
}

// Reads the source parcels from Item(), so the parcel record has to be in place before this call.
void TFFCPozemek::SetContext(TKXDataObject* identification) {
  IdentRecord = identification;
  FillSourceParcels();
}

// Applies the mode to the controls and then refreshes what depends on the identification. The two
// share fields are left out of the list below, so they stay editable in mode 0 unless the units
// supply the share.
void TFFCPozemek::SetMode(std::uint8_t mode) {
  mode_ = mode;
  const bool editable = mode != 0;
  for (QWidget* control : std::initializer_list<QWidget*>{
           KXStringEdit1, KXStringEdit2, KXStringEdit4, KXStringEdit3, KXStringEdit5, KXStringEdit6, KXButton5,
           KXSelection1, KXSelection3, KXSelection4, KXSelection6, KXSelection7, KXSelection8, KXIntEdit1,
           KXListView1})
    control->setEnabled(editable);
  KXCheckBox1->setVisible(editable);
  KXPanel3->setVisible(editable);
  TakeSharesFromUnits();
  ShowBuilding();
  // Has to follow the loop above, which enables the plan fields: if the record says that there is
  // no plan, this call locks them again.
  if (editable) KXCheckBox1ChangeData(Item().GetBool("IsNotGP"));
}

// Replaces the parcel's share by the sum over the units, when there is one. The record is written
// first and the fields then reread it; they are locked because the value is no longer the user's
// to enter.
void TFFCPozemek::TakeSharesFromUnits() {
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
  // Without an identification or a sum the stored share stays as it is and can be edited.
  if (!IdentRecord || !SumParcelSharesFc(*IdentRecord, Item().GetDword("Index"), numerator, denominator)) return;
  Item().SetQword("Podil 1", std::uint64_t(numerator));
  Item().SetQword("Podil 2", std::uint64_t(denominator));
  for (TKXIntEdit* share : {KXIntEdit2, KXIntEdit3}) {
    share->GetData();
    share->setEnabled(false);
  }
  KXLabel20->show();
}

// Shows the building row according to "StavbaIdx", where kEmptyDword means no building and hides
// the whole row. An index that finds no building leaves the row visible with an empty button
// caption.
void TFFCPozemek::ShowBuilding() {
  const std::uint32_t index = Item().GetDword("StavbaIdx");
  TKXList* future = IdentRecord ? IdentRecord->GetList("Listy vlastnictvi BS") : nullptr;
  AnsiString message;
  TKXDataObject* building = index == kEmptyDword ? nullptr : FindBuildingByIndexInList(future, index, message);
  for (QWidget* part : std::initializer_list<QWidget*>{KXLabel6, KXButton3, KXButton4}) part->setVisible(index != kEmptyDword);
  if (index == kEmptyDword) return;
  KXButton3->SetCaption(building ? BuildingLabelFc(IdentRecord, future, *building, true, true, false, true) : "");
  const bool part = Item().GetBool("StavbaJeSoucasti");
  KXLabel6->SetText(part ? "Součástí pozemku je stavba:"_cp : "Na pozemku je stavba:");
  // Only a building that is part of the parcel can be opened or removed from here. This must come
  // after the loop above, which has just shown the remove button along with the rest.
  KXButton3->setEnabled(part);
  KXButton4->setVisible(part);
}

// Rebuilds the list from the record, so it has to be called after each change of "Puvodni
// pozemky". A row with number 12/3 and deed 45 reads "p.č. 12/3, LV 45".
void TFFCPozemek::FillSourceParcels() {
  KXListView1->ClearLines();
  for (TKXDataObject* row : titledeed::RecordsOf(Item().GetList("Puvodni pozemky"))) {
    TListItem* line = KXListView1->AddLine();
    line->SetCaption(AnsiToQString(AnsiString("p.č. "_cp) + row->GetString("ParcelniCislo").c_str() + ", LV " +
                                   row->GetString("LV").c_str()));
    // The line carries the parcel's index, by which DelParcelaClick finds the source parcel to
    // delete.
    line->Data = std::intptr_t(row->GetDword("Index"));
  }
  // Brings the delete button in line with the refilled list without relying on a selection signal.
  KXListView1SelectItem();
}

// Code 0 shows the "st." prefix and any other value hides it. The text is stored before
// FcParcelNumberChanged is called, so that call already finds the new numbering in the record.
void TFFCPozemek::KXSelection1ChangeData(std::int32_t value) {
  KXLabel4->setVisible(value == 0);
  Item().SetString("Cislovani", KnShortNameOf(KnParcelNumberingKinds, std::uint32_t(value)));
  FcParcelNumberChanged(Item());
}

void TFFCPozemek::KXStringEdit1ChangeData() { FcParcelNumberChanged(Item()); }

// The origin applies to type 1 alone, so its caption and selection are visible only then.
// FcParcelTypeChanged comes last and sees the new type text.
void TFFCPozemek::KXSelection3ChangeData(std::int32_t value) {
  const bool simplified = value == 1;
  KXLabel8->setVisible(simplified);
  KXSelection4->setVisible(simplified);
  Item().SetString("TypParcely", KnShortNameOf(KnParcelTypes, std::uint32_t(value)));
  FcParcelTypeChanged(Item());
}

void TFFCPozemek::KXSelection4ChangeData(std::int32_t value) {
  Item().SetString("PuvodParcely", KnShortNameOf(KnSimplifiedEvidenceOrigins, std::uint32_t(value)));
  FcParcelTypeChanged(Item());
}

void TFFCPozemek::KXCheckBox1ChangeData(bool checked) {
  // In mode 0 the plan fields have to stay locked; without this return an unticked box would
  // enable them.
  if (mode_ == 0) return;
  if (checked) {
    Item().SetString("CisloGP", "");
    Item().SetString("DatumGP", "");
    // The items were emptied in the record directly, so the two fields have to reread it or they
    // would go on showing the old plan.
    for (TKXStringEdit* plan : {KXStringEdit5, KXStringEdit6}) plan->GetData();
  }
  for (QWidget* plan : std::initializer_list<QWidget*>{KXStringEdit5, KXStringEdit6, KXButton5})
    plan->setEnabled(!checked);
}

void TFFCPozemek::KXButton5Click() { AppraisalWindowServices().ShowCalendar(KXStringEdit6); }

// Opens the building's own dialog. It does nothing when no opener is set or the index finds no
// building, and the row is refreshed only when the dialog ends with result 1, since its label may
// have changed.
void TFFCPozemek::KXButton3Click() {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  TKXList* future = IdentRecord ? IdentRecord->GetList("Listy vlastnictvi BS") : nullptr;
  AnsiString message;
  TKXDataObject* building = FindBuildingByIndexInList(future, Item().GetDword("StavbaIdx"), message);
  if (!opener || !building) return;
  std::unique_ptr<TFcBuildingDialog> dialog = opener->OpenBuilding(this, *building);
  if (!dialog) return;
  dialog->SetContext(IdentRecord, nullptr);
  dialog->SetFcAdded(building->GetBool("FCAddItem") ? 1 : 0, false);
  if (dialog->ShowModal() == 1) ShowBuilding();
}

// Hides the row directly instead of calling ShowBuilding, as no building is left to show after the
// removal.
void TFFCPozemek::KXButton4Click() {
  if (!IdentRecord) return;
  RemoveFcParcelBuilding(*IdentRecord, Item());
  for (QWidget* part : std::initializer_list<QWidget*>{KXLabel6, KXButton3, KXButton4}) part->hide();
}

void TFFCPozemek::AddParcelaClick() {
  if (!IdentRecord) return;
  // The false argument offers parcels of the current state alone. The answer is -1 when the user
  // picked none, and then the record stays untouched.
  const std::int32_t chosen = ChooseFcParcel(this, *IdentRecord, false);
  if (chosen != -1) {
    AddFcSourceParcel(*IdentRecord, Item(), std::uint32_t(chosen));
    FillSourceParcels();
  }
  KXListView1->setFocus();
}

void TFFCPozemek::DelParcelaClick() {
  if (!IdentRecord) return;
  if (const TListItem* line = KXListView1->Selected()) {
    // The index is taken from the line before FillSourceParcels clears the list; the line must not
    // be used after that.
    DeleteFcSourceParcel(Item(), std::uint32_t(line->Data));
    FillSourceParcels();
  }
  KXListView1->setFocus();
}

void TFFCPozemek::KXListView1SelectItem() { KXButton7->setVisible(KXListView1->Selected() != nullptr); }

// Passes the mode along, so the check can treat a parcel in mode 0 differently from an editable
// one.
AnsiString TFFCPozemek::CloseCheck() { return FcParcelCloseCheck(Item(), mode_); }
