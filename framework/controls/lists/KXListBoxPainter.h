#pragma once

#include <QStyledItemDelegate>

class TKXListBox;

// Draws the list box's items as its Type says: plain texts, icons with texts, or images of an
// image list with texts in one of two fonts, in the list colours of the configuration.
class TKXListBoxPainter : public QStyledItemDelegate {
 public:
  explicit TKXListBoxPainter(TKXListBox* box);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void PaintStrings(QPainter* painter, const QRect& r, const QString& text, bool selected, bool focused) const;
  void PaintIcon(QPainter* painter, const QRect& r, const QString& text, std::int32_t value, bool selected) const;
  void PaintImage(QPainter* painter, const QRect& r, const QString& text, std::int32_t value, bool selected,
                  bool focused) const;
  // The background of a plain or image item.
  QColor Background(bool selected, bool focused) const;

  TKXListBox* box_;
};
