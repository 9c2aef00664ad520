#pragma once

#include <string>
#include <vector>

// Whether the browser engine would refuse to start: the process runs as root and neither the
// engine's sandbox variable (QTWEBENGINE_DISABLE_SANDBOX, set to anything) nor "--no-sandbox"
// among its flags (QTWEBENGINE_CHROMIUM_FLAGS) or the program's arguments switches the sandbox
// off. Null texts are unset variables. Refusing, the engine ends the whole process, so both the
// program and the web automation library ask before they start it.
bool BrowserEngineRefusesRoot(bool root, const char* disableSandbox, const char* chromiumFlags,
                              const std::vector<std::string>& arguments);
// The same for this process.
bool BrowserEngineRefusesThisProcess();
