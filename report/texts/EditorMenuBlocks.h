#pragma once

#include "report/texts/EditorMenuItem.h"

#include <vector>

class TEditorMenuTarget;
class TSpeller;

// The blocks that the rich-text editors' context menus share.

// "Vyjmout" and "Kopírovat" (enabled with a selection) and "Vložit".
void AddClipboardMenuItems(const TEditorMenuTarget& editor, std::vector<TEditorMenuItem>& items);
// Carries out a click on a clipboard item; false for any other tag.
bool ClickClipboardMenuItem(TEditorMenuTarget& editor, const TEditorMenuItem& item);

// The spelling block: the main dictionary's
// suggestions for the word at the caret, "Přeskakovat", "Přidat do slovníku" and "Kontrola
// pravopisu", and what a click on each one does.
class TSpellingMenuBlock {
 public:
  // The speller the block asks (the program passes CurrentSpeller()); kept by reference.
  explicit TSpellingMenuBlock(TSpeller& speller);

  // Starts the speller and, when the main dictionary does not know the editor's word at the
  // caret, appends the block to items and remembers the word; nothing for an empty word. A
  // speller that cannot start raises its Exception with items as they were.
  void Add(const TEditorMenuTarget& editor, std::vector<TEditorMenuItem>& items);
  // Forgets the word of the last opening.
  void Clear() { word_.clear(); }
  // Carries out a click on one of the block's items (tags 1 to 5); false for any other tag.
  bool Click(TEditorMenuTarget& editor, const TEditorMenuItem& item);

 private:
  void AddUserWord(TEditorMenuTarget& editor, int tag);

  TSpeller& speller_;
  AnsiString word_;  // the misspelled word at the caret when the menu opened
};
