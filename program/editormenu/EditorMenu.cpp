/*
 * Fills the item list of the editors' context menu and passes a chosen item to the part that
 * handles it. One spelling block adds its items last at opening and later receives the clicks that
 * neither the field command nor the clipboard block took.
 */
#include "program/editormenu/EditorMenu.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/EditorMenuTarget.h"

namespace {

// The name of a field written as "[name]": one bracket goes from each end.
AnsiString FieldName(AnsiString text) {
  if (!text.empty() && text.front() == '[') text.erase(0, 1);
  // The second emptiness check covers a lone "[": the line above leaves an empty string, on which
  // back() would be undefined.
  if (!text.empty() && text.back() == ']') text.pop_back();
  return text;
}

}  // namespace

TEditorMenu::TEditorMenu(TSpeller& speller) : spelling_(speller) {}

void TEditorMenu::KXPopupMenuRTFEditPopup(TEditorMenuTarget* editor) {
  items_.clear();
  spelling_.Clear();
  if (!editor) return;
  AddClipboardItems(*editor);
  spelling_.Add(*editor, items_);
}

void TEditorMenu::AddClipboardItems(const TEditorMenuTarget& editor) {
  AddClipboardMenuItems(editor, items_);
  items_.push_back(TEditorMenuItem::Separator());
  items_.push_back({false, emInsertAsField, "Vložit jako pole"_cp, TEditorMenuItem::kNoImage, true});
}

void TEditorMenu::OnEditorMenuClick(TEditorMenuTarget* editor, const TEditorMenuItem& item) {
  if (!editor) return;
  if (item.tag == emInsertAsField) return InsertSelectionAsField(*editor);
  if (!ClickClipboardMenuItem(*editor, item)) spelling_.Click(*editor, item);
}

void TEditorMenu::InsertSelectionAsField(TEditorMenuTarget& editor) {
  const AnsiString format = editor.TextSaveFormat();
  editor.SetTextSaveFormat("ANSI");
  const AnsiString text = editor.GetSelAsStr();
  // The editor's save format goes back also when there is nothing to insert.
  if (text.empty()) {
    editor.SetTextSaveFormat(format);
    return;
  }
  // The selected text has been read by now, so it can go; the editor gets its former format back
  // before the field is inserted.
  editor.SetSelText("");
  editor.SetTextSaveFormat(format);
  editor.InsertFieldAtCP(FieldName(text));
}
