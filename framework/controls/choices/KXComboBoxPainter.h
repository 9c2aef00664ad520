#pragma once

#include <QStyledItemDelegate>

class TKXComboBox;

// Draws the dropped list of a combo box that shows icons or images in the list colours of the
// configuration (the selected item in the selected-list colours); a list of plain texts keeps
// the system's drawing.
class TKXComboBoxPainter : public QStyledItemDelegate {
 public:
  explicit TKXComboBoxPainter(TKXComboBox* box);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TKXComboBox* box_;
};
