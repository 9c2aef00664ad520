#pragma once

#include "framework/controls/KXForm.h"
#include "framework/editor/documents/DocumentWindows.h"

#include <functional>

class TFTextEditorFrame;
class TKXDocument;
class TKXTextDocument;

// The window "Textový editor" of a free-standing text document: one chapter editor over the
// whole window, switched between editing and preview. Closing an unsaved, writable document
// asks whether to save it first.
class TFTextEditor : public TKXForm, public TTextEditorWindow {
  Q_OBJECT

 public:
  // What the window needs of the main window above it; the program installs it.
  struct THost {
    // Ends the edit under way, so that the document holds it.
    std::function<void()> CommitActiveEdit;
    // Saves the document, asking for a name when it has none; true when it was saved.
    std::function<bool(TKXDocument& document)> SaveDocument;
  };
  static THost Host;

  // The window of the document; null for a free editor window.
  explicit TFTextEditor(TKXTextDocument* document);

  TKXRichText* EditorRichText() override;
  TKXTextDocument* Document() const { return document_; }
  // Forwards to the frame (TFTextEditorFrame::SetPreviewMode).
  void SetPreviewMode(bool preview);
  // Closing is asked about only for a writable document that is not saved and holds something.
  void FormCloseQuery(bool& canClose);

  TFTextEditorFrame* FTextEditorFrame1;

 protected:
  bool event(QEvent* event) override;

 private:
  bool NewAndEmpty();

  TKXTextDocument* document_;
};
