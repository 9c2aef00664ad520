/*
 * Runs a private X server as a child process and talks to it over one xcb connection, by requests
 * whose replies tell of windows, properties and pixels. Start has to succeed before the methods
 * that reach the server, since they use connection_ and root_ without testing them. A caller gets
 * a window's id from WaitForWindow and hands it to the other methods; Picture builds on Geometry.
 * Each reply is held by Taken, so every way out of a method frees it.
 */
#include "XvfbScreen.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands a reply over as a malloc'ed block that the caller must free. A null reply, as for a
// window that is already gone, stays null here and is tested by the callers.
template <class Reply>
XcbReply<Reply> Taken(Reply* reply) {
  return XcbReply<Reply>(reply, &std::free);
}

// The window's property as 32-bit values, or its bytes as text; empty when it has none.
std::vector<uint32_t> PropertyValues(xcb_connection_t* connection, uint32_t window, xcb_atom_t property) {
  // The length asked for counts 32-bit units, so at most 64 values come back and a longer property
  // is cut there.
  const auto reply = Taken(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The length comes in bytes, so 72 bytes make 18 values.
  return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

std::string PropertyText(xcb_connection_t* connection, uint32_t window, xcb_atom_t property) {
  // Here 256 units of 32 bits let through at most 1024 bytes of text.
  const auto reply = Taken(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
  if (!reply || reply->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     std::size_t(xcb_get_property_value_length(reply.get())));
}

// Viewable means that the window and all its ancestors are mapped; a mapped window inside an
// unmapped one does not count.
bool IsShown(xcb_connection_t* connection, uint32_t window) {
  const auto attributes =
      Taken(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The size of the server's screen.
constexpr int kScreenWidth = 1280, kScreenHeight = 800;

// The flag of WM_NORMAL_HINTS that says a least size is given, and where it stands.
constexpr uint32_t kProgramLeastSize = 1u << 4;
constexpr std::size_t kLeastWidthAt = 5, kLeastHeightAt = 6;

}  // namespace

// The connection is given back while the server still runs. The server is then ended and waited
// for, so that no zombie process remains.
XvfbScreen::~XvfbScreen() {
  if (connection_) xcb_disconnect(connection_);
  // The process id is -1 before Start and after a failed fork, and kill with -1 would signal every
  // process the user may signal.
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
}

bool XvfbScreen::Start(std::string& why) {
  int told[2];
  // Both ends of the pipe close on exec, but a descriptor made by dup does not inherit that flag.
  // The server therefore keeps just the copy whose number it is told.
  if (::pipe2(told, O_CLOEXEC) != 0) return why = std::strerror(errno), false;
  server_ = ::fork();
  if (server_ == 0) {
    // The server writes the number of the display it took to the descriptor it is given.
    const int fd = ::dup(told[1]);
    const std::string fdText = std::to_string(fd);
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    ::execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(told[1]);
  // The digits are read up to the newline, with up to 15 seconds of waiting for each byte. The
  // parent has closed its own writing end first, so a child that exits, as with 127 when Xvfb is
  // not found, ends the reading at once and leaves the number empty.
  std::string number;
  pollfd wait{told[0], POLLIN, 0};
  char byte = 0;
  while (::poll(&wait, 1, 15000) == 1 && ::read(told[0], &byte, 1) == 1 && byte != '\n') number += byte;
  ::close(told[0]);
  if (number.empty()) return why = "Xvfb did not start (is the package xvfb installed?)", false;
  display_ = ":" + number;
  // xcb_connect returns an object even when it fails, so the error is asked for separately and the
  // destructor disconnects in either case.
  connection_ = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(connection_)) return why = "cannot connect to Xvfb on " + display_, false;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  return true;
}

// Looks at the root's direct children every 100 ms. Without a window manager nothing wraps a
// top-level window in a frame, so it stays a direct child. The loop tests the time at its end, so
// even a patience of zero gets one look.
uint32_t XvfbScreen::WaitForWindow(const std::string& title, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  do {
    const auto tree = Taken(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      for (int at = 0; at < xcb_query_tree_children_length(tree.get()); ++at)
        if (IsShown(connection_, children[at]) && PropertyText(connection_, children[at], XCB_ATOM_WM_NAME) == title)
          return children[at];
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < end);
  return 0;
}

// A window's own geometry gives its place relative to its parent, so the place on the screen comes
// from translating its corner (0, 0) to the root. A window that is gone gives an empty rectangle.
QRect XvfbScreen::Geometry(uint32_t window) {
  const auto geometry = Taken(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  const auto at = Taken(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  if (!geometry || !at) return {};
  return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

QImage XvfbScreen::Picture(uint32_t window) {
  // The screen's own picture of the place: what the program painted there, and what it did not.
  const QRect place = Geometry(window) & QRect(0, 0, kScreenWidth, kScreenHeight);
  // The server refuses an image request that reaches past the root window, hence the clipping
  // above. A window 200 wide at x 1200 gives a picture 80 wide, and one wholly off the screen
  // gives none.
  if (place.isEmpty()) return {};
  const auto image = Taken(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(place.x()), int16_t(place.y()),
                    uint16_t(place.width()), uint16_t(place.height()), ~0u),
      nullptr));
  // QImage only wraps the reply's bytes, so the deep copy below is needed before the reply is
  // freed on return.
  if (!image) return {};
  // A 24-bit screen keeps a pixel in 32 bits, blue first.
  return QImage(xcb_get_image_data(image.get()), place.width(), place.height(), QImage::Format_RGB32).copy();
}

QSize XvfbScreen::LeastSize(uint32_t window) {
  const std::vector<uint32_t> hints = PropertyValues(connection_, window, XCB_ATOM_WM_NORMAL_HINTS);
  // The size is tested first, because the flags at 0 and the height at 6 are read only from a list
  // of at least seven values.
  if (hints.size() <= kLeastHeightAt || !(hints[0] & kProgramLeastSize)) return {};
  return QSize(int(hints[kLeastWidthAt]), int(hints[kLeastHeightAt]));
}

// The values must follow the order of their mask bits, width before height. Requests wait in xcb's
// buffer, so without the flush the resize might not reach the server until a later call.
void XvfbScreen::Resize(uint32_t window, const QSize& size) {
  const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
  xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
  xcb_flush(connection_);
}

void XvfbScreen::AskToClose(uint32_t window) {
  const auto atom = [this](const char* name) {
    const auto reply = Taken(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  };
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = atom("WM_PROTOCOLS");
  message.data.data32[0] = atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers the event to the client that created the window.
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

// Blocks the caller for the whole moment. The server paints the cover with its background colour
// by itself, and destroying it makes the server send Expose events to the windows below that must
// repaint.
void XvfbScreen::CoverFor(const QRect& area, QRgb colour, std::chrono::milliseconds moment) {
  const xcb_window_t cover = xcb_generate_id(connection_);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  // The mask drops the alpha byte, so 0xFFFF0000 becomes the pixel 0xFF0000. The 1 sets
  // override-redirect, and the two values again follow the order of their mask bits.
  const uint32_t values[] = {colour & 0xFFFFFFu, 1};
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, cover, root_, int16_t(area.x()), int16_t(area.y()),
                    uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(connection_, cover);
  // Sent before the sleep, or the cover might appear only when the moment is over.
  xcb_flush(connection_);
  std::this_thread::sleep_for(moment);
  xcb_destroy_window(connection_, cover);
  xcb_flush(connection_);
}
