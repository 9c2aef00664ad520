/*
 * Makes each added tool button flat and filters its events to hold back hints.
 */
#include "KXToolBar.h"

#include <QActionEvent>
#include <QToolButton>

TKXToolBar::TKXToolBar(QWidget* parent) : QToolBar(parent) {
  Tag = kTag;
  setMovable(false);
}

void TKXToolBar::actionEvent(QActionEvent* event) {
  // The base class creates the button, so it must run before widgetForAction can find it.
  QToolBar::actionEvent(event);
  if (event->type() != QEvent::ActionAdded) return;
  if (auto* button = qobject_cast<QToolButton*>(widgetForAction(event->action()))) {
    button->setAutoRaise(true);
    button->installEventFilter(this);
  }
}

bool TKXToolBar::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the event before the button shows its tip.
  if (event->type() == QEvent::ToolTip && !ShowHint) return true;
  return QToolBar::eventFilter(watched, event);
}
