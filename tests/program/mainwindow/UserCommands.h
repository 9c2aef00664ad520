#pragma once

#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "program/mainwindow/window/MMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidgetAction>

#include <functional>
#include <vector>

// The commands a user reaches, as a walk takes them: the main menu's items and the tool bars'
// buttons, without those that end the program. Held by QPointer, since a command may remove
// others (a rebuilt list of recent files).
inline std::vector<QPointer<QAction>> UserCommands(const TFMainWindow& window) {
  std::vector<QPointer<QAction>> commands;
  std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      if (action->isSeparator() || qobject_cast<QWidgetAction*>(action)) continue;
      if (action->menu()) {
        collect(action->menu()->actions());
        continue;
      }
      if (action->text() == QStringLiteral("&Konec")) continue;
      commands.emplace_back(action);
    }
  };
  collect(window.KXMainMenu1->actions());
  collect(window.KXToolBar1->actions());
  collect(window.KXToolBar2->actions());
  return commands;
}
