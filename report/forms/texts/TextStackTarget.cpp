/*
 * Moves formatted text between a rich-text control and stack streams, each time through a
 * temporary Qt document and a TWPRichText model.
 */
#include "TextStackTarget.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

TRichTextStackTarget::TRichTextStackTarget(TKXRichText& richText) : richText_(&richText) {}

std::uint16_t TRichTextStackTarget::GetContext() { return richText_ ? richText_->GetContext() : 0; }

void TRichTextStackTarget::SaveSelectionToStream(TStream& stream) {
  if (!richText_) return;
  QTextDocument selection;
  QTextCursor(&selection).insertFragment(richText_->Internal()->textCursor().selection());
  TWPRichText text;
  wp::FromQTextDocument(selection, text.Document());
  text.SaveToStream(stream);
}

void TRichTextStackTarget::DeleteSelection() {
  if (richText_) richText_->Internal()->textCursor().removeSelectedText();
}

void TRichTextStackTarget::InsertFromStream(TStream& stream) {
  if (!richText_) return;
  TWPRichText text;
  text.LoadFromStream(stream);
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  QTextCursor cursor = richText_->Internal()->textCursor();
  // Read before the insertion, which replaces the selection and leaves the cursor behind the new
  // text. Inserting 5 characters at position 10 gives the range 10 to 15, and only that range gets
  // the default font.
  const int start = cursor.selectionStart();
  cursor.insertFragment(QTextDocumentFragment(&view));
  richText_->Internal()->setTextCursor(cursor);
  richText_->ResetToDefaultFont(start, cursor.position());
  // The insertion goes straight to the inner Qt editor, so the control's edited state is set here.
  if (richText_->GetMStatus() != stEdited) richText_->SetEdited();
}
