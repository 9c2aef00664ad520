#pragma once

#include "platform/rtl/text/AnsiString.h"

class QImage;
class TGridCell;
class TKXWinControl;

// What a control inside a sheet tells its sheet and asks it about the current line; the sheet
// implements it.
class TKXSheetHost {
 public:
  virtual ~TKXSheetHost() = default;

  // One of the sheet's cells took the focus.
  virtual void SubComponentFocused(TKXWinControl* control) = 0;
  // A cell is about to paste.
  virtual void OnPaste() = 0;

  virtual bool HasPopupMenu() const = 0;
  virtual bool IsFirstLine() const = 0;
  // The last line that holds data (the extra line below it holds none).
  virtual bool IsLastDataLine() const = 0;
  // The empty line for a new entry, when the sheet shows one.
  virtual bool IsExtraLine() const = 0;
  // A cell stored a changed value.
  virtual void DataChanged() {}
  // An expression's editor shows its result, while it is typed, in the result cell beside it.
  virtual void ShowCellResult(TGridCell* /*cell*/, const AnsiString& /*text*/) {}
  // A button editing a cell is about to draw its picture, which the sheet's handler may
  // replace.
  virtual void SetCellEditorImage(TKXWinControl* /*editor*/, QImage& /*image*/) {}
  // The cells show their values again; an empty name means every cell.
  virtual void UpdateCells(const char* /*name*/) {}
  // A cell's editor that follows its text with its height changed it: the line follows too.
  virtual void EditorResized(TKXWinControl* /*editor*/) {}
};

// The clipboard format of a sheet line's element: its record as it writes itself.
inline constexpr const char* kSheetObjectFormat = "CorvinaDObject";
