#pragma once

#include "controls/KXForm.h"
#include "editor/documents/DocumentWindows.h"

class QLabel;
class TKXFotoDocument;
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

// The window of a picture document: the picture at its own size, scrolled when larger.
class TFPhotoEditorWindow : public TKXForm, public TPhotoEditorWindow {
  Q_OBJECT

 public:
  explicit TFPhotoEditorWindow(TKXFotoDocument* document);

  // Shows the picture of the file; a file that is no picture leaves the view empty.
  void LoadImageFile(const TKXString& path) override;
  TKXFotoDocument* Document() const { return document_; }
  bool HasPicture() const;

 private:
  TKXFotoDocument* document_;
  QLabel* picture_;
};

// Installs the two windows as the ones the text and picture documents open in.
void InstallDocumentEditorWindows();
