#pragma once

#include "framework/controls/KXWinControl.h"
#include "framework/controls/panels/KXPanel.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class QLineEdit;
class TCapacityValidator;
class QMouseEvent;
class QDropEvent;

// How an edit behaves when it loses the focus to another control of its form.
enum eKillFocusMode : std::uint8_t {
  // Nothing special (the grids' cell editors).
  kfNone = 0,
  // Inactive without storing.
  kfInactive = 1,
  // Stores the entry and keeps the state.
  kfStore = 2,
  // Stores the entry and becomes inactive.
  kfStoreInactive = 3,
};

// The base of the data-bound edit boxes. The box shows three states: inactive, active (it has
// the focus and its whole value looks selected, no caret) and edited (the user is typing).
// Typing on an active box starts an entry (replacing the value when the configuration says
// so), Enter while editing goes on like Tab, Escape abandons the entry, cut, copy, paste and
// delete on a box not being edited work on the whole value, and leaving the box for another
// control of the same form stores the entry (or keeps the focus when it is refused).
//
// The text lives in a child window (a line edit here, a text edit in the multi-line box) that
// takes the focus for the control; the control sees its keys, mouse, focus and drops first.
class TKXMainEdit : public TKXWinControl {
  Q_OBJECT

 public:
  using NotifyEvent = std::function<void(TKXMainEdit* sender)>;

  explicit TKXMainEdit(QWidget* parent = nullptr);

  void Loaded() override;
  void SetEdited() override;
  void SetActive() override;
  void SetInactive() override;
  bool OnEscape() override;
  bool OnHome() override;
  bool OnEnd() override;
  bool OnVK_LEFT() override;
  bool OnVK_RIGHT() override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;
  bool CanUndoText() const override;
  bool HasTextSelection() const override;
  void TextCommand(eTextCommand command) override;

  // Makes the control active without moving the focus.
  void KXSetFocus();
  virtual void SkipToEndText();
  // Tells the parent form that Escape was pressed on the box.
  virtual void SendParentEscape();

  bool CursorOnBegin() const;
  bool CursorOnEnd() const;
  // Selects the whole text when there is any; true when it selected something.
  bool SelectAll();
  // Reports a changed selection (OnControlSelect, OnSelect, OnControlUnselect, OnUnselect,
  // OnSelTextChanged); true when it reported a change.
  bool InspectSelection();
  // Whether the mouse pointer is over a selected character.
  bool CursorOnSelection() const;

  // The text of the window, in code page 1250.
  AnsiString GetText() const;
  void SetText(const AnsiString& text);
  void GetSelStartEnd(int& start, int& end) const;
  void SetSelStartEnd(int start, int end);
  void SetCursorPos(int position);

  // Whether a drop of the source is accepted: the text of another edit box that is no password.
  bool DragOver(QObject* source) const;
  // The source edit's selected text becomes this box's entry and is stored at once.
  void DragDrop(TKXMainEdit* source);

  void SetBorderStyle(TFormBorderStyle style);
  TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetReadOnly(bool readOnly);
  // The child window that holds the text and takes the focus.
  QWidget* Window() const { return window_; }
  // The most characters the box keeps: what its item can store, at most what its window holds.
  // A paste, a drop or a key that would make the text longer is refused whole, and the box
  // says so.
  std::uint64_t Capacity() const;

  std::uint8_t KillFocusMode = kfStoreInactive;
  bool ChangeCursorOnSelection = false;
  // An empty entry stores the item's empty value.
  bool allowedNaN = false;
  // Numbers group their thousands when the configuration also says so.
  bool UseNrSeparator = true;
  bool CaretInvisible = false;
  NotifyEvent OnChange;

 protected:
  // Used by the multi-line box, whose window is a text edit.
  TKXMainEdit(QWidget* parent, QWidget* window);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void DefaultKeyHandling(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  // The window's own text operations; the multi-line box overrides them for its text edit.
  virtual QString WindowText() const;
  virtual void SetWindowText(const QString& text);
  virtual void WindowSelection(int& start, int& end) const;
  virtual void SetWindowSelection(int start, int end);
  virtual int WindowCharacterAt(QPoint point) const;
  virtual void SetWindowReadOnly(bool readOnly);
  virtual void WindowCut();
  virtual void WindowCopy();
  virtual void WindowPaste();
  virtual void WindowReplaceSelection(const QString& text);
  virtual bool WindowCanUndo() const;
  virtual void WindowUndo();

  // Hands the event to the window's own processing.
  void PassToWindow(QObject* receiver, QEvent* event);
  // A character typed into the box (the WM_CHAR handling).
  virtual void TypeCharacter(QKeyEvent* event);
  // The window reported a changed text: OnChange, and an intermediate undo step while edited.
  virtual void TextChanged();
  // Text changes made by the control itself are no user changes.
  bool SettingText() const { return settingText_ > 0; }

  // Whole-value cut, copy and paste on a box that is not being edited.
  void CutWhole();
  void CopyWhole();
  void PasteWhole();

  void SetTextColor(TColor color);
  // Records the text and selection for the shared undo stack; a password records nothing.
  void CreateUndo(eUndoItemKind kind);
  // The marker and description of the recorded items; an edit that records none answers false.
  virtual bool RecordsUndo() const { return false; }
  // Restores a recorded text: kind 1 only in the window, the others through StoreUndoneText.
  void ApplyUndo(TKXUndoItem& item) override;
  virtual void StoreUndoneText(const AnsiString& text, eUndoItemKind kind);
  // Whether the characters are hidden as a password's.
  virtual bool IsPassword() const { return false; }
  // The most characters the bound item can store; a box that binds no text item keeps what its
  // window holds.
  virtual std::uint64_t ItemCapacity() const;
  // Whether the text, put in place of the selection (of the whole value when replacing), keeps
  // within the capacity; when not, the box says so.
  bool FitsWhenInserted(const QString& text, bool replacing);

  void MousePress(QObject* watched, QMouseEvent* event);

 private:
  void Init();
  // The window fills the control inside its border.
  void PlaceWindow();
  bool HandleEditKey(QKeyEvent* event);
  void ApplyStateColours();
  void CommitOnLeaving();
  bool FocusStaysInForm() const;
  // Says, once the change in progress is over, that the text would be longer than the box keeps.
  void SayTooLong();

  QWidget* window_;
  QLineEdit* lineEdit_ = nullptr;
  TCapacityValidator* capacityCheck_ = nullptr;
  TFormBorderStyle borderStyle_ = bsSingle;
  int lastSelStart_ = 0;
  int lastSelEnd_ = 0;
  int settingText_ = 0;
  int passing_ = 0;
  // The focus came with a click, which the window receives next.
  bool focusInByClick_ = false;
};

// What an edit records in the undo stack: its text and where its selection started.
struct TKXEditUndoState : TKXUndoData {
  TKXEditUndoState(AnsiString t, int start) : text(std::move(t)), selStart(start) {}
  AnsiString text;
  int selStart;
};
