/*
 * Builds the clipboard and spelling blocks of a context menu and carries out clicks on them by
 * tag. The spelling block works in two steps that share word_: Add stores the unknown word when
 * the menu opens, and Click later hands that word to the speller. Both click routines return false
 * for foreign tags, so a caller can try one after the other.
 */
#include "EditorMenuBlocks.h"

#include "EditorMenuTarget.h"
#include "StripAccelerator.h"
#include "SuggestionBuffer.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/Speller.h"

namespace {

// Images of the editors' image list.
constexpr int kClipboardImageCut = 6;
constexpr int kClipboardImageCopy = 7;
constexpr int kClipboardImagePaste = 8;
constexpr int kSpellingImageSkip = 4;
constexpr int kSpellingImageAdd = 3;
constexpr int kSpellingImageCheck = 5;

TEditorMenuItem MenuBlockItem(int tag, AnsiString caption, int image = TEditorMenuItem::kNoImage, bool enabled = true) {
  return {false, tag, std::move(caption), image, enabled};
}

}  // namespace

void AddClipboardMenuItems(const TEditorMenuTarget& editor, std::vector<TEditorMenuItem>& items) {
  const bool selection = editor.SelLength() != 0;
  items.push_back(MenuBlockItem(emCut, "Vyjmout", kClipboardImageCut, selection));
  items.push_back(MenuBlockItem(emCopy, "Kopírovat"_cp, kClipboardImageCopy, selection));
  items.push_back(MenuBlockItem(emPaste, "Vložit"_cp, kClipboardImagePaste));
}

bool ClickClipboardMenuItem(TEditorMenuTarget& editor, const TEditorMenuItem& item) {
  switch (item.tag) {
    case emCut:
      editor.CutToClipboard();
      return true;
    case emCopy:
      editor.CopyToClipboard();
      return true;
    case emPaste:
      editor.PasteFromClipboard();
      return true;
    default:
      return false;
  }
}

TSpellingMenuBlock::TSpellingMenuBlock(TSpeller& speller) : speller_(speller) {}

void TSpellingMenuBlock::Add(const TEditorMenuTarget& editor, std::vector<TEditorMenuItem>& items) {
  // Cleared before anything can return or raise, so that a word from an earlier opening cannot
  // reach the user dictionary.
  word_.clear();
  const AnsiString word = editor.GetCPWord();
  if (word.empty()) return;
  speller_.Start();
  if (speller_.CheckMainWord(word)) return;
  // Stored once the main dictionary has refused the word; for a known word word_ stays empty.
  word_ = word;
  const auto suggestions = FitSuggestionBuffer(speller_.SimilarWords(word));
  if (suggestions.empty())
    items.push_back(MenuBlockItem(emNoSuggestions, "(Žádné návrhy)"_cp, TEditorMenuItem::kNoImage, false));
  for (const auto& suggestion : suggestions) items.push_back(MenuBlockItem(emSuggestion, suggestion));
  items.push_back(TEditorMenuItem::Separator());
  items.push_back(MenuBlockItem(emSkipWord, "Přeskakovat"_cp, kSpellingImageSkip));
  items.push_back(MenuBlockItem(emAddToDictionary, "Přidat do slovníku"_cp, kSpellingImageAdd));
  items.push_back(TEditorMenuItem::Separator());
  items.push_back(MenuBlockItem(emSpellCheck, "Kontrola pravopisu", kSpellingImageCheck));
}

// A suggestion is taken from the clicked item's caption, while skipping and adding use word_. The
// items for no suggestions and for the spell check count as handled here without any change to the
// editor.
bool TSpellingMenuBlock::Click(TEditorMenuTarget& editor, const TEditorMenuItem& item) {
  switch (item.tag) {
    case emSuggestion:
      editor.ReplaceCPWord(StripAccelerator(item.caption));
      editor.ClearMisspelledAtCP();
      return true;
    case emSkipWord:
    case emAddToDictionary:
      AddUserWord(editor, item.tag);
      return true;
    case emNoSuggestions:
    case emSpellCheck:
      return true;
    default:
      return false;
  }
}

// Skipping stores the word as Ignore, adding stores it as Learn; the marks in the text are then
// cleared in the same way for both.
void TSpellingMenuBlock::AddUserWord(TEditorMenuTarget& editor, int tag) {
  if (word_.empty()) return;  // the menu opened without a misspelled word
  speller_.AddUserWord(tag == emSkipWord ? TUserWordType::Ignore : TUserWordType::Learn, word_);
  const int caret = editor.CPPosition();
  // ChangeAttrOfWord works from the caret onwards, so the caret goes to the start to reach every
  // occurrence and is put back afterwards.
  editor.SetCPPosition(0);
  editor.ChangeAttrOfWord(word_);
  editor.SetCPPosition(caret);
  editor.ReformatAll();
  editor.Repaint();
}
