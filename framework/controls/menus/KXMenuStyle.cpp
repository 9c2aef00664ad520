/*
 * Gives menus one look through a proxy style. InstallMenuDrawing sets the shared style, the font
 * and the image list on a menu and its submenus; the list's address is kept as a property of the
 * menu, where the style finds it when Qt asks for a size or a drawing. Measuring and drawing use
 * the same helpers for the text and the leading cell, so a change to the layout in one has to be
 * matched in the other. Elements not handled here go on to the base style.
 */
#include "KXMenuStyle.h"

#include "KXMenuItem.h"
#include "KXMenuMetrics.h"

#include "framework/controls/images/KXImageList.h"
#include "framework/document/KXConfig.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

namespace {

constexpr const char* kImagesProperty = "kxMenuImages";

// One style serves all menus. It is made on first use, when the application exists, and belongs to
// it, because a widget does not own the style it is given.
TKXMenuStyle* SharedMenuStyle() {
  static TKXMenuStyle* style = [] {
    auto* created = new TKXMenuStyle;
    created->setParent(qApp);
    return created;
  }();
  return style;
}

// A width of zero tells LeadingCell that the menu has no images.
QSize ImageCell(const QWidget* widget) {
  const TCustomImageList* images = MenuImages(widget);
  if (!images) return QSize(0, 0);
  return ScaledImageSize(images->Width, images->Height, Globals->ScalePercentage);
}

// The cell left of the captions: the images' when the menu has them, else room for the check
// marks of a menu with items that can be checked.
QSize LeadingCell(const QStyleOptionMenuItem& item, const QWidget* widget) {
  const QSize images = ImageCell(widget);
  if (images.width() > 0 || !item.menuHasCheckableItems) return images;
  const int side = QFontMetrics(MenuFont()).height();
  return QSize(side, side);
}

// The caption and the shortcut text, which the menu joins with a tab.
std::pair<QString, QString> SplitMenuText(const QString& text) {
  // "Open", a tab and "Ctrl+O" give "Open" and "Ctrl+O"; text without a tab gives an empty
  // shortcut.
  const qsizetype tab = text.indexOf(u'\t');
  if (tab < 0) return {text, QString()};
  return {text.left(tab), text.mid(tab + 1)};
}

// The mark of a checked item, in the item's text colour.
void DrawCheckMark(const QRect& cell, const QColor& color, QPainter* painter) {
  // In a cell 16 pixels square the mark runs from 4 to 12.8 across and from 4.8 to 12 down, with a
  // pen 2 wide.
  const QRectF mark = QRectF(cell).adjusted(cell.width() * 0.25, cell.height() * 0.3, -cell.width() * 0.2,
                                            -cell.height() * 0.25);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(color, std::max(1.5, cell.height() / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->drawPolyline(QPolygonF{QPointF(mark.left(), mark.center().y()),
                                  QPointF(mark.left() + mark.width() * 0.35, mark.bottom()), mark.topRight()});
  painter->restore();
}

}  // namespace

// Going by the name makes a base style of its own. Passing the application's style object instead
// would hand its ownership to this proxy.
TKXMenuStyle::TKXMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

QColor MenuBackground() { return QApplication::palette("QMenu").color(QPalette::Active, QPalette::Base); }

QFont MenuFont() {
  QFont font(MenuFontName());
  // Qt wants a point size above zero, while a percentage below 10 would round down to 0.
  font.setPointSize(std::max(1, MenuFontPointSize(Globals->ScalePercentage)));
  return font;
}

TCustomImageList* MenuImages(const QWidget* menu) {
  // A menu without the property yields 0 and so a null list. The menu holds only the address, so
  // the list must live as long as the menu uses it.
  return menu ? reinterpret_cast<TCustomImageList*>(menu->property(kImagesProperty).value<quintptr>()) : nullptr;
}

void InstallMenuDrawing(QMenu* menu, TCustomImageList* images) {
  menu->setStyle(SharedMenuStyle());
  menu->setFont(MenuFont());
  menu->setProperty(kImagesProperty, QVariant::fromValue(quintptr(images)));
  for (QAction* action : menu->actions()) {
    // Plain actions are passed over and keep their icons; a null list clears the pictures of the
    // library's items.
    if (auto* item = dynamic_cast<TKXMenuItem*>(action)) item->ShowImageOf(images);
    if (QMenu* submenu = action->menu()) InstallMenuDrawing(submenu, images);
  }
}

QSize TKXMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type != CT_MenuItem || !item) return QProxyStyle::sizeFromContents(type, option, size, widget);
  const QFontMetrics metrics(MenuFont());
  const bool separator = item->menuItemType == QStyleOptionMenuItem::Separator;
  // A separator has no caption to measure, so a dash lends it the height of one line, which
  // MeasureMenuItem then halves.
  const auto [caption, shortcut] = SplitMenuText(separator ? QStringLiteral("-") : item->text);
  TKXMenuItemMeasure measure;
  measure.caption = metrics.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, caption);
  if (!shortcut.isEmpty()) measure.shortcut = metrics.size(0, shortcut);
  measure.imageWidth = LeadingCell(*item, widget).width();
  // The default size is -1 by -1, so the maximum in MeasureMenuItem leaves a separator at its own
  // measure instead of the one Qt proposes.
  measure.proposed = separator ? QSize() : size;
  measure.separator = separator;
  QSize measured = MeasureMenuItem(measure, Globals->ScalePercentage);
  // Room for the arrow of a submenu, which the menu draws in the item's last pixels.
  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) measured.rwidth() += measured.height();
  return measured;
}

void TKXMenuStyle::DrawSeparator(const QStyleOption& option, QPainter* painter) const {
  const QRect& r = option.rect;
  painter->fillRect(r, MenuBackground());
  const int middle = r.top() + r.height() / 2;
  qDrawShadeLine(painter, r.left(), middle, r.right(), middle, option.palette, true, 1, 0);
}

// Paints an item in layers: background, image, highlight, check mark, texts, arrow. The order
// matters, since the highlight fills its area and would cover a mark or text drawn before it.
void TKXMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuEmptyArea) {
    painter->fillRect(option->rect, MenuBackground());
    return;
  }
  if (element != CE_MenuItem || !item) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setFont(MenuFont());
  const QRect& r = item->rect;
  const bool selected = item->state & State_Selected;
  const bool enabled = item->state & State_Enabled;
  // A selected item gets its fill further down, once it is known whether an image narrows the
  // highlight.
  if (!selected) painter->fillRect(r, MenuBackground());
  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    DrawSeparator(*item, painter);
    painter->restore();
    return;
  }
  const QSize leading = LeadingCell(*item, widget);
  const QRect cell(r.left() + 1, r.top() + 1, leading.width(), leading.height());
  // An icon counts only in a menu with an image list; without one the cell is left to check marks.
  const bool hasImage = MenuImages(widget) && !item->icon.isNull() && cell.width() > 0;
  if (hasImage) {
    painter->drawPixmap(cell, item->icon.pixmap(cell.size(), enabled ? QIcon::Normal : QIcon::Disabled));
  }
  if (selected) {
    QRect area = r;
    // The highlight starts right of the image, so the picture keeps the plain menu background.
    if (hasImage) area.setLeft(cell.left() + cell.width());
    painter->fillRect(area, item->palette.highlight());
    qDrawShadeRect(painter, area, item->palette, true, 1);
  }
  QColor color = item->palette.color(QPalette::Active, QPalette::WindowText);
  // Disabled is tested first, so a disabled item keeps its grey text even while selected.
  if (!enabled) {
    color = item->palette.color(QPalette::Disabled, QPalette::WindowText);
  } else if (selected) {
    color = item->palette.color(QPalette::Active, QPalette::HighlightedText);
  }
  painter->setPen(color);
  // The mark uses the same cell as the image, so a checked item with an image shows no mark.
  if (!hasImage && item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked && cell.width() > 0)
    DrawCheckMark(cell, color, painter);
  const QFontMetrics metrics(painter->font());
  const auto [caption, shortcut] = SplitMenuText(item->text);
  const int textLeft = cell.left() + cell.width() + 2;
  const int textRight = r.right() - 1;
  const int top = r.top() + (r.height() - metrics.height()) / 2;
  const QRect captionRect(textLeft, top, std::max(0, textRight - textLeft), metrics.height());
  painter->drawText(captionRect, Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextExpandTabs | Qt::TextSingleLine, caption);
  if (!shortcut.isEmpty()) {
    const int captionEnd = textLeft + metrics.horizontalAdvance(caption);
    // The shortcut may use the space from the caption's end onwards; the width stops at 0 when the
    // item is too narrow.
    const QRect shortcutRect(captionEnd, top, std::max(0, r.right() - 10 - captionEnd), metrics.height());
    painter->drawText(shortcutRect, Qt::AlignRight | Qt::TextSingleLine, shortcut);
  }
  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
    QStyleOption arrow(*item);
    // With text 20 high the arrow is 10 pixels square and starts 14 before the right edge, inside
    // the room sizeFromContents added.
    const int side = metrics.height() / 2;
    arrow.rect = QRect(r.right() - side - 4, r.top() + (r.height() - side) / 2, side, side);
    arrow.palette.setColor(QPalette::ButtonText, color);
    QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
  }
  painter->restore();
}

void TKXMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (element == PE_PanelMenu) {
    painter->fillRect(option->rect, MenuBackground());
    return;
  }
  if (element == PE_FrameMenu) {
    painter->save();
    painter->setPen(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Shadow));
    // A one-pixel pen draws the right and bottom lines just past the rectangle's size; shrinking
    // it by 1 keeps them inside the menu.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int TKXMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  // Reserves the single pixel that the frame in drawPrimitive occupies, so items are not laid over
  // it.
  if (metric == PM_MenuPanelWidth) return 1;
  return QProxyStyle::pixelMetric(metric, option, widget);
}
