#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class QWidget;
class TKXRichText;

// What the main window needs of a rich-text editor control to attach it to its editor tool
// bar, its Edit, Insert and Format menus and its paragraph-style box. The rich-text editor
// control implements it; the main window finds it on the control that enters edit.
class TMainWindowEditor {
 public:
  virtual ~TMainWindowEditor() = default;

  // The control itself, which takes the focus back after a style is applied.
  virtual QWidget* EditorWidget() = 0;
  // The text-stack context of the editor.
  virtual std::uint32_t GetContext() = 0;
  // The name of the active paragraph's style; empty when it has none.
  virtual AnsiString CurrentStyleName() = 0;
  // Whether the editor has an active paragraph whose first line holds text.
  virtual bool HasActiveParagraph() = 0;
  virtual bool HasSelection() = 0;
  virtual void ApplyStyleToCurPar(const AnsiString& styleName) = 0;
  virtual void ApplyStyleAttrToCurSel(const AnsiString& styleName) = 0;
  // The rich-text control that the editing commands work on; null for an editor that is none.
  virtual TKXRichText* RichText() { return nullptr; }

  // Called by the editor whenever its caret changes line or column; set while attached.
  std::function<void()> OnCaretMoved;
};
