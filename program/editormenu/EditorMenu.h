#pragma once

#include "report/texts/EditorMenuItem.h"
#include "report/texts/EditorMenuBlocks.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

class TEditorMenuTarget;
class TSpeller;

// The context menu of the rich-text editors without its widget: the items it holds for the
// attached editor's state, rebuilt at every opening, and what a click on each one does.
class TEditorMenu {
 public:
  // The speller the menu asks (the program passes CurrentSpeller()); kept by reference.
  explicit TEditorMenu(TSpeller& speller);

  // Rebuilds the items for the editor (nothing without one): the clipboard items and "Vložit
  // jako pole", then for a word at the caret that the main dictionary does not know its
  // suggestions and the spelling items. A speller that cannot start raises its Exception
  // after the first five items are in place, which stay usable.
  void KXPopupMenuRTFEditPopup(TEditorMenuTarget* editor);
  // Carries out the item's command on the editor (nothing without one). The caption may
  // carry the "&" that the menu inserted for its accelerator.
  void OnEditorMenuClick(TEditorMenuTarget* editor, const TEditorMenuItem& item);

  const std::vector<TEditorMenuItem>& Items() const { return items_; }

 private:
  void AddClipboardItems(const TEditorMenuTarget& editor);
  static void InsertSelectionAsField(TEditorMenuTarget& editor);

  TSpellingMenuBlock spelling_;
  std::vector<TEditorMenuItem> items_;
};
