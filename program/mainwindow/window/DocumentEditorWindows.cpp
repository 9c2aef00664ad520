/*
 * Connects the text editor's window with the program through callbacks: how a document gets its
 * window, where page options come from, and how edits are committed and documents saved.
 */
#include "DocumentEditorWindows.h"

#include "MMainWindow.h"
#include "MainWindowAppStatus.h"

#include "framework/controls/KXDocumentContext.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "framework/editor/documents/TextPageOptions.h"
#include "report/forms/texts/TextEditor.h"

void InstallDocumentEditorWindows() {
  SetTextEditorWindowFactory([](TKXTextDocument* document) { return new TFTextEditor(document); });
  InstallTextPageOptions([]() -> TKXDataObject* { return OptionGroup(ogPage); });
  TFTextEditor::Host.CommitActiveEdit = [] {
    // Tested at each call, because the callback stays installed when no main window exists.
    if (FMainWindow) CommitActiveEdit(FMainWindow->TxrApplication()->GetActiveWindow());
  };
  // Without a main window the answer is false, so nothing counts as saved.
  TFTextEditor::Host.SaveDocument = [](TKXDocument& document) { return FMainWindow && FMainWindow->Documents().SaveDocument(&document); };
}
