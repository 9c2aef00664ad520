#include "DocumentEditorWindows.h"

#include "MMainWindow.h"
#include "MainWindowAppStatus.h"

#include "controls/KXDocumentContext.h"
#include "editor/documents/KXTextDocument.h"
#include "reporting/forms/texts/TextEditor.h"

void InstallDocumentEditorWindows() {
  SetTextEditorWindowFactory([](TKXTextDocument* document) { return new TFTextEditor(document); });
  TFTextEditor::Host.CommitActiveEdit = [] {
    if (FMainWindow) CommitActiveEdit(FMainWindow->TxrApplication()->GetActiveWindow());
  };
  TFTextEditor::Host.SaveDocument = [](TKXDocument& document) { return FMainWindow && FMainWindow->Documents().SaveDocument(&document); };
}
