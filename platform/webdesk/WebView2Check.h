#pragma once

#include "platform/rtl/system/BrowserSandbox.h"

// Whether the browser runtime that the library's browser forms need is installed: the
// runtime's client key holds the value "pv" (the machine's, the 32-bit view, or the user's
// own), or the runtime's file (Qt WebEngine's helper process) is present. Otherwise the user is
// told, under the caption "Chybí potřebná součást programu.", that the WebDesk library's browser
// engine is missing and which package brings it. True only when it is installed.
// The engine is then asked whether it can run at all: run by the system's administrator (root)
// it ends the whole process unless its sandbox was switched off by whoever started the program;
// the user is told so instead, and nothing is switched off here.
bool EdgeCheckWebView2();
// The warning shown when the browser engine is missing.
const char* BrowserEngineMissingText();
// The warning shown when the engine refuses to run as root.
const char* BrowserEngineRefusesRootText();
