#include "MMainWindow.h"

#include "program/editormenuform/EditorPopupMenu.h"
#include "platform/speller/Speller.h"

// Every rich-text editor of the program opens the window's context menu, with the spelling
// suggestions of the program's speller.
void TFMainWindow::BuildEditorMenu() {
  KXPopupMenuRTFEdit = new TEditorPopupMenu(CurrentSpeller(), this);
  KXPopupMenuRTFEdit->Install();
}
