#pragma once

#include "SheetCellText.h"
#include "SheetCellValue.h"
#include "SheetTypes.h"

#include <QImage>

#include <cstdint>

class TGridLine;
struct SelItem;

// The text a cell shows for a choice: its short text, or its text where it has none.
const char* CellChoiceText(const SelItem& item);

// One cell of a line: the text and picture it shows and the height it needs, computed from
// the value at its path and kept until that value, the line's mode or the cell's own text
// changes; a choice text is looked up in the frame's choices at every computation.
class TGridCell {
 public:
  TGridCell(TGridLine* line, TGridColumn* column);
  TGridCell(const TGridCell&) = delete;
  TGridCell& operator=(const TGridCell&) = delete;

  int Index() const;
  TGridLine* Line() const { return line_; }
  TGridColumn* Column() const { return column_; }
  TSheetModel* Sheet() const;

  // The sheet's path, ".#", the line index and the column's path; empty without a column path.
  AnsiString FullReference(int lineIndex) const;
  // Gives the cell's editor that path.
  void SetFullReference(int lineIndex);
  // Lets the sheet's handler change the text, then keeps it.
  void SetText(AnsiString text);
  const AnsiString& GetText() const { return Text; }
  // A text of the frame's own, kept across recomputations.
  void SetCustomText(const AnsiString& text);

  // The texts of the cell's numbers, by the column's settings.
  AnsiString FormatIntValue(std::uint8_t type, bool allowedNaN, std::int64_t value) const;
  AnsiString FormatDblValue(double value) const;

  // Recomputes the text from the bound value (or takes it from the cache) and answers the
  // height the cell needs in the mode.
  int SetTextComputeMinHeight(TGridLineMode mode);
  // Forgets the cached value, so that the next computation formats again.
  void InvalidateCache() { cacheMode_ = -1; }

  TKXWinControl* EditControl = nullptr;
  AnsiString Text;
  int ImageIndex;
  std::uint8_t ItemType = 0;
  bool BoolValue = false;
  bool SingleLine = false;
  // The text is a choice text: one line at the left, with no height of its own.
  bool ChoiceText = false;
  bool MultiLine = false;
  QImage Bitmap;
  int TextHeight = 0;
  eEnableCell EnabledState = ecEnabled;
  // The lines of the text as the cell draws them; painting keeps them for the next paint.
  mutable TFittedCellLines FittedLines;

 private:
  int ComputeText(TGridLineMode mode, TKXDataObject* data, const AnsiString& path);
  // The text of a value without a typed item, and of those with one.
  int UntypedText(TGridLineMode mode, AnsiString& text);
  int TypedText(TGridLineMode mode, TKXDataObject* data, const AnsiString& path, AnsiString& text);
  void LoadImage();
  AnsiString ChoiceTextOf(TKXDataObject* data, const AnsiString& path);
  AnsiString ExpressionText(TKXDataObject* data, const AnsiString& path);
  int MeasuredHeight();

  TGridLine* line_;
  TGridColumn* column_;
  bool customText_ = false;
  TCellValueKey cacheKey_;
  int cacheHeight_ = 0;
  int cacheTextHeight_ = 0;
  int cacheMode_ = -1;
};
