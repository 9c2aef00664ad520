#pragma once

#include "report/texts/EditorMenuItem.h"

#include <memory>
#include <optional>
#include <vector>

class QAction;
class TKXPopupMenu;

// The popup of a rich-text editor's context menu items as the user sees it: every caption with
// an accelerator of its own, the pictures of the editors' image list, and each action knowing
// its item by index.
std::unique_ptr<TKXPopupMenu> MakeEditorPopupMenu(const std::vector<TEditorMenuItem>& items);

// The item behind an action of such a popup, with the caption as shown (its accelerator
// included); none for an action that is no item of the list.
std::optional<TEditorMenuItem> EditorMenuItemOf(const std::vector<TEditorMenuItem>& items, const QAction& action);
