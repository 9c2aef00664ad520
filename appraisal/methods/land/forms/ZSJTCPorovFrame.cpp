/*
 * Adds a list of comparable parcels to the common land frame and opens a separate window to add or
 * edit one of them. Each list line carries the address of its record, which links the selection to
 * the data and lets the window find the line to update. The global OpenComparableDialog stops a
 * second window from opening, and the destructor uses it to close one that is still open. A new
 * record is handed to the window and reaches the method's list only when the window accepts it.
 */
#include "appraisal/methods/land/forms/ZSJTCPorovFrame.h"

#include "appraisal/methods/cost/forms/VBremenaFrame.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/cost/forms/VPodilFrame.h"
#include "appraisal/methods/land/agri/JtcComparableParcel.h"
#include "appraisal/methods/land/forms/ZSJTCSrovPoz.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTreeWidget>

namespace {

constexpr int kJtcListWidth = 760;
constexpr int kJtcListHeight = 150;

// Gives null when there is no data object, so callers can test a single pointer.
TKXList* ComparableRecords(TKXDataObject* data) { return data ? data->GetList("Srov_pozemky") : nullptr; }

TKXDataObject* RecordOfLine(const TListItem* line) {
  // Undoes the cast made in FillComparableParcelLine; the two must agree on what Data holds.
  return line ? reinterpret_cast<TKXDataObject*>(line->Data) : nullptr;
}

}  // namespace

// Serves new and existing lines alike. The old sub-items are cleared first, since a refill would
// otherwise append a second set behind them. The first text becomes the caption and the rest
// become sub-items, in the order of the list's columns.
void FillComparableParcelLine(TListItem& line, TKXDataObject& record) {
  const auto texts = ComparableParcelLine(record);
  line.Data = reinterpret_cast<std::intptr_t>(&record);
  line.SetCaption(AnsiToQString(texts[0].c_str()));
  line.ClearSubItems();
  for (std::size_t i = 1; i < texts.size(); ++i) line.AddSubItem(AnsiToQString(texts[i].c_str()));
}

// The base constructor has already loaded the data and built the share and easement frames, so the
// records can be read here. The list view has to be built before it is filled.
TZSJTCPorovMainFrame::TZSJTCPorovMainFrame(QWidget* owner)
    : TZSLandMainFrame(owner, AgriLandMember::JtcComparison) {
  BuildComparables();
  ForEachRecord(ComparableRecords(GetDataObject()), [this](TKXDataObject* record) {
    FillComparableParcelLine(*comparables_->AddLine(), *record);
  });
  // The share and the easement come last, below the comparable parcels.
  ShareFrame()->raise();
  EasementFrame()->raise();
  StackParts();
}

// The window is created without an owner, so Qt does not destroy it with this frame, yet it works
// on this frame's records and list view. It has to be closed here.
TZSJTCPorovMainFrame::~TZSJTCPorovMainFrame() {
  if (OpenComparableDialog) OpenComparableDialog->CloseWithOwner();
}

void TZSJTCPorovMainFrame::BuildComparables() {
  auto* panel = new QWidget(Column());
  panel->setObjectName("ComparablesPanel");
  auto* heading = new TKXLabel(panel);
  heading->setObjectName("KXLabel1");
  heading->SetText("Srovnávací pozemky"_cp);
  heading->hide();
  comparables_ = new TKXCustomListView(panel);
  comparables_->setObjectName("KXListView1");
  struct ComparableColumn {
    const char* caption;
    int width;
    Qt::Alignment alignment;
  };
  const ComparableColumn columns[] = {{"Název"_cp, 200, Qt::AlignLeft},
                                      {"parcelní číslo"_cp, 110, Qt::AlignLeft},
                                      {"katastrální území"_cp, 120, Qt::AlignRight},
                                      {"BPEJ", 70, Qt::AlignRight},
                                      {"JC dle BPEJ", 110, Qt::AlignRight},
                                      {"JCS", 110, Qt::AlignRight}};
  for (const ComparableColumn& column : columns)
    comparables_->AppendColumn(AnsiToQString(column.caption), column.width, column.alignment);
  comparables_->setGeometry(8, 4, kJtcListWidth, kJtcListHeight);
  comparables_->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  QObject::connect(comparables_->Lines(), &QTreeWidget::itemSelectionChanged, this,
                   [this] { KXListView1SelectItem(); });
  // The pairs hold the addresses of the button members, so the loop creates the buttons and fills
  // add_, remove_ and edit_ in one go. Their names run from KXButton1 to KXButton3, and their left
  // edges are 8, 114 and 220.
  const std::pair<const char*, TKXButton**> buttons[] = {
      {"Přidat"_cp, &add_}, {"Odebrat", &remove_}, {"Upravit", &edit_}};
  int left = 8;
  int number = 1;
  for (const auto& [caption, button] : buttons) {
    *button = new TKXButton(panel);
    (*button)->setObjectName(QStringLiteral("KXButton%1").arg(number++));
    (*button)->SetCaption(caption);
    (*button)->setGeometry(left, kJtcListHeight + 10, 100, 26);
    left += 106;
  }
  add_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  remove_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  edit_->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  // No line is selected at first, and these two buttons need one; KXListView1SelectItem switches
  // them from then on.
  remove_->setEnabled(false);
  edit_->setEnabled(false);
  panel->resize(kJtcListWidth + 16, kJtcListHeight + 42);
}

void TZSJTCPorovMainFrame::KXListView1SelectItem() {
  const bool selected = comparables_->Selected() != nullptr;
  remove_->setEnabled(selected);
  edit_->setEnabled(selected);
}

void TZSJTCPorovMainFrame::OpenDialog(TKXDataObject* record, bool adding) {
  // The window picks its record up in its constructor, so the record has to be handed over before
  // the window is created.
  SetNextFormData(record, nullptr);
  auto* dialog = new TFZSJTCSrovPoz(nullptr);
  // Passing a list marks the record as new and tells the window where to insert it; null means the
  // record is edited in place.
  dialog->Bind(comparables_, adding ? ComparableRecords(GetDataObject()) : nullptr);
  OpenComparableDialog = dialog;
  if (KXLBasedApplication) {
    KXLBasedApplication->InsertPopupWnd(dialog);
    KXLBasedApplication->ChangeActiveWnd(dialog);
  }
  dialog->show();
}

void TZSJTCPorovMainFrame::KXButton1Click() {
  // The test comes before the allocation, so no record is created if a window is already open or
  // there is no list to take it.
  if (OpenComparableDialog || !ComparableRecords(GetDataObject())) return;
  OpenDialog(new TKXDataClassObject(&DC_ZS_SROVNAVACI_POZEMEK), true);
}

void TZSJTCPorovMainFrame::KXButton3Click() {
  TKXDataObject* record = RecordOfLine(comparables_->Selected());
  if (OpenComparableDialog || !record) return;
  OpenDialog(record, false);
}

void TZSJTCPorovMainFrame::KXButton2Click() {
  TListItem* line = comparables_->Selected();
  // The record is read from the line first, because the line is gone after DeleteLine. The line
  // goes before the record leaves the list, so no line is left pointing at a removed record.
  TKXDataObject* record = RecordOfLine(line);
  TKXList* records = ComparableRecords(GetDataObject());
  if (!record || !records) return;
  comparables_->DeleteLine(line);
  records->Remove(record);
  // Brings the two buttons in line with whatever is selected after the deletion.
  KXListView1SelectItem();
}
