#pragma once

// An X server of the test's own (Xvfb) on a display nobody else uses, for a program whose window
// a test looks at as the screen shows it: found by its title, pictured, resized and covered as a
// window system without a window manager does it. The server ends with the object.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <string>
#include <sys/types.h>

struct xcb_connection_t;

class XvfbScreen {
 public:
  XvfbScreen() = default;
  ~XvfbScreen();
  XvfbScreen(const XvfbScreen&) = delete;
  XvfbScreen& operator=(const XvfbScreen&) = delete;

  // Starts the server and connects to it; false with the reason when it cannot.
  bool Start(std::string& why);
  // The value of DISPLAY for a program shown on it (":N").
  const std::string& Display() const { return display_; }

  // The shown top-level window of this title, waited for; 0 when none came.
  uint32_t WaitForWindow(const std::string& title, std::chrono::milliseconds patience);
  // Where the window is on the screen.
  QRect Geometry(uint32_t window);
  // The part of the screen the window takes, as the screen shows it now.
  QImage Picture(uint32_t window);
  // The least size the window tells the window system (WM_NORMAL_HINTS); empty when it tells none.
  QSize LeastSize(uint32_t window);
  // Gives the window this size, as a user's resize does.
  void Resize(uint32_t window, const QSize& size);
  // Asks the window to close, as a window manager does for a user who closes it (WM_DELETE_WINDOW).
  void AskToClose(uint32_t window);
  // Lays a window of the test's own in `colour` over `area` of the screen for `moment`, and takes
  // it away again, uncovering what lay below.
  void CoverFor(const QRect& area, QRgb colour, std::chrono::milliseconds moment);

 private:
  pid_t server_ = -1;
  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  uint32_t root_ = 0;
};
