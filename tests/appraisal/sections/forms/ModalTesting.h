#pragma once

// Acting on a modal window from inside its own event loop: the action runs once a visible
// top-level window of the class appears, and the test checks afterwards whether it ran.

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include "Shots.h"

namespace modaltest {

template <class Window>
Window* VisibleWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

template <class Window>
int CountWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (dynamic_cast<Window*>(widget)) ++count;
  return count;
}

// Runs the action on the next visible window of the class (polling every 10 ms, up to 5 s).
template <class Window>
void OnNextWindow(std::function<void(Window&)> action) {
  auto tries = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [action, tries, poll] {
    if (Window* window = VisibleWindow<Window>()) {
      action(*window);
      *poll = nullptr;
      return;
    }
    if (++*tries < 500) QTimer::singleShot(10, *poll);
  };
  QTimer::singleShot(0, *poll);
}

// Takes a picture of the widget for a look (Shots.h).
inline void SavePicture(QWidget& widget, const std::string& name) {
  SaveShot(widget.grab().toImage(), QString::fromStdString(name + ".png"));
}

}  // namespace modaltest
