/*
 * Paints the rows of a combo box list in the configured colours when the box shows icons or
 * images, and hands plain rows to Qt's own drawing. The look, the images and the icon size are
 * read from the box at each paint, so a change there needs no call here.
 */
#include "KXComboBoxPainter.h"

#include "KXComboBox.h"
#include "framework/controls/KXQtColor.h"
#include "framework/document/KXConfig.h"

#include <QPainter>

TKXComboBoxPainter::TKXComboBoxPainter(TKXComboBox* box) : QStyledItemDelegate(box), box_(box) {}

void TKXComboBoxPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TKXComboBox::eType type = box_->GetType();
  // An image-list look without a list has nothing of its own to draw.
  if (type == TKXComboBox::tStrings || (type == TKXComboBox::tImageList && !box_->Images())) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const bool selected = option.state & QStyle::State_Selected;
  const QRect& r = option.rect;
  painter->save();
  painter->fillRect(r, ToQColor(selected ? Globals->ListSelectionBackground : Globals->ListBackground));
  const QSize iconSize = box_->Combo()->iconSize();
  const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
  if (!icon.isNull()) icon.paint(painter, QRect(r.topLeft(), iconSize));
  // Icons stand 6 pixels before their text and keep the control's font colour; images 2, in the list's text colour.
  const bool icons = type == TKXComboBox::tIcons;
  QColor text = icons ? box_->Combo()->palette().color(QPalette::Text) : ToQColor(Globals->ListText);
  if (selected) text = ToQColor(Globals->ListSelectionText);
  painter->setPen(text);
  painter->setFont(option.font);
  // The text keeps its indent even when a row has no icon, so rows stay aligned: 32 + 6 = 38
  // pixels for icons, 16 + 2 = 18 for images 16 wide.
  painter->drawText(r.adjusted(iconSize.width() + (icons ? 6 : 2), 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
  painter->restore();
}
