/*
 * Paints a text that is set directly or read from a data item. GetData converts the item with
 * LabelTextOfItem and passes the result to SetText, which schedules a repaint only on a change.
 * Painting first settles the automatic width, then the background, and then draws either wrapped
 * text or a single line, possibly shortened. ShownText and the painting both take their space from
 * TextRect, so measuring and drawing agree.
 */
#include "KXLabel.h"

#include "framework/controls/edits/KXNumberText.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/NumberFormat.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// On false, text is left untouched, which lets GetData keep what the label already shows.
bool LabelTextOfItem(TKXDataObject* data, const char* path, int decimals, AnsiString& text) {
  std::uint8_t type = 0;
  void* value = data->GetData(path, type, TKXDataObject::kNoIndex);
  if (!value) return false;
  switch (type) {
    case dtByte: text = IntToStr(unsigned(*static_cast<std::uint8_t*>(value))); return true;
    case dtWord: text = IntToStr(unsigned(*static_cast<std::uint16_t*>(value))); return true;
    case dtDword: text = IntToStr(unsigned(*static_cast<std::uint32_t*>(value))); return true;
    case dtDouble:
      // With decimals 1, 2.25 rounds to 2.3 and is written as 2.30.
      text = FloatToStrF(RoundHalfUpToDecimals(*static_cast<double*>(value), decimals), ffFixed, 18, 2,
                         TFormatSettings::Invariant());
      return true;
    case dtString: {
      // The item's slot holds the text object.
      const TKXString* string = *static_cast<TKXString**>(value);
      if (!string) return false;
      text = *string;
      return true;
    }
    default: return false;
  }
}

// The name doubles as the initial text, shown until another is set.
TKXLabel::TKXLabel(QWidget* parent, const AnsiString& name) : TKXWinControl(parent), text_(name) {
  Tag = 0x3010500;
  setFocusPolicy(Qt::NoFocus);
  QFont labelFont("Calibri");
  labelFont.setPointSize(11);
  setFont(labelFont);
  resize(120, 22);
  // The label shows its parent's colour unless it is transparent.
  setAutoFillBackground(false);
}

void TKXLabel::GetData() {
  if (Reference.empty()) return;
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data) return;
  AnsiString text;
  if (LabelTextOfItem(data, Reference.c_str(), RefDoubleDecPlaces, text)) SetText(text);
}

void TKXLabel::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXWinControl::CopyFromPattern(pattern, index, clear);
  auto* label = qobject_cast<TKXLabel*>(pattern);
  // A pattern of another class has had its common part copied by the base call; the rest applies
  // to labels only.
  if (!label) return;
  text_ = label->text_;
  SetTransparent(label->Transparent);
  enabled_ = label->enabled_;
  Simple = label->Simple;
  update();
}

void TKXLabel::SetText(AnsiText text) {
  if (std::string_view(text) == text_) return;
  text_ = text;
  update();
}

void TKXLabel::SetLabelEnabled(bool enabled) {
  enabled_ = enabled;
  setEnabled(enabled);
  update();
}

void TKXLabel::SetTransparent(bool transparent) {
  Transparent = transparent;
  update();
}

namespace {

Qt::Alignment LabelAlignment(eAlignment alignment) {
  switch (alignment) {
    case almCenter: return Qt::AlignCenter;
    case almRight: return Qt::AlignRight | Qt::AlignTop;
    case almTop: return Qt::AlignHCenter | Qt::AlignTop;
    case almBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case almLeft:
    case almNone: break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// Wrapped text starts at the top whatever the alignment, so only the horizontal part is chosen
// here; top and bottom count as left.
Qt::Alignment SimpleAlignment(eAlignment alignment) {
  if (alignment == almCenter) return Qt::AlignHCenter | Qt::AlignTop;
  if (alignment == almRight) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

void TKXLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString text = AnsiToQString(text_);
  if (AutoWidth && !Simple) {
    // A text 50 pixels long gives a width of 56: 2 pixels before it, as TextRect insets it, and 4
    // after.
    const int width = QFontMetrics(font()).horizontalAdvance(text) + 6;
    // Resizing leads to another paint, so the comparison ends the cycle once the width fits, and
    // OnAutoWidth hears only of real changes.
    if (width != this->width()) {
      resize(width, height());
      if (OnAutoWidth) OnAutoWidth(this, std::uint32_t(width));
    }
  }
  // The widget does not fill itself, so an opaque label paints the parent's colour here before the
  // text.
  if (!Transparent && parentWidget()) painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  painter.setPen(palette().color(enabled_ ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  if (Simple) {
    painter.drawText(rect(), SimpleAlignment(Alignment) | Qt::TextWordWrap, text);
    return;
  }
  // This differs from the full text only when it was shortened, which decides whether a tool tip
  // is needed.
  const QString shown = ShownText();
  // Set only when it changes: each setting sends the label an event, and a paint is no place for it.
  if (const QString tip = shown == text ? QString() : text; ElideWithToolTip && toolTip() != tip) setToolTip(tip);
  painter.drawText(TextRect(), LabelAlignment(Alignment) | Qt::TextSingleLine, shown);
}

// The limit is the width of TextRect, not of the label: 118 pixels for a label 120 wide.
QString TKXLabel::ShownText() const {
  const QString text = AnsiToQString(text_);
  if (!ElideWithToolTip || Simple) return text;
  return QFontMetrics(font()).elidedText(text, Qt::ElideMiddle, TextRect().width());
}

QRect TKXLabel::TextRect() const {
  if (Simple) return rect();
  // Two pixels in from the top, as long as a line of the font still fits below: a label of the
  // control height keeps its descenders in a taller font.
  const int top = std::clamp(height() - QFontMetrics(font()).height(), 0, 2);
  // In a height of 22, a font 18 high leaves 4, clamped to 2; one 21 high gives 1, and one 30 high
  // gives 0.
  return rect().adjusted(2, top, 0, 0);
}
