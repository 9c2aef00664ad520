#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// What the first instance does with a command line that a later start handed over.

struct OpenRequestHandlers {
  // Brings the program's window to the front.
  std::function<void()> bringToFront;
  // Opens a signed data package (extension "XDE").
  std::function<void(const AnsiString& path)> verifyPackageSignatures;
  // Opens the file as an appraisal; the default reads it into a new appraisal document.
  std::function<void(const AnsiString& path)> openAppraisal;
};
// Returns the handlers it replaces.
OpenRequestHandlers SetOpenRequestHandlers(OpenRequestHandlers handlers);

// Reads the file into a new appraisal document, whose window then shows it.
void ReadAppraisal(const AnsiString& path);

// The path that a handed-over command line names: enclosing double quotes dropped.
AnsiString OpenRequestPath(const AnsiString& commandLine);

// Brings the program to the front and opens the path the command line names: a package
// (only when "Program"."Running mode" is 1) or an appraisal. An empty command line opens
// nothing. Errors are dropped: the request came from outside and the program goes on.
void OnOpenRequest(const AnsiString& commandLine);
