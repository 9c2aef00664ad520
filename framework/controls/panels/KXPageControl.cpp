/*
 * Runs a tab control that paints its own tabs, records page changes for undo and steers the focus
 * with the keyboard. A change arrives in PageChanged, which has CreateUndo store the page just
 * left; an undo arrives in event, and MakeUndo stores the page on show before going back. They
 * share lastIndex_, the page current since the last change, and applyingUndo_, which keeps an undo
 * from being recorded twice. Tabs are counted both with and without the hidden ones, and
 * GetAbsoluteIndex leads from the second count to the first.
 */
#include "KXPageControl.h"

#include "KXScrollBox.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXForm.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoEvent.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>
#include <QWheelEvent>

namespace {

struct TKXPageUndoData : TKXUndoData {
  explicit TKXPageUndoData(std::int16_t index) : pageIndex(index) {}
  std::int16_t pageIndex;
};

// Draws the tabs through their page control.
class TKXTabBar : public QTabBar {
 public:
  explicit TKXTabBar(TKXPageControl* pages) : QTabBar(pages), pages_(pages) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    int visible = 0;
    for (int i = 0; i < count(); ++i) {
      if (!isTabVisible(i)) continue;
      // The number passed counts visible tabs only: with tab 1 of 0, 1, 2 hidden, tab 2 is drawn
      // as number 1.
      pages_->DrawTab(painter, visible++, tabRect(i), i == currentIndex());
    }
  }

 private:
  TKXPageControl* pages_;
};

// The rich-text editor lives above the controls; its tag names it.
bool IsRichText(const QObject* object) { return object && ComponentTag(object) == tagRichText; }

// Looks at the page's direct children and, for a frame, one level further down; the first editor
// found wins. The tag alone decides inside a frame, so it must be set on widgets only.
QWidget* FindRichText(QWidget* page) {
  for (QObject* child : page->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control) continue;
    if (qobject_cast<TKXCustomFrame*>(control)) {
      for (QObject* inner : control->children())
        if (IsRichText(inner)) return static_cast<QWidget*>(inner);
    }
    if (IsRichText(control)) return control;
  }
  return nullptr;
}

}  // namespace

const char* const TKXPageControl::kUndoDescription = "Změna aktivní záložky"_cp;

TKXTabSheet::TKXTabSheet(QWidget* parent) : QWidget(parent) {
  Tag = tagPage;
  NavigationMarks = nmNavigable;
}

TKXPageControl::TKXPageControl(QWidget* parent) : QTabWidget(parent) {
  Tag = tagPageControl;
  NavigationMarks = nmControl;
  // Qt requires the tab bar to be replaced before the first page is added.
  setTabBar(new TKXTabBar(this));
  setFocusPolicy(Qt::StrongFocus);
  // The control itself takes the focus, not its bar, so that keys reach keyPressEvent below.
  tabBar()->setFocusPolicy(Qt::NoFocus);
  tabBar()->setAcceptDrops(true);
  tabBar()->installEventFilter(this);
  connect(this, &QTabWidget::currentChanged, this, &TKXPageControl::PageChanged);
}

TKXTabSheet* TKXPageControl::AddPage(const AnsiString& caption) {
  auto* page = new TKXTabSheet;
  addTab(page, AnsiToQString(caption));
  return page;
}

TKXTabSheet* TKXPageControl::Page(int index) const { return qobject_cast<TKXTabSheet*>(widget(index)); }

// Stops at both ends instead of wrapping round, and returns false there.
bool TKXPageControl::SelectNextPage(bool forward) {
  const int next = currentIndex() + (forward ? 1 : -1);
  if (next < 0 || next >= count()) return false;
  setCurrentIndex(next);
  return true;
}

// With tab 1 of 0, 1, 2 hidden, position 1 gives index 2, and position 2 gives -1.
int TKXPageControl::GetAbsoluteIndex(int tabIndex) const {
  int visible = 0;
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    if (visible++ == tabIndex) return i;
  }
  return -1;
}

void TKXPageControl::DrawTab(QPainter& painter, int tabIndex, const QRect& rect, bool active) {
  painter.fillRect(rect, ToQColor(active ? Globals->TabText : Globals->TabFace));
  painter.setPen(ToQColor(active ? Globals->TabHighlight : Globals->TabColor2));
  painter.setFont(tabBar()->font());
  QRect textRect = rect;
  // Images go by visible position, so hiding a tab moves the later images along; tabs beyond the
  // list show text alone.
  if (tabIndex >= 0 && std::size_t(tabIndex) < Images.size()) {
    const QPixmap& image = Images[std::size_t(tabIndex)];
    const int offset = active ? 4 : 2;
    // The maximum keeps an image taller than the tab from starting above it.
    const int top = std::max(rect.top(), rect.top() + (rect.height() - image.height()) / 2);
    painter.drawPixmap(rect.left() + offset, top, image);
    // For an active tab with an image 16 wide, the text area starts 4 + 16 + 2 = 22 pixels in.
    textRect.setLeft(rect.left() + offset + image.width() + 2);
  }
  const int page = GetAbsoluteIndex(tabIndex);
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, page >= 0 ? tabText(page) : QString());
}

// ---- undo

void TKXPageControl::PageChanged(int index) {
  const int left = lastIndex_;
  lastIndex_ = index;
  // lastIndex_ is already updated here, so the next change starts from the right page even after
  // an undo. A negative old index means there was no page to go back to.
  if (applyingUndo_ || left < 0) return;
  // The page being left is what undo shows again.
  const int current = index;
  // CreateUndo stores lastIndex_, so it is set back for the call. Going from page 0 to 2, it reads
  // 2, then 0 while the item is made, then 2 again.
  lastIndex_ = left;
  CreateUndo(eUndoItemKind::SingleValue);
  lastIndex_ = current;
}

void TKXPageControl::CreateUndo(eUndoItemKind kind) {
  TKXUndoStack* stack = Globals->UndoStack;
  if (!stack) return;
  // A handler replaces the standard item altogether and has to add its own to the stack.
  if (OnCreateUndo) {
    OnCreateUndo(this, stack);
    return;
  }
  TKXUndoItem item;
  item.window = this;
  item.marker = kUndoMarker;
  item.kind = kind;
  item.data = std::make_unique<TKXPageUndoData>(std::int16_t(lastIndex_));
  item.form = FindOwnerForm(this);
  item.description = kUndoDescription;
  // The item owns its data through a unique pointer, so it can only be moved.
  stack->AddItem(std::move(item));
}

void TKXPageControl::MakeUndo(TKXUndoItem* item, bool remove) {
  TKXUndoStack* stack = Globals->UndoStack;
  if (!stack) return;
  if (OnMakeUndo) {
    OnMakeUndo(this, item, stack);
  } else if (auto* saved = dynamic_cast<TKXPageUndoData*>(item->data.get())) {
    const int index = saved->pageIndex;
    // Recording the page on show first makes the undo itself reversible: with page 2 shown and 0
    // saved, 2 is stored and then 0 selected. The flag stops PageChanged from adding a second item
    // for the same step.
    CreateUndo(eUndoItemKind::SingleValue);
    applyingUndo_ = true;
    setCurrentIndex(index);
    applyingUndo_ = false;
  }
  // Removal comes last because the item's data, or the handler, is still needed above.
  if (remove) stack->RemoveItem(item);
}

bool TKXPageControl::event(QEvent* event) {
  if (event->type() == QEvent::Type(WM_MAKEUNDO)) {
    auto* undo = static_cast<TKXMakeUndoEvent*>(event);
    MakeUndo(undo->Item(), undo->RemovesItself());
    return true;
  }
  return QTabWidget::event(event);
}

// ---- keys

void TKXPageControl::MarkPagesAsContainers() {
  for (int i = 0; i < count(); ++i) {
    if (TKXTabSheet* page = Page(i)) {
      page->Tag = tagPage;
      page->NavigationMarks = nmNavigable;
    }
  }
}

void TKXPageControl::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers shift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = event->key();
  // Alt with Left or Right changes the page at once, without the jump to a neighbouring control
  // that the plain arrows make at the ends.
  if (shift & Qt::AltModifier) {
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      SelectNextPage(key == Qt::Key_Right);
      return;
    }
    QTabWidget::keyPressEvent(event);
    return;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!(shift & Qt::ControlModifier)) {
        // Enter acts as Tab. The key is posted, not sent, so it is handled after this event has
        // finished.
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
        return;
      }
      // Ctrl+Enter goes on to close the form, as Escape does.
      [[fallthrough]];
    case Qt::Key_Escape:
      if (TKXForm* form = FindOwnerForm(this)) {
        form->CloseIfAllowed();
        return;
      }
      break;
    case Qt::Key_Tab:
      focusNextChild();
      return;
    case Qt::Key_Left:
      // On the first page Left leaves for the linked control if there is one; otherwise
      // SelectNextPage finds no page and nothing moves. Right mirrors this on the last page.
      if (currentIndex() == 0 && aaLeft) {
        aaLeft->setFocus(Qt::OtherFocusReason);
        return;
      }
      SelectNextPage(false);
      return;
    case Qt::Key_Right:
      if (currentIndex() == count() - 1 && aaRight) {
        aaRight->setFocus(Qt::OtherFocusReason);
        return;
      }
      SelectNextPage(true);
      return;
    case Qt::Key_Up:
      if (aaUp) {
        aaUp->setFocus(Qt::OtherFocusReason);
        return;
      }
      if (QWidget* above = FindNeighbour(this, ndUp)) above->setFocus(Qt::OtherFocusReason);
      break;
    case Qt::Key_Down:
      // The search passes over areas without the navigable mark, so the pages are marked before
      // looking below.
      MarkPagesAsContainers();
      if (QWidget* below = FindNeighbour(this, ndDown)) below->setFocus(Qt::OtherFocusReason);
      break;
    default:
      if (PassCharacter(event)) return;
      break;
  }
  QTabWidget::keyPressEvent(event);
}

bool TKXPageControl::PassCharacter(QKeyEvent* event) {
  // Control characters such as Backspace (8) or Tab (9) are not text to type and stay with the
  // control.
  if (event->text().isEmpty() || event->text().at(0).unicode() < 32) return false;
  QWidget* page = currentWidget();
  QWidget* editor = page ? FindRichText(page) : nullptr;
  if (!editor) return false;
  QWidget* target = editor->focusProxy() ? editor->focusProxy() : editor;
  target->setFocus(Qt::OtherFocusReason);
  // Moving the focus affects later keys only, so the character already typed is sent on by hand;
  // otherwise it would be lost.
  QKeyEvent copy(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
  QCoreApplication::sendEvent(target, &copy);
  return true;
}

// ---- mouse

void TKXPageControl::wheelEvent(QWheelEvent* event) {
  // Accepted in all cases, so the wheel neither changes the page nor scrolls a parent.
  event->accept();
  QWidget* page = currentWidget();
  if (!page) return;
  QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (controls.size() != 1) return;
  // A scroll area takes the wheel through its viewport.
  if (auto* box = qobject_cast<TKXScrollBox*>(controls.front())) QCoreApplication::sendEvent(box->viewport(), event);
}

bool TKXPageControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar()) {
    if (event->type() == QEvent::DragEnter) {
      // Qt sends drag moves only to a widget that accepted the entry.
      event->accept();
      return true;
    }
    if (event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const int tab = tabBar()->tabAt(drag->position().toPoint());
      // Dragging over a tab brings its page forward, so the drop can be made there; tabAt gives -1
      // beside the tabs. The move is then ignored, as the bar itself takes no drop.
      if (tab >= 0 && tab != currentIndex()) setCurrentIndex(tab);
      drag->ignore();
      return true;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}
