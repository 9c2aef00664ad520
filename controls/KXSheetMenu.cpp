/*
 * Builds the pop-up menu of a control in a sheet: text-editing items first, then items for the
 * sheet's line and its object. No action is connected here; an item is told apart by the tag
 * stored as its data. The enabled states are worked out once, from the control, its sheet and the
 * clipboard, so a menu kept open does not follow later changes.
 */
#include "KXSheetMenu.h"

#include "KXSheetCell.h"
#include "KXWinControl.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace {

void AddItem(QMenu& menu, const char* caption, bool enabled, eSheetMenuTag tag) {
  QAction* action = menu.addAction(AnsiToQString(caption));
  action->setEnabled(enabled);
  action->setData(int(tag));
}

}  // namespace

std::unique_ptr<QMenu> BuildSheetMenu(TKXWinControl* control) {
  auto menu = std::make_unique<QMenu>(control);
  // Null for a control that has no sheet, so each use below tests it first.
  const auto* line = dynamic_cast<const TKXSheetHost*>(control->Sheet.data());
  // Qt may return null here, hence the test before the format is asked for.
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const bool selection = control->HasTextSelection();
  const bool extra = line && line->IsExtraLine();

  AddItem(*menu, "Zpět"_cp, control->CanUndoText(), smUndo);
  menu->addSeparator();
  AddItem(*menu, "Vyjmout"_cp, selection, smCut);
  AddItem(*menu, "Kopírovat"_cp, selection, smCopy);
  AddItem(*menu, "Vložit"_cp, clipboard && clipboard->hasText(), smPaste);
  AddItem(*menu, "Odstranit"_cp, selection, smDelete);
  menu->addSeparator();
  AddItem(*menu, "Posunout řádek nahoru"_cp, line && !line->IsFirstLine(), smLineUp);
  AddItem(*menu, "Posunout řádek dolů"_cp, line && !line->IsLastDataLine(), smLineDown);
  AddItem(*menu, "Vyjmout objekt"_cp, !extra, smCutObject);
  AddItem(*menu, "Kopírovat objekt"_cp, !extra, smCopyObject);
  AddItem(*menu, "Vložit objekt"_cp, clipboard && clipboard->hasFormat(kSheetObjectFormat), smPasteObject);
  AddItem(*menu, "Odstranit objekt"_cp, !extra, smDeleteObject);
  return menu;
}
