#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// Where the WebDesk binding finds the library and the browser runtime the library needs.
struct TWebDeskEnvironment {
  // The library, an absolute path: it is never looked for along the library search path.
  AnsiString libraryPath;
  // A file whose presence shows that the browser runtime is installed (on Linux the helper
  // process of Qt WebEngine, which the library's browser forms run on).
  AnsiString runtimePath;
  // The runtime's installer that the program offers when the runtime is missing.
  AnsiString installerPath;
  // Opens a file with the desktop's default program; false when it could not.
  std::function<bool(const AnsiString& path)> openFile;
};

// The library "libwebdesk.so" in the program's folder, Qt WebEngine's helper process, the
// installer "Corvina-Ard/CorvinaMSWebview2Setup.exe" among the shipped data, and the desktop's
// opening of files.
TWebDeskEnvironment DefaultWebDeskEnvironment();

// Whether the library file of the environment in use is there.
bool WebDeskLibraryPresent();

// The environment in use; the default until one is set.
const TWebDeskEnvironment& WebDeskEnvironment();
// Sets the environment and returns the one it replaces. The library loaded so far is freed
// and its version forgotten, so that the next call reaches the library of the new path.
TWebDeskEnvironment SetWebDeskEnvironment(TWebDeskEnvironment environment);
