#include "filerelay/forms/FileRelayHeldInput.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace {

// What the user does through the window system: keys, the mouse, touch, a pen, menus asked for,
// and the close of a window.
bool IsFileRelayUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

FileRelayInputDropped::FileRelayInputDropped() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

FileRelayInputDropped::~FileRelayInputDropped() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool FileRelayInputDropped::eventFilter(QObject*, QEvent* event) {
  // Only the window system's events are the user's; a close the program asks for passes.
  if (!event->spontaneous() || !IsFileRelayUserInput(*event)) return false;
  // A dropped close is refused, so that no platform takes the window for closed.
  if (event->type() == QEvent::Close) event->ignore();
  return true;
}

void DropFileRelayHeldInput() {
  const FileRelayInputDropped dropped;
  QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}
