#pragma once

#include "report/texts/EditorMenuBlocks.h"
#include "report/texts/EditorMenuItem.h"

#include <vector>

class TEditorMenuTarget;
class TSpeller;

// The context menu of the chapter editor without its widget, rebuilt at every opening:
// "Obnovit defaultní text" when the text's context has a default text, the clipboard items,
// and the spelling block for a word at the caret that the main dictionary does not know.
class TChapterEditorMenu {
 public:
  // The speller the menu asks (the program passes CurrentSpeller()); kept by reference.
  explicit TChapterEditorMenu(TSpeller& speller);

  // Rebuilds the items. A speller that cannot start raises its Exception with the items
  // before the spelling block in place, which stay usable.
  void KXPopupMenu1Popup(const TEditorMenuTarget& editor, bool offersDefaultText);
  // Carries out the item on the editor; true for "Obnovit defaultní text", which asks its
  // question and restores the text in the frame.
  bool MenuItemClick(TEditorMenuTarget& editor, const TEditorMenuItem& item);

  const std::vector<TEditorMenuItem>& Items() const { return items_; }

 private:
  TSpellingMenuBlock spelling_;
  std::vector<TEditorMenuItem> items_;
};
