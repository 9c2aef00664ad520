#pragma once

#include "controls/KXForm.h"
#include "editor/documents/DocumentWindows.h"

class TKXTextDocument;

// The window of a free text document: the rich-text editor over the whole window.
class TFTextEditorWindow : public TKXForm, public TTextEditorWindow {
  Q_OBJECT

 public:
  explicit TFTextEditorWindow(TKXTextDocument* document);

  TKXRichText* EditorRichText() override { return editor_; }
  TKXTextDocument* Document() const { return document_; }

 private:
  TKXTextDocument* document_;
  TKXRichText* editor_;
};

// Installs the window the text documents open in.
void InstallDocumentEditorWindows();
