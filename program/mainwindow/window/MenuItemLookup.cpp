/*
 * Looks up menu items by exact caption, "&" included, among the direct actions of one menu or bar;
 * the first match wins.
 */
#include "MenuItemLookup.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction* FindItem(QWidget* menuOrBar, const char* caption) {
  const QString text = AnsiToQString(caption);
  for (QAction* item : menuOrBar->actions())
    if (item->text() == text) return item;
  return nullptr;
}

QMenu* FindSubMenu(QWidget* menuOrBar, const char* caption) {
  QAction* item = FindItem(menuOrBar, caption);
  return item ? item->menu() : nullptr;
}
