#pragma once

#include "KXComponent.h"

#include "framework/document/KXColor.h"
#include "platform/rtl/text/AnsiString.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "framework/document/KXUndoItem.h"

class QAction;
class TKXForm;
class TKXUndoStack;

enum eAlignment : std::uint8_t { almLeft, almCenter, almRight, almTop, almBottom, almNone };
enum eSkipOrder : std::uint8_t { soAlwaysAuto, soFirstAuto, soAlwaysManual, soFirstManual, soSendMessage };
enum eControlFunction : std::uint8_t { cfNormal, cfGridPattern, cfGridControl };
enum eStatus : std::uint8_t { stInactive, stActive, stEdited };
// How a derived control stores a value: a quiet store writes without telling anyone.
enum eSetOperation : std::uint8_t { setStore = 0, setQuiet = 1 };
// The text commands of the sheet context menu, run by controls that edit text.
enum eTextCommand : std::uint8_t { tcUndo, tcCut, tcCopy, tcPaste, tcClear };

// The base of every data-bound control. It moves the focus between controls by their
// position when the arrow keys, Tab, Page Up/Down and Home/End are pressed (or hands the key to
// the grid or sheet the control belongs to), keeps the control's state (inactive, active,
// edited) with its colour, and defines how a control loads its value from its data object
// (GetData) and writes it back (SetData, ChangeData). Derived controls implement those three
// and their own keys.
class TKXWinControl : public QWidget, public TKXComponent {
  Q_OBJECT

 public:
  using NotifyEvent = std::function<void(TKXWinControl* sender)>;
  using MakeUndoEvent = std::function<void(TKXWinControl* sender, TKXUndoItem* item, TKXUndoStack* stack)>;
  using CreateUndoEvent = std::function<void(TKXWinControl* sender, TKXUndoStack* stack)>;
  using SelTextChangedEvent = std::function<void(TKXWinControl* sender, std::uint32_t start, std::uint32_t end)>;

  explicit TKXWinControl(QWidget* parent = nullptr);

  // To be called once the control is made and placed: a plain control loads its value.
  virtual void Loaded();

  virtual void SetInactiveColorUse(bool use);
  // Runs an item of the sheet context menu.
  virtual void PopupMenuItemOnClick(QAction* item);
  // What a text control answers for the sheet context menu; the base edits no text.
  virtual bool CanUndoText() const { return false; }
  virtual bool HasTextSelection() const { return false; }
  virtual void TextCommand(eTextCommand) {}
  virtual void SetInactiveColor(TColor color);

  // Key operations answer true when the key continues to the default handling.
  virtual bool OnVK_LEFT();
  virtual bool OnVK_RIGHT();
  virtual bool OnVK_UP();
  virtual bool OnVK_DOWN();
  virtual bool OnVK_TAB();
  virtual bool OnShiftVK_TAB();
  virtual bool OnPageUp();
  virtual bool OnPageDown();
  virtual bool OnEscape();
  virtual bool OnCtrlEnter();
  // Answers true when it consumed the character.
  virtual bool OnTextKey(const QString& text);
  virtual bool OnHome();
  virtual bool OnEnd();
  virtual bool OnCtrlUp();
  virtual bool OnCtrlDown();
  virtual void OnObjCut();
  virtual void OnObjCopy();
  virtual void OnObjPaste();
  virtual void OnObjClear();
  virtual bool OnVK_INSERT();
  virtual bool OnVK_DELETE();
  virtual bool OnCtrlDelete();

  virtual void CopyFromPattern(TKXWinControl* pattern, int, bool);
  virtual void ResizeControl(int horizontal, int vertical);
  virtual void SetEdited();
  virtual void SetActive();
  virtual void SetInactive();
  virtual TKXWinControl* Duplicate();
  // Loads the value at Reference from the data object of the control's frame or form.
  virtual void GetData();
  // Stores the value in the control and in the data object; false when it is refused.
  virtual bool SetData(const void* value, eSetOperation operation);
  // Reacts to a changed value; FromLoaded when it was just loaded.
  virtual void ChangeData(bool fromLoaded);

  // Records a change in the application's undo stack (OnCreateUndo instead, when set). An
  // intermediate step or a dependent value is recorded only while an edit group is open.
  void RecordUndo(eUndoItemKind kind, std::unique_ptr<TKXUndoData> state, std::uint8_t marker,
                  const char* description);

  eStatus GetMStatus() const { return status_; }
  bool GetInactiveColorUse() const { return inactiveColorUse_; }
  TColor GetInactiveColor() const { return inactiveColor_; }
  // The background the control shows now.
  TColor GetColor() const { return color_; }
  void SetColor(TColor color);
  // The design bounds that ResizeControl scales.
  void RecordDesignBounds();

  QPointer<QWidget> aaLeft;
  QPointer<QWidget> aaRight;
  QPointer<QWidget> aaUp;
  QPointer<QWidget> aaDown;
  // The grid that owns a pattern or grid control; navigation keys go to it.
  QPointer<QWidget> ControlMaster;
  AnsiString Reference;
  // Set by the sheet for the cells of a read-only line.
  bool ReadOnly = false;
  NotifyEvent OnActive;
  NotifyEvent OnEdited;
  NotifyEvent OnInactive;
  NotifyEvent OnSelect;
  NotifyEvent OnUnselect;
  MakeUndoEvent OnMakeUndo;
  CreateUndoEvent OnCreateUndo;
  SelTextChangedEvent OnSelTextChanged;
  bool Transparent = false;
  eAlignment Alignment = almLeft;
  eSkipOrder SkipOrder = soAlwaysAuto;
  eControlFunction ControlFunction = cfNormal;
  // The sheet the control is a cell of (set by the sheet), and its cell in the line.
  QPointer<QWidget> Sheet;
  int CellIndex = -1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Inside a sheet without its own menu the control shows the sheet context menu.
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;

  // Restores the state the item holds; called for an item that the undo stack sends back.
  virtual void ApplyUndo(TKXUndoItem& item);
  // The key without the library's handling.
  virtual void DefaultKeyHandling(QKeyEvent* event);
  // Changes the state alone, for controls whose state changes announce nothing.
  void SetMStatus(eStatus status) { status_ = status; }

 private:
  // Dispatches the navigation keys; true when the key continues to the default handling.
  bool DispatchKey(QKeyEvent* event);
  bool IsGridControl() const;
  bool HasMaster() const { return ControlMaster != nullptr; }
  // Has the grid or the sheet run a key's move at once (the argument goes to the grid only);
  // false when the control has neither.
  bool CommandGridOrSheet(int gridCode, int sheetCode, std::intptr_t gridArgument = 0);
  bool DirectionalMove(int gridCode, int sheetCode, bool (*focus)(QWidget*, QWidget*, eSkipOrder), QWidget* declared);
  void SetInactiveBackground();

  eStatus status_ = stInactive;
  bool inactiveColorUse_ = false;
  TColor inactiveColor_ = 0xFFFFFF;
  TColor color_;
  QRect designBounds_;
  int designFontHeight_ = 0;
};
