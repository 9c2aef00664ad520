/*
 * Shows a sheet of quantity rows above a disabled total with its unit, and refreshes that total
 * when the rows change. An edited expression, an inserted line and a deleted line all lead to
 * SumQuantities(), which has the record summed first and then reloads the total edit from it.
 */
#include "appraisal/methods/cost/forms/VymeraFrameVecna.h"

#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "appraisal/methods/cost/areas/QuantitiesAndStructures.h"
#include "appraisal/methods/cost/forms/DetailRows.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr int kQuantityWidth = 620;
constexpr int kQuantitySheetHeight = 180;

TGridColumn* QuantityColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type,
                            int width) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  return column;
}

}  // namespace

TFVymeraFrameVecna::TFVymeraFrameVecna(QWidget* owner) : TKXFrame(owner) {
  using namespace detailrows;
  setObjectName("FVymeraFrameVecna");
  TKXLabel* title = RowCaption(this, "Množství"_cp, 8, 2, 200);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  sheet_ = new TKXSheet(this);
  sheet_->setObjectName("VymeraSheet");
  sheet_->Reference = "Vymera list";
  sheet_->setGeometry(8, 28, kQuantityWidth - 16, kQuantitySheetHeight);
  QuantityColumn(*sheet_, "Nazev", "Název"_cp, gctEdit, 250);
  QuantityColumn(*sheet_, "OP", "množství, výměra"_cp, gctExpression, 220);
  TGridColumn* value = QuantityColumn(*sheet_, "OP", "", gctExprResult, 110);
  // Both this column and the one before it read the field "OP", one as the expression typed and
  // one as its result, so this one is renamed to keep the two apart.
  value->Name = "OPValue";
  value->StaticText = "= %";
  value->DblDecimalPlaces = 2;
  value->DblDecimalPlacesFixed = true;
  // The total starts at 28 + 180 + 8 = 216, which makes the frame 248 high before it follows the
  // sheet.
  const int totalTop = 28 + kQuantitySheetHeight + 8;
  RowCaption(this, "Celkem:", 8, totalTop, 60);
  total_ = new TKXDoubleEdit(this);
  total_->setObjectName("VymeraDoubleEdit");
  total_->Reference = "Vymera celkem";
  total_->DecimalPlaces = 2;
  total_->allowedNaN = true;
  total_->setEnabled(false);
  total_->setGeometry(70, totalTop, kEditWidth, 22);
  unit_ = new TKXLabel(this);
  unit_->setObjectName("JednotkaLabel");
  unit_->Reference = "Jednotka";
  unit_->SetText("m3");
  unit_->setGeometry(76 + kEditWidth, totalTop + 3, 120, 18);
  resize(kQuantityWidth, totalTop + 32);
  sheet_->OnDataChanged = [this](TSheetModel*, int, int col, const AnsiString&) { VymeraSheetDataChanged(col); };
  sheet_->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { VymeraSheetLineInserted(); };
  sheet_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { VymeraSheetLineDeleted(); };
  // The total moves down with the sheet's lines, and the frame grows with them.
  FollowSheetHeight(this, sheet_);
  Loaded();
}

void TFVymeraFrameVecna::SumQuantities() {
  TKXDataObject* record = GetDataObject();
  if (!record) return;
  ::SumQuantities(*record);
  total_->GetData();
}

void TFVymeraFrameVecna::VymeraSheetDataChanged(int col) {
  // Column 1 holds the expression; a changed name in column 0 cannot alter the total.
  if (col == 1) SumQuantities();
}
void TFVymeraFrameVecna::VymeraSheetLineInserted() { SumQuantities(); }
void TFVymeraFrameVecna::VymeraSheetLineDeleted() { SumQuantities(); }
