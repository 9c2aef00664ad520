#pragma once

#include "core/text/KXString.h"

#include <functional>

class TKXForm;
class TKXFotoDocument;
class TKXRichText;
class TKXTextDocument;

// The text-editor window as a text document sees it: the editor that shows the text.
class TTextEditorWindow {
 public:
  virtual ~TTextEditorWindow() = default;
  virtual TKXRichText* EditorRichText() = 0;
};

// The photo-editor window as a picture document sees it: the view that shows the file.
class TPhotoEditorWindow {
 public:
  virtual ~TPhotoEditorWindow() = default;
  virtual void LoadImageFile(const TKXString& path) = 0;
};

// The windows are the main window's; it installs the functions that make them, for the
// document given, at start-up. A window made for a document keeps it in its document field.
using TTextEditorWindowFactory = std::function<TKXForm*(TKXTextDocument* document)>;
using TPhotoEditorWindowFactory = std::function<TKXForm*(TKXFotoDocument* document)>;

// Each returns the function it replaces.
TTextEditorWindowFactory SetTextEditorWindowFactory(TTextEditorWindowFactory factory);
TPhotoEditorWindowFactory SetPhotoEditorWindowFactory(TPhotoEditorWindowFactory factory);
const TTextEditorWindowFactory& GetTextEditorWindowFactory();
const TPhotoEditorWindowFactory& GetPhotoEditorWindowFactory();
