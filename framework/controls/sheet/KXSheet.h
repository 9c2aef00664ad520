#pragma once

#include "GridCell.h"
#include "GridColumn.h"
#include "GridLine.h"
#include "SheetModel.h"

#include "framework/controls/KXSheetCell.h"
#include "framework/controls/KXWinControl.h"

#include <QFont>
#include <QPointer>

#include <optional>

class QPainter;

// The data-bound table: one line per element of a list item of its form's record, with typed
// columns, one line at a time in edit mode with the columns' shared editors laid over its
// cells, and the line operations (insert, duplicate, delete, move, cut, copy, paste) that
// change the list and the lines together. The model underneath (TSheetModel) keeps the lines,
// cells and texts; this class lays them out, paints them and handles keys, mouse and focus.
class TKXSheet : public TKXWinControl, public TKXSheetHost, public TSheetModel {
  Q_OBJECT

 public:
  explicit TKXSheet(QWidget* parent = nullptr);
  ~TKXSheet() override;

  // Binding.
  TKXDataObject* SheetDataObject() const override;
  const AnsiString& SheetReference() const override { return Reference; }
  QFont CellFont() const override { return font(); }

  // Control base.
  void Loaded() override;
  void GetData() override;
  void ChangeData(bool fromLoaded) override;
  void SetInactiveColorUse(bool use) override;
  void SetInactiveColor(TColor color) override;
  void ChangeScale(int multiplier, int divisor);

  // Painting and sizes.
  void Paint() override;
  void RecalcSize();
  void RepaintLine(int row);
  void ClearAndRepaintCell(int col, int row);
  // Reloads the column's cells of every data line from their items, the one whose editor is
  // being typed into excepted: values computed elsewhere show at once.
  void ReloadColumn(int col);
  void Refresh();
  void RecreateSheet();
  void UpdateCells(const char* path) override;
  void UpdateSelection(const char* path);
  void CheckColVisibility();
  void SetHeaderFont(const QFont& font);
  const QFont& GetHeaderFont() const { return headerFont_; }
  void SetExtraLineFont(const QFont& font);
  const QFont& GetExtraLineFont() const { return extraLineFont_; }
  // Where the lines start and the header's height now.
  int LinesTop() const;
  // The rectangle of a cell as painted; empty when it is not on the sheet.
  QRect CellRect(int col, int row) const;

  // Texts and pictures of single cells.
  void SetCellText(int col, int row, const AnsiString& text);
  void SetCellImageIndex(int row, int col, int imageIndex);

  // Lines.
  TGridLine* InsertLine(int index, TKXDataObject* source);
  TGridLine* AddLine();
  bool InsertCopyOfDataLine(int position, int sourceIndex);
  bool AddCopyOfDataLine(int sourceIndex);
  bool internalInsertCopyOfDataLine(int position, int sourceIndex, bool raiseEvent);
  void InsertDataClassObject(TKXDataClassObject* object, int index);
  void DeleteLine(int index);
  bool MoveUp();
  bool MoveDown();
  bool CopyLine();
  bool CutLine();
  bool PasteLine();

  // Moving the edit line and the focus.
  bool GoUp();
  bool GoDown();
  bool GoLeft();
  bool GoRight();
  bool FocusOnColRow(int col, int row);
  bool SelectCell(int col, int row);
  void xyToColRow(int x, int y, int& col, int& row) const;
  bool PointToColRow(QPoint point, int& col, int& row) const;
  void SetInternalFocused(bool focused) { InternalFocused = focused; }

  // The cells' editors ask the frame through these.
  void onValidateInt(TKXWinControl* sender, std::int32_t value, TKXString& message, bool& result);
  void onValidateInt64(TKXWinControl* sender, std::int64_t value, TKXString& message, bool& result);
  void onValidateDouble(TKXWinControl* sender, double value, TKXString& message, bool& result);
  void onValidateString(TKXWinControl* sender, const char* value, TKXString& message, bool& result);

  // What the cells' editors tell the sheet.
  void SubComponentFocused(TKXWinControl* control) override;
  void OnPaste() override;
  bool HasPopupMenu() const override { return false; }
  bool IsFirstLine() const override;
  bool IsLastDataLine() const override;
  bool IsExtraLine() const override;
  void DataChanged() override;
  void SetCellEditorImage(TKXWinControl* editor, QImage& image) override;
  void ShowCellResult(TGridCell* cell, const AnsiString& text) override;
  void EditorResized(TKXWinControl* editor) override;
  void ButtonFocused(TKXWinControl* button);

  // Model hooks.
  bool IsLoading() const override { return !loaded_; }
  void RecomputeHeaderHeight() override;
  void ColumnHidden(TGridColumn* column) override;
  void ColumnLimitsChanged(TGridColumn* column) override;
  void ColumnRemoved(TGridColumn* column) override;
  void SwitchLineMode(TGridLine& line, TGridLineMode mode, bool hideQuietly) override;
  int EditorHeight(TGridColumn* column) override;

  // Keys that reach the sheet itself become sheet commands.
  bool OnVK_LEFT() override;
  bool OnVK_RIGHT() override;
  bool OnVK_UP() override;
  bool OnVK_DOWN() override;
  bool OnPageUp() override;
  bool OnPageDown() override;
  bool OnHome() override;
  bool OnEnd() override;
  bool OnCtrlDelete() override;
  bool OnVK_INSERT() override { return false; }

  QPointer<QWidget> Surrogate;
  // The sheet's background.
  TColor Color;
  // The colour of the extra line's text (blue).
  TColor ExtraLineFontColor = 0xFF0000;
  // The colour of a disabled edit cell's text; none: the palette's disabled text colour.
  std::optional<TColor> DisabledFontColor;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ConnectResultCell(TGridLine& line, int col);
  // Editors, made once on the first paint.
  void TypeColumns();
  void CreateEditControl(TGridColumn& column);
  void HandOutChoiceTables();
  void SelSetParams(TGridColumn& column, TKXWinControl* sender);
  void ButtonClick(TGridColumn& column);
  // Layout.
  void LayoutColumns();
  void LayoutLines();
  // Recomputes one line's cells and puts the editors of the edit line on it.
  void LayoutLine(TGridLine& line);
  void PlaceEditControl(TGridLine& line, TGridCell& cell, int x);
  void AutoFocusActiveControl();
  void ApplyCellState(TKXWinControl* control, eEnableCell state);
  int ExtraLineHeight() const;
  void PaintHeaderCell(QPainter& painter, const TGridColumn* column, int x, int width);
  void PaintLine(QPainter& painter, const TGridLine& line);
  void PaintExtraLine(QPainter& painter, const TGridLine& line);
  QImage ExtraLineImage(const TGridLine& line, const TGridColumn& column);
  void PaintCell(QPainter& painter, const TGridLine& line, const TGridCell& cell, int x);
  // Commands.
  void RunCommand(int command, std::intptr_t argument);
  // The focus came into the sheet: the current line (or the extra line) goes into edit mode.
  void EnterSheet();
  void LeaveSheet();
  void ScrollLineIntoView(const TGridLine& line, const QWidget* control);
  bool StorePendingEdit();
  int ActiveColumn() const;
  void EnableByLines();
  bool CanTakeFocus(const QWidget* control) const;
  void ClickControl(QWidget* control);
  bool BelongsToSheet(const QWidget* widget) const;

  QFont headerFont_;
  QFont extraLineFont_;
  bool loaded_ = false;
  bool destroying_ = false;
};
