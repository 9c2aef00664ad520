/*
 * Shows the text of one chosen value and changes it through a popup menu built from a table.
 * value_ holds the choice's id, or the row number when the item is a code-list item. GetData reads
 * the item into value_ and shows its text. A picked menu item goes through SelectionMenuItemClick
 * to SetData, which stores value_, refreshes the text and notifies the listeners. The table may
 * arrive late: EnsureParams asks the OnSetParams handler for it when it is missing, and SetParams
 * or SetSpecParams shows the current value again by the new one.
 */
#include "KXSelection.h"

#include "KXChoiceMenu.h"
#include "KXChoiceText.h"
#include "KXValueUndo.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/images/KXImageList.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <qdrawutil.h>

int TKXSelection::MenuColumnItems = -1;

namespace {

const char* SelectionUndoText() { return "Změna hodnoty políčka pro výběr z alternativ"_cp; }

int MeasureColumnItems() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->geometry().height() : 768;
  return MenuColumnItemsForScreen(screenHeight, QFontMetrics(QApplication::font()).boundingRect("W").height());
}

// The items that lead to the enabled choice with the id, from the top level down: the groups
// and continuations holding it, then its own item. Empty when no item holds it.
std::vector<QAction*> ItemsLeadingTo(const QMenu& menu, std::int32_t id) {
  for (QAction* action : menu.actions()) {
    if (const QMenu* level = action->menu()) {
      std::vector<QAction*> inner = ItemsLeadingTo(*level, id);
      // This group does not hold the choice, so the search goes on with the next item of the
      // level.
      if (inner.empty()) continue;
      // The group goes in front of what was found inside it, so a choice in one group gives the
      // group's item, then the choice.
      inner.insert(inner.begin(), action);
      return inner;
    }
    if (const auto* item = dynamic_cast<const TKXMenuItem*>(action); item && item->ChoiceId == id && item->isEnabled())
      return {action};
  }
  return {};
}

// Each level of the menu marks its item on the way to the current choice whenever it opens, as
// a list opens on its current line: the keys go on from there. A marked group opens, so the menu
// opens down to the current choice. A level opened by a key marks its first item once shown;
// the mark comes after that. A menu the mouse opened leaves a choice inside a group unmarked:
// with the pointer resting outside the menu, the menu would close the opened group again a
// moment later.
void MarkCurrentChoice(QMenu& menu, std::int32_t id, bool openedByKey) {
  const std::vector<QAction*> path = ItemsLeadingTo(menu, id);
  // A path of one item is a choice on the top level, which is marked for the mouse as well.
  if (!openedByKey && path.size() > 1) return;
  for (QAction* item : path) {
    // Relies on FillMenu making each item a child of the menu that shows it.
    auto* level = qobject_cast<QMenu*>(item->parent());
    if (!level) continue;
    const QPointer<QAction> marked(item);
    const auto mark = [level, marked] {
      // aboutToShow comes before the menu is visible, so a zero timer puts the marking off until
      // the event loop runs again. By then the item may be deleted or the menu closed, and both
      // are checked.
      QTimer::singleShot(0, level, [level, marked] {
        if (marked && level->isVisible()) level->setActiveAction(marked);
      });
    };
    // The top level lives as long as the box and is filled anew for each opening.
    QObject::connect(level, &QMenu::aboutToShow, level, mark,
                     level == &menu ? Qt::SingleShotConnection : Qt::AutoConnection);
  }
}

}  // namespace

TKXSelection::TKXSelection(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmControl;
  Tag = kTag;
  QFont f = font();
  f.setPointSize(10);
  setFont(f);
  resize(120, DefaultControlHeight * Globals->ScalePercentage / 100);
  setCursor(Qt::ArrowCursor);
  // These margins leave room for the 2-pixel frame drawn by paintEvent; the text and the arrow are
  // placed in contentsRect.
  setContentsMargins(2, 2, 2, 2);
  if (MenuColumnItems == -1) MenuColumnItems = MeasureColumnItems();
  popup_ = new TKXPopupMenu(this);
  SetTextColor(Globals->InactiveText);
  ShowText(NotStatedText());
}

TKXSelection::~TKXSelection() {
  destroying_ = true;
  // Without AutoEraseData the tables belong to whoever supplied them and are left alone.
  if (AutoEraseData) {
    EraseItems();
    EraseCodeItems();
  }
}

void TKXSelection::EraseItems() {
  if (!items_) return;
  // A handler takes over the freeing. Without one the table must have come from new[], so a static
  // table must not be combined with AutoEraseData.
  if (OnEraseData) {
    OnEraseData(this, items_);
  } else {
    delete[] items_;
  }
  items_ = nullptr;
}

void TKXSelection::EraseCodeItems() {
  if (!codeItems_) return;
  if (OnEraseSpecData) {
    OnEraseSpecData(this, codeItems_);
  } else {
    delete[] codeItems_;
  }
  codeItems_ = nullptr;
}

// A table often depends on data a form reads after its controls were loaded (the methodology
// picks the heating list): the value loaded before it then shows by the new table, never as
// "Neuvedeno" while the choice is stored.
void TKXSelection::SetParams(const SelItem* items) {
  // Setting the same table again must not erase it, as it is about to be used.
  if (AutoEraseData && items != items_) EraseItems();
  items_ = items;
  if (IntType != itBookCode) ShowCurrentText();
}

void TKXSelection::SetSpecParams(const BookCodeItem* items) {
  if (AutoEraseData && items != codeItems_) EraseCodeItems();
  codeItems_ = items;
  if (IntType == itBookCode) ShowCurrentText();
}

void TKXSelection::ShowCurrentText() {
  AnsiString text;
  if (IntType == itBookCode) {
    TKXDataObject* data = GetOwnerDataObject(this);
    // A row number means nothing in another table, so the row is looked up again from the stored
    // code. Without a bound item value_ keeps its number.
    if (!Reference.empty() && data) value_ = FindBookCodeRow(codeItems_, data->GetBookCode(Reference.c_str()).c_str());
    text = BookCodeRowText(codeItems_, value_);
  } else {
    CreateChoiceText(text, items_, value_, EnableFullText);
    TakeUnlistedName(text);
  }
  ShowText(text);
}

void TKXSelection::TakeUnlistedName(AnsiString& text) {
  // The kept name is used only for a value the table does not list; having no table counts as not
  // listed.
  if (UnlistedNameReference.empty() || (items_ && FindSelItem(std::uint32_t(value_), items_))) return;
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data) return;
  const TKXString kept = data->GetString(UnlistedNameReference.c_str());
  if (!kept.IsEmpty()) text = kept.c_str();
}

void TKXSelection::UpdateParams() {
  // The handler answers by calling SetParams or SetSpecParams on the sender. It may also set
  // nothing, so callers must still cope with a missing table.
  if (OnSetParams) OnSetParams(this);
}

bool TKXSelection::HasTable() const { return IntType == itBookCode ? codeItems_ != nullptr : items_ != nullptr; }

void TKXSelection::EnsureParams() {
  if (!HasTable()) UpdateParams();
}

bool TKXSelection::CreateText(AnsiString& text, std::int32_t value) {
  EnsureParams();
  return CreateChoiceText(text, items_, value, EnableFullText);
}

void TKXSelection::GetText(AnsiString& text) {
  if (IntType == itBookCode) {
    EnsureParams();
    text = BookCodeRowText(codeItems_, value_);
    return;
  }
  // The name kept under UnlistedNameReference is not looked up here, so this text can differ from
  // ShownText.
  CreateText(text, value_);
}

std::int32_t TKXSelection::GetFirstId() {
  if (IntType == itBookCode) return 0;
  return FirstChoiceId(items_);
}

void TKXSelection::SetFirst(bool onlyIfUnset) {
  // Loads the stored value first, since the test below judges value_.
  if (onlyIfUnset) GetData();
  if (IntType == itBookCode) {
    if (!codeItems_ || (onlyIfUnset && BookCodeRowCount(codeItems_) == 0)) return;
    std::int32_t first = 0;
    SetData(&first, setStore);
    return;
  }
  if (!items_ || (onlyIfUnset && FindSelItem(std::uint32_t(value_), items_))) return;
  std::int32_t first = GetFirstId();
  // An id of -1 means there is no first choice to store.
  if (first != -1) SetData(&first, setStore);
}

void TKXSelection::ShowText(const AnsiString& text) {
  shown_ = text;
  if (AutoWidth) {
    // The height stands for the square arrow button and 10 for the margins: a text 80 wide in a
    // box 20 high asks for 110.
    const int wanted = QFontMetrics(font()).horizontalAdvance(AnsiToQString(text)) + height() + 10;
    if (wanted != width()) {
      resize(wanted, height());
      if (OnResize) OnResize(this);
    }
  }
  update();
}

void TKXSelection::GetData() {
  // Has to come before value_ is overwritten by the load.
  RecordValueUndo(this, eUndoItemKind::DependentValue, value_, SelectionUndoText());
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) {
    update();
    return;
  }
  AnsiString text;
  if (IntType == itBookCode) {
    // The old row is dropped before EnsureParams, whose handler may call back into this box; the
    // new row can be found only once the table is there.
    value_ = -1;
    EnsureParams();
    value_ = FindBookCodeRow(codeItems_, data->GetBookCode(Reference.c_str()).c_str());
    text = BookCodeRowText(codeItems_, value_);
  } else {
    // A value the table lacks is shown as unknown but kept: loading never changes the data.
    value_ = ReadChoiceItem(data, Reference.c_str(), ItemType());
    CreateText(text, value_);
    TakeUnlistedName(text);
  }
  ShowText(text);
}

bool TKXSelection::SetData(const void* value, eSetOperation operation) {
  // Created before value_ changes, so that it receives the old value, and kept until the store is
  // over. While ApplyUndo runs, its last argument is false.
  TKXStoreUndo undo(this, value_, operation, SelectionUndoText(), !applyingUndo_);
  // Without a value the current one is stored again. For a code-list item the number is a row, not
  // a code.
  if (value) value_ = *static_cast<const std::int32_t*>(value);
  const bool stored = IntType == itBookCode ? StoreCode(operation) : StoreNumber(operation);
  if (!stored) return false;
  // The sheet is told after each successful store, a quiet one included.
  if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) sheet->DataChanged();
  return true;
}

bool TKXSelection::StoreCode(eSetOperation operation) {
  EnsureParams();
  // Testing for a negative row first matters, because -1 cast to size_t would become a huge
  // number. A row outside the table still refreshes the text, but nothing is written.
  const bool inside = value_ >= 0 && std::size_t(value_) < BookCodeRowCount(codeItems_);
  ShowText(BookCodeRowText(codeItems_, value_));
  if (!inside) return false;
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return false;
  // The code is stored rather than the row, so the data does not depend on the order of the table.
  data->SetBookCode(Reference.c_str(), TKXString(codeItems_[value_].code));
  // A quiet store writes and shows the value without telling the listeners.
  if (operation != setQuiet) Notify(value_);
  return true;
}

bool TKXSelection::StoreNumber(eSetOperation operation) {
  AnsiString text;
  if (!CreateText(text, value_)) {
    text = NotStatedText();
    // Unlike loading, storing replaces a value the table lacks with the type's empty value. With
    // ResetData4Unknown off the value is written as it is, though the box shows it as not stated.
    if (ResetData4Unknown) value_ = EmptyChoiceValue(ItemType());
  }
  ShowText(text);
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return false;
  WriteIntItem(data, Reference.c_str(), ItemType(), value_);
  if (operation != setQuiet) Notify(value_);
  return true;
}

void TKXSelection::Notify(std::int32_t value) {
  if (OnChangeData) OnChangeData(this, value, false);
  CallHook(Globals->OnDataChanged, this);
}

void TKXSelection::ChangeData(bool fromLoaded) {
  TKXDataObject* data = GetOwnerDataObject(this);
  // Without an OnChangeData handler the global hook is not called either.
  if (!OnChangeData || Reference.empty() || !data) return;
  // A number is read afresh from the data, while a code-list item reports the row found at the
  // last load or store.
  const std::int32_t value = IntType == itBookCode ? value_ : ReadChoiceItem(data, Reference.c_str(), ItemType());
  OnChangeData(this, value, fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

void TKXSelection::CopyFromPattern(TKXWinControl* pattern, int a, bool b) {
  TKXWinControl::CopyFromPattern(pattern, a, b);
  auto* selection = dynamic_cast<TKXSelection*>(pattern);
  if (!selection) return;
  IntType = selection->IntType;
  AutoWidth = selection->AutoWidth;
  AutoEraseData = selection->AutoEraseData;
  EnableFullText = selection->EnableFullText;
  AlwaysSetParams = selection->AlwaysSetParams;
  items_ = selection->items_;
  value_ = selection->value_;
  OnChangeData = selection->OnChangeData;
  OnSetParams = selection->OnSetParams;
}

void TKXSelection::BuildMenu() {
  popup_->clear();
  // For tables that depend on other data: the handler is asked at every opening, where otherwise a
  // table once set is kept.
  if (AlwaysSetParams) {
    UpdateParams();
  } else {
    EnsureParams();
  }
  std::vector<SelItem> codes;
  const SelItem* table = items_;
  if (IntType == itBookCode) {
    // Code-list rows become ordinary choices, so both kinds share one menu. Their ids come back to
    // SetData as row numbers. The vector must live until the menu is filled, since table points
    // into it.
    codes = BookCodeChoices(codeItems_);
    table = codeItems_ ? codes.data() : nullptr;
  }
  popup_->Images = Images;
  FillMenu(popup_, BuildChoiceMenu(table, MenuColumnLimit(MenuColumnItems), MenuBreakCount, Images != nullptr));
  popup_->UpdateItemsEvent(nullptr);
}

void TKXSelection::FillMenu(QMenu* menu, const std::vector<TKXChoiceMenuEntry>& entries) {
  for (const TKXChoiceMenuEntry& entry : entries) {
    auto* item = new TKXMenuItem(AnsiToQString(entry.text), menu);
    item->setEnabled(entry.enabled);
    if (entry.kind == TKXChoiceMenuEntry::ckChoice) {
      item->ChoiceId = std::int32_t(entry.id);
      item->ImageIndex = entry.imageIndex;
      item->Break = entry.barBreak;
      connect(item, &QAction::triggered, this, [this, item] { SelectionMenuItemClick(item); });
    } else {
      // A group entry only opens its submenu: it gets no ChoiceId and no click handler, and its
      // children are filled by the same method.
      auto* submenu = new TKXPopupMenu(menu);
      FillMenu(submenu, entry.children);
      item->setMenu(submenu);
    }
    menu->addAction(item);
  }
}

void TKXSelection::Launch(bool openedByKey) {
  if (!popup_) return;
  BuildMenu();
  if (popup_->actions().isEmpty()) {
    // BuildMenu has already asked for the table, so an empty menu means there is nothing to
    // choose.
    if (EmptyListText.empty()) return;
    auto* note = new TKXMenuItem(AnsiToQString(EmptyListText), popup_);
    note->setEnabled(false);
    popup_->addAction(note);
  }
  MarkCurrentChoice(*popup_, value_, openedByKey);
  // exec runs its own event loop until the menu closes. The flag must be set before it, because
  // the focus handlers read it and keep the box in its active colours while the menu has the
  // focus.
  menuOpen_ = true;
  Globals->MenuOpen = true;
  popup_->exec(mapToGlobal(rect().bottomLeft()));
  menuOpen_ = false;
  Globals->MenuOpen = false;
  update();
}

void TKXSelection::SelectionMenuItemClick(TKXMenuItem* item) {
  const std::int32_t id = item->ChoiceId;
  // Picking the current choice again does nothing unless AlwaysChange is set.
  if (!AlwaysChange && id == value_) return;
  bool canChange = true;
  // The handler can refuse the change by clearing canChange. OnChange then runs before the store,
  // so GetCurrentValue still gives the old value there.
  if (OnCanChange) OnCanChange(this, id, canChange);
  if (!canChange) return;
  if (OnChange) OnChange(this, std::uint32_t(id));
  if (destroying_) return;
  std::int32_t picked = id;
  if (SetData(&picked, setStore) && ControlMaster) PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, 7);
}

bool TKXSelection::IsGridPattern() const { return ControlMaster && ControlFunction == cfGridPattern; }

void TKXSelection::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    TKXWinControl::mousePressEvent(event);
    return;
  }
  if (IsGridPattern()) {
    // The grid handles the press itself and no menu opens. The position is packed with y in the
    // upper half and x in the lower 16 bits: x 5 and y 2 give 131077.
    PostLibraryMessage(ControlMaster, WM_GRID_INC, std::intptr_t(event->buttons()),
                       std::intptr_t((event->position().toPoint().y() << 16) | event->position().toPoint().x()));
    return;
  }
  setFocus(Qt::MouseFocusReason);
  // Focus may not arrive, for instance when the control losing it takes it back; the menu then
  // stays closed.
  if (!hasFocus()) return;
  if (OnExecute) OnExecute(this, false);
  Launch(false);
}

void TKXSelection::mouseDoubleClickEvent(QMouseEvent* event) {
  TKXWinControl::mouseDoubleClickEvent(event);
  if (IsGridPattern()) {
    PostLibraryMessage(ControlMaster, WM_GRID_INC, std::intptr_t(event->buttons()),
                       std::intptr_t((event->position().toPoint().y() << 16) | event->position().toPoint().x()));
  }
}

void TKXSelection::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!(modifiers & Qt::ControlModifier)) {
        // Queued so that the key event is finished before the menu starts its own event loop. The
        // call is dropped if the box is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (OnExecute) OnExecute(this, false);
              Launch(true);
            },
            Qt::QueuedConnection);
      }
      break;
    case Qt::Key_Escape:
      // Escape reaches the base class only when the box has no owning form.
      if (TKXForm* form = FindOwnerForm(this)) {
        form->CloseIfAllowed();
        event->accept();
        return;
      }
      break;
    case Qt::Key_Delete:
      // Delete is swallowed unless Ctrl alone is held with it.
      if (modifiers != Qt::ControlModifier) {
        event->accept();
        return;
      }
      break;
    default: break;
  }
  TKXWinControl::keyPressEvent(event);
}

// Nothing is typed into the box.
void TKXSelection::DefaultKeyHandling(QKeyEvent* event) { event->accept(); }

void TKXSelection::SetTextColor(TColor color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  p.setColor(QPalette::Text, ToQColor(color));
  setPalette(p);
}

void TKXSelection::SetActive() {
  SetMStatus(stActive);
  SetColor(Globals->ActiveBackground);
  SetTextColor(Globals->ActiveText);
}

void TKXSelection::SetEdited() {
  SetMStatus(stEdited);
  SetColor(Globals->EditedBackground);
  SetTextColor(Globals->EditedText);
}

void TKXSelection::SetInactive() {
  TKXWinControl::SetInactive();
  SetTextColor(isEnabled() ? Globals->InactiveText : Globals->DisabledText);
}

void TKXSelection::focusInEvent(QFocusEvent* event) {
  TKXWinControl::focusInEvent(event);
  // Only an inactive box is switched, so focus coming back to an active or edited one leaves its
  // status and colours alone.
  if (!menuOpen_ && GetMStatus() == stInactive) SetActive();
}

void TKXSelection::focusOutEvent(QFocusEvent* event) {
  TKXWinControl::focusOutEvent(event);
  if (!menuOpen_) SetInactive();
}

void TKXSelection::changeEvent(QEvent* event) {
  TKXWinControl::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  SetColor(isEnabled() ? Globals->InactiveBackground : Globals->DisabledBackground);
  SetTextColor(isEnabled() ? Globals->InactiveText : Globals->DisabledText);
}

void TKXSelection::ApplyUndo(TKXUndoItem& item) {
  ApplyValueUndo(this, item, value_, SelectionUndoText(), [this](std::int32_t saved, eSetOperation operation) {
    // Tells SetData that this store is itself an undo; it is cleared right afterwards so that
    // later changes are recorded again.
    applyingUndo_ = true;
    SetData(&saved, operation);
    applyingUndo_ = false;
  });
  setFocus();
}

void TKXSelection::PaintArrow(QPainter& painter) {
  const QRect client = contentsRect();
  QStyleOptionButton button;
  button.initFrom(this);
  // The button is 2 pixels wider than high and ends at the right edge: a client area 116 by 16
  // starting at x 2 gives a button from x 100 to 117.
  button.rect = QRect(client.right() + 1 - client.height() - 2, client.top(), client.height() + 2, client.height());
  button.state |= QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
  // The arrow is a small triangle in the button's middle, in the button text colour.
  const QPoint middle = button.rect.center();
  // At least 2, so the triangle stays visible in a very low box; a button 16 high gives 4.
  const int half = std::max(2, button.rect.height() / 4);
  const QPoint triangle[] = {{middle.x() - half, middle.y() - half / 2},
                             {middle.x() + half, middle.y() - half / 2},
                             {middle.x(), middle.y() + half / 2 + 1}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawPolygon(triangle, 3);
}

void TKXSelection::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), true, 2);
  const QRect client = contentsRect();
  painter.setPen(palette().color(QPalette::WindowText));
  // The text starts 3 pixels in and leaves the right end to the arrow button, which is painted
  // after it.
  painter.drawText(client.adjusted(3, 0, -(client.height() + 1), 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   AnsiToQString(shown_));
  PaintArrow(painter);
}
