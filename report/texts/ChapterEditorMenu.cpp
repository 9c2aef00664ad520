/*
 * Builds the chapter editor's menu and passes a click to the block that owns its tag. The items
 * appended before the spelling block stay in place when the speller raises.
 */
#include "ChapterEditorMenu.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr int kChapterImageRestore = 9;

}  // namespace

TChapterEditorMenu::TChapterEditorMenu(TSpeller& speller) : spelling_(speller) {}

void TChapterEditorMenu::KXPopupMenu1Popup(const TEditorMenuTarget& editor, bool offersDefaultText) {
  items_.clear();
  spelling_.Clear();
  if (offersDefaultText) {
    items_.push_back({false, emRestoreDefaultText, "Obnovit defaultní text"_cp, kChapterImageRestore, true});
    items_.push_back(TEditorMenuItem::Separator());
  }
  AddClipboardMenuItems(editor, items_);
  items_.push_back(TEditorMenuItem::Separator());
  // Collected apart from items_, so that an empty spelling block adds no separator of its own.
  std::vector<TEditorMenuItem> spelling;
  spelling_.Add(editor, spelling);
  if (spelling.empty()) return;
  items_.push_back(TEditorMenuItem::Separator());
  items_.insert(items_.end(), spelling.begin(), spelling.end());
}

bool TChapterEditorMenu::MenuItemClick(TEditorMenuTarget& editor, const TEditorMenuItem& item) {
  if (item.tag == emRestoreDefaultText) return true;
  // The clipboard block answers false for a tag it does not own, and the click then goes to the
  // spelling block.
  if (!ClickClipboardMenuItem(editor, item)) spelling_.Click(editor, item);
  return false;
}
