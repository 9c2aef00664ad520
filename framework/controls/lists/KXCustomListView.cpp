/*
 * Builds a flat report list on top of QTreeWidget. The inner tree catches keys, mouse, focus,
 * drags and menus and passes them to virtual handlers of the surrounding control, which derived
 * lists override; the order of these calls and the tree's own handling differs from event to
 * event. The control manages the lines, which the tree owns as TListItem objects, and keeps a
 * record for each column beside the tree's header. Column records and header sections must stay
 * equal in number and order, so columns are to be added and removed through AppendColumn and
 * RemoveColumns.
 */
#include "KXCustomListView.h"

#include "KXListItem.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/document/KXConfig.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Draws every line at the height the list asks for.
class TRowHeightDelegate : public QStyledItemDelegate {
 public:
  explicit TRowHeightDelegate(TKXListLines* lines) : QStyledItemDelegate(lines), lines_(lines) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A height of 0 keeps the size the style works out.
    if (lines_->RowHeight() > 0) size.setHeight(lines_->RowHeight());
    return size;
  }

 private:
  TKXListLines* lines_;
};

// The check box a column header shows.
QIcon CheckImage(const QWidget* widget, bool checked) {
  const int side = widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
  QPixmap pixmap(side, side);
  // A new pixmap has undefined content, so it is cleared before the box is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, side, side);
  option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
  widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
  return QIcon(pixmap);
}

}  // namespace

TKXListLines::TKXListLines(TKXCustomListView* owner) : QTreeWidget(owner), owner_(owner) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Qt then measures one line and uses its height for all, which fits the delegate's single
  // height.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setColumnCount(0);
  setAcceptDrops(true);
  // Drops arrive at the viewport, the widget under the pointer.
  viewport()->setAcceptDrops(true);
  setItemDelegate(new TRowHeightDelegate(this));
  // The last column would otherwise fill the remaining space; stretching is left to columns marked
  // AutoSize.
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, owner, [owner](int index) { owner->ColumnClick(index); });
}

void TKXListLines::SetRowHeight(int height) {
  if (height == rowHeight_) return;
  rowHeight_ = height;
  // The lines are measured again only when Qt gets to the delayed layout, so several changes in a
  // row cost one pass.
  scheduleDelayedItemsLayout();
}

void TKXListLines::keyPressEvent(QKeyEvent* event) {
  // A key the owner uses up never reaches the tree, so the tree's own navigation does not run for
  // it.
  if (owner_->LinesKey(event)) {
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void TKXListLines::mousePressEvent(QMouseEvent* event) {
  // The tree goes first, so LinesPress already finds the pressed line current and selected.
  QTreeWidget::mousePressEvent(event);
  owner_->LinesPress(event);
}

void TKXListLines::mouseMoveEvent(QMouseEvent* event) {
  owner_->LinesMove(event);
  // While a button is held the tree does not see the move, which keeps it from extending the
  // selection or starting a drag of its own.
  if (event->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(event);
}

void TKXListLines::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  owner_->LinesDoubleClick(event);
}

void TKXListLines::wheelEvent(QWheelEvent* event) {
  // The surrounding scroll box scrolls, not the list.
  QWidget* parent = owner_->parentWidget();
  if (!parent) return;
  // The event is rebuilt because its local position has to be relative to the parent instead of
  // the list.
  QWheelEvent passed(parent->mapFromGlobal(event->globalPosition()), event->globalPosition(), event->pixelDelta(),
                     event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted());
  QCoreApplication::sendEvent(parent, &passed);
  event->accept();
}

void TKXListLines::focusInEvent(QFocusEvent* event) {
  QTreeWidget::focusInEvent(event);
  owner_->LinesFocusIn();
}

void TKXListLines::contextMenuEvent(QContextMenuEvent* event) { owner_->LinesContextMenu(event); }

// Entering and moving share one handler, as QDragEnterEvent derives from QDragMoveEvent. The
// tree's own drag handling is not called.
void TKXListLines::dragEnterEvent(QDragEnterEvent* event) { owner_->LinesDragMove(event); }

void TKXListLines::dragMoveEvent(QDragMoveEvent* event) { owner_->LinesDragMove(event); }

void TKXListLines::dropEvent(QDropEvent* event) { owner_->LinesDrop(event); }

TKXCustomListView::TKXCustomListView(QWidget* parent) : TKXWinControl(parent), lines_(new TKXListLines(this)) {
  NavigationMarks = nmControl;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The height follows the lines, however few there are.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  // Lets the control shrink below the minimum size the tree would otherwise suggest.
  lines_->setMinimumSize(0, 0);
  layout->addWidget(lines_);
  setFocusProxy(lines_);
  QPalette palette = lines_->palette();
  palette.setColor(QPalette::Base, ToQColor(Globals->ListBackground));
  palette.setColor(QPalette::Text, Qt::black);
  lines_->setPalette(palette);
  resize(250, 150);
}

TKXCustomListView::~TKXCustomListView() = default;

int TKXCustomListView::Count() const { return lines_->topLevelItemCount(); }

TListItem* TKXCustomListView::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  // The cast relies on every line being a TListItem, as InsertLine makes them; a plain
  // QTreeWidgetItem added through Lines() would break it.
  return static_cast<TListItem*>(lines_->topLevelItem(index));
}

int TKXCustomListView::IndexOf(const QTreeWidgetItem* item) const {
  return item ? lines_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

TListItem* TKXCustomListView::AddLine() { return InsertLine(Count()); }

TListItem* TKXCustomListView::InsertLine(int index) {
  auto* item = new TListItem;
  // The index is clamped: with 5 lines, -3 inserts at the top and 9 at the end. From here on the
  // tree owns the item.
  lines_->insertTopLevelItem(std::clamp(index, 0, Count()), item);
  return item;
}

void TKXCustomListView::DeleteLine(TListItem* item) {
  if (!item) return;
  // The handler runs while the line is still in the list and can read it, but must not delete it.
  // The index is looked up afterwards, so the handler may shift other lines.
  if (OnDeletion) OnDeletion(this, item);
  // takeTopLevelItem hands ownership back, so the item has to be deleted here.
  delete lines_->takeTopLevelItem(IndexOf(item));
}

void TKXCustomListView::ClearLines() {
  while (Count() > 0) DeleteLine(Item(Count() - 1));
}

TListItem* TKXCustomListView::ItemFocused() const { return static_cast<TListItem*>(lines_->currentItem()); }

void TKXCustomListView::SetItemFocused(TListItem* item) {
  if (!item) {
    lines_->setCurrentItem(nullptr);
    // Qt keeps the current line and the selection apart, so both are cleared.
    lines_->clearSelection();
    return;
  }
  lines_->setCurrentItem(item);
  item->setSelected(true);
  lines_->scrollToItem(item);
}

TListItem* TKXCustomListView::Selected() const {
  const QList<QTreeWidgetItem*> selected = lines_->selectedItems();
  return selected.isEmpty() ? nullptr : static_cast<TListItem*>(selected.first());
}

TListItem* TKXCustomListView::LineAt(const QPoint& position) const {
  // itemAt expects viewport coordinates, which begin below the header, so the control's point is
  // converted first. Below the last line the result is null.
  return static_cast<TListItem*>(lines_->itemAt(lines_->viewport()->mapFrom(this, position)));
}

void TKXCustomListView::SwapLines(TListItem* a, TListItem* b) {
  if (!a || !b || a == b) return;
  // The items stay in their rows and only their content changes places, so a pointer kept to one
  // line afterwards shows the other's content. The icons are then set anew from each ImageIndex.
  a->SwapContent(*b);
  ShowImage(a);
  ShowImage(b);
}

void TKXCustomListView::ShowImage(TListItem* item) {
  if (!item) return;
  item->setIcon(0, SmallImages ? SmallImages->GetIcon(item->ImageIndex) : QIcon());
}

TListColumn* TKXCustomListView::Column(int index) const {
  return index >= 0 && index < ColumnCount() ? columns_[std::size_t(index)].get() : nullptr;
}

TListColumn* TKXCustomListView::AppendColumn(const QString& caption, int width, Qt::Alignment alignment) {
  const int index = ColumnCount();
  // The header needs the new section before its caption can be set.
  lines_->setColumnCount(index + 1);
  lines_->headerItem()->setText(index, caption);
  lines_->headerItem()->setTextAlignment(index, alignment | Qt::AlignVCenter);
  auto column = std::make_unique<TListColumn>();
  column->Index = index;
  columns_.push_back(std::move(column));
  // This must follow push_back, because SetColumnWidth looks the record up in columns_ and does
  // nothing without it.
  SetColumnWidth(index, width);
  // The pointer stays valid while further columns are added, since the vector moves only the
  // unique_ptrs; RemoveColumns ends it.
  return columns_.back().get();
}

void TKXCustomListView::SetColumnWidth(int index, int width) {
  if (const TListColumn* column = Column(index)) {
    // MinWidth wins over a smaller request: 30 with a minimum of 50 gives 50. A change to MinWidth
    // or AutoSize takes effect at the next call.
    lines_->setColumnWidth(index, std::max(width, column->MinWidth));
    lines_->header()->setSectionResizeMode(index, column->AutoSize ? QHeaderView::Stretch : QHeaderView::Interactive);
  }
}

int TKXCustomListView::ColumnWidth(int index) const { return lines_->columnWidth(index); }

void TKXCustomListView::SetColumnImage(TListColumn* column, int imageIndex) {
  column->ImageIndex = imageIndex;
  // A negative index removes the icon, 1 draws a checked box and other numbers an unchecked one.
  lines_->headerItem()->setIcon(column->Index, imageIndex < 0 ? QIcon() : CheckImage(lines_, imageIndex == 1));
}

void TKXCustomListView::RemoveColumns() {
  columns_.clear();
  lines_->setColumnCount(0);
  lines_->setHeaderLabels({});
}

int TKXCustomListView::TextWidth(const QString& text) const { return lines_->fontMetrics().horizontalAdvance(text); }

bool TKXCustomListView::LinesKey(QKeyEvent*) { return false; }

// Refuses drags by default; a derived list that takes drops overrides this.
void TKXCustomListView::LinesDragMove(QDragMoveEvent* event) { event->ignore(); }

bool TKXCustomListView::FocusOut(int key) {
  switch (key) {
    case Qt::Key_Left: return FocusControlLeft(this, aaLeft, SkipOrder);
    case Qt::Key_Right: return FocusControlRight(this, aaRight, SkipOrder);
    case Qt::Key_Up: return FocusControlUp(this, aaUp, SkipOrder);
    // Every key other than left, right and up moves the focus down, so callers must pass only keys
    // meant to leave the list.
    default: return FocusControlDown(this, aaDown, SkipOrder);
  }
}
