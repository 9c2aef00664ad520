/*
 * Builds a popup menu from a list of items and finds the item again from the chosen action. The
 * two functions are tied by the index stored in each action's data, so both must be given the same
 * list.
 */
#include "EditorPopupItems.h"

#include "EditorMenuImages.h"
#include "MenuAccelerators.h"

#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "platform/rtl/text/Cp1250Qt.h"

std::unique_ptr<TKXPopupMenu> MakeEditorPopupMenu(const std::vector<TEditorMenuItem>& items) {
  auto popup = std::make_unique<TKXPopupMenu>();
  popup->Images = &EditorMenuImages();
  QStringList captions;
  for (const TEditorMenuItem& item : items)
    if (!item.separator) captions.append(AnsiToQString(item.caption));
  captions = WithAccelerators(captions);
  // Counts captions apart from items, since separators have none: for cut, separator, paste, the
  // last action takes caption 1 but stores index 2.
  qsizetype caption = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TEditorMenuItem& item = items[i];
    if (item.separator) {
      popup->addSeparator();
      continue;
    }
    auto* action = new TKXMenuItem(captions[caption++], popup.get());
    action->ChoiceId = item.tag;
    action->ImageIndex = item.imageIndex;
    action->ShowImageOf(popup->Images);
    action->setEnabled(item.enabled);
    action->setData(int(i));
    popup->addAction(action);
  }
  return popup;
}

std::optional<TEditorMenuItem> EditorMenuItemOf(const std::vector<TEditorMenuItem>& items, const QAction& action) {
  bool isIndex = false;
  const int index = action.data().toInt(&isIndex);
  // Actions without a stored number, such as separators, end here.
  if (!isIndex || index < 0 || std::size_t(index) >= items.size()) return std::nullopt;
  TEditorMenuItem item = items[std::size_t(index)];
  item.caption = QStringToAnsi(action.text());
  return item;
}
