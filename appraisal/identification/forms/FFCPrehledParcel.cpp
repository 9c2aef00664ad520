/*
 * Lets the user pick one parcel from a list and hands back its index. ChooseFcParcel creates the
 * form, fills it, runs it modally and then reads the choice, which KXButton1Click stores before
 * closing. Each line carries its parcel's index, so the choice does not depend on the texts shown.
 */
#include "appraisal/identification/forms/FFCPrehledParcel.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/lists/KXCustomListView.h"
#include "framework/controls/lists/KXListItem.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTreeWidget>

#include <memory>

namespace {

constexpr int kFcParcelsWidth = 330;
constexpr int kFcParcelsHeight = 320;
constexpr int kFcParcelsMargin = 8;

}  // namespace

TFFCPrehledParcel::TFFCPrehledParcel(QWidget* owner) : TKXForm(owner) {
  setObjectName("FFCPrehledParcel");
  setWindowTitle(AnsiToQString("Přehled parcel"_cp));
  setFixedSize(kFcParcelsWidth, kFcParcelsHeight);
  KXListView1 = new TKXCustomListView(this);
  KXListView1->setObjectName("KXListView1");
  // The list is 320 - 24 - 26 = 270 high and ends at 278; the button starts at 286, which leaves
  // one margin of 8 above and below it.
  KXListView1->setGeometry(kFcParcelsMargin, kFcParcelsMargin, kFcParcelsWidth - 2 * kFcParcelsMargin,
                           kFcParcelsHeight - 3 * kFcParcelsMargin - 26);
  KXListView1->AppendColumn(AnsiToQString("List vlastnictví"_cp), 151, Qt::AlignLeft);
  KXListView1->AppendColumn(AnsiToQString("Parcelní číslo"_cp), 151, Qt::AlignCenter);
  KXListView1->Lines()->setSelectionMode(QAbstractItemView::SingleSelection);
  KXListView1->Lines()->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(KXListView1->Lines(), &QTreeWidget::itemSelectionChanged, this, [this] { KXListView1SelectItem(); });
  connect(KXListView1->Lines(), &QTreeWidget::itemDoubleClicked, this, [this] { KXListView1DblClick(); });
  KXButton1 = new TKXButton(this);
  KXButton1->setObjectName("KXButton1");
  KXButton1->SetCaption("OK");
  KXButton1->setGeometry((kFcParcelsWidth - 90) / 2, kFcParcelsHeight - kFcParcelsMargin - 26, 90, 26);
  // OK stays disabled until a row is selected, so it cannot confirm an empty choice.
  KXButton1->setEnabled(false);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  Loaded();
}

void TFFCPrehledParcel::FillFutureAndCurrent(TKXDataObject& identification) { Fill(identification, true); }

void TFFCPrehledParcel::FillCurrent(TKXDataObject& identification) { Fill(identification, false); }

// Replaces all lines; the flag decides whether parcels of the future state are listed along with
// the current ones.
void TFFCPrehledParcel::Fill(TKXDataObject& identification, bool future) {
  KXListView1->ClearLines();
  for (const ParcelOverviewRow& row : FcParcelOverviewRows(identification, future)) {
    TListItem* line = KXListView1->AddLine();
    line->SetCaption(AnsiToQString(row.lv));
    line->AddSubItem(AnsiToQString(row.label));
    line->Data = std::intptr_t(row.parcel);
  }
  // Sets the OK button for the refilled list, even if clearing it sent no selection signal.
  KXListView1SelectItem();
}

void TFFCPrehledParcel::KXListView1SelectItem() { KXButton1->setEnabled(KXListView1->Selected() != nullptr); }

void TFFCPrehledParcel::KXButton1Click() {
  const TListItem* line = KXListView1->Selected();
  // The cast through the unsigned type keeps the 32 bits of the index, and a caller gets them back
  // by casting to uint32_t. The value -1 is reserved for no choice.
  chosen_ = line ? std::int32_t(std::uint32_t(line->Data)) : -1;
  SetModalResult(1);
  close();
}

void TFFCPrehledParcel::KXListView1DblClick() {
  // A double click acts as OK, but only with a row selected.
  if (KXListView1->Selected()) KXButton1Click();
}

// The form's modal result is not consulted: closing the window without OK leaves the chosen index
// at its initial -1. The index has to be read before returning, because the form is destroyed at
// the end of this function.
std::int32_t ChooseFcParcel(QWidget* owner, TKXDataObject& identification, bool futureAndCurrent) {
  auto overview = std::make_unique<TFFCPrehledParcel>(owner);
  if (futureAndCurrent)
    overview->FillFutureAndCurrent(identification);
  else
    overview->FillCurrent(identification);
  RunFormModal(*overview);
  return overview->ChosenIndex();
}
