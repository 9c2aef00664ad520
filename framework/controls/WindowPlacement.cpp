/*
 * Centres a window on its owner and keeps it on the screen as the program shows it. OpenOverOwner
 * installs an event filter; on a Show event it calls PlaceOverOwner, which finds the owner and the
 * screen and moves the window to the place CentredWindowPlace computes.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint CentredWindowPlace(const QRect& owner, const QSize& size, const QRect& screenArea) {
  QRect place(QPoint(0, 0), size);
  place.moveCenter(owner.center());
  // QRect::right() is the last pixel inside, hence the + 1: on a screen 1920 wide, a window of 800
  // whose left would be 1500 moves to 1120. The outer max wins when the window is wider than the
  // screen, so its left edge stays visible.
  const int left = std::max(screenArea.left(), std::min(place.left(), screenArea.right() + 1 - size.width()));
  const int top = std::max(screenArea.top(), std::min(place.top(), screenArea.bottom() + 1 - size.height()));
  return {left, top};
}

QWidget* OwnerWindowOf(const QWidget& window) {
  if (QWidget* parent = window.parentWidget()) return parent->window();
  QWidget* active = QApplication::activeWindow();
  return active && active != &window && !window.isAncestorOf(active) ? active : nullptr;
}

namespace {

constexpr int kWindowTitleAllowance = 40;

const QScreen* ScreenOpenedOn(const QWidget& window, const QWidget* owner) {
  const QScreen* screen = owner && owner->screen() ? owner->screen() : window.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QSize WindowRoomOnScreen(const QWidget& window) {
  const QScreen* screen = ScreenOpenedOn(window, OwnerWindowOf(window));
  if (!screen) return {};
  const QSize area = screen->availableGeometry().size();
  return {area.width(), std::max(0, area.height() - kWindowTitleAllowance)};
}

void PlaceOverOwner(QWidget& window) {
  QWidget* owner = OwnerWindowOf(window);
  const QScreen* screen = ScreenOpenedOn(window, owner);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : area;
  window.move(CentredWindowPlace(around, window.frameGeometry().size(), area));
  // Qt links a window that has a parent widget itself; here the link can be made only once both
  // native windows exist.
  if (owner && !window.parentWidget() && window.windowHandle() && owner->windowHandle())
    window.windowHandle()->setTransientParent(owner->windowHandle());
}

namespace {

// Places a window as the program first shows it; a window the user brings back from being
// minimized, or that was placed before, keeps its place.
class WindowPlacer : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    // PlaceOverOwner's own move sets WA_Moved, so a later show leaves the window where it is.
    if (!window || !window->isWindow() || window->testAttribute(Qt::WA_Moved)) return false;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
    PlaceOverOwner(*window);
    return false;
  }
};

}  // namespace

void OpenOverOwner(QWidget& window) {
  // One filter serves all windows, as it keeps no state of its own.
  static WindowPlacer placer;
  window.installEventFilter(&placer);
}
