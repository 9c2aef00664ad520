#include "LineBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace {

// A text no longer than this is painted by Qt alone: its paint takes a few milliseconds at most.
// A longer one is always shown as the box draws what is in view, also right after Qt placed it,
// so that the picture never mixes Qt's glyph positions with the box's, which may differ by part
// of a pixel.
constexpr int kShortText = 10000;

// The application's style without Qt's caret: the box draws its own.
class TNoCaretStyle : public QProxyStyle {
 public:
  TNoCaretStyle() : QProxyStyle(QApplication::style()->name()) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* NoCaretStyle() {
  static QStyle* style = [] {
    auto* created = new TNoCaretStyle;
    created->setParent(qApp);
    return created;
  }();
  return style;
}

// The caret's width as the application's style draws it.
int CaretWidth(const QWidget* box) {
  return std::max(1, QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box));
}

}  // namespace

TLineBox::TLineBox(QWidget* parent) : QLineEdit(parent) {
  setStyle(NoCaretStyle());
  connect(this, &QLineEdit::textChanged, this, [this] {
    Unplace();
    RestartBlink();
  });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
    Unplace();
    RestartBlink();
  });
}

void TLineBox::Unplace() { placed_ = false; }

bool TLineBox::Placed() const { return placed_ && placedAlignment_ == alignment() && placedMargins_ == textMargins(); }

void TLineBox::paintEvent(QPaintEvent* event) {
  const bool longText = displayText().size() > kShortText;
  if (!longText || !Placed()) PaintWholeText(event);
  if (longText) PaintView();
  PaintCaret();
}

void TLineBox::PaintWholeText(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // Where Qt put the caret: finding it walks the text up to it.
  caret_ = cursorRect();
  placed_ = true;
  placedAlignment_ = alignment();
  placedMargins_ = textMargins();
  ++wholeTextPaints_;
}

// The characters around the caret that can be in view, laid out alone and drawn so that the
// caret's place falls where Qt put it; the selection as Qt draws it.
void TLineBox::PaintView() {
  ++viewPaints_;
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = TextArea();
  painter.setClipRect(contents);

  const QString shown = displayText();
  const int cursor = cursorPosition();
  // No character is narrower than a pixel, so this many on either side fill the view.
  const int reach = contents.width() + 16;
  const int from = std::max(0, cursor - reach);
  const int to = std::min(int(shown.size()), cursor + reach);
  QTextLayout layout(shown.mid(from, to - from), font());
  QTextOption option;
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();

  QList<QTextLayout::FormatRange> selections;
  if (hasSelectedText()) {
    const int start = std::clamp(selectionStart() - from, 0, to - from);
    const int end = std::clamp(selectionStart() + selectionLength() - from, 0, to - from);
    if (end > start) {
      QTextLayout::FormatRange selection;
      selection.start = start;
      selection.length = end - start;
      selection.format.setBackground(palette().brush(QPalette::Highlight));
      selection.format.setForeground(palette().brush(QPalette::HighlightedText));
      selections << selection;
    }
  }
  const QPointF origin(CaretX() - line.cursorToX(cursor - from), caret_.top());
  painter.setPen(palette().color(QPalette::Text));
  layout.draw(&painter, origin, selections, contents);
}

void TLineBox::PaintCaret() {
  if (!hasFocus() || isReadOnly() || !caretShown_) return;
  QPainter painter(this);
  painter.setClipRect(TextArea());
  painter.fillRect(QRect(CaretX(), caret_.top(), CaretWidth(this), caret_.height() - 1),
                   palette().color(QPalette::Text));
}

QRect TLineBox::TextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

// Qt's caret rectangle starts five pixels before the caret's place.
int TLineBox::CaretX() const { return caret_.left() + 5; }

void TLineBox::RestartBlink() {
  caretShown_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && flash >= 2) {
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
  update(cursorRect());
}

void TLineBox::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QLineEdit::timerEvent(event);
    return;
  }
  caretShown_ = !caretShown_;
  if (!isReadOnly()) update(caret_);
}

void TLineBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  RestartBlink();
}

void TLineBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  blink_.stop();
  update();
}

void TLineBox::resizeEvent(QResizeEvent* event) {
  Unplace();
  QLineEdit::resizeEvent(event);
}

void TLineBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::LayoutDirectionChange)
    Unplace();
  QLineEdit::changeEvent(event);
}

void TLineBox::inputMethodEvent(QInputMethodEvent* event) {
  Unplace();
  QLineEdit::inputMethodEvent(event);
}
