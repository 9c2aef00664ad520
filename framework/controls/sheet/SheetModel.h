#pragma once

#include "GridColumn.h"
#include "SheetTypes.h"

#include <QFont>

#include <memory>
#include <vector>

class TCustomImageList;
class TKXDataClass;
class TKXDataClassObject;
class TKXList;

// The sizes a sheet lays itself out by, at the scale last applied.
struct TSheetSizes {
  int headerHeight = 22;
  int lineHeight = 22;
  int editHeight = 22;
  int buttonHeight = 24;
  int fieldBoxHeight = 20;
  int checkBoxWidth = 13;
  int checkBoxHeight = 13;
};

// What a sheet is without its window: the columns, the lines that follow the bound list (one
// per element and the extra line), the cells with their texts, the look switches, the sizes
// and the frame's events. The window (TKXSheet) paints it, puts the editors on the edit line and
// handles keys, mouse and focus through the virtual hooks below; by itself the model answers
// them quietly, so that it can be used without a window.
class TSheetModel {
 public:
  TSheetModel();
  TSheetModel(const TSheetModel&) = delete;
  TSheetModel& operator=(const TSheetModel&) = delete;
  virtual ~TSheetModel();

  TGridColumns Columns;

  // The record whose list the sheet shows, and the list's path in it.
  virtual TKXDataObject* SheetDataObject() const { return dataObject_; }
  virtual const AnsiString& SheetReference() const { return reference_; }
  // Binds the model that has no window to a record.
  void Bind(TKXDataObject* data, const AnsiString& reference);
  // The bound list, its element class and an element; null when missing.
  TKXList* BoundList() const;
  TKXDataClass* ElementClass() const;
  TKXDataClassObject* GetRowDataObject(int index) const;
  bool HasBinding() const;

  // Lines: all of them with the extra line shown, else all but the extra line.
  int GetLineCnt() const;
  int GetColCnt() const { return Columns.Count(); }
  // The counted line, or null.
  TGridLine* GetLine(int index) const;
  // Any line, the extra line included whether shown or not; null outside.
  TGridLine* LineAt(int index) const;
  int LineTotal() const { return int(lines_.size()); }
  int ExtraLineIndex() const { return int(lines_.size()) - 1; }
  TGridLine* ActiveLine() const { return EditLine; }
  TGridCell* FindCellByControl(const TKXWinControl* control) const;

  // Makes the lines hold one line per element of the bound list plus the extra line, adding
  // or removing lines at the front; true when their number changed.
  bool SyncLinesToList();
  // A new line in view mode at the index; the lines after it are renumbered.
  TGridLine* InsertLineObject(int index);
  // Destroys the line at the index and renumbers the lines after it.
  void RemoveLineObject(int index);
  // Moves the line and renumbers the lines between.
  void MoveLineObject(int from, int to);
  void RebuildLines();

  // Resolves the item types of the columns.
  void DetermineColumnTypes();

  // Look switches; each setter does nothing for an unchanged value, derives the preset from the
  // switches and repaints.
  TSheetVisualStyle GetVisualStyle() const { return visualStyle_; }
  void SetVisualStyle(TSheetVisualStyle style);
  bool GetShowHeader() const { return showHeader_; }
  void SetShowHeader(bool show);
  bool GetShowGridLines() const { return showGridLines_; }
  void SetShowGridLines(bool show);
  TSheetExtraLineStyle GetExtraLineStyle() const { return extraLineStyle_; }
  void SetExtraLineStyle(TSheetExtraLineStyle style);
  bool GetShowExtraLine() const { return showExtraLine_; }
  void SetShowExtraLine(bool show);
  bool GetShowBorder() const { return showBorder_; }
  void SetShowBorder(bool show);
  bool GetAutoWidth() const { return autoWidth_; }
  void SetAutoWidth(bool autoWidth);
  bool GetAutoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool autoHeight);
  // The look the extra line takes now: the table look or the grid look.
  bool ExtraLineAsGrid() const;

  bool HideActiveLine = true;
  AnsiString ExtraLineText;
  // The extra line's text, or the default one.
  AnsiString ShownExtraLineText() const;
  TCustomImageList* Images = nullptr;

  // Sizes at the current scale, and the scale.
  const TSheetSizes& Sizes() const { return scaled_; }
  void ApplyScale(int multiplier, int divisor);
  int ScaleMultiplier() const { return scaleM_; }
  int ScaleDivisor() const { return scaleD_; }
  void SetHeaderHeight(int height) { scaled_.headerHeight = height; }

  // The font the cells' texts are measured and drawn in.
  virtual QFont CellFont() const { return font_; }
  void SetCellFont(const QFont& font) { font_ = font; }

  // The count of items in one column of the choice menus.
  int GetSelMenuBreakCount();

  // State of editing.
  int CurrentLine = -1;
  TGridLine* EditLine = nullptr;
  TKXWinControl* ActiveControl = nullptr;
  TGridLine* LastLeftEdit = nullptr;
  bool InternalFocused = false;
  bool AutoFocus = true;
  bool Painting = false;
  bool RepaintOnModeChange = true;
  bool TypesResolved = false;

  // Hooks for the window.
  virtual void Paint() {}
  virtual bool IsLoading() const { return false; }
  virtual void RecomputeHeaderHeight() {}
  virtual void ColumnHidden(TGridColumn*) {}
  virtual void ColumnLimitsChanged(TGridColumn*) {}
  virtual void ColumnRemoved(TGridColumn*) {}
  // Switches the line; the model alone only stores the mode.
  virtual void SwitchLineMode(TGridLine& line, TGridLineMode mode, bool hideQuietly);
  // The height a cell's multi-line editor needs for the text it shows.
  virtual int EditorHeight(TGridColumn*) { return 0; }
  // Raises OnEditControlEnable for the cell, preset from the column.
  eEnableCell AskCellEnabled(TSheetSender sender, int row, int col);

  TSelectionParamsEvent OnSelectionSetParams;
  TSelectionParamsEvent OnSelectionDelParams;
  TSelectionSpecParamsEvent OnSelectionSetSpecParams;
  TSelectionSpecParamsEvent OnSelectionDelSpecParams;
  TCellTextEvent OnCellSetText;
  TCellTextEvent OnCellSetExprResult;
  TCellImageEvent OnCellSetImage;
  TSheetButtonClickEvent OnButtonClick;
  TEditControlEnableEvent OnEditControlEnable;
  TColumnShowEvent OnColumnShow;
  TLineInsertedEvent OnLineInserted;
  TLineDeletedEvent OnLineDeleted;
  TSheetDataChangedEvent OnDataChanged;
  TValidateFieldEvent OnValidateField;
  TSheetNotifyEvent OnResize;
  TCanLineEvent OnCanInsertLine;
  TCanLineEvent OnCanDeleteLine;
  TButtonTextChangedEvent OnButtonTextChanged;
  TSelMenuBreakCountEvent OnSelMenuBreakCount;
  TMoveLineEvent OnMoveLineUp;
  TMoveLineEvent OnMoveLineDown;

 protected:
  // Clears what points into the lines.
  void ForgetEditing();
  void DeriveVisualStyle();

 private:
  void Renumber(int from);

  TKXDataObject* dataObject_ = nullptr;
  AnsiString reference_;
  std::vector<std::unique_ptr<TGridLine>> lines_;
  TSheetVisualStyle visualStyle_ = svsTable;
  bool showHeader_ = true;
  bool showGridLines_ = true;
  TSheetExtraLineStyle extraLineStyle_ = TSheetExtraLineStyle::elsTable;
  bool showExtraLine_ = true;
  bool showBorder_ = true;
  bool autoWidth_ = true;
  bool autoHeight_ = true;
  TSheetSizes scaled_;
  int scaleM_ = 100;
  int scaleD_ = 100;
  QFont font_;
  int menuBreakCount_ = -1;
};
