#include "RichTextEditor.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/wp/model/WPParagraph.h"

TRichTextEditor::TRichTextEditor(TKXRichText* richText) : QObject(richText), richText_(richText) {
  // Queued: the caret also moves while the control rebuilds its view from its model, and
  // reading the active paragraph then would read the half-built view back into the model.
  connect(
      richText->Internal(), &QTextEdit::cursorPositionChanged, this,
      [this] {
        if (OnCaretMoved) OnCaretMoved();
      },
      Qt::QueuedConnection);
}

QWidget* TRichTextEditor::EditorWidget() { return richText_; }

std::uint32_t TRichTextEditor::GetContext() { return richText_->GetContext(); }

// Asked at every move of the caret: a long text is not read back whole for it.
AnsiString TRichTextEditor::CurrentStyleName() { return richText_->ActiveParagraphStyleName(); }

bool TRichTextEditor::HasActiveParagraph() {
  const TParagraph* paragraph = richText_->ActiveParagraph();
  return paragraph && paragraph->LineCount() > 0 && !paragraph->FirstLine()->IsEmpty();
}

bool TRichTextEditor::HasSelection() { return richText_->SelLength() > 0; }

void TRichTextEditor::ApplyStyleToCurPar(const AnsiString& styleName) { richText_->ApplyStyleToCurPar(styleName); }

void TRichTextEditor::ApplyStyleAttrToCurSel(const AnsiString& styleName) {
  richText_->ApplyStyleAttrToCurSel(styleName);
}

TMainWindowEditor* MainWindowEditorOf(QObject* control) {
  if (auto* editor = dynamic_cast<TMainWindowEditor*>(control)) return editor;
  auto* richText = qobject_cast<TKXRichText*>(control);
  if (!richText) return nullptr;
  if (auto* adapter = richText->findChild<TRichTextEditor*>(QString(), Qt::FindDirectChildrenOnly)) return adapter;
  return new TRichTextEditor(richText);
}
