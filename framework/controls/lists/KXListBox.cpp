/*
 * Wraps an inner QListWidget whose key, mouse, focus and drag events are handed to the owning
 * TKXListBox, which decides what they do. An item carries its text and a 32-bit value under
 * kValueRole, while user pointers sit in a separate map keyed by position. That map must be
 * shifted or erased whenever items are inserted or removed, or pointers end up with the wrong
 * items. Selection changes reach the host through OnSelect, and quietSelection_ mutes the inner
 * widget's signal while the code itself moves the current row.
 */
#include "KXListBox.h"

#include "KXDragControlObject.h"
#include "KXListBoxPainter.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/images/KXImageList.h"
#include "core/text/KXString.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Icon handles are numbered from 1; 0 is no icon.
std::int32_t HandleOf(std::size_t index) { return std::int32_t(index + 1); }

}  // namespace

TKXListBoxWindow::TKXListBoxWindow(TKXListBox* owner) : QListWidget(owner), owner_(owner) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAcceptDrops(true);
  // Drops arrive at the viewport, the widget under the pointer.
  viewport()->setAcceptDrops(true);
  setUniformItemSizes(false);
  setFrameShadow(QFrame::Sunken);
}

void TKXListBoxWindow::keyPressEvent(QKeyEvent* event) {
  // The owner sees the key first; only when it returns false does QListWidget apply its own
  // handling.
  if (owner_->WindowKey(event)) {
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void TKXListBoxWindow::mousePressEvent(QMouseEvent* event) {
  // The base runs first so that the pressed row is current before WindowPress may start a drag,
  // which later acts on the selected row.
  QListWidget::mousePressEvent(event);
  owner_->WindowPress(event);
}

void TKXListBoxWindow::mouseMoveEvent(QMouseEvent* event) {
  owner_->WindowMove(event);
  // Moves with a button held are kept from QListWidget, which would otherwise change the selection
  // while dragging.
  if (event->buttons() == Qt::NoButton) QListWidget::mouseMoveEvent(event);
}

void TKXListBoxWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  owner_->WindowDoubleClick();
}

void TKXListBoxWindow::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  owner_->WindowFocusOut();
}

void TKXListBoxWindow::dragEnterEvent(QDragEnterEvent* event) { owner_->WindowDragMove(event); }

void TKXListBoxWindow::dragMoveEvent(QDragMoveEvent* event) { owner_->WindowDragMove(event); }

void TKXListBoxWindow::dropEvent(QDropEvent* event) { owner_->WindowDrop(event); }

TKXListBox::TKXListBox(QWidget* parent) : TKXWinControl(parent), window_(new TKXListBoxWindow(this)) {
  NavigationMarks = nmFocusable;
  Tag = kTag;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Keeps the layout from imposing a minimum size, so the control can be made as low as its host
  // wants.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  window_->setMinimumSize(0, 0);
  layout->addWidget(window_);
  // Focus given to this control lands on the inner window, which is why the focus handler below
  // compares with window_.
  setFocusProxy(window_);
  window_->setItemDelegate(new TKXListBoxPainter(this));
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Base, ToQColor(Globals->ListBackground));
  window_->setPalette(palette);
  ApplyScrollBars();
  connect(window_, &QListWidget::currentRowChanged, this, [this] {
    // Covers changes made inside QListWidget; SetCurSel mutes this and reports by itself.
    if (!quietSelection_) ReportSelection();
  });
  // The application signal also tells which widget lost the focus, and FocusArrived needs that to
  // choose the first or the last row.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* lost, QWidget* now) {
    if (now == window_) FocusArrived(lost);
  });
  resize(100, 25);
}

void TKXListBox::ApplyScrollBars() {
  // A sorted list gets a vertical bar even when VScrollBar is off. The flags are read only when
  // this runs, so showEvent calls it again to pick up later changes.
  window_->setVerticalScrollBarPolicy(VScrollBar || Sorted ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  window_->setHorizontalScrollBarPolicy(HScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TKXListBox::ReportSelection() {
  if (OnSelect) OnSelect(this);
}

int TKXListBox::PlaceFor(const AnsiString& text) const {
  // Unsorted lists append. Sorted ones are scanned from the top, and since the scan passes equal
  // texts, a duplicate goes behind those already there: "b" added to "a", "b", "d" gets position
  // 2.
  if (!Sorted) return GetCount();
  int position = 0;
  while (position < GetCount() && str_cmp(GetItemText(position).c_str(), text.c_str()) <= 0) ++position;
  return position;
}

int TKXListBox::InsertAt(int position, const AnsiString& text, std::int32_t value) {
  auto* item = new QListWidgetItem(AnsiToQString(text));
  item->setData(kValueRole, value);
  // The user pointer map is not touched here, so callers must call ShiftUserData for the same
  // position.
  window_->insertItem(position, item);
  return position;
}

int TKXListBox::AddString(const AnsiString& text) {
  const int position = PlaceFor(text);
  ShiftUserData(position, 1);
  return InsertAt(position, text, 0);
}

int TKXListBox::AddItem(AnsiText text, int identifier, int image) {
  return AddItem(text, identifier, image, 0);
}

int TKXListBox::AddItem(AnsiText text, int identifier, int image, int font) {
  const int position = AddString(text);
  // Packs three numbers into the value: the identifier in the low 16 bits, the image from bit 16
  // and the font from bit 24. Identifier 5, image 2 and font 1 give 5 + 131072 + 16777216 =
  // 16908293. The parts are added, so an identifier above 65535 or an image above 255 carries into
  // the next part. Unsigned arithmetic makes negative arguments wrap in a defined way.
  ChangeItemData(position, std::int32_t(std::uint32_t(identifier) + std::uint32_t(image) * 65536u +
                                        std::uint32_t(font) * 16777216u));
  PerformAutoSizing();
  return position;
}

int TKXListBox::AddIcon(const AnsiString& text, const QIcon& icon) {
  icons_.push_back(icon);
  const int position = AddString(text);
  // The value is the icon's handle and not its position, so a sorted list can place the item
  // anywhere without losing its icon.
  ChangeItemData(position, HandleOf(icons_.size() - 1));
  return position;
}

int TKXListBox::AddIcon(const AnsiString& text, const QString& fileName) {
  // The proportions are kept: a 64 by 16 picture becomes 32 by 8.
  return AddIcon(text, QIcon(QPixmap(fileName).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

int TKXListBox::AddIcon(const AnsiString& text, int resourceNumber) {
  return AddIcon(text, QIcon(QStringLiteral(":/icons/%1").arg(resourceNumber)));
}

int TKXListBox::AddIconFromResource(const AnsiString& text, const AnsiString& resourceName) {
  return AddIcon(text, QIcon(QStringLiteral(":/icons/") + AnsiToQString(resourceName)));
}

QIcon TKXListBox::IconOf(std::int32_t handle) const {
  // With two icons the handles 1 and 2 are valid, and anything else gives an empty icon. The lower
  // bound is tested before the cast, which would turn a negative handle into a huge index.
  return handle >= 1 && std::size_t(handle) <= icons_.size() ? icons_[std::size_t(handle - 1)] : QIcon();
}

int TKXListBox::GetCount() const { return window_->count(); }

int TKXListBox::GetCurSel() const {
  const QListWidgetItem* item = window_->currentItem();
  // In Qt an item can be current without being selected, so both are required.
  return item && item->isSelected() ? window_->row(item) : -1;
}

void TKXListBox::SetCurSel(int position, bool scroll) {
  const bool accepted = position == -1 || (position >= 0 && position < GetCount());
  // A position out of range changes nothing and reports nothing.
  if (!accepted) return;
  quietSelection_ = true;
  if (position == -1) {
    window_->setCurrentRow(-1);
    // Moving the current row to -1 is not relied on to drop the highlight as well.
    window_->clearSelection();
  } else {
    window_->setCurrentRow(position);
    if (scroll) window_->scrollToItem(window_->item(position), QAbstractItemView::PositionAtTop);
  }
  quietSelection_ = false;
  // One report follows each accepted call, even if the row was already selected. The mute flag is
  // cleared first, so a handler may change the selection again.
  ReportSelection();
}

AnsiString TKXListBox::GetItemText(int position) const {
  const QListWidgetItem* item = window_->item(position);
  return item ? QStringToAnsi(item->text()) : AnsiString();
}

AnsiString TKXListBox::GetCurSelText() const { return GetItemText(GetCurSel()); }

std::int32_t TKXListBox::GetItemData(int position) const {
  const QListWidgetItem* item = window_->item(position);
  // A missing item gives -1, which cannot be told apart from a stored value of -1.
  return item ? item->data(kValueRole).toInt() : -1;
}

std::int32_t TKXListBox::GetCurSelData() const { return GetItemData(GetCurSel()); }

bool TKXListBox::ChangeItem(int position, const AnsiString& text, std::int32_t value) {
  QListWidgetItem* item = window_->item(position);
  if (!item) return false;
  item->setText(AnsiToQString(text));
  // Here -1 means "keep the old value"; ChangeItemData has to be used to store a real -1.
  if (value != -1) item->setData(kValueRole, value);
  return true;
}

bool TKXListBox::ChangeItemData(int position, std::int32_t value) {
  QListWidgetItem* item = window_->item(position);
  if (!item) return false;
  item->setData(kValueRole, value);
  return true;
}

void TKXListBox::UpdateItem(const AnsiString& text, int position, int image) {
  // The position itself becomes the low part of the value: position 3 with image 2 stores 131075
  // in place of the old value.
  ChangeItem(position, text, std::int32_t(std::uint32_t(position) + std::uint32_t(image) * 65536u));
  PerformAutoSizing();
}

void TKXListBox::ShiftUserData(int from, int step) {
  // A new map is built because moving keys in place could overwrite a neighbour not yet moved.
  // Keys 1, 2, 4 shifted from 2 by 1 become 1, 3, 5. With a step of -1 the slot just below from
  // must already be free, or its pointer is replaced.
  std::map<int, void*> shifted;
  for (const auto& [position, pointer] : userData_) {
    if (position < from) shifted[position] = pointer;
  }
  for (const auto& [position, pointer] : userData_) {
    if (position >= from) shifted[position + step] = pointer;
  }
  userData_ = std::move(shifted);
}

void TKXListBox::DeleteItem(int position) {
  if (position < 0 || position >= GetCount()) return;
  quietSelection_ = true;
  // takeItem hands the item over to the caller, so it must be deleted here. The removal is muted;
  // OnSelect is called only when the list becomes empty, through SetCurSel.
  delete window_->takeItem(position);
  quietSelection_ = false;
  if (GetCount() == 0) SetCurSel(-1, false);
  // The erase has to precede the shift, which moves the next item's pointer into this slot.
  // Deleting position 2 with pointers at 2, 3 and 5 leaves them at 2 and 4.
  userData_.erase(position);
  ShiftUserData(position + 1, -1);
  PerformAutoSizing();
}

void TKXListBox::Clear() {
  quietSelection_ = true;
  window_->clear();
  // Clearing is announced by OnClear alone, not by OnSelect. The icons are kept.
  quietSelection_ = false;
  userData_.clear();
  if (OnClear) OnClear(this);
}

// The user pointers go with their items.
bool TKXListBox::SwapItems(int a, int b) {
  if (a == b) return true;
  if (a < 0 || b < 0 || a >= GetCount() || b >= GetCount()) return false;
  // Item a is overwritten first, so its text and value must be saved beforehand.
  const AnsiString textA = GetItemText(a);
  const std::int32_t valueA = GetItemData(a);
  ChangeItem(a, GetItemText(b), GetItemData(b));
  // ChangeItem skips a value of -1, so the value is written again to carry over that one too.
  ChangeItemData(a, GetItemData(b));
  ChangeItem(b, textA, valueA);
  ChangeItemData(b, valueA);
  void* pointerA = GetUserData(a);
  void* pointerB = GetUserData(b);
  // Both entries are removed first, and only pointers that are not null come back, so an item
  // without a pointer leaves no entry behind.
  userData_.erase(a);
  userData_.erase(b);
  if (pointerB) userData_[a] = pointerB;
  if (pointerA) userData_[b] = pointerA;
  return true;
}

// The copy carries its original's user pointer; the items after it keep theirs.
bool TKXListBox::CopyItem(int from, int to) {
  if (from < 0 || to < 0 || from >= GetCount() || to >= GetCount()) return false;
  if (from == to) return true;
  // Everything is read before the insertion, which moves the original down when to lies above it.
  // Copying position 2 of A, B, C to 0 gives C, A, B, C.
  const AnsiString text = GetItemText(from);
  const std::int32_t value = GetItemData(from);
  void* pointer = GetUserData(from);
  ShiftUserData(to, 1);
  InsertAt(to, text, value);
  if (pointer) userData_[to] = pointer;
  PerformAutoSizing();
  return true;
}

bool TKXListBox::SetUserData(int position, void* pointer) {
  if (position < 0 || position >= GetCount()) return false;
  userData_[position] = pointer;
  return true;
}

void* TKXListBox::GetUserData(int position) const {
  const auto found = userData_.find(position);
  return found == userData_.end() ? nullptr : found->second;
}

int TKXListBox::ItemUnderPoint(int x, int y) const {
  // Takes a point of this control and asks the widget's real layout, scrolling included; -1 means
  // no item there.
  const QListWidgetItem* item = window_->itemAt(window_->viewport()->mapFrom(this, QPoint(x, y)));
  return item ? window_->row(item) : -1;
}

int TKXListBox::ItemAtPos(int, int y) const {
  int sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    // Adds up heights from the first item without regard to scrolling. With three items of 18, y =
    // 17 gives 0, y = 18 gives 1, and y = 54 gives 3, the count, meaning below the last item.
    sum += ItemHeight(i);
    if (sum > y) return i;
  }
  return GetCount();
}

int TKXListBox::ItemHeight([[maybe_unused]] int position) const {
  switch (type_) {
    case tIcons: return kImageWidth + 2;
    case tImageList: return images_ ? images_->Height : kImageWidth;
    case tStrings:
    default: {
      const int height = QFontMetrics(font()).boundingRect(QStringLiteral("Q")).height();
      return height > 0 ? height + 2 : QFontInfo(font()).pixelSize() + 2;
    }
  }
}

void TKXListBox::PerformAutoSizing() {
  if (!AutoHeight) return;
  int items = 0;
  if (Style == lbOwnerDrawVariable) {
    for (int i = 0; i < GetCount(); ++i) items += ItemHeight(i);
  } else {
    // Items share one height unless the style is variable, so the first stands for all: three of
    // 18 need 54.
    items = ItemHeight(0) * GetCount();
  }
  // What the control needs beyond the viewport. A height of 25 around a viewport of 23 gives 2, so
  // the 54 above become 56. The lower limit of two frame edges holds when the viewport's size does
  // not yet match the control's.
  const int frame = height() - window_->viewport()->height();
  resize(width(), items + std::max(frame, 2 * window_->frameWidth()));
}

void TKXListBox::SetType(eType type) {
  type_ = type;
  // Item heights depend on the type and on the image list, so changing either needs a new layout.
  // The selected images and the second font play no part in ItemHeight and only repaint.
  window_->doItemsLayout();
  window_->viewport()->update();
}

void TKXListBox::SetImages(TCustomImageList* images) {
  images_ = images;
  window_->doItemsLayout();
  window_->viewport()->update();
}

void TKXListBox::SetImagesSelected(TCustomImageList* images) {
  imagesSelected_ = images;
  window_->viewport()->update();
}

void TKXListBox::SetFont2(const QFont& font) {
  font2_ = font;
  window_->viewport()->update();
}

void TKXListBox::SelectByKey(int position) {
  window_->setCurrentRow(position);
  ReportSelection();
}

// True makes the window accept the key, and QListWidget never sees it; false lets it go on there.
bool TKXListBox::WindowKey(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const int selected = GetCurSel();
  switch (event->key()) {
    case Qt::Key_Escape:
      if (TKXForm* form = FindOwnerForm(this)) {
        form->CloseIfAllowed();
        return true;
      }
      // Escape without an owner form is treated like Enter, and the test below keeps Ctrl+Escape
      // from accepting a form.
      [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (ctrl && event->key() != Qt::Key_Escape) {
        TKXForm* form = FindOwnerForm(this);
        if (!form) return false;
        form->Tag = 1;
        form->CloseAsAccepted();
        return true;
      }
      // OnSelected takes precedence over OnEnterDown, and after it the key still goes on to
      // QListWidget.
      if (OnSelected) {
        OnSelected(this, selected);
        return false;
      }
      if (OnEnterDown) {
        OnEnterDown(this);
        return true;
      }
      return false;
    case Qt::Key_Up:
      // On the first row, or with nothing selected, the selection is dropped and OnVK_UP takes
      // over.
      if (selected <= 0) {
        SetCurSel(-1, false);
        OnVK_UP();
      } else {
        SelectByKey(selected - 1);
      }
      return true;
    case Qt::Key_Down:
      // With nothing selected this is 0, so Down picks the first row. In a list of three, Down on
      // row 2 clears the selection and calls OnVK_DOWN; an empty list just swallows the key.
      if (selected + 1 < GetCount()) {
        SelectByKey(selected + 1);
      } else if (GetCount() > 0) {
        SetCurSel(-1, false);
        OnVK_DOWN();
      }
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
  }
}

void TKXListBox::StartDrag(eDragMode mode) {
  // The mode has to be set before Execute, because the drop arrives while that call is still
  // running and WindowDrop reads the mode from here, not from the event.
  dragMode_ = mode;
  TKXDragControlObject::Execute(this, mode == dmCopy ? Qt::CopyAction : Qt::MoveAction);
  dragMode_ = dmNone;
}

void TKXListBox::WindowPress(QMouseEvent* event) {
  const bool allowed = (event->modifiers() & Qt::ControlModifier) || SelectOnMouseMove;
  if (!allowed) return;
  if (event->button() == Qt::LeftButton)
    StartDrag(dmMove);
  else if (event->button() == Qt::RightButton)
    StartDrag(dmCopy);
}

void TKXListBox::WindowMove(QMouseEvent* event) {
  if (!SelectOnMouseMove) return;
  const QPoint position = window_->viewport()->mapTo(this, event->position().toPoint());
  const int item = ItemUnderPoint(position.x(), position.y());
  // Comparing with the selected row keeps OnSelect from being called for every small move within
  // one item.
  if (item >= 0 && item != GetCurSel()) SetCurSel(item, false);
}

void TKXListBox::WindowDoubleClick() {
  if (OnSelected) OnSelected(this, GetCurSel());
}

void TKXListBox::FocusArrived(QWidget* lost) {
  // An existing selection is kept when the focus arrives.
  if (GetCurSel() != -1 || GetCount() == 0) return;
  const bool fromBelow = lost && lost->window() == window() &&
                         lost->mapTo(window(), QPoint(0, 0)).y() >= mapTo(window(), QPoint(0, height())).y();
  // Focus coming from a widget that starts at or below this control's bottom edge selects the last
  // row, otherwise the first. For a control at 100 with a height of 50, a widget at 160 leads to
  // the last row and one at 40 to the first.
  SetCurSel(fromBelow ? GetCount() - 1 : 0, false);
}

void TKXListBox::showEvent(QShowEvent* event) {
  ApplyScrollBars();
  TKXWinControl::showEvent(event);
}

void TKXListBox::WindowFocusOut() {
  if (GetCount() == 0) SetCurSel(-1, false);
}

bool TKXListBox::AcceptsDrag() const {
  const TKXDragControlObject* drag = TKXDragControlObject::Current();
  // Only a drag that started in this very list is taken, so drops just rearrange its own items.
  return drag && drag->Control == this;
}

void TKXListBox::DragDrop(const QPoint& position, eDragMode mode) {
  const int target = ItemUnderPoint(position.x(), position.y());
  const int selected = GetCurSel();
  // A drop beside the items, or with nothing selected, changes nothing.
  if (target < 0 || selected < 0) return;
  if (mode == dmCopy)
    CopyItem(selected, target);
  else
    SwapItems(target, selected);
  // In both modes the dragged text now sits at the target, so that row is selected. Dragging C in
  // A, B, C onto A gives C, A, B, C for a copy and C, B, A for a swap.
  SetCurSel(target, false);
}

void TKXListBox::WindowDragMove(QDragMoveEvent* event) {
  if (AcceptsDrag())
    event->acceptProposedAction();
  else
    event->ignore();
}

void TKXListBox::WindowDrop(QDropEvent* event) {
  if (!AcceptsDrag()) {
    event->ignore();
    return;
  }
  // DragDrop expects a point of this control, while the event's position is relative to the
  // viewport.
  DragDrop(window_->viewport()->mapTo(this, event->position().toPoint()), dragMode_);
  event->acceptProposedAction();
}
