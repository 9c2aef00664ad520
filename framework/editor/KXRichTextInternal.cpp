#include "KXRichTextInternal.h"

#include "KXRichText.h"

#include "platform/wp/view/WPParagraphFrames.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace {

// The mark of text copied in this program: the process that copied it.
const QString kOwnDataFormat = QStringLiteral("application/x-taxaro-richtext-owner");

QByteArray ThisProcess() { return QByteArray::number(QCoreApplication::applicationPid()); }

// A paste this long takes a moment to lay out: the wait cursor shows meanwhile that the
// program works.
constexpr qsizetype kLongPaste = 64 * 1024;

class TPasteWaitCursor {
 public:
  TPasteWaitCursor(const QMimeData& offered, const QString& text)
      : shown_(text.size() >= kLongPaste || offered.html().size() >= kLongPaste) {
    if (shown_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TPasteWaitCursor() {
    if (shown_) QApplication::restoreOverrideCursor();
  }
  TPasteWaitCursor(const TPasteWaitCursor&) = delete;
  TPasteWaitCursor& operator=(const TPasteWaitCursor&) = delete;

 private:
  const bool shown_;
};

// Whether the offered text surely makes the view taller than its window: each of its lines
// takes a line of the view at least, each at least half the default font's height, and a
// line of the view holds at most a character a pixel.
bool SurelyOverflows(const QString& text, const QTextEdit& editor) {
  if (text.isEmpty()) return false;
  const int width = std::max(1, editor.viewport()->width());
  const qsizetype lines = text.count(QLatin1Char('\n')) + 1 + text.size() / width;
  const qreal lineHeight = QFontMetricsF(editor.document()->defaultFont()).lineSpacing() / 2;
  return qreal(lines) * lineHeight > editor.viewport()->height();
}

// A view that gains its scroll bar narrows and lays its whole text out again. A paste that will
// need the bar shows it first, so that its text is laid out once, at the width it keeps; the
// bar is left to the text again once the text is laid out.
class TScrollBarForPaste {
 public:
  TScrollBarForPaste(QTextEdit& editor, const QString& text)
      : editor_(editor),
        shown_(editor.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !editor.verticalScrollBar()->isVisible() &&
               SurelyOverflows(text, editor)) {
    if (shown_) editor_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  ~TScrollBarForPaste() {
    if (shown_) editor_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  TScrollBarForPaste(const TScrollBarForPaste&) = delete;
  TScrollBarForPaste& operator=(const TScrollBarForPaste&) = delete;

 private:
  QTextEdit& editor_;
  const bool shown_;
};

}  // namespace

bool IsOwnClipboardData() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->data(kOwnDataFormat) == ThisProcess();
}

TKXRichText_Internal::TKXRichText_Internal(TKXRichText* owner) : TRichEdit(owner), owner_(owner) {
  setAcceptRichText(true);
  setTabChangesFocus(false);
  connect(this, &QTextEdit::cursorPositionChanged, this, &TKXRichText_Internal::KeepCaretParagraphShaped);
}

// Qt lets a paragraph's shaped glyphs go once it is laid out, so that painting the caret and
// finding where it lies shaped the caret's paragraph whole once more after every key: in a
// paragraph of a megabyte, a third of what a key cost. The paragraph being typed in keeps them
// until the caret leaves it; the memory is what its layout takes anyway.
void TKXRichText_Internal::KeepCaretParagraphShaped() {
  const QTextBlock caret = textCursor().block();
  if (!shapedParagraph_.isNull()) {
    const QTextBlock left = shapedParagraph_.block();
    if (left.isValid() && left != caret) left.layout()->setCacheEnabled(false);
  }
  if (!caret.isValid()) return;
  // A paragraph joined to the one before it leaves the caret in that one, which kept nothing.
  caret.layout()->setCacheEnabled(true);
  shapedParagraph_ = QTextCursor(caret);
  // A line break typed at the start leaves the start in the paragraph the glyphs stayed with.
  shapedParagraph_.setKeepPositionOnInsert(true);
}

void TKXRichText_Internal::keyPressEvent(QKeyEvent* event) {
  if (!owner_) {
    QTextEdit::keyPressEvent(event);
    return;
  }
  if (owner_->InnerKeyDown(event)) {
    event->accept();
    return;
  }
  if (owner_->InnerCharacter(event)) {
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
  owner_->InspectSelection();
}

// The page layouts show the sheet white on the grey desk; paragraph shading lies under the text
// and paragraph borders over it; in the page gap layout a dashed line across the sheet marks
// where each page's text ends.
void TKXRichText_Internal::paintEvent(QPaintEvent* event) {
  const wp::TParagraphFrames frames(*document(), 0);
  const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  {
    QPainter sheet(viewport());
    if (owner_ && owner_->LayoutMode() != wplayNormal)
      sheet.fillRect(QRect(-horizontalScrollBar()->value(), 0, int(document()->textWidth()), viewport()->height()),
                     Qt::white);
    sheet.translate(offset);
    frames.PaintShading(sheet, 0);
  }
  QTextEdit::paintEvent(event);
  if (owner_ && owner_->spelling_) {
    QPainter marks(viewport());
    marks.translate(offset);
    PaintSpellingMarks(*owner_->spelling_, marks, QRectF(event->rect()).translated(-offset));
  }
  {
    QPainter lines(viewport());
    lines.translate(offset);
    frames.PaintLines(lines, 0);
  }
  const int spacing = owner_ ? owner_->PageBreakSpacing() : 0;
  if (spacing <= 0) return;
  QPainter painter(viewport());
  painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
  const int top = int(document()->rootFrame()->frameFormat().topMargin());
  const int width = int(document()->size().width());
  const int scrolled = verticalScrollBar()->value();
  const int left = -horizontalScrollBar()->value();
  for (int y = top + spacing; y < int(document()->size().height()); y += spacing)
    if (y - scrolled >= 0 && y - scrolled < viewport()->height())
      painter.drawLine(left, y - scrolled, left + width, y - scrolled);
}

void TKXRichText_Internal::keyReleaseEvent(QKeyEvent* event) {
  if (owner_) owner_->InnerKeyUp(event);
  QTextEdit::keyReleaseEvent(event);
}

void TKXRichText_Internal::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  if (owner_) owner_->InnerFocusIn();
}

void TKXRichText_Internal::focusOutEvent(QFocusEvent* event) {
  if (owner_) owner_->InnerFocusOut(event->reason());
  QTextEdit::focusOutEvent(event);
}

void TKXRichText_Internal::mousePressEvent(QMouseEvent* event) {
  if (owner_) owner_->InnerMouseDown(event);
  QTextEdit::mousePressEvent(event);
}

void TKXRichText_Internal::mouseReleaseEvent(QMouseEvent* event) {
  if (owner_) owner_->InnerMouseUp(event);
  QTextEdit::mouseReleaseEvent(event);
  if (owner_) owner_->InspectSelection();
}

void TKXRichText_Internal::mouseDoubleClickEvent(QMouseEvent* event) {
  if (owner_) owner_->InnerDoubleClick();
  QTextEdit::mouseDoubleClickEvent(event);
}

void TKXRichText_Internal::mouseMoveEvent(QMouseEvent* event) {
  if (owner_) owner_->InnerMouseMove(event);
  QTextEdit::mouseMoveEvent(event);
}

void TKXRichText_Internal::contextMenuEvent(QContextMenuEvent* event) {
  if (owner_ && owner_->InnerContextMenu(event)) return;
  QTextEdit::contextMenuEvent(event);
}

// Every paste and drop that offers text comes here: the pasted paragraphs lose their tags, and a
// paste from the clipboard of another program takes the default font. The insertion and all that
// follows it are one edit of the text: the text is laid out once, at its end, rather than after
// every pasted paragraph (which made a long paste take the square of its length), and "Zpět"
// takes the whole paste back.
void TKXRichText_Internal::InsertOffered(const QMimeData& offered) {
  const QString text = offered.text();
  const TPasteWaitCursor busy(offered, text);
  const TScrollBarForPaste scrollBar(*this, text);
  QTextCursor paste(document());
  paste.beginEditBlock();
  const int start = textCursor().selectionStart();
  const int lengthBefore = document()->characterCount() - (textCursor().selectionEnd() - start);
  TRichEdit::InsertOffered(offered);
  const int end = start + (document()->characterCount() - lengthBefore);
  if (owner_) owner_->InnerPasted(start, end);
  paste.endEditBlock();
  // Where the caret went could be found only once the text was laid out.
  ensureCursorVisible();
}

QMimeData* TKXRichText_Internal::createMimeDataFromSelection() const {
  QMimeData* data = QTextEdit::createMimeDataFromSelection();
  data->setData(kOwnDataFormat, ThisProcess());
  return data;
}
