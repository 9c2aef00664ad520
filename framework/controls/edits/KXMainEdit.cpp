/*
 * Runs a text window inside a control and moves it between three states: inactive, active, where
 * the value is treated as a whole and the window is read-only, and edited, where typing changes
 * the text. The window's events come first to eventFilter, which gives keys to keyPressEvent and
 * presses to MousePress; PassToWindow sends on what the window must process itself. SetEdited
 * opens an undo group and SetInactive closes it. When the focus moves elsewhere in the form,
 * CommitOnLeaving stores the entry through SetData, and a refused entry gets the focus back.
 */
#include "KXMainEdit.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/controls/KXQtColor.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBox.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>

namespace {

// The message that tells the parent form about Escape.
constexpr int kParentEscapeMessage = 1126;

Qt::Alignment QtAlignmentOf(eAlignment alignment) {
  if (alignment == almCenter) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (alignment == almRight) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The character a key types, as the edit window would receive it; 0 for keys that type none.
char16_t TypedCharacter(const QKeyEvent* event) {
  // Return and Backspace are recognised before the modifiers are tested, so Ctrl+Backspace still
  // counts as typed, while other keys with Ctrl or Alt do not.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return u'\r';
  if (event->key() == Qt::Key_Backspace) return u'\b';
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  const QString text = event->text();
  if (text.isEmpty()) return 0;
  const char16_t c = text.at(0).unicode();
  return c >= 0x20 && c != 0x7F ? c : 0;
}

// Climbs from the object to the box around it, because a drag names the inner window as its
// source, not the control.
TKXMainEdit* EditOfWindow(QObject* window) {
  for (QObject* o = window; o; o = o->parent()) {
    if (auto* edit = qobject_cast<TKXMainEdit*>(o)) return edit;
  }
  return nullptr;
}

// The Tab runs while the key that stands for it is handled: keys typed right behind it are
// already waiting, and would reach the box being left if the Tab waited behind them.
void PressTab(QWidget* window) {
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &tab);
}

}  // namespace

TKXMainEdit::TKXMainEdit(QWidget* parent) : TKXWinControl(parent), window_(new TLineBox(this)) {
  lineEdit_ = static_cast<QLineEdit*>(window_);
  lineEdit_->setDragEnabled(true);
  // The signal comes for texts set by the program as well as for typing; TextChanged tells them
  // apart through SettingText().
  connect(lineEdit_, &QLineEdit::textChanged, this, [this] { TextChanged(); });
  Init();
}

// The given window becomes a child, so Qt destroys it together with the control. This constructor
// does not assign lineEdit_, which guards the line-edit parts of Init and of the window methods.
TKXMainEdit::TKXMainEdit(QWidget* parent, QWidget* window) : TKXWinControl(parent), window_(window) {
  window_->setParent(this);
  Init();
}

void TKXMainEdit::Init() {
  NavigationMarks = nmControl;
  Tag = 0x3010100;
  QFont editFont = font();
  editFont.setPointSize(10);
  setFont(editFont);
  // Multiplying before dividing keeps the integer result exact enough: a default height of 20 at
  // 150 percent gives 30.
  resize(120, DefaultControlHeight * Globals->ScalePercentage / 100);
  // Focus given to the control lands in the window, and the event filter brings the window's
  // events back to the control.
  setFocusProxy(window_);
  window_->installEventFilter(this);
  // The control draws the border itself: the style's frame and margins would leave no room
  // for the text in a box of the library's height.
  PlaceWindow();
  if (lineEdit_) {
    lineEdit_->setFrame(false);
    lineEdit_->setTextMargins(1, 0, 1, 0);
    lineEdit_->setAlignment(QtAlignmentOf(Alignment));
    // The box keeps one line of what its item can store; the capacity is set again when an
    // entry begins.
    capacityCheck_ = KeepWithin(lineEdit_);
    capacityCheck_->SetOneLine(true);
  }
  ApplyStateColours();
  SetWindowReadOnly(true);
}

void TKXMainEdit::Loaded() {
  // Alignment may have changed since Init applied it: the constructor of TKXIntEdit sets almRight
  // only after this base is built.
  if (lineEdit_) lineEdit_->setAlignment(QtAlignmentOf(Alignment));
  TKXWinControl::Loaded();
  if (GetMStatus() == stInactive) ApplyStateColours();
  // The remembered selection starts as a caret at the end of the text, so the first
  // InspectSelection compares with a known position.
  lastSelStart_ = lastSelEnd_ = int(WindowText().size());
}

// The colours of the state; an inactive box shows its parent's colour when transparent.
void TKXMainEdit::ApplyStateColours() {
  // Being disabled outranks the state: a disabled box gets the disabled colours even if its status
  // is active or edited.
  if (!isEnabled()) {
    SetColor(Globals->DisabledBackground);
    SetTextColor(Globals->DisabledText);
    return;
  }
  switch (GetMStatus()) {
    case stActive:
      SetColor(Globals->ActiveBackground);
      SetTextColor(Globals->ActiveText);
      return;
    case stEdited:
      SetColor(Globals->EditedBackground);
      SetTextColor(Globals->EditedText);
      return;
    case stInactive: break;
  }
  QWidget* parent = parentWidget();
  const std::int32_t parentTag = parent ? ComponentTag(parent) : tagNone;
  if (Transparent && parent && (parentTag == tagForm || parentTag == tagFrame || parentTag == tagPanel)) {
    SetColor(FromQColor(parent->palette().color(QPalette::Window)));
  } else {
    SetColor(GetInactiveColorUse() ? GetInactiveColor() : Globals->InactiveBackground);
  }
  SetTextColor(Globals->InactiveText);
}

void TKXMainEdit::SetTextColor(TColor color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Text, ToQColor(color));
  palette.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(palette);
}

// GroupBegin records the text as it stands at this call, which makes it the value that undo
// returns to. The window becomes writable here unless ReadOnly is set.
void TKXMainEdit::SetEdited() {
  SetColor(Globals->EditedBackground);
  SetTextColor(Globals->EditedText);
  if (capacityCheck_) capacityCheck_->SetCapacity(Capacity());
  SetWindowReadOnly(ReadOnly);
  TKXWinControl::SetEdited();
  CreateUndo(eUndoItemKind::GroupBegin);
}

void TKXMainEdit::SetActive() {
  SetColor(Globals->ActiveBackground);
  SetTextColor(Globals->ActiveText);
  // A read-only window shows no caret.
  SetWindowReadOnly(true);
  TKXWinControl::SetActive();
}

void TKXMainEdit::SetInactive() {
  // The base goes first because ApplyStateColours chooses its colours by GetMStatus().
  TKXWinControl::SetInactive();
  ApplyStateColours();
  SetWindowReadOnly(true);
  CreateUndo(eUndoItemKind::GroupEnd);
}

void TKXMainEdit::KXSetFocus() { SetActive(); }

void TKXMainEdit::SetReadOnly(bool readOnly) {
  ReadOnly = readOnly;
  // In the other states the window is read-only anyway; SetEdited applies the stored flag when an
  // entry begins.
  if (GetMStatus() == stEdited) SetWindowReadOnly(readOnly);
}

void TKXMainEdit::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  PlaceWindow();
  update();
}

void TKXMainEdit::PlaceWindow() {
  const int border = borderStyle_ == bsSingle ? 1 : 0;
  // A single border takes one pixel on each side: in a control 120 wide the window starts at 1 and
  // is 118 wide.
  window_->setGeometry(rect().adjusted(border, border, -border, -border));
}

void TKXMainEdit::paintEvent(QPaintEvent* event) {
  TKXWinControl::paintEvent(event);
  if (borderStyle_ != bsSingle) return;
  QPainter painter(this);
  painter.setPen(ToQColor(GetSystemColor(eSystemColor::ButtonShadow)));
  // A one-pixel pen draws the right and bottom lines just outside the rectangle given, so it is
  // made one smaller to keep them visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TKXMainEdit::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXWinControl::CopyFromPattern(pattern, index, clear);
  if (auto* edit = qobject_cast<TKXMainEdit*>(pattern)) allowedNaN = edit->allowedNaN;
  // Without clear the copy shows its own object name as its text.
  SetText(clear ? AnsiString() : QStringToAnsi(objectName()));
}

// ---- how much the box keeps

std::uint64_t TKXMainEdit::ItemCapacity() const { return kLineBoxCapacity; }

std::uint64_t TKXMainEdit::Capacity() const { return std::min(ItemCapacity(), kLineBoxCapacity); }

bool TKXMainEdit::FitsWhenInserted(const QString& text, bool replacing) {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  // Only what survives the insertion counts. With a capacity of 10 and 8 characters of which 3 are
  // selected, 5 are kept, so 5 new ones fit and 6 are refused.
  const std::uint64_t kept = replacing ? 0 : std::uint64_t(WindowText().size() - (end - start));
  if (kept + std::uint64_t(text.size()) <= Capacity()) return true;
  SayTooLong();
  return false;
}

void TKXMainEdit::SayTooLong() {
  if (!capacityCheck_) return;
  capacityCheck_->SetCapacity(Capacity());
  capacityCheck_->SayTooLong();
}

// ---- the window's text

QString TKXMainEdit::WindowText() const { return lineEdit_ ? lineEdit_->text() : QString(); }

void TKXMainEdit::SetWindowText(const QString& text) {
  if (lineEdit_) lineEdit_->setText(text);
}

void TKXMainEdit::WindowSelection(int& start, int& end) const {
  if (!lineEdit_) {
    start = end = 0;
    return;
  }
  if (lineEdit_->hasSelectedText()) {
    start = lineEdit_->selectionStart();
    end = lineEdit_->selectionEnd();
  } else {
    // Without a selection both ends are the caret position, and callers take equal ends to mean
    // that nothing is selected.
    start = end = lineEdit_->cursorPosition();
  }
}

void TKXMainEdit::SetWindowSelection(int start, int end) {
  if (!lineEdit_) return;
  if (start == end) {
    lineEdit_->setCursorPosition(start);
  } else {
    lineEdit_->setSelection(start, end - start);
  }
}

// The -1 lies before any selection start, so CursorOnSelection answers false for a window without
// a line edit.
int TKXMainEdit::WindowCharacterAt(QPoint point) const { return lineEdit_ ? lineEdit_->cursorPositionAt(point) : -1; }

void TKXMainEdit::SetWindowReadOnly(bool readOnly) {
  if (lineEdit_) lineEdit_->setReadOnly(readOnly);
}

void TKXMainEdit::WindowCut() {
  if (lineEdit_) lineEdit_->cut();
}
void TKXMainEdit::WindowCopy() {
  if (lineEdit_) lineEdit_->copy();
}
void TKXMainEdit::WindowPaste() {
  if (lineEdit_) lineEdit_->paste();
}
void TKXMainEdit::WindowReplaceSelection(const QString& text) {
  // Inserting replaces the selected text, so an empty string simply deletes it.
  if (lineEdit_) lineEdit_->insert(text);
}
bool TKXMainEdit::WindowCanUndo() const { return lineEdit_ && lineEdit_->isUndoAvailable(); }
void TKXMainEdit::WindowUndo() {
  if (lineEdit_) lineEdit_->undo();
}

AnsiString TKXMainEdit::GetText() const { return QStringToAnsi(WindowText()); }

void TKXMainEdit::SetText(const AnsiString& text) {
  // A counter rather than a flag: when a change handler calls SetText again, the outer call is
  // still marked as running after the inner one ends.
  ++settingText_;
  // The window's own read-only state would not stop a text set by the program.
  SetWindowText(AnsiToQString(text));
  --settingText_;
}

void TKXMainEdit::GetSelStartEnd(int& start, int& end) const { WindowSelection(start, end); }
void TKXMainEdit::SetSelStartEnd(int start, int end) { SetWindowSelection(start, end); }
void TKXMainEdit::SetCursorPos(int position) { SetWindowSelection(position, position); }

bool TKXMainEdit::CursorOnBegin() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  // Both ends must be zero; a selection that merely starts at the beginning does not count.
  return start == 0 && end == 0;
}

bool TKXMainEdit::CursorOnEnd() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  const int length = int(WindowText().size());
  return start == length && end == length;
}

void TKXMainEdit::SkipToEndText() {
  const int length = int(WindowText().size());
  SetWindowSelection(length, length);
}

void TKXMainEdit::SendParentEscape() {
  // window() is Qt's top-level widget, not the box's inner window_.
  if (QWidget* form = window()) PostLibraryMessage(form, kParentEscapeMessage, 0, 0);
}

bool TKXMainEdit::SelectAll() {
  const int length = int(WindowText().size());
  if (length == 0) return false;
  SetWindowSelection(0, length);
  InspectSelection();
  return true;
}

// Compares the selection with the one last seen and reports the difference. Going from 0-0 to 0-5
// fires OnSelect and then OnSelTextChanged, from 0-5 to 0-7 only OnSelTextChanged, and from 0-7 to
// 7-7 OnUnselect and then OnSelTextChanged.
bool TKXMainEdit::InspectSelection() {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  if (start == lastSelStart_ && end == lastSelEnd_) return false;
  const bool wasEmpty = lastSelStart_ == lastSelEnd_;
  const bool isEmpty = start == end;
  // A caret that only moved is remembered without any event.
  if (wasEmpty && isEmpty) {
    lastSelStart_ = start;
    lastSelEnd_ = end;
    return false;
  }
  if (wasEmpty) {
    CallHook(Globals->OnControlSelect, this);
    if (OnSelect) OnSelect(this);
  } else if (isEmpty) {
    CallHook(Globals->OnControlUnselect, this);
    if (OnUnselect) OnUnselect(this);
  }
  // Remembered before OnSelTextChanged runs, so a handler that leads back here finds no new
  // change.
  lastSelStart_ = start;
  lastSelEnd_ = end;
  if (OnSelTextChanged) OnSelTextChanged(this, std::uint32_t(start), std::uint32_t(end));
  return true;
}

bool TKXMainEdit::CursorOnSelection() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  if (start == end) return false;
  const QPoint point = window_->mapFromGlobal(QCursor::pos());
  if (!window_->rect().contains(point)) return false;
  const int index = WindowCharacterAt(point);
  // The end is included because the index is a position between characters, and a point on the
  // last selected character may round to the position behind it.
  return index >= start && index <= end;
}

// ---- drag and drop

bool TKXMainEdit::DragOver(QObject* source) const {
  TKXMainEdit* edit = EditOfWindow(source);
  // Password boxes can be neither source nor target, which keeps their text from being dragged out
  // in the clear.
  return edit && !edit->IsPassword() && !IsPassword();
}

void TKXMainEdit::DragDrop(TKXMainEdit* source) {
  if (!source || source == this || !DragOver(source)) return;
  // The text dragged is the selection the source last remembered, not the one its window has now.
  const int start = std::min(source->lastSelStart_, source->lastSelEnd_);
  const int end = std::max(source->lastSelStart_, source->lastSelEnd_);
  const QString text = source->WindowText().mid(start, end - start);
  if (!FitsWhenInserted(text, true)) return;
  SetWindowText(text);
  window_->setFocus(Qt::OtherFocusReason);
  SetEdited();
  SetData(nullptr, setStore);
}

// ---- clipboard on the whole value

void TKXMainEdit::CutWhole() {
  if (ReadOnly) return;
  // Outside the active state only the window's selection is cut. On an active box the whole value
  // goes: the entry is opened first so that undo knows the old value, the emptied text is handed
  // to SetData at once, and the box becomes active again.
  if (GetMStatus() != stActive) {
    WindowCut();
    return;
  }
  SetEdited();
  SetWindowSelection(0, int(WindowText().size()));
  WindowCut();
  SetData(nullptr, setStore);
  SetActive();
}

void TKXMainEdit::CopyWhole() {
  if (GetMStatus() == stActive) SetWindowSelection(0, int(WindowText().size()));
  WindowCopy();
}

void TKXMainEdit::PasteWhole() {
  // A paste of nothing neither empties the value nor takes the selection.
  const QString pasted = QGuiApplication::clipboard()->text();
  if (ReadOnly || pasted.isEmpty()) return;
  // During an entry the paste goes in at the caret or over the selection; otherwise it replaces
  // the whole value, and the capacity check below must count accordingly.
  const bool intoEntry = GetMStatus() == stEdited || (ControlFunction == cfGridPattern && ControlMaster);
  // A text longer than the box keeps leaves the value as it was, not emptied.
  if (!FitsWhenInserted(pasted, !intoEntry)) return;
  if (intoEntry) {
    WindowPaste();
    return;
  }
  // The group begins with the value shown, so that undo brings it back.
  SetEdited();
  SetWindowText(QString());
  // Unlike CutWhole this stores nothing yet: the box stays in its entry until it is left, or until
  // Escape reads the old value back.
  WindowPaste();
}

bool TKXMainEdit::CanUndoText() const { return WindowCanUndo(); }

bool TKXMainEdit::HasTextSelection() const {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  return start != end;
}

void TKXMainEdit::TextCommand(eTextCommand command) {
  switch (command) {
    case tcUndo: WindowUndo(); break;
    case tcCut: CutWhole(); break;
    case tcCopy: CopyWhole(); break;
    case tcPaste: PasteWhole(); break;
    case tcClear:
      if (ReadOnly) break;
      // The entry has to be open before the deletion, so that the undo group starts with the full
      // text.
      if (GetMStatus() != stEdited) SetEdited();
      WindowReplaceSelection(QString());
      break;
  }
}

// ---- keys

bool TKXMainEdit::HandleEditKey(QKeyEvent* event) {
  // Other modifiers are masked out, above all the one Qt sets for the numeric keypad, so its
  // Insert and Delete still compare equal to NoModifier.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  const bool edited = GetMStatus() == stEdited;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Outside an entry, or with Ctrl, Enter is not consumed here and goes on to the base class.
      if (!edited || ctrl) return false;
      // Enter goes on like Tab, and leaving the box stores the entry.
      PressTab(window_);
      return true;
    case Qt::Key_Escape:
      if (!edited) return false;
      // Reading the item's value back drops the entry; SetData is not involved.
      GetData();
      SetActive();
      return true;
    case Qt::Key_Insert:
      // The mode lives in Globals, so switching it in one box applies to the others as well.
      if (edited && modifiers == Qt::NoModifier) Globals->OverwriteMode = !Globals->OverwriteMode;
      return false;
    case Qt::Key_Delete:
      if (ReadOnly) return false;
      if (edited && ctrl && !alt) {
        SetWindowText(QString());
      } else if (GetMStatus() == stActive && modifiers == Qt::NoModifier) {
        // The entry is opened before the text is emptied, so undo can restore the value. The key
        // still counts as unhandled, but the window's own delete would find nothing left to
        // remove.
        SetEdited();
        SetWindowText(QString());
      }
      return false;
    case Qt::Key_A:
      if (modifiers == Qt::ControlModifier) SetWindowSelection(0, int(WindowText().size()));
      return false;
    default: return false;
  }
}

void TKXMainEdit::keyPressEvent(QKeyEvent* event) {
  // A key the window left unused climbs to its parent, this control, which has handled it.
  if (passing_) {
    event->ignore();
    return;
  }
  if (HandleEditKey(event)) {
    event->accept();
    return;
  }
  TKXWinControl::keyPressEvent(event);
  const bool ctrlDelete = event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier);
  // Runs after the key has taken effect, as it compares the resulting selection with the earlier
  // one.
  if (!ctrlDelete) InspectSelection();
}

void TKXMainEdit::DefaultKeyHandling(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cut)) {
    GetMStatus() == stEdited ? WindowCut() : CutWhole();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    CopyWhole();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteWhole();
    return;
  }
  // The box's own delete works only while editing; on an active box Delete has emptied it.
  if (event->key() == Qt::Key_Delete && ReadOnly) return;
  // Keys that type a character need the state and overwrite rules of TypeCharacter; the rest, such
  // as the arrows, go to the window unchanged.
  if (TypedCharacter(event)) {
    TypeCharacter(event);
    return;
  }
  PassToWindow(window_, event);
}

void TKXMainEdit::TypeCharacter(QKeyEvent* event) {
  if (ReadOnly) return;
  const char16_t c = TypedCharacter(event);
  if (GetMStatus() == stEdited) {
    if (Globals->OverwriteMode && c != u'\b' && c != u'\r') {
      int start = 0;
      int end = 0;
      WindowSelection(start, end);
      // Overwriting first removes the character behind the caret: in "1500" with the caret at 2,
      // typing 7 gives "1570". The minimum keeps the range inside the text, so at the end the
      // character is simply appended.
      SetWindowSelection(start, std::min(end + 1, int(WindowText().size())));
      WindowReplaceSelection(QString());
    }
    if (c != u'\r') PassToWindow(window_, event);
    InspectSelection();
    return;
  }
  // A grid's pattern box does not open an entry by typing.
  if (ControlFunction == cfGridPattern && ControlMaster) return;
  // The group begins with the value shown, so that undo brings it back.
  SetEdited();
  // Enter opens the entry with the text kept. With ReplaceOnTyping any other character, Backspace
  // included, clears the old value first, so 7 typed on an active "0,00" leaves "7".
  if (c != u'\r' && Globals->ReplaceOnTyping) SetWindowText(QString());
  if (c != u'\r') PassToWindow(window_, event);
  SkipToEndText();
}

bool TKXMainEdit::OnEscape() {
  if (GetMStatus() == stEdited) {
    GetData();
    SetActive();
  }
  // The base is called in every state, also after an entry was just dropped.
  return TKXWinControl::OnEscape();
}

bool TKXMainEdit::OnHome() {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  // With the caret or selection end past the start, Home begins an entry if none is open; at
  // position 0 the base class takes the key. OnEnd mirrors this at the end of the text.
  if (end != 0) {
    if (GetMStatus() != stEdited) SetEdited();
  } else {
    TKXWinControl::OnHome();
  }
  return true;
}

bool TKXMainEdit::OnEnd() {
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  if (start == int(WindowText().size())) {
    TKXWinControl::OnEnd();
  } else if (GetMStatus() != stEdited) {
    SetEdited();
  }
  return true;
}

bool TKXMainEdit::OnVK_LEFT() {
  // During an entry the arrow belongs to the text until the caret reaches its edge; only there, or
  // outside an entry, does the base class get it.
  if (GetMStatus() == stEdited && !CursorOnBegin()) return true;
  return TKXWinControl::OnVK_LEFT();
}

bool TKXMainEdit::OnVK_RIGHT() {
  if (GetMStatus() == stEdited && !CursorOnEnd()) return true;
  return TKXWinControl::OnVK_RIGHT();
}

// ---- the window's events

void TKXMainEdit::PassToWindow(QObject* receiver, QEvent* event) {
  // While the count is above zero, eventFilter lets events through to the window and keyPressEvent
  // ignores those that climb back; without it a forwarded event would be caught again without end.
  // Counting allows one forwarded event to cause another.
  ++passing_;
  QCoreApplication::sendEvent(receiver, event);
  --passing_;
}

void TKXMainEdit::MousePress(QObject* watched, QMouseEvent* event) {
  // A click that brings the focus into a sheet's cell enters the cell as the sheet's own click
  // does: the whole value counts as selected and typing replaces it. Only a click into a cell
  // already entered places the caret, so "1500" typed into "0,00" never becomes 15 000.
  const bool entersCell = Sheet && focusInByClick_;
  // The mark serves one press only, so the next click into the same cell opens an entry.
  focusInByClick_ = false;
  // The window handles the press before the state changes, so the caret already stands where the
  // user clicked.
  PassToWindow(watched, event);
  if (event->button() != Qt::LeftButton) return;
  if (!window_->isEnabled() || window_->focusPolicy() == Qt::NoFocus) return;
  CallHook(Globals->OnControlSelect, this);
  if (ControlFunction == cfGridPattern && ControlMaster) {
    SetActive();
  } else if (entersCell && window_->hasFocus()) {
    if (GetMStatus() == stInactive) SetActive();
  } else if (GetMStatus() != stEdited) {
    SetEdited();
  }
}

bool TKXMainEdit::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends an event here, and false lets the window process it as usual.
  if (passing_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      keyPressEvent(static_cast<QKeyEvent*>(event));
      // Handled here: it must not climb to this control a second time.
      event->accept();
      return true;
    case QEvent::ShortcutOverride: {
      // The library's keys reach the control before any shortcut of the form.
      auto* key = static_cast<QKeyEvent*>(event);
      // Accepting the override makes Qt deliver the key as an ordinary key press instead of
      // triggering a shortcut.
      if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) key->accept();
      return false;
    }
    case QEvent::FocusIn:
      // The window takes the focus first, so that focusInEvent sets the state and the read-only
      // flag afterwards.
      PassToWindow(watched, event);
      QCoreApplication::sendEvent(this, event);
      return true;
    case QEvent::FocusOut:
      // Here the control comes first: the entry is committed before the window itself handles the
      // loss of focus.
      QCoreApplication::sendEvent(this, event);
      return false;
    case QEvent::MouseButtonPress:
      MousePress(watched, static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      PassToWindow(watched, event);
      InspectSelection();
      return true;
    case QEvent::MouseButtonDblClick:
      PassToWindow(watched, event);
      if (ControlFunction == cfGridPattern && ControlMaster) PostLibraryMessage(ControlMaster, WM_GRID_INC, 0, 0);
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (DragOver(drag->source())) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      TKXMainEdit* source = EditOfWindow(drop->source());
      if (source && source != this && DragOver(source)) {
        drop->acceptProposedAction();
        DragDrop(source);
      } else {
        drop->ignore();
      }
      return true;
    }
    case QEvent::ContextMenu:
      QCoreApplication::sendEvent(this, event);
      // The window's own menu is suppressed only if the control accepted the event.
      return event->isAccepted();
    default: return false;
  }
}

void TKXMainEdit::focusInEvent(QFocusEvent* event) {
  TKXWinControl::focusInEvent(event);
  // The click that gives the focus arrives after it.
  focusInByClick_ = event->reason() == Qt::MouseFocusReason;
  if (GetMStatus() == stInactive) SetActive();
  // A box whose entry is still open, for example after a refusal, becomes writable again when the
  // focus returns.
  SetWindowReadOnly(GetMStatus() != stEdited || ReadOnly);
}

bool TKXMainEdit::FocusStaysInForm() const {
  QWidget* next = QApplication::focusWidget();
  // No next widget means the focus left the application, and one inside this box means the user
  // has not left it; neither ends the entry.
  if (!next || next == window_ || isAncestorOf(next)) return false;
  // A press on the title bar of the box's own window in the work space (its close button, say)
  // gives that frame the focus without the user leaving the box: the entry stays in progress,
  // and a check's message box does not swallow the click that closes the window.
  if (qobject_cast<QMdiSubWindow*>(next) && next->isAncestorOf(this)) return false;
  QWidget* form = window();
  return next == form || form->isAncestorOf(next);
}

void TKXMainEdit::CommitOnLeaving() {
  // kfNone does nothing on leaving, kfInactive drops to inactive without storing, and kfStore
  // stores but keeps the state. Without a Reference, SetData is not called here.
  if (KillFocusMode == kfNone || !FocusStaysInForm()) return;
  if (GetMStatus() == stEdited && KillFocusMode != kfInactive && !Reference.empty() && !SetData(nullptr, setStore)) {
    // The refused entry stays in the box for the user to correct.
    QPointer<QWidget> box = window_;
    // The focus change is still under way, so moving the focus back waits in the event queue. The
    // QPointer covers a window destroyed in the meantime.
    QMetaObject::invokeMethod(
        this, [box] { if (box) box->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return;
  }
  if (KillFocusMode != kfStore) SetInactive();
}

void TKXMainEdit::focusOutEvent(QFocusEvent* event) {
  focusInByClick_ = false;
  const Qt::FocusReason reason = event->reason();
  // Switching to another application window or opening a popup menu does not count as leaving the
  // box.
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) CommitOnLeaving();
  TKXWinControl::focusOutEvent(event);
}

void TKXMainEdit::changeEvent(QEvent* event) {
  TKXWinControl::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    if (isEnabled()) {
      SetColor(Globals->InactiveBackground);
      SetTextColor(Globals->InactiveText);
    } else {
      SetColor(Globals->DisabledBackground);
      SetTextColor(Globals->DisabledText);
    }
  }
}

void TKXMainEdit::resizeEvent(QResizeEvent* event) {
  TKXWinControl::resizeEvent(event);
  PlaceWindow();
}

void TKXMainEdit::TextChanged() {
  if (OnChange) OnChange(this);
  // Only changes within an entry become undo steps. SetText is left out through SettingText(),
  // whereas a direct SetWindowText, as the Delete key uses, is recorded.
  if (GetMStatus() == stEdited && !SettingText()) CreateUndo(eUndoItemKind::IntermediateStep);
}

// ---- undo

void TKXMainEdit::CreateUndo(eUndoItemKind kind) {
  // Passwords are kept out of the undo stack, where their text would otherwise be held.
  if (!RecordsUndo() || IsPassword() || !Globals->UndoStack) return;
  int start = 0;
  int end = 0;
  WindowSelection(start, end);
  RecordUndo(kind, std::make_unique<TKXEditUndoState>(GetText(), start), 0, "Změna hodnoty editačního políčka"_cp);
}

void TKXMainEdit::ApplyUndo(TKXUndoItem& item) {
  // An item that carries another kind of state gives null here and is ignored.
  auto* state = dynamic_cast<TKXEditUndoState*>(item.data.get());
  if (!state || !Globals->UndoStack) return;
  // A step within an entry restores only the text and caret; the item is not written.
  if (item.kind == eUndoItemKind::IntermediateStep) {
    SetText(state->text);
    SetCursorPos(state->selStart);
    return;
  }
  // The value shown now goes to the other list, so that the change can be made again.
  CreateUndo(item.kind == eUndoItemKind::DependentValue ? eUndoItemKind::DependentValue : eUndoItemKind::SingleValue);
  // Both are copied because storing may record further undo items, as TKXIntEdit does through
  // GetData, so item is not read after that.
  const AnsiString text = state->text;
  const eUndoItemKind kind = item.kind;
  StoreUndoneText(text, kind);
  // A dependent value changed as a consequence of something else, so undoing it must not pull the
  // focus here.
  if (kind != eUndoItemKind::DependentValue) window_->setFocus(Qt::OtherFocusReason);
  if (kind == eUndoItemKind::GroupBegin) SetActive();
}

// Only shows the text; TKXIntEdit overrides this to store the number as well.
void TKXMainEdit::StoreUndoneText(const AnsiString& text, eUndoItemKind) { SetText(text); }
