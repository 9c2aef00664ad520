#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>

class QWidget;

// The desktop's close box of a window that a modal window blocks reaches nothing: the toolkit
// drops it. While a handler waits in a local loop (a browser form waiting for a page that may
// never come, platform/rtl/system/LocalLoop.h), the close box of the window is made its close
// all the same, so that the close says what it waits for and brings the waiting window forward
// (ModalRunsAtClose.h) instead of leaving the user with no sign at all. Any other time the
// toolkit handles the close box as it does. Lasts as long as the window.
class TCloseBoxWhileWaiting : public QObject, public QAbstractNativeEventFilter {
 public:
  // The close box arrives as the desktop's WM_PROTOCOLS message naming WM_DELETE_WINDOW; the
  // atoms are the display's numbers for those names.
  TCloseBoxWhileWaiting(QWidget& window, std::uint32_t protocolsAtom, std::uint32_t deleteWindowAtom);
  ~TCloseBoxWhileWaiting() override;
  TCloseBoxWhileWaiting(const TCloseBoxWhileWaiting&) = delete;
  TCloseBoxWhileWaiting& operator=(const TCloseBoxWhileWaiting&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QPointer<QWidget> window_;
  std::uint32_t protocolsAtom_;
  std::uint32_t deleteWindowAtom_;
};

// Installs it for the window on an X11 desktop; on any other platform nothing.
void PassCloseBoxWhileWaiting(QWidget& window);
