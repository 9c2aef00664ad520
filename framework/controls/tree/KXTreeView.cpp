/*
 * Shows a flat SelItem table as a tree and lets arrow keys move the focus out of it. FillByParams
 * walks the table through the recursive FillFromStruct, while the inner QTreeWidget offers key
 * presses to its owner first and keeps those the owner does not take.
 */
#include "KXTreeView.h"

#include "framework/controls/KXFocusNavigation.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TKXTreeView_Internal::TKXTreeView_Internal(TKXTreeView* owner) : QTreeWidget(owner), owner_(owner) {
  NavigationMarks = nmControl;
  setHeaderHidden(true);
  setColumnCount(1);
}

void TKXTreeView_Internal::keyPressEvent(QKeyEvent* event) {
  if (owner_->HandleTreeKey(event)) {
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void TKXTreeView_Internal::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class is not called, so a double click neither expands a node nor raises Qt's own
  // itemDoubleClicked.
  owner_->HandleDoubleClick(event->position().toPoint());
  event->accept();
}

TKXTreeView::TKXTreeView(QWidget* parent) : TKXWinControl(parent), tree_(new TKXTreeView_Internal(this)) {
  NavigationMarks = nmNavigable;
  Tag = kTag;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  setFocusProxy(tree_);
  resize(121, 161);
}

QTreeWidgetItem* TKXTreeView::AddNode(QTreeWidgetItem* parent, const SelItem& item) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
  node->setText(0, AnsiToQString(item.text ? item.text : ""));
  return node;
}

// The levels share one position. For group A, leaf B, group end, leaf C, table end: the call for A
// adds B and returns at the group end, then the outer loop steps over it and adds C at its own
// level.
void TKXTreeView::FillFromStruct(std::size_t& position, QTreeWidgetItem* parent) {
  for (;;) {
    const SelItem& item = items_[position];
    if (item.id == kSelItemEnd || item.id == kSelItemGroupEnd) return;
    QTreeWidgetItem* node = AddNode(parent, item);
    ++position;
    if (item.id == kSelItemGroupStart) {
      node->setData(0, kNodeDataRole, QVariant::fromValue(quintptr(item.alt_text)));
      FillFromStruct(position, node);
      // A table that ends inside a group stays on its end mark, so that each outer level stops
      // there too.
      if (items_[position].id == kSelItemGroupEnd) ++position;
    } else {
      node->setData(0, kNodeDataRole, QVariant(item.id));
    }
  }
}

void TKXTreeView::FillByParams() {
  tree_->setUpdatesEnabled(false);
  tree_->clear();
  if (items_) {
    std::size_t position = 0;
    FillFromStruct(position, nullptr);
  }
  if (SortType != stNone) tree_->sortItems(0, Qt::AscendingOrder);
  tree_->setUpdatesEnabled(true);
}

bool TKXTreeView::HandleTreeKey(QKeyEvent* event) {
  const int key = event->key();
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (!arrow) return false;
  const auto declared = [this, key]() -> QWidget* {
    switch (key) {
      case Qt::Key_Left: return aaLeft;
      case Qt::Key_Right: return aaRight;
      case Qt::Key_Up: return aaUp;
      default: return aaDown;
    }
  };
  // Other modifiers, such as the keypad one some platforms set for arrows, are masked out so that
  // they cannot spoil the comparisons below.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
  if (modifiers == Qt::AltModifier) {
    QWidget* neighbour = declared();
    if (neighbour && neighbour->isEnabled() && neighbour->isVisible() && neighbour->focusPolicy() != Qt::NoFocus) {
      neighbour->setFocus(Qt::OtherFocusReason);
    }
    // An Alt arrow counts as handled even when there is no neighbour to go to, so the tree does
    // not act on it.
    return true;
  }
  if (modifiers != Qt::NoModifier || !FocusWithoutAlt) return false;
  switch (key) {
    case Qt::Key_Left: return FocusControlLeft(this, aaLeft, SkipOrder);
    case Qt::Key_Right: return FocusControlRight(this, aaRight, SkipOrder);
    case Qt::Key_Up: return FocusControlUp(this, aaUp, SkipOrder);
    default: return FocusControlDown(this, aaDown, SkipOrder);
  }
}

void TKXTreeView::HandleDoubleClick(const QPoint& position) {
  if (!OnNodeDblClick) return;
  if (QTreeWidgetItem* node = tree_->itemAt(position)) OnNodeDblClick(this, node);
}
