/*
 * Lets the user price a unit type from comparable properties, in one dialog that serves both
 * garages and non-residential units. The constructor builds a sheet bound to the type's
 * "Jednotky", a legend and a read-only average; the garages_ flag leaves out the area and the
 * price per area. An edit in the sheet flows through JednotkySheetDataChanged, which recomputes
 * the edited comparable first and the type's average after it.
 */
#include "appraisal/methods/cost/forms/UnitTypePriceDialogs.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/areas/UnitTypePrices.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFont>
#include <QLabel>

namespace {

constexpr int kTypeDialogWidth = 1045;
constexpr int kTypeSheetTop = 30;
constexpr int kTypeSheetHeight = 220;
constexpr int kTypeLegendRow = 18;
// The columns from which on an edit changes the prices: area (or, for garages, price) onwards.
constexpr int kTypeFirstPricedColumn = 2;

// The text is in the ANSI code page and is converted here, so callers pass "_cp" literals and not
// UTF-8.
QLabel* TypeDialogText(QWidget* parent, const char* text, int left, int top, int width, int height = kTypeLegendRow) {
  auto* label = new QLabel(AnsiToQString(text), parent);
  label->setGeometry(left, top, width, height);
  return label;
}

}  // namespace

TFHSPrehledJednotekTypy::TFHSPrehledJednotekTypy(QWidget* owner, bool garages) : TKXForm(owner), garages_(garages) {
  using namespace sheetcolumns;
  setObjectName(garages ? "FHSPrehledJednotekTypyGarazi" : "FHSPrehledJednotekTypyNebytu");
  setWindowTitle(AnsiToQString(garages ? "Stanovení ceny garáží"_cp : "Stanovení ceny nebytových jednotek"_cp));
  auto* title = new TKXLabel(this);
  title->SetText("Srovnávací nemovité věci"_cp);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setGeometry(8, 8, 400, 18);
  sheet_ = new TKXSheet(this);
  sheet_->setObjectName("JednotkySheet");
  sheet_->Reference = "Jednotky";
  AddColumn(*sheet_, "Lokalita", "Lokalita", gctEdit, garages ? 220 : 170);
  AddColumn(*sheet_, "Dispozice", "Dispozice", gctEdit, garages ? 160 : 120);
  // JednotkySheetDataChanged addresses columns by position, so their order matters.
  // Non-residential units get 14 columns, with Plocha at 2, Cena at 3 and JC at 4; garages get 12,
  // with Cena at 2, because Plocha and JC are left out.
  if (!garages) Decimals(AddColumn(*sheet_, "Plocha", "Plocha", gctEdit, 70), 2);
  Decimals(AddColumn(*sheet_, "Cena", "Cena", gctEdit, 100), 2);
  if (!garages) Decimals(AddColumn(*sheet_, "JC", "JC", gctStatic, 90), 2);
  for (const char* k : {"K1", "K2", "K3", "K4", "K5", "K6", "K7"}) Decimals(AddColumn(*sheet_, k, k, gctEdit, 45), 2);
  Decimals(AddColumn(*sheet_, "KC", "KC", gctStatic, 50), 2);
  Decimals(AddColumn(*sheet_, "UJC", garages ? "UC" : "UJC", gctStatic, 100), 2);
  // The comparables scroll in a place of their own above the legend and the average, wide
  // enough for the sheet and its scroll bar; the dialog widens with it where it must.
  const int placeWidth = ScrollPlaceWidth(*sheet_, kTypeDialogWidth - 16);
  PlaceSheetInScrollArea(sheet_, QRect(8, kTypeSheetTop, placeWidth, kTypeSheetHeight));
  const int dialogWidth = placeWidth + 16;
  sheet_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) { JednotkySheetDataChanged(row, col); };
  const int legendTop = kTypeSheetTop + kTypeSheetHeight + 10;
  BuildLegend(legendTop);
  // Leaves room for the legend and the notes: the legend starts at 30 + 220 + 10 = 260, so this
  // row lies at 260 + 7 * 18 + 50 = 436. The last note ends at 430, just above it.
  const int totalTop = legendTop + 7 * kTypeLegendRow + 50;
  TypeDialogText(this, garages ? "Průměrná cena:"_cp : "Průměrná jednotková cena:"_cp, 8, totalTop + 3, 190);
  average_ = new TKXDoubleEdit(this);
  average_->setObjectName("KXDoubleEdit1");
  average_->Reference = "UJC";
  average_->DecimalPlaces = 2;
  average_->DecimalPlacesFixed = true;
  // The average is a computed result, so the edit shows it without accepting input.
  average_->setEnabled(false);
  average_->setGeometry(200, totalTop, 120, 22);
  TypeDialogText(this, garages ? "Kč/ks"_cp : "Kč/m2"_cp, 326, totalTop + 3, 60);
  auto* ok = new TKXButton(this);
  ok->setObjectName("KXButton1");
  ok->SetCaption("Ok");
  ok->setGeometry(dialogWidth - 110, totalTop - 2, 100, 26);
  ok->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  resize(dialogWidth, totalTop + 40);
  Loaded();
}

// Writes the legend in two columns, then the notes on the coefficients. For garages the first
// entry of each column, JC and UJC, is skipped, since their sheet lacks the one and calls the
// other UC.
void TFHSPrehledJednotekTypy::BuildLegend(int top) {
  TypeDialogText(this, "Legenda:", 8, top, 200);
  const char* first[] = {"  JC ... jednotková cena"_cp, "  K1 ... koeficient stavu (stáří, standard)"_cp,
                         "  K3 ... koeficient podlaží"_cp, "  K5 ... koeficient velikosti", "  K7 ... koeficient zdroje nabídky"_cp};
  const char* second[] = {"UJC .. upravená jednotková cena"_cp, "K2 ... koeficient typu stavby",
                          "K4 ... koeficient orientace", "K6 ... koeficient lokality", "KC ... celkový koeficient"_cp};
  int row = 1;
  if (garages_) TypeDialogText(this, "  UC .. upravená cena"_cp, 8, top + kTypeLegendRow * row++, 300);
  for (int i = garages_ ? 1 : 0; i < 5; ++i) TypeDialogText(this, first[i], 8, top + kTypeLegendRow * row++, 320);
  row = 1;
  for (int i = garages_ ? 1 : 0; i < 5; ++i) TypeDialogText(this, second[i], 340, top + kTypeLegendRow * row++, 320);
  const int noteTop = top + 6 * kTypeLegendRow + 4;
  QLabel* note = TypeDialogText(this,
                                "Koeficienty vyjadřující předpokládaný cenový vztah mezi srovnávací a oceňovanou nemovitou "
                                "věcí. Jeví-li se v daném kritériu srovnávací nemovitá věc cenově lepší, je koeficient menší "
                                "než 1, jeví-li se horší, je větší než 1."_cp,
                                8, noteTop, kTypeDialogWidth - 16, 2 * kTypeLegendRow);
  note->setWordWrap(true);
  TypeDialogText(this, "Koeficient K7 - koeficient zdroje nabídky se doporučuje v rozsahu 0.80 - 1.00."_cp, 8,
                 noteTop + 2 * kTypeLegendRow + 4, kTypeDialogWidth - 16);
}

void TFHSPrehledJednotekTypy::JednotkySheetDataChanged(int row, int col) {
  TKXDataObject* type = GetDataObject();
  TKXList* comparables = type ? type->GetList("Jednotky") : nullptr;
  // Edits in the two leading text columns have no effect on prices. A missing type, a missing list
  // or a row outside the list also ends here, which lets the code below use type and the row
  // unchecked.
  if (col < kTypeFirstPricedColumn || !comparables || row < 0 || row >= comparables->GetCount()) return;
  RecomputeTypeComparable(*static_cast<TKXDataObject*>(comparables->GetItem(std::uint16_t(row))->GetInternalData()),
                          garages_);
  const int last = sheet_->Columns.Count() - 1;
  // These computed cells do not redraw through the edit itself. For non-residential units last is
  // 13, so JC (4), KC (12) and UJC (13) are repainted; for garages last is 11, so KC (10) and UC
  // (11) are, and -1 stands for the absent JC.
  for (int repainted : {garages_ ? -1 : 4, last - 1, last})
    if (repainted >= 0) sheet_->ClearAndRepaintCell(repainted, row);
  // The average rests on the comparables' adjusted prices, so it comes after the row's
  // recomputation. GetData then reads it into the edit.
  RecomputeTypeAverage(*type);
  average_->GetData();
}
