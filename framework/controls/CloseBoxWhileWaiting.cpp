/*
 * Looks at X11 events before the toolkit handles them and turns a close request for one window
 * into a queued close() while a local loop runs. PassCloseBoxWhileWaiting looks up the two atoms
 * and makes the filter, which the window owns as its child; the filter registers itself with the
 * application and takes itself off when destroyed.
 */
#include "CloseBoxWhileWaiting.h"

#include "platform/rtl/system/LocalLoop.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(qstrlen(name)), name);
  // Waits for the display server's answer. The reply is the caller's to release with free().
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

TCloseBoxWhileWaiting::TCloseBoxWhileWaiting(QWidget& window, std::uint32_t protocolsAtom,
                                             std::uint32_t deleteWindowAtom)
    : QObject(&window), window_(&window), protocolsAtom_(protocolsAtom), deleteWindowAtom_(deleteWindowAtom) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TCloseBoxWhileWaiting::~TCloseBoxWhileWaiting() {
  // The application object may already be gone when the window is destroyed.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TCloseBoxWhileWaiting::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !message || !window_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks an event sent by another client, so it is masked off: 161 & 0x7F gives
  // 33, which is XCB_CLIENT_MESSAGE.
  if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
  const auto* request = static_cast<const xcb_client_message_event_t*>(message);
  if (request->format != 32 || request->type != protocolsAtom_ || request->data.data32[0] != deleteWindowAtom_ ||
      request->window != window_->winId())
    return false;
  if (!InnermostLocalLoopLevel()) return false;
  // Made from the queue, as the toolkit makes a close box's close: the close itself decides
  // whether it waits.
  QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
  // True ends the handling here, so the toolkit does not act on the same request as well.
  return true;
}

void PassCloseBoxWhileWaiting(QWidget& window) {
  const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  new TCloseBoxWhileWaiting(window, InternAtom(connection, "WM_PROTOCOLS"), InternAtom(connection, "WM_DELETE_WINDOW"));
}
