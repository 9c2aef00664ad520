#pragma once

#include <string>
#include <vector>

// The names of the switches the browser engine receives ("no-sandbox" for "--no-sandbox",
// "-no-sandbox" or "--no-sandbox=1"), as Qt 6 hands the words over and the engine reads them:
// with QTWEBENGINE_CHROMIUM_FLAGS set (null: unset), its words alone and none of the program's
// arguments; else only the program's arguments after "--webEngineArgs" (in any case), and none
// without that mark. A bare "--" ends the switches: no word after it is one.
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
