#pragma once

#include "controls/KXForm.h"
#include "editor/documents/DocumentWindows.h"

class QLabel;
class TKXFotoDocument;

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

// Installs the chapter editor's window (TFTextEditor) and this one as the windows the text and
// picture documents open in.
void InstallDocumentEditorWindows();
