#pragma once

// Whether the browser runtime that the library's browser forms need is installed: the
// runtime's client key holds the value "pv" (the machine's, the 32-bit view, or the user's
// own), or the runtime's file (Qt WebEngine's helper process) is present. Otherwise the user is
// told, under the caption "Chybí potřebná součást programu.", that the WebDesk library's browser
// engine is missing and which package brings it. True only when it is installed.
bool EdgeCheckWebView2();
// The warning shown when the browser engine is missing.
const char* BrowserEngineMissingText();
