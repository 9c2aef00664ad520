/*
 * Wires the window commands to their menu items and keeps the list of open windows in the "&Okno"
 * menu. ConnectWindowCommands finds the menu, and from then on each opening of it rebuilds the
 * list behind the fixed items. Picking an entry shows that window and brings it forward.
 */
#include "MMainWindow.h"

#include "MainWindowAppStatus.h"
#include "MenuItemLookup.h"

#include "framework/controls/WindowForward.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {

// The first items of the menu stay: "&Kaskáda", "&Dlaždice", "&Uspořádat ikony" and a separator.
constexpr int kFixedWindowItems = 4;

}  // namespace

// Meant to run once per window: a second call would add another separator and connect the handlers
// twice.
void TFMainWindow::ConnectWindowCommands() {
  Okno1 = FindSubMenu(KXMainMenu1, "&Okno");
  Uspodatikony1 = FindItem(Okno1, "&Uspořádat ikony"_cp);
  // Takes index 3, behind the three built items, so the removal in Okno1Click, which starts at
  // index 4, spares it.
  Okno1->addSeparator();
  connect(Uspodatikony1, &QAction::triggered, this, &TFMainWindow::Usporadat);
  connect(Okno1, &QMenu::aboutToShow, this, &TFMainWindow::Okno1Click);
  tools_->ConnectHelpCommands(KXMainMenu1, KXToolBar1);
  editing_->ConnectZoomAndColourButtons();
  ConnectProtocolCommands();
}

void TFMainWindow::Okno1Click() {
  const QList<QAction*> items = Okno1->actions();
  for (qsizetype i = kFixedWindowItems; i < items.size(); ++i) {
    Okno1->removeAction(items[i]);
    // removeAction only detaches the item, so it must be deleted too; that waits for the event
    // loop.
    items[i]->deleteLater();
  }
  const auto addWindow = [this](TKXForm* window, bool checkable) {
    QString caption = window->windowTitle();
    // A menu takes a single "&" as a shortcut mark, so "A & B" is passed as "A && B".
    QAction* item = Okno1->addAction(caption.replace('&', "&&"));
    item->setCheckable(checkable);
    item->setChecked(checkable && window == appStatus_->GetActiveWindow());
    // The window may be destroyed while its item still exists; the QPointer is then null and the
    // click does nothing.
    connect(item, &QAction::triggered, this, [this, listed = QPointer<TKXForm>(window)] {
      if (listed) ShowListedWindow(listed);
    });
  };
  for (int i = 0; i < appStatus_->DocWindowCount(); ++i) addWindow(appStatus_->GetDocWindow(i), true);
  for (int i = 0; i < appStatus_->ChildWindowCount(); ++i) addWindow(appStatus_->GetChildWindow(i), true);
  if (appStatus_->PopupWindowCount() == 0) return;
  Okno1->addSeparator();
  for (int i = 0; i < appStatus_->PopupWindowCount(); ++i) addWindow(appStatus_->GetPopupWindow(i), false);
}

void TFMainWindow::ShowListedWindow(TKXForm* window) {
  window->show();
  BringWindowForward(*window);
  window->setFocus();
}

// Minimised windows line up along the bottom of the work space, from the left.
void TFMainWindow::Usporadat() {
  int left = 0;
  for (QMdiSubWindow* frame : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (!frame->isMinimized()) continue;
    const QSize size = frame->size();
    // With a work space 600 high and frames of 160 by 30, the frames land at (0, 570), (160, 570)
    // and so on.
    frame->move(left, mdiArea_->viewport()->height() - size.height());
    left += size.width();
  }
}
