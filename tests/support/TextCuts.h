#pragma once

// Finds the texts of a window that a user cannot read whole: a label, button, check box, radio
// button, column heading, sheet heading or sheet cell whose text is wider or taller than the
// room its widget paints it in, or whose room lies, wholly or in part, outside a widget it sits
// in (cut off by its parent, or beyond the window's edge). Content inside a scrolling area is reachable by
// scrolling and is measured against the content alone. A text shortened with an ellipsis is
// whole when its tool tip tells it all.
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/controls/choices/KXRadioPaint.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/GridCell.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/GridLine.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClass.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace textcuts {

// A text as a widget paints it: in its font, into a room of the widget, with the flags of
// QPainter::drawText.
struct PaintedText {
  QString text;
  QFont font;
  QRect room;
  int flags = 0;
};

inline QString Plain(const AnsiString& text) { return AnsiToQString(text); }

// The label's alignment as it paints its text (framework/controls/labels/KXLabel.cpp).
inline int KXLabelAlignment(const TKXLabel& label) {
  switch (label.Alignment) {
    case almCenter: return label.Simple ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter;
    case almRight: return Qt::AlignRight | Qt::AlignTop;
    case almTop: return label.Simple ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop;
    case almBottom: return label.Simple ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignBottom;
    default: return Qt::AlignLeft | Qt::AlignTop;
  }
}

inline std::optional<PaintedText> KXLabelText(const TKXLabel& label) {
  const QString text = label.ShownText();
  return PaintedText{text, label.font(), label.TextRect(),
                     KXLabelAlignment(label) | (label.Simple ? Qt::TextWordWrap : Qt::TextSingleLine)};
}

inline std::optional<PaintedText> KXCheckBoxText(const TKXCheckBox& box) {
  const int square = DefaultControlHeight * Globals->ScalePercentage / 100;
  QRect caption = box.rect();
  if (box.TextAlignment == taRight)
    caption.setLeft(caption.left() + square + 2);
  else
    caption.setRight(caption.right() - square - 2);
  return PaintedText{Plain(box.GetText()), box.font(), caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap};
}

inline PaintedText KXRadioText(const QWidget& button, const QString& text) {
  const int side = RadioGlyphSide();
  return PaintedText{text, button.font(), QRect(side + 2, 0, std::max(0, button.width() - side - 2), button.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap};
}

inline PaintedText KXButtonText(const TKXButton& button) {
  // The caption is centred inside the button's bevel of two pixels a side.
  return PaintedText{Plain(button.GetCaption()), button.font(), button.rect().adjusted(2, 2, -2, -2),
                     Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine};
}

// Qt's own buttons: the room their style gives the label.
inline std::optional<PaintedText> QtButtonText(const QAbstractButton& button) {
  if (button.text().isEmpty()) return std::nullopt;
  if (qobject_cast<const QToolButton*>(&button)) return std::nullopt;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  QRect room = button.style()->subElementRect(contents, &option, &button);
  if (!button.icon().isNull()) room.setLeft(room.left() + button.iconSize().width() + 4);
  return PaintedText{button.text(), button.font(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic |
                                                           Qt::TextSingleLine};
}

inline std::optional<PaintedText> QtLabelText(const QLabel& label) {
  if (label.text().isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text()))
    return std::nullopt;
  const int margin = label.margin() + std::max(0, label.indent());
  const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  if (label.buddy()) flags |= Qt::TextShowMnemonic;
  return PaintedText{label.text(), label.font(), room, flags};
}

// The text of a widget of one of the kinds looked at, as it paints it; none for other widgets.
inline std::optional<PaintedText> PaintedTextOf(const QWidget& widget) {
  if (const auto* label = dynamic_cast<const TKXLabel*>(&widget)) return KXLabelText(*label);
  if (const auto* box = dynamic_cast<const TKXCheckBox*>(&widget)) return KXCheckBoxText(*box);
  if (const auto* radio = dynamic_cast<const TKXRadioButton*>(&widget))
    return KXRadioText(*radio, Plain(radio->GetText()));
  if (const auto* radio = dynamic_cast<const TKXRadioButtonG*>(&widget)) return KXRadioText(*radio, Plain(radio->Text));
  if (const auto* button = dynamic_cast<const TKXButton*>(&widget)) return KXButtonText(*button);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return QtButtonText(*button);
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return QtLabelText(*label);
  return std::nullopt;
}

// Where the widget is, for a person: its names from the window down.
inline std::string PlaceOf(const QWidget& widget, const QWidget& root) {
  std::string place;
  for (const QWidget* at = &widget; at && at != &root; at = at->parentWidget()) {
    const QString name =
        at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : at->objectName();
    place = name.toStdString() + (place.empty() ? "" : "/" + place);
  }
  return place;
}

inline std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

inline std::string SizeText(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Whether a text that is shortened is told whole by the widget's tool tip.
inline bool ToldByToolTip(const QWidget& widget, const QString& shown) {
  return shown.contains(QChar(0x2026)) && !widget.toolTip().isEmpty();
}

// Where the text's ink lies as it is painted: across the width its lines take (within the room
// or, when a line is wider, beyond it) and from the top of its first line's letters to the bottom
// of its last line's, which the font's ascent and descent leave room around.
inline QRect InkOf(const PaintedText& painted) {
  const QFontMetrics metrics(painted.font);
  QRect ink = metrics.boundingRect(painted.room, painted.flags, painted.text);
  const QRect letters = metrics.tightBoundingRect(QString(painted.text).remove(QLatin1Char('&')));
  ink.setTop(ink.top() + std::max(0, metrics.ascent() + letters.top()));
  ink.setBottom(ink.bottom() - std::max(0, metrics.descent() - letters.bottom() - 1));
  return ink;
}

// Why the painted text is not whole inside its room; empty when it is. A line may not be
// wider than its room; the letters may not reach out of the widget, which clips them.
inline std::string WhyNotWholeInRoom(const QWidget& widget, const PaintedText& painted) {
  if (painted.text.trimmed().isEmpty() || ToldByToolTip(widget, painted.text)) return {};
  const QRect ink = InkOf(painted);
  const bool wide = ink.left() < painted.room.left() || ink.right() > painted.room.right();
  const bool tall = ink.top() < 0 || ink.bottom() >= widget.height();
  if (!wide && !tall) return {};
  return Quoted(painted.text) + (wide ? " is wider than its room: " : " is taller than its widget: ") +
         SizeText(ink.size()) + " px in " + SizeText(wide ? painted.room.size() : widget.size());
}

// The scrolling area whose viewport the widget is, if it is one.
inline bool IsScrolledViewport(const QWidget& widget) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
  return area && area->viewport() == &widget;
}

// Why the part of the widget that shows the text is not all on the screen: a widget it sits in
// (up to the window, or to the content of a scrolling area, which scrolls) cuts it off.
inline std::string WhyCutOffByParent(const QWidget& widget, const PaintedText& painted, const QWidget& root) {
  const QRect ink = InkOf(painted) & widget.rect();
  if (ink.isEmpty()) return {};
  QRect at = ink.translated(widget.pos());
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
    // What lies inside a scrolling area's viewport is reached by scrolling it.
    if (IsScrolledViewport(*parent)) break;
    if (!parent->rect().contains(at))
      return Quoted(painted.text) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
             SizeText(at.size()) + " lies partly outside " + PlaceOf(*parent, root) + " (" +
             parent->metaObject()->className() + ", " + SizeText(parent->size()) + " px)";
    if (parent->isWindow() || parent == &root) break;
    at.translate(parent->pos());
  }
  return {};
}

// The headings of a header view, each with the margins its style keeps; a heading shortened
// with a tool tip of its own is whole.
inline void AddHeaderCuts(const QHeaderView& header, const QWidget& root, std::vector<std::string>& cuts) {
  const QAbstractItemModel* model = header.model();
  if (!model) return;
  const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const QFontMetrics metrics(header.font());
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section) || header.sectionSize(section) <= 0) continue;
    const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty() || !model->headerData(section, header.orientation(), Qt::ToolTipRole).toString().isEmpty())
      continue;
    int needed = metrics.horizontalAdvance(text) + 2 * margin;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section) needed += metrics.height() + margin;
    if (header.orientation() == Qt::Horizontal && needed > header.sectionSize(section))
      cuts.push_back(PlaceOf(header, root) + " heading " + std::to_string(section) + ": " + Quoted(text) + " needs " +
                     std::to_string(needed) + " px and has " + std::to_string(header.sectionSize(section)));
  }
}

// The headings of a sheet, each painted inside its column (and the columns it spans) less a
// pixel a side, as far as the sheet's width shows them.
inline void AddSheetHeadingCuts(TKXSheet& sheet, const QWidget& root, std::vector<std::string>& cuts) {
  if (!sheet.GetShowHeader()) return;
  const QFontMetrics metrics(sheet.GetHeaderFont());
  int x = 0;
  for (int col = 0; col < sheet.Columns.Count();) {
    const TGridColumn& column = *sheet.Columns.GetItem(col);
    // A column of no width is the sheets' way to hide one.
    if (!column.GetVisible() || column.GetWidth() <= 0) {
      ++col;
      continue;
    }
    int total = column.GetWidth();
    int next = col + 1;
    for (int k = 0; k < column.HeaderColSpan && next < sheet.Columns.Count(); ++k, ++next)
      total += sheet.Columns.GetItem(next)->GetWidth() + 1;
    const QString text = Plain(column.GetCaption());
    const int room = total - 2;
    if (x + total < sheet.width() && !text.isEmpty() && metrics.horizontalAdvance(text) > room)
      cuts.push_back(PlaceOf(sheet, root) + " heading " + std::to_string(col) + ": " + Quoted(text) + " needs " +
                     std::to_string(metrics.horizontalAdvance(text)) + " px and has " + std::to_string(room));
    x += total + 1;
    col = next;
  }
}

// The look a sheet's cell takes: its column's, or for an automatic column the one its item's
// type gives (framework/controls/sheet/KXSheetPaint.cpp).
inline TGridColumnType SheetCellKind(const TGridColumn& column, const TGridCell& cell) {
  if (column.GetColumnType() != gctAuto) return column.GetColumnType();
  switch (cell.ItemType) {
    case 0: return gctStatic;
    case dtBool: return gctCheck;
    case dtExpression: return gctExpression;
    default: return gctEdit;
  }
}

// The one-line texts of a sheet's edit and choice cells, each inside the room its box gives it
// (SheetTextRoom.h), as far as the sheet's width shows them; a line being typed shows its editor.
inline int AddSheetCellCuts(TKXSheet& sheet, const QWidget& root, std::vector<std::string>& cuts) {
  const QFontMetrics metrics(sheet.font());
  int measured = 0;
  for (int row = 0; row < sheet.GetLineCnt(); ++row) {
    const TGridLine* line = sheet.GetLine(row);
    if (!line || line->IsExtraLine() || line->GetMode() != glmView) continue;
    int x = 0;
    for (int col = 0; col < line->CellCount(); ++col) {
      const TGridCell* cell = line->Cell(col);
      const TGridColumn& column = *cell->Column();
      if (!column.GetVisible() || column.GetWidth() <= 0) continue;
      if (x + column.GetWidth() + 3 >= sheet.width()) break;
      x += column.GetWidth() + 1;
      const TGridColumnType kind = SheetCellKind(column, *cell);
      const QString text = Plain(cell->Text);
      if (cell->EnabledState == ecHidden || (kind != gctEdit && kind != gctSelection) || text.isEmpty() ||
          text.contains(QLatin1Char('\n')) || (cell->MultiLine && !cell->SingleLine))
        continue;
      ++measured;
      const int room = column.GetWidth() - 2 - (kind == gctSelection ? 3 + 20 : 8);
      if (metrics.horizontalAdvance(text) > room)
        cuts.push_back(PlaceOf(sheet, root) + " cell " + std::to_string(col) + "," + std::to_string(row) + ": " +
                       Quoted(text) + " needs " + std::to_string(metrics.horizontalAdvance(text)) + " px and has " +
                       std::to_string(room));
    }
  }
  return measured;
}

// How many texts were measured, and each that is not whole, told with where it is and why.
struct Findings {
  int texts = 0;
  std::vector<std::string> cuts;
};

// Every text of the widget and of what it holds that shows now.
inline Findings CutTexts(QWidget& root) {
  Findings found;
  std::vector<std::string>& cuts = found.cuts;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) continue;
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      found.texts += header->count();
      AddHeaderCuts(*header, root, cuts);
      continue;
    }
    if (auto* sheet = dynamic_cast<TKXSheet*>(widget)) {
      found.texts += sheet->Columns.Count();
      AddSheetHeadingCuts(*sheet, root, cuts);
      found.texts += AddSheetCellCuts(*sheet, root, cuts);
      continue;
    }
    const std::optional<PaintedText> painted = PaintedTextOf(*widget);
    if (!painted || painted->text.trimmed().isEmpty()) continue;
    ++found.texts;
    std::string why = WhyNotWholeInRoom(*widget, *painted);
    if (why.empty()) why = WhyCutOffByParent(*widget, *painted, root);
    if (!why.empty()) cuts.push_back(PlaceOf(*widget, root) + ": " + why);
  }
  return found;
}

}  // namespace textcuts
