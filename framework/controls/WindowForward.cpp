/*
 * Activates a window through its MDI area when it sits in a sub-window frame, and raises it
 * directly otherwise.
 */
#include "WindowForward.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

void BringWindowForward(QWidget& window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
  if (!frame || !frame->mdiArea()) {
    window.raise();
    window.activateWindow();
    return;
  }
  if (frame->isMinimized()) frame->showNormal();
  frame->show();
  frame->mdiArea()->setActiveSubWindow(frame);
}
