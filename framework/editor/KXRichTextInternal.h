#pragma once

#include "platform/vcl/TextBoxes.h"

#include <QTextCursor>

class TKXRichText;

// Whether the clipboard holds text copied in this program, which keeps its fonts when pasted.
bool IsOwnClipboardData();

// The inner editor of a TKXRichText: the text shown through QTextEdit. Its keys, mouse,
// focus and pastes go to the owning control first.
class TKXRichText_Internal : public TRichEdit {
  Q_OBJECT

 public:
  explicit TKXRichText_Internal(TKXRichText* owner);

  TKXRichText* Owner() const { return owner_; }
  // The owner is going: from now on the editor handles its input alone.
  void Detach() { owner_ = nullptr; }
  // Gives the key to the editor's own handling.
  void DefaultKey(QKeyEvent* event) { QTextEdit::keyPressEvent(event); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void InsertOffered(const QMimeData& offered) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void KeepCaretParagraphShaped();

  TKXRichText* owner_;
  // The start of the paragraph the caret was in: a cursor, so that it follows the text's
  // changes to the paragraph that holds it.
  QTextCursor shapedParagraph_;
};

class QPainter;
class QRectF;
class QTextDocument;
class TKXSpellingHighlighter;
// The view's misspelling marks of the control, over its inner editor's document.
TKXSpellingHighlighter* MakeSpellingHighlighter(TKXRichText& owner, QTextDocument* document);
// Underlines the misspelled words that lie in the shown rectangle (document coordinates).
void PaintSpellingMarks(const TKXSpellingHighlighter& marks, QPainter& painter, const QRectF& shown);
