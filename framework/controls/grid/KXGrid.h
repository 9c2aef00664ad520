#pragma once

#include "GridTypes.h"
#include "KXStringGrid.h"

#include "framework/controls/KXWinControl.h"
#include "framework/controls/sheet/SheetTypes.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TKXComboBox;
class TKXDataObject;
class TKXList;

// The data-bound table of a form: each row one element of a list (or one slot of vectors),
// each column one item of it. A column is described by a pattern, a library control of the
// form named in ColControls: every cell is drawn to look like it, and the current cell gets a
// real control of the pattern's kind, copied from it and bound to that cell's path, which edits
// the data directly and is stored when the user leaves the cell.
class TKXGrid : public TKXStringGrid {
  Q_OBJECT

 public:
  using CellEvent = std::function<void(TKXGrid* sender, int col, int row)>;
  using GetDataEvent = std::function<void(TKXGrid* sender, bool& custom)>;
  using EnableCellEvent = std::function<void(TKXGrid* sender, int col, int row, eEnableCell& enabled)>;
  using ComboDropDownEvent = std::function<void(TKXGrid* sender, int col, int row, TKXWinControl* combo)>;
  using InsertLineEvent = std::function<void(TKXGrid* sender, TKXDataObject* src, TKXDataObject*& dest)>;
  using CanDeleteEvent = std::function<void(TKXGrid* sender, TKXDataObject* item, int row, bool& result)>;
  using DeleteLineEvent = std::function<void(TKXGrid* sender, TKXDataObject* item, int row)>;
  using ExprLabelTextEvent = std::function<void(TKXGrid* sender, int col, int row, AnsiString& result, bool& given)>;
  using DecimalPlacesEvent = std::function<void(TKXGrid* sender, int col, int row, std::uint8_t& places)>;

  // The row index that stands for the last row.
  static constexpr int kLastRow = 2147483647;

  explicit TKXGrid(QWidget* parent = nullptr);
  ~TKXGrid() override;

  // Finds the patterns and fills the grid; to be called once the form's controls are made.
  void Loaded();

  // Filling and storing.
  void GetData();
  void GetData(int col, int row);
  bool SetData(int col, int row, const AnsiString& text = AnsiString());
  bool SetData(const AnsiString& text, eSetOperation operation);
  void SetCell(int col, int row, const AnsiString& text);
  void ChangeData();
  void UpdateHeight();

  // Rows.
  bool InsertLine(int row);
  bool InsertLine(TKXDataObject* element, int row);
  bool DeleteLine(int row);
  void DeleteRow(int row);
  void RepaintCell(int col, int row);

  // Columns and paths.
  AnsiString GetCellReference(int col) const;
  void ComposeCellReference(AnsiString& text, int col, int row) const;
  void SetColumnObjects();
  void SetColControls(const std::vector<AnsiString>& names);
  const std::vector<AnsiString>& GetColControls() const { return colControls_; }
  QObject* Pattern(int col) const;
  eGridPatternKind PatternKind(int col) const;

  // The current cell and its editor.
  bool NewSelection(int col, int row);
  bool ExecuteOldSelection(int col, int row);
  TKXWinControl* Editor() const { return editor_; }

  // Moves.
  bool GoRight(int col, int row);
  bool GoLeft(int col, int row);
  bool GoUp(int col, int row);
  bool GoDown(int col, int row);
  bool GoTab(int col, int row);
  bool GoShiftTab(int col, int row);
  bool GoPageUp(int col, int row);
  bool GoPageDown(int col, int row);
  bool GoHome();
  bool GoEnd();
  bool GetTopActiveCell(QPoint& cell);
  bool GetBottomActiveCell(QPoint& cell);
  bool SelectCellAtPosY(int y, QWidget* scrolling);

  // 0 when the cell can be entered, else the state OnEnableCell gives it.
  virtual std::uint8_t AllowedCell(int col, int row);
  // Whether moves and clicks may make the cell current: allowed, and its column has an editor.
  bool CanEnter(int col, int row);

  // The grid that last moved the focus out of itself by a move.
  static TKXGrid* LastGridLeft();

  QPointer<QWidget> aaLeft;
  QPointer<QWidget> aaRight;
  QPointer<QWidget> aaUp;
  QPointer<QWidget> aaDown;
  bool AutoHeight = false;
  AnsiString Reference;
  eGridType ReferenceType = rtSeq;
  eSkipOrder SkipOrder = soAlwaysAuto;

  GetDataEvent OnGetData;
  ComboDropDownEvent OnComboDropDown;
  EnableCellEvent OnEnableCell;
  CellEvent OnCtrlDelete;
  InsertLineEvent OnInsertLine;
  CanDeleteEvent OnCanDelete;
  DeleteLineEvent OnDeleteLine;
  ExprLabelTextEvent OnGetExprLabelText;
  DecimalPlacesEvent OnGetDecimalPlaces;
  CellEvent OnButtonClicked;
  CellEvent OnDataChanged;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected) override;
  void TopLeftChanged() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Binding.
  TKXDataObject* DataObject() const;
  TKXList* BoundList() const;
  bool IsPatternRow(int row) const { return ReferenceType == rtSeqEditor && row == RowCount() - 1; }
  void SetHeightForRows(int rows);
  // Filling.
  void FillColumn(int col, const std::vector<int>& rows);
  void FillCell(int col, int row);
  AnsiString LoadedCellText(TKXWinControl* control, eGridPatternKind kind, const AnsiString& path) const;
  std::unique_ptr<TKXWinControl> MakeFillControl(int col);
  // Editors.
  TKXWinControl* CreateEditor(int col, int row);
  void WireEditor(TKXWinControl* editor, eGridPatternKind kind);
  void BindEditor(int col, int row);
  void PlaceEditor();
  void DiscardEditor();
  bool StoreEditor(int col, int row);
  bool TakeEditorText(int col, int row);
  void EditorStateChanged();
  void EditorButtonClicked();
  // The click that chose the cell, at its point in the cell, works on the new editor.
  void PassClickToEditor(QPoint inCell, Qt::MouseButton button);
  // Commands.
  void RunGridCommand(int code, std::intptr_t lParam);
  void StartNewElement(std::intptr_t wParam, std::intptr_t lParam);
  void ReselectAfterCommand();
  void DeleteCurrentLine();
  // Focus.
  void TakeFocus(QWidget* from);
  void FocusChanged(QWidget* old, QWidget* now);
  void DoExit();
  bool Contains(const QWidget* widget) const;
  bool LeaveGrid(bool (*focus)(QWidget*, QWidget*, eSkipOrder), QWidget* declared);
  bool GoPage(int col, int row, bool down);
  void RecordAsLastGridLeft();
  // Painting.
  void DrawPatternCell(QPainter& painter, int col, int row, const QRect& rect, std::uint8_t state);
  void DrawImageCell(QPainter& painter, int col, int row, const QRect& rect);

  std::vector<AnsiString> colControls_;
  std::vector<QPointer<QObject>> patterns_;
  bool patternsBuilt_ = false;
  QPointer<TKXWinControl> editor_;
  QPointer<TKXWinControl> previousEditor_;
  int previousCol_ = -1;
  int previousRow_ = -1;
  bool busy_ = false;
  bool enteredByMouse_ = false;
  bool showingCell_ = false;
  Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
  QMetaObject::Connection focusConnection_;
};
