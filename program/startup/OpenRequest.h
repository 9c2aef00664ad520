#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "program/startup/InstanceHandOver.h"

#include <deque>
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

// What a start says when the running program did not take its command line in time.
AnsiString NotTakenText(const AnsiString& commandLine);

// Brings the program to the front and opens the path the command line names: a package
// (only when "Program"."Running mode" is 1) or an appraisal. An empty command line opens
// nothing. An error that the opening raises is shown, and the program goes on.
void OnOpenRequest(const AnsiString& commandLine);

// The requests that later starts hand over. Each brings the program to the front at once; what
// it names is opened once the main window is ready for it, and until then the request waits,
// its start with it. Once the program is ending requests are refused, so that their starts
// open the files themselves.
class TOpenRequestQueue {
 public:
  void Receive(THandedOverRequest request);
  // The main window is ready: the waiting requests are served, and each later one as it comes.
  void BeginServing();
  // The program is ending: the waiting requests and every later one are refused.
  void EndServing();

 private:
  enum class TServing { NotYet, Serving, Ended };

  TServing serving_ = TServing::NotYet;
  std::deque<THandedOverRequest> waiting_;
};

// The program's own queue.
TOpenRequestQueue& OpenRequests();
