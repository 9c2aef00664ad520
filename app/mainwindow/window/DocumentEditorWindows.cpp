/*
 * Gives text documents their editor window and page options, and lets that window commit edits and
 * save through the main window.
 */
#include "DocumentEditorWindows.h"

#include "MMainWindow.h"
#include "MainWindowAppStatus.h"

#include "controls/KXDocumentContext.h"
#include "document/options/OptionGroups.h"
#include "editor/documents/KXTextDocument.h"
#include "editor/documents/TextPageOptions.h"
#include "reporting/forms/texts/TextEditor.h"

void InstallDocumentEditorWindows() {
  SetTextEditorWindowFactory([](TKXTextDocument* document) { return new TFTextEditor(document); });
  // The group is looked up at each call, not held from the time of installing.
  InstallTextPageOptions([]() -> TKXDataObject* { return OptionGroup(ogPage); });
  TFTextEditor::Host.CommitActiveEdit = [] {
    // Tested when called, as the main window may be gone by then.
    if (FMainWindow) CommitActiveEdit(FMainWindow->TxrApplication()->GetActiveWindow());
  };
  TFTextEditor::Host.SaveDocument = [](TKXDocument& document) { return FMainWindow && FMainWindow->Documents().SaveDocument(&document); };
}
