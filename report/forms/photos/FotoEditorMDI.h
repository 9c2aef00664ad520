#pragma once

#include "framework/controls/KXForm.h"
#include "framework/editor/documents/DocumentWindows.h"

class TFFotoEditorFrame;
class TKXFotoDocument;

// The photo editor as the window of a picture document: Ok saves the picture into the
// document's file when that file exists, then closes; Zrušit closes without saving.
class TFFotoEditorMDI : public TKXForm, public TPhotoEditorWindow {
  Q_OBJECT

 public:
  explicit TFFotoEditorMDI(TKXFotoDocument* document);

  // Loads the picture file, decoded by its content; a file that is no picture leaves the view
  // empty.
  void LoadImageFile(const TKXString& path) override;
  void FotoEditorSaveButtonClick();
  void FotoEditorCancelButtonClick();

  TKXFotoDocument* Document() const { return document_; }
  TFFotoEditorFrame* FotoEditor = nullptr;

 private:
  TKXFotoDocument* document_;
};
