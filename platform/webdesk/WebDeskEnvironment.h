#pragma once

#include "platform/rtl/text/AnsiString.h"

// Where the WebDesk binding finds the library and the browser runtime the library needs.
struct TWebDeskEnvironment {
  // The library, an absolute path: it is never looked for along the library search path.
  AnsiString libraryPath;
  // A file whose presence shows that the browser runtime is installed (on Linux the helper
  // process of Qt WebEngine, which the library's browser forms run on).
  AnsiString runtimePath;
};

// The library "libwebdesk.so" in the program's folder and Qt WebEngine's helper process.
TWebDeskEnvironment DefaultWebDeskEnvironment();

// Whether the library file of the environment in use is there.
bool WebDeskLibraryPresent();

// The environment in use; the default until one is set.
const TWebDeskEnvironment& WebDeskEnvironment();
// Sets the environment and returns the one it replaces. The library loaded so far is freed
// and its version forgotten, so that the next call reaches the library of the new path.
TWebDeskEnvironment SetWebDeskEnvironment(TWebDeskEnvironment environment);
