/*
 * Applies the library's drawing to a popup menu; pictures for items added after construction come
 * with Loaded or UpdateItemsEvent.
 */
#include "KXPopupMenu.h"

#include "KXMenuStyle.h"

TKXPopupMenu::TKXPopupMenu(QWidget* parent) : QMenu(parent) {
  Tag = kTag;
  InstallMenuDrawing(this, nullptr);
}

void TKXPopupMenu::UpdateItemsEvent(QAction* item) {
  if (!item) {
    InstallMenuDrawing(this, Images);
  } else if (QMenu* submenu = item->menu()) {
    InstallMenuDrawing(submenu, Images);
  }
}
