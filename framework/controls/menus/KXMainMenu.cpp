/*
 * Keeps the bar's menus in the library's drawing while items come and go. Changes to the bar
 * arrive in actionEvent, changes to an installed menu in eventFilter, and both lead to
 * UpdateItemsEvent, which installs the whole tree again.
 */
#include "KXMainMenu.h"

#include "KXMenuStyle.h"

#include <QActionEvent>
#include <QMenu>

TKXMainMenu::TKXMainMenu(QWidget* parent) : QMenuBar(parent) {}

void TKXMainMenu::Install(QMenu* menu) {
  InstallMenuDrawing(menu, Images);
  // Items added to a menu later reach the bar through the filter.
  menu->removeEventFilter(this);
  menu->installEventFilter(this);
  for (QAction* action : menu->actions()) {
    if (QMenu* submenu = action->menu()) Install(submenu);
  }
}

void TKXMainMenu::UpdateItemsEvent(QAction* item) {
  // Installing sets item icons, which raises ActionChanged and comes back here through the filter;
  // without updating_ this would recurse.
  if (!OwnerDraw || updating_) return;
  updating_ = true;
  if (item) {
    if (QMenu* menu = item->menu()) Install(menu);
  } else {
    for (QAction* action : actions()) {
      if (QMenu* menu = action->menu()) Install(menu);
    }
  }
  updating_ = false;
}

void TKXMainMenu::CorvinaOnChange(QAction*, bool) { UpdateItemsEvent(nullptr); }

void TKXMainMenu::actionEvent(QActionEvent* event) {
  QMenuBar::actionEvent(event);
  if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) {
    CorvinaOnChange(event->action(), event->type() == QEvent::ActionAdded);
  }
}

bool TKXMainMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) {
    CorvinaOnChange(static_cast<QActionEvent*>(event)->action(), event->type() == QEvent::ActionAdded);
  }
  return QMenuBar::eventFilter(watched, event);
}
