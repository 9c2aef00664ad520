#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "program/startup/InstanceHandOver.h"

#include <deque>
#include <functional>
#include <memory>

class QTimer;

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

// The requests that later starts hand over. Each is taken at once, so that its start ends, and
// brings the program to the front; what it names is opened once the main window is ready, one
// file after another and only from the program's own loop. A request arrives in whatever loop
// runs the events: an opening that started inside another opening, a modal window or a
// handler's local loop would pull the ground from under it, so the file waits until these have
// returned. Once the program is ending requests are refused, so that their starts open the files
// themselves; a file taken and not opened by then is named to the user.
class TOpenRequestQueue {
 public:
  TOpenRequestQueue();
  ~TOpenRequestQueue();
  TOpenRequestQueue(const TOpenRequestQueue&) = delete;
  TOpenRequestQueue& operator=(const TOpenRequestQueue&) = delete;

  void Receive(THandedOverRequest request);
  // The main window is ready: the waiting files open, and each later one as it comes.
  void BeginServing();
  // The program is ending: every later request is refused.
  void EndServing();

 private:
  enum class TServing { NotYet, Serving, Ended };

  void OpenWaiting();
  bool AtTheProgramsOwnLoop() const;
  void LookAgainLater();

  TServing serving_ = TServing::NotYet;
  bool opening_ = false;
  // The command lines taken and not opened yet.
  std::deque<AnsiString> waiting_;
  std::unique_ptr<QTimer> lookAgain_;
};

// The program's own queue.
TOpenRequestQueue& OpenRequests();
