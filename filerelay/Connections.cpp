/*
 * Keeps what a client ties to a control: one event sink, a list of property-notify sinks, the
 * bar's host, the pinned host key and the server time-out. Both kinds of sink draw their cookies
 * from the same counter, and a cookie is what later removes its sink. Settings are checked before
 * they are stored, so a refused value leaves the earlier one in force. Attaching a bar requires
 * one that is not disposed, while detaching works at any time.
 */
#include "filerelay/ErrorInfo.h"
#include "filerelay/FileRelayObject.h"
#include "filerelay/KnownHostsFile.h"
#include "filerelay/LibraryText.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

// The connection points, the window bound to the bar and the host keys.

extern "C" {

FILERELAY_API HRESULT FileRelayAdviseEvents(FileRelay* control, const FileRelayEventSink* sink, uint32_t* cookie) {
  if (!control || !sink || !cookie) return E_POINTER;
  *cookie = 0;
  // A sink that cannot take the events is no sink of them.
  if (!sink->Invoke) return CONNECT_E_CANNOTCONNECT;
  // There is room for one event sink; another is refused until the first is unadvised.
  if (control->eventSink) return CONNECT_E_CANNOTCONNECT;
  *cookie = control->nextCookie++;
  control->eventSink.emplace(*cookie, *sink);
  return S_OK;
}

FILERELAY_API HRESULT FileRelayUnadviseEvents(FileRelay* control, uint32_t cookie) {
  if (!control) return E_POINTER;
  // The cookie must be the one handed out for the current sink, so an old cookie cannot remove its
  // successor.
  if (!control->eventSink || control->eventSink->first != cookie) return CONNECT_E_NOCONNECTION;
  control->eventSink.reset();
  return S_OK;
}

FILERELAY_API HRESULT FileRelayAdvisePropertyNotify(FileRelay* control, const FileRelayPropertyNotifySink* sink,
                                                    uint32_t* cookie) {
  if (!control || !sink || !cookie) return E_POINTER;
  *cookie = 0;
  return GuardFileRelayMember([&] {
    // The counter advances only after the sink is in the list. If the list cannot grow, the cookie
    // stays 0 and no number is used up.
    control->notifySinks.emplace_back(control->nextCookie, *sink);
    *cookie = control->nextCookie++;
    return S_OK;
  });
}

FILERELAY_API HRESULT FileRelayUnadvisePropertyNotify(FileRelay* control, uint32_t cookie) {
  if (!control) return E_POINTER;
  auto& sinks = control->notifySinks;
  const auto found = std::find_if(sinks.begin(), sinks.end(), [cookie](const auto& entry) { return entry.first == cookie; });
  if (found == sinks.end()) return CONNECT_E_NOCONNECTION;
  sinks.erase(found);
  return S_OK;
}

FILERELAY_API HRESULT FileRelayAttachBar(FileRelay* control, const FileRelayBarHost* host) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] {
    // A null host detaches, and returns before LiveBar so that this also works once the bar is
    // disposed.
    if (!host) {
      control->barHost.reset();
      control->barHostClassName.clear();
      return S_OK;
    }
    // Called only for its check; the returned bar is not needed.
    LiveBar(*control);
    // The name is copied into the control's own string, because the pointer belongs to the caller
    // and may not outlive this call. The stored host's pointer is nulled below for the same
    // reason, so later readers must use barHostClassName.
    control->barHostClassName = host->qualifiedClassName ? host->qualifiedClassName : "";
    control->barHost = *host;
    control->barHost->qualifiedClassName = nullptr;
    return S_OK;
  });
}

FILERELAY_API void FileRelayBarMouseEnter(FileRelay* control) {
  if (!control || control->barDisposed) return;
  // The flag changes before the event fires, so a handler that reads MouseInClient sees the new
  // state.
  control->bar.mouseInClient = true;
  FireFileRelayEvent(*control, FILERELAY_DISPID_ONMOUSEENTER);
}

FILERELAY_API void FileRelayBarMouseLeave(FileRelay* control) {
  if (!control || control->barDisposed) return;
  control->bar.mouseInClient = false;
  FireFileRelayEvent(*control, FILERELAY_DISPID_ONMOUSELEAVE);
}

FILERELAY_API HRESULT FileRelaySetHostKeySha256(FileRelay* control, const char* sha256) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] {
    // Null counts as an empty text, which the check below lets through instead of reporting it as
    // a malformed key.
    const std::string given = sha256 ? sha256 : "";
    const std::string pin = ReadHostKeySha256(given);
    // A pin that is no key's SHA-256 would refuse every server, or pass on a typing error.
    if (pin.empty() && !given.empty())
      throw std::invalid_argument("the host key's SHA-256 \"" + given + "\" is not 43 characters of Base64 without "
                                  "padding, as \"ssh-keygen -l\" prints it after \"SHA256:\"");
    control->pinnedHostKeySha256 = pin;
    return S_OK;
  });
}

FILERELAY_API HRESULT FileRelaySetServerTimeout(FileRelay* control, int32_t seconds) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] {
    // A writer waiting longer than any note declares could still be running its replace when
    // readers take its declared end for passed and put the earlier file back over its work.
    if (seconds > FILERELAY_LONGEST_SERVER_TIMEOUT)
      throw std::invalid_argument("the time-out of " + std::to_string(seconds) + " seconds is longer than the " +
                                  std::to_string(FILERELAY_LONGEST_SERVER_TIMEOUT) +
                                  " seconds a transfer may wait; the time-out stays as it was");
    // Zero and negative values select the default: both 0 and -5 store kDefaultSftpTimeoutSeconds.
    control->serverTimeoutSeconds = seconds > 0 ? seconds : kDefaultSftpTimeoutSeconds;
    return S_OK;
  });
}

FILERELAY_API HRESULT FileRelayGetRecordedHostKeySha256(FileRelay* control, char** sha256) {
  if (!control || !sha256) return E_POINTER;
  *sha256 = nullptr;
  return GuardFileRelayMember([&] {
    *sha256 = LibraryTextCopy(control->recordedHostKeySha256);
    // A null copy means memory ran out, since even an empty key yields a text.
    if (!*sha256) throw std::bad_alloc();
    return S_OK;
  });
}

}
