// The close box of a window that a modal window blocks reaches nothing through the toolkit; while
// a handler waits in a local loop it makes the window's close, so that the close can say what it
// waits for. Any other time, and any other message of the desktop, is left to the toolkit.
#include "framework/controls/CloseBoxWhileWaiting.h"
#include "platform/rtl/system/LocalLoop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace {

// The display's numbers for WM_PROTOCOLS, WM_DELETE_WINDOW and WM_TAKE_FOCUS, as a display might
// give them.
constexpr std::uint32_t kProtocols = 301;
constexpr std::uint32_t kDeleteWindow = 302;
constexpr std::uint32_t kTakeFocus = 303;

class ClosesCounted : public QWidget {
 public:
  int closes = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    event->ignore();
  }
};

// The desktop's WM_PROTOCOLS message to the window, as the X11 connection delivers it.
xcb_client_message_event_t DesktopMessage(WId window, std::uint32_t protocol) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = xcb_window_t(window);
  message.type = kProtocols;
  message.data.data32[0] = protocol;
  return message;
}

TEST(CloseBoxWhileWaitingTest, TheCloseBoxMakesTheCloseOnlyWhileAWaitRuns) {
  ClosesCounted window;
  window.show();
  QWidget other;
  other.show();
  auto* closeBox = new TCloseBoxWhileWaiting(window, kProtocols, kDeleteWindow);
  const struct {
    const char* name;
    bool waiting;
    WId to;
    std::uint32_t protocol;
    bool closed;
  } cases[] = {
      {"the close box during a wait", true, window.winId(), kDeleteWindow, true},
      {"the close box with no wait", false, window.winId(), kDeleteWindow, false},
      {"another window's close box during a wait", true, other.winId(), kDeleteWindow, false},
      {"the desktop giving the focus during a wait", true, window.winId(), kTakeFocus, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.closes = 0;
    xcb_client_message_event_t message = DesktopMessage(c.to, c.protocol);
    bool taken = false;
    {
      std::optional<TLocalLoopRun> wait;
      if (c.waiting) wait.emplace(QStringLiteral("Okno „Internetový prohlížeč“ čeká na stránku."));
      taken = closeBox->nativeEventFilter("xcb_generic_event_t", &message, nullptr);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(taken, c.closed) << "the toolkit does not handle a close box that was made";
    EXPECT_EQ(window.closes, c.closed ? 1 : 0);
  }
}

}  // namespace
