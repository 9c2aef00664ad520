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
// returned. While the user decides whether the program closes, what the answer is decides what
// becomes of a request: it waits unanswered until then. Once the program is ending requests are
// refused, so that their starts open the files themselves in the program that follows; a file
// taken and not opened by then is named to the user.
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
  // The program's close is being decided (its questions wait for the user): requests that arrive
  // from now on wait unanswered, and no file opens, until the close is decided. Holds nest.
  void HoldForClose();
  // The close was decided. One that goes ahead refuses the held requests and every later one.
  // One that was refused takes the held requests once no hold is left, and they open as any
  // other, from the program's own loop.
  void CloseDecided(bool programEnds);

 private:
  enum class TServing { NotYet, Serving, Ended };

  void OpenWaiting();
  bool AtTheProgramsOwnLoop() const;
  void LookAgainLater();
  // Answers that the request is served; true when its file now waits to open.
  bool Take(THandedOverRequest request);
  // Refuses every later request, and the held ones now.
  void StopServing();

  TServing serving_ = TServing::NotYet;
  bool opening_ = false;
  int closeHolds_ = 0;
  // The command lines taken and not opened yet.
  std::deque<AnsiString> waiting_;
  // The requests that arrived while a close was being decided, unanswered.
  std::deque<THandedOverRequest> held_;
  std::unique_ptr<QTimer> lookAgain_;
};

// The program's own queue.
TOpenRequestQueue& OpenRequests();
