#pragma once

#include <functional>

// The internet browser of the "Internetový prohlížeč" command, which the web automation
// library shows once its binding is installed. Until then the command says that the browser
// is not available.
using WebBrowserCommand = std::function<void()>;

// Installs the command (an empty one restores the message) and returns the one it replaces.
WebBrowserCommand SetWebBrowserCommand(WebBrowserCommand command);
void ShowWebBrowser();
