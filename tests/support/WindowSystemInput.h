#pragma once

#include <QEvent>
#include <QString>
#include <QWindow>

// Qt's window system interface, by which a platform plug-in hands the program what the user does:
// an asynchronous event waits in its queue until the program's event loop takes it in, as a key
// pressed or a close asked for while the program is busy does. Its header is not among the
// installed ones; these are the declarations of Qt's own exported functions.
class QWindowSystemInterface {
 public:
  struct AsynchronousDelivery {};
  template <typename Delivery>
  static bool handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                             const QString& text = QString(), bool autorep = false, ushort count = 1);
  template <typename Delivery>
  static bool handleCloseEvent(QWindow* window);
};

// The user presses and lets go of a key in the window, or asks the desktop to close it (Alt+F4).
inline void QueueKeyClick(QWindow* window, Qt::Key key, const QString& text) {
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                        Qt::NoModifier, text);
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                        Qt::NoModifier, text);
}

inline void QueueClose(QWindow* window) {
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window);
}
