#pragma once

#include <string>
#include <vector>

// The switches the browser engine receives, as Qt 6 hands them over: with
// QTWEBENGINE_CHROMIUM_FLAGS set (null: unset), its words alone and none of the program's
// arguments; else only the program's arguments after "--webEngineArgs" (in any case), and none
// without that mark.
std::vector<std::string> BrowserEngineSwitches(const char* chromiumFlags, const std::vector<std::string>& arguments);

// Whether the browser engine would refuse to start: the process runs as root and neither the
// engine's sandbox variable (QTWEBENGINE_DISABLE_SANDBOX, set to anything) nor "--no-sandbox"
// among the switches the engine really receives turns the sandbox off. Null texts are unset
// variables. Refusing, the engine ends the whole process, so both the program and the web
// automation library ask before they start it.
bool BrowserEngineRefusesRoot(bool root, const char* disableSandbox, const char* chromiumFlags,
                              const std::vector<std::string>& arguments);
// The same for this process.
bool BrowserEngineRefusesThisProcess();
