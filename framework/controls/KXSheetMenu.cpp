/*
 * Builds the context menu of a control in a sheet, each item enabled or not by the state at that
 * moment: the control's selection and undo, the clipboard's content and the sheet's current line.
 * The menu runs nothing itself. Each action carries a tag, which
 * TKXWinControl::PopupMenuItemOnClick reads to choose the command.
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

void AddSheetMenuItem(QMenu& menu, const char* caption, bool enabled, eSheetMenuTag tag) {
  QAction* action = menu.addAction(AnsiToQString(caption));
  action->setEnabled(enabled);
  action->setData(int(tag));
}

}  // namespace

std::unique_ptr<QMenu> BuildSheetMenu(TKXWinControl* control) {
  auto menu = std::make_unique<QMenu>(control);
  const auto* line = dynamic_cast<const TKXSheetHost*>(control->Sheet.data());
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const bool selection = control->HasTextSelection();
  // Without a sheet that answers as a host, extra is false: cutting, copying and deleting the
  // object stay enabled while both line moves are disabled.
  const bool extra = line && line->IsExtraLine();

  AddSheetMenuItem(*menu, "Zpět"_cp, control->CanUndoText(), smUndo);
  menu->addSeparator();
  AddSheetMenuItem(*menu, "Vyjmout"_cp, selection, smCut);
  AddSheetMenuItem(*menu, "Kopírovat"_cp, selection, smCopy);
  AddSheetMenuItem(*menu, "Vložit"_cp, clipboard && clipboard->hasText(), smPaste);
  AddSheetMenuItem(*menu, "Odstranit"_cp, selection, smDelete);
  menu->addSeparator();
  AddSheetMenuItem(*menu, "Posunout řádek nahoru"_cp, line && !line->IsFirstLine(), smLineUp);
  AddSheetMenuItem(*menu, "Posunout řádek dolů"_cp, line && !line->IsLastDataLine(), smLineDown);
  AddSheetMenuItem(*menu, "Vyjmout objekt"_cp, !extra, smCutObject);
  AddSheetMenuItem(*menu, "Kopírovat objekt"_cp, !extra, smCopyObject);
  // Text on the clipboard does not enable this item; it needs the sheet's own format.
  AddSheetMenuItem(*menu, "Vložit objekt"_cp, clipboard && clipboard->hasFormat(kSheetObjectFormat), smPasteObject);
  AddSheetMenuItem(*menu, "Odstranit objekt"_cp, !extra, smDeleteObject);
  return menu;
}
