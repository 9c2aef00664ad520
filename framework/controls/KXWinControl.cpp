/*
 * Gives the library's controls their common behaviour: colours by state, size by percentage, keys,
 * context menu and undo. A key press goes through DispatchKey to the key's own method, which
 * commands the grid (ControlMaster) or the Sheet the control belongs to, or else moves the focus
 * on the form. True from DispatchKey means that the default handling still follows, false that the
 * key is used up. Moves within a grid or sheet are sent at once, while inserting, deleting and the
 * object commands are posted. The base stores no value; its data methods and ApplyUndo do nothing.
 */
#include "KXWinControl.h"

#include "KXDataObjectLookup.h"
#include "KXFocusNavigation.h"
#include "KXForm.h"
#include "KXLibraryEvents.h"
#include "KXSheetCell.h"
#include "KXSheetMenu.h"
#include "framework/controls/KXQtColor.h"

#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoEvent.h"
#include "framework/document/KXUndoStack.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWheelEvent>

void PostLibraryMessage(QObject* receiver, int message, std::intptr_t wParam, std::intptr_t lParam) {
  // Qt's queue owns a posted event and deletes it, so it has to be made with new. SendKeyMove can
  // keep its event on the stack because sendEvent returns only when the event has been handled.
  if (receiver) QCoreApplication::postEvent(receiver, new TKXMessageEvent(message, wParam, lParam));
}

namespace {

// A key's move within the grid or the sheet is made before the next key is read. Qt hands out
// the keys already waiting before anything posted meanwhile, so a posted move would let the
// characters typed right behind a Tab reach the cell being left, and the cell the Tab was for
// lose them.
void SendKeyMove(QObject* receiver, int message, int command, std::intptr_t argument) {
  TKXMessageEvent move(message, command, argument);
  QCoreApplication::sendEvent(receiver, &move);
}

}  // namespace

TKXWinControl::TKXWinControl(QWidget* parent) : QWidget(parent), color_(Globals->InactiveBackground) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  SetColor(Globals->InactiveBackground);
  // pixelSize is -1 for a font set in points; QFontInfo then gives the height in pixels.
  designFontHeight_ = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
}

// TKXForm::Loaded comes here after scaling the form, so the design bounds hold the scaled place
// and size. Only a cfNormal control goes on to its data.
void TKXWinControl::Loaded() {
  RecordDesignBounds();
  if (ControlFunction != cfNormal) return;
  GetData();
  ChangeData(true);
}

void TKXWinControl::RecordDesignBounds() { designBounds_ = geometry(); }

void TKXWinControl::SetColor(TColor color) {
  color_ = color;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Base, ToQColor(color));
  setPalette(palette);
}

void TKXWinControl::SetInactiveColorUse(bool use) {
  if (use == inactiveColorUse_) return;
  inactiveColorUse_ = use;
  // The colour is shown at once only on an enabled, opaque, inactive control. Otherwise it is just
  // remembered, and SetInactiveBackground takes it up when it next applies.
  if (status_ == stInactive && !Transparent && isEnabled()) {
    SetColor(use ? inactiveColor_ : Globals->InactiveBackground);
  }
}

void TKXWinControl::SetInactiveColor(TColor color) {
  if (color == inactiveColor_) return;
  inactiveColor_ = color;
  if (status_ == stInactive && !Transparent && inactiveColorUse_ && isEnabled()) SetColor(color);
}

void TKXWinControl::SetEdited() {
  status_ = stEdited;
  if (OnEdited) OnEdited(this);
  CallHook(Globals->OnControlEdited, this);
}

void TKXWinControl::SetActive() {
  status_ = stActive;
  if (OnActive) OnActive(this);
  CallHook(Globals->OnControlActive, this);
}

void TKXWinControl::SetInactive() {
  status_ = stInactive;
  // The background comes before the handlers, so a colour that a handler sets is not overwritten
  // here.
  SetInactiveBackground();
  if (OnInactive) OnInactive(this);
  CallHook(Globals->OnControlInactive, this);
}

// Disabled goes before transparent. A transparent control copies the colour that its parent has at
// this moment and does not follow later changes; under a parent that is no library control, form
// or frame it gets the inactive colour.
void TKXWinControl::SetInactiveBackground() {
  if (!isEnabled()) {
    SetColor(Globals->DisabledBackground);
    return;
  }
  QWidget* parent = parentWidget();
  if (Transparent && parent) {
    const std::int32_t tag = ComponentTag(parent);
    if (auto* control = dynamic_cast<TKXWinControl*>(parent)) {
      SetColor(control->GetColor());
      return;
    }
    if (tag == tagForm || tag == tagFrame) {
      const QColor c = parent->palette().color(QPalette::Window);
      // Red goes into the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
      SetColor(TColor(c.red() | (c.green() << 8) | (c.blue() << 16)));
      return;
    }
  }
  SetColor(inactiveColorUse_ ? inactiveColor_ : Globals->InactiveBackground);
}

// The base is bound to no value: SetData reports success without storing anything, and Duplicate
// gives null, which a caller has to expect.
TKXWinControl* TKXWinControl::Duplicate() { return nullptr; }
void TKXWinControl::GetData() {}
bool TKXWinControl::SetData(const void*, eSetOperation) { return true; }
void TKXWinControl::ChangeData(bool) {}

// The design bounds and font height go along, so that ResizeControl scales the copy from the same
// base as the pattern. ControlFunction, ControlMaster and Sheet are not copied.
void TKXWinControl::CopyFromPattern(TKXWinControl* pattern, int, bool) {
  setGeometry(pattern->geometry());
  Tag = pattern->Tag;
  designBounds_ = pattern->designBounds_;
  designFontHeight_ = pattern->designFontHeight_;
  setFont(pattern->font());
  SetColor(pattern->GetColor());
  SkipOrder = pattern->SkipOrder;
  Alignment = pattern->Alignment;
}

// Works from the design bounds, not the current ones, so that repeated resizing adds up no
// rounding. At 150 % across, a left of 10 and a width of 85 become 15 and 127. The font follows
// the smaller percentage: height 13 at 150 and 120 gives 13 * 120 / 100 = 15. It stays at 1 or
// more, since Qt refuses a pixel size of 0.
void TKXWinControl::ResizeControl(int horizontal, int vertical) {
  setGeometry(designBounds_.left() * horizontal / 100, designBounds_.top() * vertical / 100,
              designBounds_.width() * horizontal / 100, designBounds_.height() * vertical / 100);
  QFont resized = font();
  resized.setPixelSize(std::max(1, designFontHeight_ * std::min(horizontal, vertical) / 100));
  setFont(resized);
}

bool TKXWinControl::IsGridControl() const {
  return (ControlFunction == cfGridPattern || ControlFunction == cfGridControl) && HasMaster();
}

// The grid goes before the sheet when a control has both. True means that one of them was sent the
// command, not that it moved anything; gridArgument reaches only the grid.
bool TKXWinControl::CommandGridOrSheet(int gridCode, int sheetCode, std::intptr_t gridArgument) {
  if (IsGridControl()) {
    SendKeyMove(ControlMaster, WM_GRID_COMMAND, gridCode, gridArgument);
    return true;
  }
  if (Sheet) {
    SendKeyMove(Sheet, WM_SHEET_COMMAND, sheetCode, 0);
    return true;
  }
  return false;
}

// The result is the one DispatchKey returns: false when the grid or sheet got the key, true when
// the form's navigation was tried, whether or not the focus moved.
bool TKXWinControl::DirectionalMove(int gridCode, int sheetCode, bool (*focus)(QWidget*, QWidget*, eSkipOrder),
                                    QWidget* declared) {
  if (CommandGridOrSheet(gridCode, sheetCode)) return false;
  focus(this, declared, SkipOrder);
  return true;
}

bool TKXWinControl::OnVK_LEFT() { return DirectionalMove(gcLeft, scLeft, FocusControlLeft, aaLeft); }
bool TKXWinControl::OnVK_RIGHT() { return DirectionalMove(gcRight, scRight, FocusControlRight, aaRight); }
bool TKXWinControl::OnVK_UP() { return DirectionalMove(gcUp, scUp, FocusControlUp, aaUp); }
bool TKXWinControl::OnVK_DOWN() { return DirectionalMove(gcDown, scDown, FocusControlDown, aaDown); }

// Tab goes right, and from the last control of a row to the first control of the next.
bool TKXWinControl::OnVK_TAB() {
  if (CommandGridOrSheet(gcTab, scRight)) return true;
  if (FocusControlRight(this, aaRight, SkipOrder)) return true;
  QWidget* target = FindNeighbour(this, ndDown);
  // Walks left from the control below until there is no further neighbour, target keeping the last
  // one found. With nothing below, the focus stays.
  for (QWidget* left = target; left; left = FindNeighbour(left, ndLeft)) target = left;
  if (target) target->setFocus(Qt::TabFocusReason);
  return true;
}

// The grid's Tab goes back when its argument is not 0.
bool TKXWinControl::OnShiftVK_TAB() {
  if (CommandGridOrSheet(gcTab, scLeft, 1)) return true;
  if (FocusControlLeft(this, aaLeft, SkipOrder)) return true;
  QWidget* target = FindNeighbour(this, ndUp);
  for (QWidget* right = target; right; right = FindNeighbour(right, ndRight)) target = right;
  if (target) target->setFocus(Qt::BacktabFocusReason);
  return true;
}

bool TKXWinControl::OnPageUp() {
  if (CommandGridOrSheet(gcPageUp, scPage)) return false;
  FocusPageUp(this);
  return true;
}

bool TKXWinControl::OnPageDown() {
  if (CommandGridOrSheet(gcPageDown, scPage)) return false;
  FocusPageDown(this);
  return true;
}

bool TKXWinControl::OnHome() {
  if (CommandGridOrSheet(gcHome, scHome)) return false;
  FocusHome(this);
  return true;
}

bool TKXWinControl::OnEnd() {
  if (CommandGridOrSheet(gcEnd, scEnd)) return false;
  FocusEnd(this);
  return true;
}

bool TKXWinControl::OnCtrlUp() {
  // In a grid or sheet Ctrl+Up is the line command; elsewhere it acts as plain Up. The sheet
  // menu's line move comes through here too.
  if (CommandGridOrSheet(gcLineUp, scLineUp)) return false;
  return OnVK_UP();
}

bool TKXWinControl::OnCtrlDown() {
  if (CommandGridOrSheet(gcLineDown, scLineDown)) return false;
  return OnVK_DOWN();
}

bool TKXWinControl::OnEscape() {
  // Only a control in the active state closes the form; in the edited state the key goes on to the
  // default handling instead.
  if (status_ != stActive) return true;
  // The key is used up even when the form refuses to close. A form closed with caFree is deleted
  // through deleteLater, so this control still exists when the call returns.
  if (TKXForm* form = FindOwnerForm(this)) form->CloseIfAllowed();
  return false;
}

bool TKXWinControl::OnCtrlEnter() {
  TKXForm* form = FindOwnerForm(this);
  if (!form) return true;
  form->CloseAsAccepted();
  return false;
}

// True here means that the text was taken, the reverse of the key methods, and DispatchKey negates
// it. Only the first UTF-16 unit is posted to the grid; a button in a pattern takes the text but
// posts nothing.
bool TKXWinControl::OnTextKey(const QString& text) {
  if (ControlFunction != cfGridPattern || !HasMaster()) return false;
  if (Tag != tagButton) PostLibraryMessage(ControlMaster, WM_GRID_INC, text.isEmpty() ? 0 : text.at(0).unicode());
  return true;
}

void TKXWinControl::OnObjCut() {
  if (Sheet) PostLibraryMessage(Sheet, WM_SHEET_COMMAND, scCutObject);
}
void TKXWinControl::OnObjCopy() {
  if (Sheet) PostLibraryMessage(Sheet, WM_SHEET_COMMAND, scCopyObject);
}
void TKXWinControl::OnObjPaste() {
  if (Sheet) PostLibraryMessage(Sheet, WM_SHEET_COMMAND, scPasteObject);
}
void TKXWinControl::OnObjClear() {
  // Deleting the object is the same sheet command as Ctrl+Delete: the whole line goes.
  if (Sheet) PostLibraryMessage(Sheet, WM_SHEET_COMMAND, scDeleteLine);
}

bool TKXWinControl::OnVK_INSERT() {
  // Only a cfGridControl asks its grid for a line, giving its own address as the argument; a
  // pattern does not.
  if (ControlFunction == cfGridControl && HasMaster()) {
    PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, gcInsertLine, std::intptr_t(this));
    return false;
  }
  if (Sheet) {
    PostLibraryMessage(Sheet, WM_SHEET_COMMAND, scInsertLine);
    return false;
  }
  return true;
}

// False uses the key up, so a read-only control never gets Delete in its default handling.
bool TKXWinControl::OnVK_DELETE() { return !ReadOnly; }

bool TKXWinControl::OnCtrlDelete() {
  if (ControlFunction == cfGridControl && HasMaster()) {
    PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, gcDeleteLine, std::intptr_t(this));
    return false;
  }
  if (Sheet) {
    PostLibraryMessage(Sheet, WM_SHEET_COMMAND, scDeleteLine);
    return false;
  }
  // ReadOnly counts only outside a grid line or sheet: there the line is deleted even when the
  // control itself is read-only.
  return !ReadOnly;
}

// Tab belongs to the library's navigation, not to Qt's focus chain.
bool TKXWinControl::focusNextPrevChild(bool) { return false; }

bool TKXWinControl::DispatchKey(QKeyEvent* event) {
  // Other modifier bits are masked out, such as the one Qt sets for the numeric keypad, so that
  // the comparisons with NoModifier below hold for keypad keys too.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool ctrl = modifiers & Qt::ControlModifier;
  switch (event->key()) {
    // Tab is consumed: Qt's own handling would move the focus a second time along its chain.
    case Qt::Key_Tab:
      if (modifiers & Qt::ShiftModifier) OnShiftVK_TAB();
      else OnVK_TAB();
      return false;
    // Qt usually reports Shift+Tab as Key_Backtab, but it can also arrive as Key_Tab with Shift,
    // so both lead to the same method.
    case Qt::Key_Backtab:
      OnShiftVK_TAB();
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ctrl ? OnCtrlEnter() : true;
    case Qt::Key_Escape: return OnEscape();
    case Qt::Key_PageUp: return OnPageUp();
    case Qt::Key_PageDown: return OnPageDown();
    case Qt::Key_End: return OnEnd();
    case Qt::Key_Home: return OnHome();
    case Qt::Key_Left: return OnVK_LEFT();
    case Qt::Key_Right: return OnVK_RIGHT();
    case Qt::Key_Up: return ctrl ? OnCtrlUp() : OnVK_UP();
    case Qt::Key_Down: return ctrl ? OnCtrlDown() : OnVK_DOWN();
    case Qt::Key_Insert: return modifiers == Qt::NoModifier ? OnVK_INSERT() : true;
    case Qt::Key_Delete:
      if (modifiers == Qt::ControlModifier) return OnCtrlDelete();
      if (modifiers == Qt::NoModifier) return OnVK_DELETE();
      return true;
    default: break;
  }
  if (event->matches(QKeySequence::Paste)) {
    if (ControlFunction == cfGridPattern && HasMaster()) {
      if (Tag != tagButton) PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, gcPaste);
      return false;
    }
    // The sheet is told before the paste, and true then lets the control's default handling do the
    // pasting. In a grid pattern the grid is asked to paste instead.
    if (auto* host = dynamic_cast<TKXSheetHost*>(Sheet.data())) host->OnPaste();
    return true;
  }
  const QString text = event->text();
  if (text.isEmpty()) return true;
  const char16_t c = text.at(0).unicode();
  // These characters can also come under other key codes, as a tab may from Ctrl+I, and are kept
  // out of the text.
  if (c == u'\t' || c == 27 || (c == u'\n' && ctrl)) return false;
  return !OnTextKey(text);
}

void TKXWinControl::keyPressEvent(QKeyEvent* event) {
  if (DispatchKey(event)) {
    DefaultKeyHandling(event);
  } else {
    // Accepting keeps Qt from offering the used key to the parent widget as well.
    event->accept();
  }
}

void TKXWinControl::DefaultKeyHandling(QKeyEvent* event) { QWidget::keyPressEvent(event); }

void TKXWinControl::focusInEvent(QFocusEvent* event) {
  if (auto* host = dynamic_cast<TKXSheetHost*>(Sheet.data())) host->SubComponentFocused(this);
  QWidget::focusInEvent(event);
}

void TKXWinControl::wheelEvent(QWheelEvent* event) {
  if (ControlFunction != cfNormal && HasMaster()) {
    // The queue needs an event of its own to delete, since the original ends with this call;
    // accepting it keeps the parents from scrolling too.
    QCoreApplication::postEvent(ControlMaster, event->clone());
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

void TKXWinControl::RecordUndo(eUndoItemKind kind, std::unique_ptr<TKXUndoData> state, std::uint8_t marker,
                               const char* description) {
  TKXUndoStack* stack = Globals->UndoStack;
  if (!stack) return;
  // A handler replaces the standard item entirely; the state passed in is then discarded.
  if (OnCreateUndo) {
    OnCreateUndo(this, stack);
    return;
  }
  const bool insideGroupOnly = kind == eUndoItemKind::IntermediateStep || kind == eUndoItemKind::DependentValue;
  // Intermediate steps and dependent values are recorded only as part of an open group; outside
  // one they are dropped.
  if (insideGroupOnly && !stack->IsGroupOpen()) return;
  TKXUndoItem item;
  item.window = this;
  item.marker = marker;
  item.kind = kind;
  item.data = std::move(state);
  item.form = FindOwnerForm(this);
  item.description = description;
  stack->AddItem(std::move(item));
}

void TKXWinControl::ApplyUndo(TKXUndoItem&) {}

bool TKXWinControl::event(QEvent* event) {
  if (event->type() == QEvent::Type(WM_MAKEUNDO)) {
    auto* undo = static_cast<TKXMakeUndoEvent*>(event);
    TKXUndoStack* stack = Globals->UndoStack;
    if (OnMakeUndo) {
      OnMakeUndo(this, undo->Item(), stack);
    } else {
      ApplyUndo(*undo->Item());
    }
    // The item is removed last, because the handler or ApplyUndo still reads it.
    if (undo->RemovesItself() && stack) stack->RemoveItem(undo->Item());
    return true;
  }
  // The sheet of the control that lost the focus learns that its cell was left, but only after
  // the control has stored what was typed into it: the sheet then shows the line and its totals
  // from the stored entry.
  if (event->type() == QEvent::FocusOut && Sheet) {
    const bool handled = QWidget::event(event);
    // Sheet is tested again because handling the loss of focus may have cleared it. When the sheet
    // itself took the focus, no message is sent.
    if (Sheet && QApplication::focusWidget() != Sheet) {
      TKXMessageEvent left(WM_SHEET_COMMAND, scFocusLeft, 0);
      QCoreApplication::sendEvent(Sheet, &left);
    }
    return handled;
  }
  return QWidget::event(event);
}

void TKXWinControl::contextMenuEvent(QContextMenuEvent* event) {
  const auto* line = dynamic_cast<const TKXSheetHost*>(Sheet.data());
  // Outside a sheet, or when the sheet has a menu of its own, the base handler ignores the event
  // and Qt passes it on to the parent.
  if (!Sheet || (line && line->HasPopupMenu())) {
    QWidget::contextMenuEvent(event);
    return;
  }
  const std::unique_ptr<QMenu> menu = BuildSheetMenu(this);
  // exec gives null when the menu is dismissed. The chosen action belongs to the menu, which
  // therefore has to live until the command has been picked.
  if (QAction* chosen = menu->exec(event->globalPos())) PopupMenuItemOnClick(chosen);
}

void TKXWinControl::PopupMenuItemOnClick(QAction* item) {
  // Text commands run after the menu is gone, as the edit's own messages would.
  const auto later = [this](eTextCommand command) {
    // With this control as the context, Qt drops the queued call if the control is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this, command] { TextCommand(command); }, Qt::QueuedConnection);
  };
  switch (item->data().toInt()) {
    case smUndo: later(tcUndo); break;
    case smCut: later(tcCut); break;
    case smCopy: later(tcCopy); break;
    case smPaste: later(tcPaste); break;
    case smDelete: later(tcClear); break;
    case smLineUp: OnCtrlUp(); break;
    case smLineDown: OnCtrlDown(); break;
    case smCutObject: OnObjCut(); break;
    case smCopyObject: OnObjCopy(); break;
    case smPasteObject: OnObjPaste(); break;
    case smDeleteObject: OnObjClear(); break;
    default: break;
  }
}
