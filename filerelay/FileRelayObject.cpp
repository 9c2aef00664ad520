/*
 * Carries out changes to the control's bar and fires its events, all on the calling thread. A put
 * runs through PutBarProperty, which asks the notification sinks first, then changes the bar and
 * tells the window before the sinks. The constructor and destructor keep the server's count of
 * live controls.
 */
#include "filerelay/FileRelayObject.h"

#include "filerelay/FileRelayServer.h"

#include <stdexcept>

FileRelay::FileRelay() { CountFileRelayObject(+1); }

FileRelay::~FileRelay() { CountFileRelayObject(-1); }

ProgressBarState& LiveBar(FileRelay& control) {
  if (control.barDisposed) throw std::logic_error("The progress bar was disposed of");
  return control.bar;
}

void TellBarHost(FileRelay& control, DISPID dispid) {
  if (control.barHost && control.barHost->Changed) control.barHost->Changed(control.barHost->context, dispid);
}

HRESULT PutBarProperty(FileRelay& control, DISPID dispid, const std::function<void(ProgressBarState&)>& assign) {
  ProgressBarState& bar = LiveBar(control);
  // A sink may disconnect itself from inside its call: the calls go to the sinks of the moment.
  const auto sinks = control.notifySinks;
  for (const auto& [cookie, sink] : sinks) {
    if (!sink.OnRequestEdit) continue;
    const HRESULT answer = sink.OnRequestEdit(sink.context, dispid);
    // S_FALSE ends the put with nothing changed. Another answer than S_OK only ends the asking:
    // later sinks are not consulted and the put goes ahead.
    if (answer == S_FALSE) return S_FALSE;
    if (answer != S_OK) break;
  }
  assign(bar);
  TellBarHost(control, dispid);
  for (const auto& [cookie, sink] : sinks)
    if (sink.OnChanged) sink.OnChanged(sink.context, dispid);
  return S_OK;
}

void FireFileRelayEvent(FileRelay& control, DISPID event) {
  if (!control.eventSink) return;
  // A copy, so that a sink that disconnects itself inside Invoke does not clear the structure in
  // use.
  const FileRelayEventSink sink = control.eventSink->second;
  if (sink.Invoke) sink.Invoke(sink.context, event);
}

std::string BarQualifiedClassName(const FileRelay& control) {
  if (control.barHost && !control.barHostClassName.empty()) return control.barHostClassName;
  // Without a window the bar is the library's own state.
  return "filerelay.ProgressBarState";
}
