/*
 * Keeps a line's sub-items in the tree columns after the caption, so sub-item i is the text of
 * column i + 1, with subItemCount_ marking how many are in use.
 */
#include "KXListItem.h"

#include <QFont>
#include <QStringList>

#include <utility>

// The count is raised first, so the first sub-item lands in column 1.
void TListItem::AddSubItem(const QString& text) { setText(++subItemCount_, text); }

// Index 2 on a line without sub-items adds three empty ones, then writes column 3.
void TListItem::SetSubItem(int index, const QString& text) {
  while (subItemCount_ <= index) AddSubItem(QString());
  setText(index + 1, text);
}

void TListItem::ClearSubItems() {
  for (int i = 1; i <= subItemCount_; ++i) setText(i, QString());
  subItemCount_ = 0;
}

// TextColor and Italic stay with their line.
void TListItem::SwapContent(TListItem& other) {
  std::swap(Data, other.Data);
  std::swap(ImageIndex, other.ImageIndex);
  std::swap(StateIndex, other.StateIndex);
  const QString caption = Caption();
  SetCaption(other.Caption());
  other.SetCaption(caption);
  // Copied before clearing, since both lines are rewritten in place.
  QStringList mine;
  for (int i = 0; i < subItemCount_; ++i) mine << SubItem(i);
  ClearSubItems();
  for (int i = 0; i < other.subItemCount_; ++i) AddSubItem(other.SubItem(i));
  other.ClearSubItems();
  for (const QString& text : mine) other.AddSubItem(text);
}

QVariant TListItem::data(int column, int role) const {
  if (role == Qt::ForegroundRole && TextColor.isValid()) return TextColor;
  // A column's cells are aligned as its header.
  if (role == Qt::TextAlignmentRole && treeWidget() && column > 0)
    return treeWidget()->headerItem()->data(column, Qt::TextAlignmentRole);
  if (role == Qt::FontRole && Italic) {
    QFont font = treeWidget() ? treeWidget()->font() : QFont();
    font.setItalic(true);
    return font;
  }
  return QTreeWidgetItem::data(column, role);
}
