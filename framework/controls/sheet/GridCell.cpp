/*
 * Turns the value bound to a grid cell into text or a picture and works out the height the cell
 * needs. A computation builds the path from sheet, line and column, reads a key for the value and
 * reuses the previous result when key and mode match. Otherwise it branches on the item and column
 * types, passes the text through the sheet's handler and measures it. Column settings supply
 * formats and fallback texts, while handlers on the sheet supply choices, images and result
 * patterns.
 */
#include "GridCell.h"

#include "GridColumn.h"
#include "GridLine.h"
#include "SheetModel.h"

#include "framework/controls/choices/KXChoiceText.h"
#include "framework/controls/edits/KXExpressionResult.h"
#include "framework/controls/edits/KXExpressionWrap.h"
#include "framework/controls/images/KXImageList.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

const char* CellChoiceText(const SelItem& item) {
  if (item.alt_text && *item.alt_text) return item.alt_text;
  // A missing text becomes an empty string, so callers get a valid pointer.
  return item.text ? item.text : "";
}

namespace {

// Digits are grouped when both the global setting and the column ask for it.
bool Grouping(const TGridColumn& column) { return Globals->ThousandsSeparator && column.UseNrSeparator; }

// The column types whose cells show their text also on the edit line.
bool ShowsTextWhenEdited(TGridColumnType type) {
  return type == gctStatic || type == gctImage || type == gctExprResult || type == gctButton;
}

bool ShowsNumber(TGridColumnType type) { return type == gctAuto || type == gctStatic || type == gctEdit; }

}  // namespace

// The column is read at once and must not be null. Line and column are kept as plain pointers, so
// both have to outlive the cell.
TGridCell::TGridCell(TGridLine* line, TGridColumn* column)
    : ImageIndex(column->ImageIndex), line_(line), column_(column) {}

int TGridCell::Index() const { return column_->Index(); }

TSheetModel* TGridCell::Sheet() const { return line_->Sheet(); }

AnsiString TGridCell::FullReference(int lineIndex) const {
  if (column_->GetReference().empty()) return {};
  return Sheet()->SheetReference() + ".#" + std::to_string(lineIndex) + "." + column_->GetReference();
}

void TGridCell::SetText(AnsiString text) {
  TSheetModel* sheet = Sheet();
  // While the handler runs, Text still holds the previous text.
  if (sheet->OnCellSetText) sheet->OnCellSetText(this, line_->Index(), Index(), column_->Name, text);
  Text = std::move(text);
}

void TGridCell::SetCustomText(const AnsiString& text) {
  customText_ = true;
  SetText(text);
}

AnsiString TGridCell::FormatIntValue(std::uint8_t type, bool allowedNaN, std::int64_t value) const {
  if (allowedNaN && IsEmptyInteger(type, value)) return {};
  return SheetIntegerText(type, value, column_->IntFixedDigits, Grouping(*column_));
}

AnsiString TGridCell::FormatDblValue(double value) const {
  return SheetDoubleText(value, column_->DblDecimalPlaces, Grouping(*column_));
}

int TGridCell::SetTextComputeMinHeight(TGridLineMode mode) {
  TextHeight = 0;
  const AnsiString previous = Text;
  if (!customText_) Text.clear();
  TKXDataObject* data = Sheet()->SheetDataObject();
  const AnsiString path = FullReference(line_->Index());
  // The type must be set before the key is read, because the key depends on it.
  ItemType = column_->GetDataType();
  const TCellValueKey key =
      data && !path.empty() ? ReadCellValueKey(data, path.c_str(), ItemType) : TCellValueKey{};
  // A choice text is looked up afresh: the owner's choices may arrive after the sheet was first
  // shown, or change, while the value naming one of them stays.
  if (key.Cacheable() && key == cacheKey_ && int(mode) == cacheMode_ && !ChoiceText) {
    // The text's measured height goes with the text: a wrapped text is drawn within it.
    Text = previous;
    TextHeight = cacheTextHeight_;
    return cacheHeight_;
  }
  cacheKey_ = key;
  cacheMode_ = mode;
  cacheHeight_ = ComputeText(mode, data, path);
  cacheTextHeight_ = TextHeight;
  return cacheHeight_;
}

int TGridCell::ComputeText(TGridLineMode mode, TKXDataObject* data, const AnsiString& path) {
  const TGridColumnType type = column_->GetColumnType();
  ChoiceText = false;
  MultiLine = false;
  // Where an editor covers the cell, memos and expressions need the editor's height plus 2. Other
  // kinds return 0 and so ask for no height of their own.
  if (mode == glmEdit && !ShowsTextWhenEdited(type)) {
    if ((type == gctMemo && ItemType == dtString) || ItemType == dtExpression) {
      return Sheet()->EditorHeight(column_) + 2;
    }
    SetText(column_->StaticText);
    return 0;
  }
  // Custom text is the starting point for cells without a typed value; TypedText clears it and
  // formats the value instead.
  AnsiString text = customText_ ? Text : AnsiString();
  const bool typed = data && !path.empty() && (IsSheetIntegerType(ItemType) || ItemType == dtBool ||
                                               ItemType == dtDouble || ItemType == dtString ||
                                               ItemType == dtExpression || ItemType == dtBookCode);
  const int fixed = typed ? TypedText(mode, data, path, text) : UntypedText(mode, text);
  // A result of 0 or more means the helper has already set the text and fixed the height.
  if (fixed >= 0) return fixed;
  // Without text the picture decides: a bitmap 16 high needs 18, and an empty cell needs nothing.
  if (text.empty()) return Bitmap.isNull() ? 0 : Bitmap.height() + 2;
  SetText(text);
  if (ChoiceText) {
    SingleLine = true;
    return 0;
  }
  return MeasuredHeight();
}

// Answers the height when the cell's kind fixes it, else -1 with the text to show.
int TGridCell::UntypedText(TGridLineMode mode, AnsiString& text) {
  switch (column_->GetColumnType()) {
    case gctAuto:
    case gctStatic:
      if (!customText_) text = column_->StaticText;
      return -1;
    case gctCheck:
      if (mode == glmView) text = column_->StaticText;
      return -1;
    case gctImage:
      LoadImage();
      return -1;
    case gctButton:
      // The text is set here because the fixed height makes ComputeText return before its own
      // SetText.
      SetText(mode == glmView ? column_->StaticText : AnsiString());
      return Sheet()->Sizes().buttonHeight + 2;
    default: text.clear(); return -1;
  }
}

int TGridCell::TypedText(TGridLineMode mode, TKXDataObject* data, const AnsiString& path, AnsiString& text) {
  const TGridColumnType type = column_->GetColumnType();
  const char* p = path.c_str();
  text.clear();
  switch (ItemType) {
    case dtBool:
      BoolValue = data->GetBool(p);
      text = column_->StaticText;
      return -1;
    case dtDouble:
      if (ShowsNumber(type)) text = FormatDblValue(data->GetDouble(p));
      return -1;
    case dtString:
      text = AnsiString(data->GetString(p));
      MultiLine = type == gctMemo;
      // With this flag set and MultiLine off, MeasuredHeight returns 6 without measuring, so a
      // long string does not make its line taller.
      SingleLine = !MultiLine;
      return -1;
    case dtExpression: text = ExpressionText(data, path); return -1;
    case dtBookCode:
      if (type == gctSelection) text = ChoiceTextOf(data, path);
      return -1;
    default: break;
  }
  // For a button bound to a byte, the value selects the image: 2 sets ImageIndex to 2. The caption
  // still comes from the column.
  if (ItemType == dtByte && type == gctButton) {
    SetText(mode == glmView ? column_->StaticText : AnsiString());
    ImageIndex = data->GetByte(p);
    return Sheet()->Sizes().buttonHeight + 2;
  }
  if (ShowsNumber(type)) {
    const bool allowedNaN = column_->AllowedNaN;
    text = FormatIntValue(ItemType, allowedNaN, ReadSheetInteger(data, p, ItemType));
  } else if (type == gctSelection) {
    text = ChoiceTextOf(data, path);
  }
  return -1;
}

void TGridCell::LoadImage() {
  // Cleared first, so that a bitmap present after the handler is known to be its own; the image
  // list is the fallback when there is none.
  Bitmap = QImage();
  TSheetModel* sheet = Sheet();
  if (sheet->OnCellSetImage) sheet->OnCellSetImage(this, line_->Index(), Index(), column_->Name, Bitmap);
  if (Bitmap.isNull() && sheet->Images && column_->ImageIndex >= 0 && sheet->Images->HasImage(column_->ImageIndex)) {
    const TCustomImageList& images = *sheet->Images;
    Bitmap = images.GetIcon(column_->ImageIndex).pixmap(images.Width, images.Height).toImage();
  }
}

AnsiString TGridCell::ChoiceTextOf(TKXDataObject* data, const AnsiString& path) {
  ChoiceText = true;
  TSheetModel* sheet = Sheet();
  const int row = line_->Index();
  AnsiString text;
  if (ItemType == dtBookCode) {
    if (sheet->OnSelectionSetSpecParams) {
      const BookCodeItem* codes = nullptr;
      sheet->OnSelectionSetSpecParams(this, row, Index(), column_->Name, codes);
      // Both a missing code table and an unknown code end as -1 and fall through to the default
      // texts below.
      const std::int32_t found = codes ? FindBookCodeRow(codes, data->GetBookCode(path.c_str()).c_str()) : -1;
      if (found >= 0) text = BookCodeRowText(codes, found);
    }
  } else if (sheet->OnSelectionSetParams) {
    const SelItem* table = nullptr;
    sheet->OnSelectionSetParams(this, row, Index(), column_->Name, table);
    // Identifiers are compared as unsigned 32-bit numbers, so a stored -1 is looked up as
    // 4294967295.
    const auto id = std::uint32_t(ReadSheetInteger(data, path.c_str(), ItemType));
    if (const SelItem* item = table ? FindSelItem(id, table) : nullptr) {
      text = CellChoiceText(*item);
    }
    // The found item points into the table, so its text must be taken before the table is deleted.
    // With SelEraseData set the handler has to supply an array made with new[], or null.
    if (column_->SelEraseData) delete[] table;
  }
  // An unknown or missing choice shows the column's static text, and failing that the general "not
  // stated" text.
  if (text.empty()) text = column_->StaticText;
  if (text.empty()) text = NotStatedText();
  return text;
}

AnsiString TGridCell::ExpressionText(TKXDataObject* data, const AnsiString& path) {
  const TKXExpression& expression = data->GetExpression(path.c_str());
  if (column_->GetColumnType() == gctExprResult) {
    TSheetModel* sheet = Sheet();
    if (sheet->OnCellSetExprResult) {
      sheet->OnCellSetExprResult(this, line_->Index(), Index(), column_->Name, column_->StaticText);
    }
    // Read after the handler has run, so a pattern it stores in the column counts for this cell
    // too. An empty pattern becomes "%".
    const AnsiString pattern = column_->StaticText.empty() ? AnsiString("%") : column_->StaticText;
    return AnsiString(FormatExpressionResult(expression.c_str(), pattern.c_str(), 2));
  }
  MultiLine = true;
  const std::vector<QString> lines =
      WrappedLines(AnsiToQString(AnsiString(expression)), Sheet()->CellFont(), column_->GetWidth() - 2, true);
  AnsiString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes between lines, so three lines get two breaks and none at the end.
    if (i > 0) text += "\r\n";
    text += QStringToAnsi(lines[i]);
  }
  return text;
}

// Measures the text wrapped and on one line; it is a one-line text when both agree.
int TGridCell::MeasuredHeight() {
  if (!MultiLine && SingleLine) return TextHeight + 6;
  const QFontMetrics metrics(Sheet()->CellFont());
  const int width = column_->GetWidth() - (MultiLine ? 8 : 2);
  const QRect box(0, 0, std::max(width, 1), Sheet()->Sizes().lineHeight - 2);
  const QString text = AnsiToQString(Text);
  const int wrapped = metrics.boundingRect(box, Qt::TextWordWrap, text).height();
  // Qt::TextSingleLine treats line breaks as spaces, so a text with breaks measures higher when
  // wrapped and does not count as one line.
  const int single = metrics.boundingRect(box, Qt::TextSingleLine, text).height();
  SingleLine = wrapped == single;
  TextHeight = wrapped;
  // A measured text replaces the picture; the cell does not keep both.
  Bitmap = QImage();
  if (!MultiLine) return TextHeight + 6;
  return TextHeight + (SingleLine ? 7 : 8);
}
