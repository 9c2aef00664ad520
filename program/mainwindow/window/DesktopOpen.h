#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// What the help and tool commands hand to the desktop: a document opened with its viewer, a web
// page opened in the browser, a program of the program folder started, or one of the system's
// tools. The running program asks the desktop; tests install an opener that records.
struct DesktopRequest {
  enum Kind { Document, WebPage, Program, SystemTool };
  Kind What = Document;
  // A path, an address, or the system tool's Windows name ("rundll32.exe", "inetcpl.cpl").
  AnsiString Target;
  AnsiString Parameters;
};

using DesktopOpener = std::function<bool(const DesktopRequest& request)>;

// The program the desktop starts in place of a Windows system tool; null for none.
const char* SystemToolProgram(const AnsiString& windowsName);

// Installs an opener (an empty one restores the desktop's) and returns the one it replaces.
DesktopOpener SetDesktopOpener(DesktopOpener opener);
// False when the desktop could not open it.
bool OpenOnDesktop(const DesktopRequest& request);
