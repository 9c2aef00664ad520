/*
 * Builds the context menu of a text editor as a plain list of items and carries out the item
 * chosen from it. KXPopupMenuRTFEditPopup makes the list anew at each opening and keeps a
 * misspelled word in word_; OnEditorMenuClick later acts by the item's tag. AddUserWord works on
 * the kept word, not on the one at the caret, so a click has to come before the next opening.
 */
#include "app/editormenu/EditorMenu.h"

#include "app/editormenu/EditorMenuTarget.h"
#include "app/editormenu/StripAccelerator.h"
#include "app/editormenu/SuggestionBuffer.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/Speller.h"

namespace {

// Images of the editors' image list.
constexpr int kImageSkip = 4;
constexpr int kImageAdd = 3;
constexpr int kImageSpellCheck = 5;
constexpr int kImageCut = 6;
constexpr int kImageCopy = 7;
constexpr int kImagePaste = 8;

TEditorMenuItem Item(int tag, AnsiString caption, int image = TEditorMenuItem::kNoImage, bool enabled = true) {
  return {false, tag, std::move(caption), image, enabled};
}

// The name of a field written as "[name]": one bracket goes from each end.
AnsiString FieldName(AnsiString text) {
  // Each end is tested alone, so "[name" also gives "name", while "[[a]]" gives "[a]". A lone "["
  // is empty after this line, which is why the next one tests for empty again.
  if (!text.empty() && text.front() == '[') text.erase(0, 1);
  if (!text.empty() && text.back() == ']') text.pop_back();
  return text;
}

}  // namespace

TEditorMenu::TEditorMenu(TSpeller& speller) : speller_(speller) {}

void TEditorMenu::KXPopupMenuRTFEditPopup(TEditorMenuTarget* editor) {
  // Cleared before the editor is checked, so that an opening without an editor leaves neither
  // items nor a word of the previous one.
  items_.clear();
  word_.clear();
  if (!editor) return;
  AddClipboardItems(*editor);
  const AnsiString word = editor->GetCPWord();
  if (word.empty()) return;
  // Started only when there is a word to check; the clipboard items above do not need the speller
  // and are in the list already.
  speller_.Start();
  if (speller_.CheckMainWord(word)) return;
  word_ = word;
  AddSpellingItems(word);
}

void TEditorMenu::AddClipboardItems(const TEditorMenuTarget& editor) {
  const bool selection = editor.SelLength() != 0;
  items_.push_back(Item(emCut, "Vyjmout", kImageCut, selection));
  items_.push_back(Item(emCopy, "Kopírovat"_cp, kImageCopy, selection));
  items_.push_back(Item(emPaste, "Vložit"_cp, kImagePaste));
  items_.push_back(TEditorMenuItem::Separator());
  items_.push_back(Item(emInsertAsField, "Vložit jako pole"_cp));
}

void TEditorMenu::AddSpellingItems(const AnsiString& word) {
  const auto suggestions = FitSuggestionBuffer(speller_.SimilarWords(word));
  // A disabled line stands where the suggestions would, so the spelling part is never without an
  // entry above its separator.
  if (suggestions.empty()) items_.push_back(Item(emNoSuggestions, "(Žádné návrhy)"_cp, TEditorMenuItem::kNoImage, false));
  for (const auto& suggestion : suggestions) items_.push_back(Item(emSuggestion, suggestion));
  items_.push_back(TEditorMenuItem::Separator());
  items_.push_back(Item(emSkipWord, "Přeskakovat"_cp, kImageSkip));
  items_.push_back(Item(emAddToDictionary, "Přidat do slovníku"_cp, kImageAdd));
  items_.push_back(TEditorMenuItem::Separator());
  items_.push_back(Item(emSpellCheck, "Kontrola pravopisu", kImageSpellCheck));
}

void TEditorMenu::OnEditorMenuClick(TEditorMenuTarget* editor, const TEditorMenuItem& item) {
  if (!editor) return;
  switch (item.tag) {
    case emCut:
      editor->CutToClipboard();
      break;
    case emCopy:
      editor->CopyToClipboard();
      break;
    case emPaste:
      editor->PasteFromClipboard();
      break;
    case emSuggestion:
      // The caption may carry the accelerator the menu gave it, and that must not get into the
      // text.
      editor->ReplaceCPWord(StripAccelerator(item.caption));
      editor->ClearMisspelledAtCP();
      break;
    case emSkipWord:
    case emAddToDictionary:
      AddUserWord(*editor, item.tag);
      break;
    case emInsertAsField:
      InsertSelectionAsField(*editor);
      break;
    default:
      break;
  }
}

void TEditorMenu::AddUserWord(TEditorMenuTarget& editor, int tag) {
  if (word_.empty()) return;  // the menu opened without a misspelled word
  speller_.AddUserWord(tag == emSkipWord ? TUserWordType::Ignore : TUserWordType::Learn, word_);
  const int caret = editor.CPPosition();
  // The caret stands at 0 only while the word's marks are changed; the saved position goes back
  // before the text is laid out and painted again.
  editor.SetCPPosition(0);
  editor.ChangeAttrOfWord(word_);
  editor.SetCPPosition(caret);
  editor.ReformatAll();
  editor.Repaint();
}

void TEditorMenu::InsertSelectionAsField(TEditorMenuTarget& editor) {
  // The selection is read as "ANSI", and the former format is kept so that both ways out can
  // restore it.
  const AnsiString format = editor.TextSaveFormat();
  editor.SetTextSaveFormat("ANSI");
  const AnsiString text = editor.GetSelAsStr();
  // The editor's save format goes back also when there is nothing to insert.
  if (text.empty()) {
    editor.SetTextSaveFormat(format);
    return;
  }
  // The selected text is taken out first, so the field replaces it: a selected "[name]" ends as
  // the field "name".
  editor.SetSelText("");
  editor.SetTextSaveFormat(format);
  editor.InsertFieldAtCP(FieldName(text));
}
