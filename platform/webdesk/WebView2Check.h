#pragma once

// Whether the browser runtime that the library's browser forms need is installed: the
// runtime's client key holds the value "pv" (the machine's, the 32-bit view, or the user's
// own), or the runtime's file is present. Otherwise the user is asked whether to install it;
// on Yes its installer is opened and the user told to wait. True only when it is installed.
bool EdgeCheckWebView2();
