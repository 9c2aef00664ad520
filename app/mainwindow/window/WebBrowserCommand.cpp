/*
 * Runs the installed browser command or, without one, the missing-feature notice; installing a
 * command returns the previous one, so a caller can put it back.
 */
#include "WebBrowserCommand.h"

#include "controls/MissingFeature.h"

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
