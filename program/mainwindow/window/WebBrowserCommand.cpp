/*
 * Keeps one replaceable command for the whole process and runs it on request, or the
 * missing-feature message without one.
 */
#include "WebBrowserCommand.h"

#include "platform/rtl/system/MissingFeature.h"

#include <utility>

namespace {

WebBrowserCommand installedCommand;

}  // namespace

WebBrowserCommand SetWebBrowserCommand(WebBrowserCommand command) {
  return std::exchange(installedCommand, std::move(command));
}

void ShowWebBrowser() {
  if (installedCommand)
    installedCommand();
  else
    ShowMissingFeature();
}
