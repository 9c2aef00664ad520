/*
 * Lets the user pick one parcel for a building from a modal list and hands the pick back as a
 * number. ChooseParcelForBuilding builds the form, Fill turns the rows of ParcelOverviewRows into
 * lines that carry the parcel in Data, and the selection decides whether OK can be pressed. OK
 * stores the number before the form closes, and the caller reads it only when the modal result is
 * 1. The form itself links nothing; that is left to whoever asked for the parcel.
 */
#include "appraisal/identification/forms/FLVPrehledParcel.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <memory>

namespace {

constexpr int kParcelOverviewWidth = 360;
constexpr int kParcelOverviewHeight = 320;
constexpr int kParcelOverviewMargin = 8;

}  // namespace

TFLVPrehledParcel::TFLVPrehledParcel(QWidget* owner) : TKXForm(owner) {
  setObjectName("FLVPrehledParcel");
  setWindowTitle(AnsiToQString("Přehled parcel"_cp));
  setFixedSize(kParcelOverviewWidth, kParcelOverviewHeight);

  KXListView1 = new TKXCustomListView(this);
  KXListView1->setObjectName("KXListView1");
  // The height leaves room for the button row: 320 - 3 * 8 - 26 = 270, so the list ends at 278 and
  // the button starts at 286, one margin lower.
  KXListView1->setGeometry(kParcelOverviewMargin, kParcelOverviewMargin, kParcelOverviewWidth - 2 * kParcelOverviewMargin,
                           kParcelOverviewHeight - 3 * kParcelOverviewMargin - 26);
  KXListView1->AppendColumn(AnsiToQString("List vlastnictví"_cp), 120, Qt::AlignCenter);
  KXListView1->AppendColumn(AnsiToQString("Parcelní číslo"_cp), 200, Qt::AlignCenter);
  KXListView1->Lines()->setSelectionMode(QAbstractItemView::SingleSelection);
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(KXListView1->Lines(), &QTreeWidget::itemSelectionChanged, this, [this] { KXListView1SelectItem(); });

  KXButton1 = new TKXButton(this);
  KXButton1->setObjectName("KXButton1");
  KXButton1->SetCaption("OK");
  KXButton1->setGeometry((kParcelOverviewWidth - 90) / 2, kParcelOverviewHeight - kParcelOverviewMargin - 26, 90, 26);
  KXButton1->setEnabled(false);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  Loaded();
}

void TFLVPrehledParcel::Fill(TKXDataObject& identification, std::uint32_t building) {
  KXListView1->ClearLines();
  for (const ParcelOverviewRow& row : ParcelOverviewRows(identification, building)) {
    TListItem* line = KXListView1->AddLine();
    line->SetCaption(AnsiToQString(row.lv));
    line->AddSubItem(AnsiToQString(row.label));
    // Data carries the number that KXButton1Click casts back to 32 bits; the captions are for
    // display only.
    line->Data = std::intptr_t(row.parcel);
  }
  // Called directly so that OK matches the refilled list even if no selection signal was raised.
  KXListView1SelectItem();
}

void TFLVPrehledParcel::KXListView1SelectItem() { KXButton1->setEnabled(KXListView1->Selected() != nullptr); }

void TFLVPrehledParcel::KXButton1Click() {
  const TListItem* line = KXListView1->Selected();
  chosen_ = line ? std::uint32_t(line->Data) : kNoParcel;
  SetModalResult(1);
  close();
}

std::uint32_t ChooseParcelForBuilding(QWidget* owner, TKXDataObject& identification, std::uint32_t building) {
  auto overview = std::make_unique<TFLVPrehledParcel>(owner);
  overview->Fill(identification, building);
  // Any other way out than OK chooses nothing.
  return RunFormModal(*overview) == 1 ? overview->ChosenParcel() : TFLVPrehledParcel::kNoParcel;
}
