/*
 * Paints the rows of a TKXListBox and tells the view how high they are. For each row, paint reads
 * the text and the 32-bit value from the model, and the box's type then picks one of three
 * painting methods. Fonts, image lists and selection options are read from the box on every call,
 * so a changed setting shows at the next repaint. Only the image painter acts back on the box, by
 * queuing a wider size for it.
 */
#include "KXListBoxPainter.h"

#include "KXListBox.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/images/KXImageList.h"
#include "framework/document/KXConfig.h"

#include <QPainter>

namespace {

// An image item's value packs the image index in bits 16 to 23 and the font choice in bits 24 to
// 31: 0x01050000 gives image 5 and font 1.
int ImageOf(std::int32_t value) { return (std::uint32_t(value) >> 16) & 0xFF; }
int FontOf(std::int32_t value) { return (std::uint32_t(value) >> 24) & 0xFF; }

}  // namespace

TKXListBoxPainter::TKXListBoxPainter(TKXListBox* box) : QStyledItemDelegate(box), box_(box) {}

QColor TKXListBoxPainter::Background(bool selected, bool focused) const {
  if (!selected) return ToQColor(Globals->ListBackground);
  if (focused) return ToQColor(Globals->ListSelectionBackground);
  // A selected row without focus turns grey, or looks unselected when HideSelection is set.
  return box_->HideSelection ? ToQColor(Globals->ListBackground) : QColor(0xC0, 0xC0, 0xC0);
}

void TKXListBoxPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.isValid()) return;
  const bool selected = option.state & QStyle::State_Selected;
  const bool focused = box_->Window()->hasFocus();
  const QString text = index.data(Qt::DisplayRole).toString();
  const std::int32_t value = index.data(TKXListBox::kValueRole).toInt();
  painter->save();
  switch (box_->GetType()) {
    case tStrings: PaintStrings(painter, option.rect, text, selected, focused); break;
    case tIcons: PaintIcon(painter, option.rect, text, value, selected); break;
    case tImageList:
      // PaintImage falls back on this list without testing it, so a box without one leaves the row
      // unpainted, background included.
      if (box_->Images()) PaintImage(painter, option.rect, text, value, selected, focused);
      break;
  }
  painter->restore();
}

void TKXListBoxPainter::PaintStrings(QPainter* painter, const QRect& r, const QString& text, bool selected,
                                     bool focused) const {
  painter->fillRect(r, Background(selected, focused));
  QColor color = ToQColor(Globals->ListText);
  // Black matches the plain list background of a hidden selection; white goes with the other
  // selected backgrounds.
  if (selected) color = !focused && box_->HideSelection ? QColor(Qt::black) : QColor(Qt::white);
  painter->setPen(color);
  painter->setFont(box_->font());
  painter->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void TKXListBoxPainter::PaintIcon(QPainter* painter, const QRect& r, const QString& text, std::int32_t value,
                                  bool selected) const {
  // Icon rows keep the full selection colour without focus, and HideSelection does not affect
  // them.
  painter->fillRect(r, ToQColor(selected ? Globals->ListSelectionBackground : Globals->ListBackground));
  const QIcon icon = box_->IconOf(value);
  if (!icon.isNull()) icon.paint(painter, QRect(r.left(), r.top() + 1, TKXListBox::kImageWidth, TKXListBox::kImageWidth));
  painter->setPen(ToQColor(selected ? Globals->ListSelectionText : Globals->ListText));
  painter->setFont(box_->font());
  painter->drawText(r.adjusted(TKXListBox::kImageWidth + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    text);
}

void TKXListBoxPainter::PaintImage(QPainter* painter, const QRect& r, const QString& text, std::int32_t value,
                                   bool selected, bool focused) const {
  painter->fillRect(r, Background(selected, focused));
  // The second image list serves only while the selection is visible.
  const bool chosen = selected && box_->ImagesSelected() && (focused || !box_->HideSelection);
  const TCustomImageList* images = chosen ? box_->ImagesSelected() : box_->Images();
  const QIcon image = images->GetIcon(ImageOf(value));
  if (!image.isNull()) image.paint(painter, QRect(r.left(), r.top() + 1, images->Width, images->Height));
  const QFont font = FontOf(value) > 0 ? box_->Font2() : box_->font();
  painter->setFont(font);
  const int textWidth = QFontMetrics(font).horizontalAdvance(text);
  // A text 90 pixels wide asks for 120, so a box 100 wide grows by 20.
  if (box_->AutoWidth && textWidth + 30 > box_->width()) {
    // Widened once the painting is over.
    QMetaObject::invokeMethod(
        box_, [box = box_, wanted = textWidth + 30] {
          // Several rows can queue a width during one painting, so the test is repeated to keep a
          // later, smaller request from shrinking the box.
          if (wanted > box->width()) box->resize(wanted, box->height());
        },
        Qt::QueuedConnection);
  }
  QColor color = box_->palette().color(QPalette::WindowText);
  if (selected) color = !focused && box_->HideSelection ? QColor(Qt::black) : QColor(Qt::white);
  painter->setPen(color);
  painter->drawText(r.adjusted(TKXListBox::kImageWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    text);
}

QSize TKXListBoxPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), box_->ItemHeight(index.row()));
}
