/*
 * A window around the text editor frame that asks about unsaved text before it closes. Saving is
 * left to the hooks in Host, which is static and therefore shared by all these windows.
 */
#include "TextEditor.h"

#include "TextEditorFrame.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QEvent>
#include <QVBoxLayout>

TFTextEditor::THost TFTextEditor::Host;

TFTextEditor::TFTextEditor(TKXTextDocument* document)
    : FTextEditorFrame1(new TFTextEditorFrame(this)), document_(document) {
  setWindowTitle(AnsiToQString("Textový editor"_cp));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FTextEditorFrame1);
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  FTextEditorFrame1->ApplyPageFormat();
  resize(820, 600);
}

TKXRichText* TFTextEditor::EditorRichText() { return FTextEditorFrame1->KXRichText1; }

void TFTextEditor::SetPreviewMode(bool preview) { FTextEditorFrame1->SetPreviewMode(preview); }

bool TFTextEditor::event(QEvent* event) {
  // The page format is applied again at each activation, not just in the constructor.
  if (event->type() == QEvent::WindowActivate) FTextEditorFrame1->ApplyPageFormat();
  return TKXForm::event(event);
}

// A document never saved whose text is empty holds nothing the user could lose.
bool TFTextEditor::NewAndEmpty() {
  const TWPRichText& text = EditorRichText()->Model();
  // A table counts as content even when the text has no characters.
  return document_->TKXDocument::GetFileName().IsEmpty() && text.GetCharCount(false) == 0 && !text.ContainsTable();
}

void TFTextEditor::FormCloseQuery(bool& canClose) {
  canClose = true;
  // The null test must come first, as the later tests and NewAndEmpty use document_ unchecked.
  if (!document_ || EditorRichText()->GetReadOnly() || document_->IsReadOnly() || document_->IsWritten()) return;
  if (NewAndEmpty()) return;
  // Cancel keeps the window open, Yes saves first, and No closes without saving.
  const int answer = ShowMessageBox("Dokument není uložen,\r\n"_cp + AnsiString("chcete jej před zavřením okna uložit.\r\n"_cp),
                                    "Upozornění"_cp, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) {
    canClose = false;
  } else if (answer == IDYES) {
    // The active edit is committed before saving, so that the saved document can include it.
    if (Host.CommitActiveEdit) Host.CommitActiveEdit();
    if (Host.SaveDocument) Host.SaveDocument(*document_);
  }
}
