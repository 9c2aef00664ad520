#pragma once

#include "program/editormenu/EditorMenu.h"

#include <QObject>
#include <QPoint>

#include <memory>

class QAction;
class TKXPopupMenu;
class TKXRichText;
class TSpeller;

// The context menu of the rich-text editors as the user sees it: rebuilt for the editor at
// every opening, shown at the mouse, and the chosen item carried out on that editor. Errors
// of the speller reach the user as message boxes. The window that owns it is its parent.
class TEditorPopupMenu : public QObject {
 public:
  explicit TEditorPopupMenu(TSpeller& speller, QObject* parent = nullptr);
  // The menu the editors open takes itself out of them.
  ~TEditorPopupMenu() override;

  // Makes every rich-text editor open this menu on a right click, in place of the one
  // installed before.
  void Install();

  // Builds the menu for the editor, shows it at the screen position and carries out the
  // item chosen, if any.
  void Popup(TKXRichText* editor, QPoint globalPos);
  // The menu for the editor's state as it would show; a speller that cannot start is
  // reported and leaves the items made before.
  std::unique_ptr<TKXPopupMenu> Build(TKXRichText* editor);
  // Carries out the item of a menu that Build made on the editor.
  void Click(TKXRichText* editor, const QAction& item);

 private:
  TEditorMenu menu_;
};
