#include "RichTextMenuTarget.h"

#include "FieldAtCaret.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

bool IsWordCharacter(QChar ch) { return ch.isLetterOrNumber(); }

// The word the caret stands in or at either end of, selected; no selection between blanks or
// punctuation. A caret after a word's last letter, where a click on that letter puts it,
// still names the word.
QTextCursor WordAtCaret(const QTextEdit& edit) {
  QTextCursor cursor = edit.textCursor();
  cursor.clearSelection();
  const QString text = cursor.block().text();
  const int at = cursor.positionInBlock();
  int start = at;
  while (start > 0 && IsWordCharacter(text[start - 1])) --start;
  int end = at;
  while (end < text.size() && IsWordCharacter(text[end])) ++end;
  const int block = cursor.block().position();
  cursor.setPosition(block + start);
  cursor.setPosition(block + end, QTextCursor::KeepAnchor);
  return cursor;
}

}  // namespace

int TRichTextMenuTarget::SelLength() const { return richText_.SelLength(); }

AnsiString TRichTextMenuTarget::GetCPWord() const {
  return QStringToAnsi(WordAtCaret(*richText_.Internal()).selectedText());
}

void TRichTextMenuTarget::CutToClipboard() { richText_.CutToClipboard(); }

void TRichTextMenuTarget::CopyToClipboard() { richText_.CopyToClipboard(); }

void TRichTextMenuTarget::PasteFromClipboard() { richText_.PasteFromClipboard(); }

bool TRichTextMenuTarget::Editable() const { return !richText_.GetReadOnly(); }

void TRichTextMenuTarget::ReplaceCPWord(const AnsiString& text) {
  if (!Editable()) return;
  QTextEdit& edit = *richText_.Internal();
  QTextCursor word = WordAtCaret(edit);
  if (!word.hasSelection()) return;
  word.insertText(AnsiToQString(text));
  edit.setTextCursor(word);
}

// The editor's misspelling marks are its view's: checking the words again takes them off a
// word that was replaced, or that a dictionary has learned or skips now.
void TRichTextMenuTarget::ClearMisspelledAtCP() { richText_.RecheckSpelling(); }

void TRichTextMenuTarget::ChangeAttrOfWord(const AnsiString&) { richText_.RecheckSpelling(); }

int TRichTextMenuTarget::CPPosition() const { return richText_.GetCPPosition(); }

void TRichTextMenuTarget::SetCPPosition(int position) { richText_.SetCPPosition(position); }

void TRichTextMenuTarget::ReformatAll() {
  QTextDocument& document = *richText_.Internal()->document();
  document.markContentsDirty(0, document.characterCount());
}

void TRichTextMenuTarget::Repaint() { richText_.Internal()->viewport()->update(); }

AnsiString TRichTextMenuTarget::TextSaveFormat() const { return richText_.TextSaveFormat; }

void TRichTextMenuTarget::SetTextSaveFormat(const AnsiString& format) { richText_.TextSaveFormat = format; }

AnsiString TRichTextMenuTarget::GetSelAsStr() const { return richText_.GetSelAsStr(); }

void TRichTextMenuTarget::SetSelText(const AnsiString& text) {
  if (Editable()) richText_.SetSelText(text);
}

void TRichTextMenuTarget::InsertFieldAtCP(const AnsiString& name) {
  if (!Editable()) return;
  const int caret = InsertFieldAtCaret(richText_.Model(), name);
  richText_.Refresh();
  richText_.SetCPPosition(caret);
}
