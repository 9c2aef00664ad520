#pragma once

#include <QColor>
#include <QTreeWidgetItem>

#include <cstdint>

// One line of a report-style list view: a caption in the first column and sub-items in the
// columns after it, an untyped data value, an image and a state image, and the colour and
// slant of its text.
class TListItem : public QTreeWidgetItem {
 public:
  TListItem() : QTreeWidgetItem(UserType) {}

  QString Caption() const { return text(0); }
  void SetCaption(const QString& caption) { setText(0, caption); }

  int SubItemCount() const { return subItemCount_; }
  // Empty past the last sub-item.
  QString SubItem(int index) const { return index < subItemCount_ ? text(index + 1) : QString(); }
  void AddSubItem(const QString& text);
  // Sets the sub-item, adding empty ones before it when the line has fewer.
  void SetSubItem(int index, const QString& text);
  void ClearSubItems();

  // Exchanges data, caption, images and sub-items with the other line.
  void SwapContent(TListItem& other);

  QVariant data(int column, int role) const override;

  std::intptr_t Data = 0;
  int ImageIndex = -1;
  int StateIndex = -1;
  // Invalid: the view's own text colour.
  QColor TextColor;
  bool Italic = false;

 private:
  int subItemCount_ = 0;
};
