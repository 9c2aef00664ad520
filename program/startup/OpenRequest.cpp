#include "program/startup/OpenRequest.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

OpenRequestHandlers& InstalledOpenHandlers() {
  static OpenRequestHandlers handlers;
  return handlers;
}

// The loop that QEventLoop::exec runs for the main window; none runs yet while the program starts.
constexpr int kOwnLoopLevel = 1;
// How soon a file held back by a modal window or a local loop looks again whether these returned.
constexpr int kLookAgainMs = 50;

AnsiString UpperExtension(const AnsiString& path) {
  const std::size_t dot = path.find_last_of("./\\");
  if (dot == AnsiString::npos || path[dot] != '.') return {};
  AnsiString extension = path.substr(dot + 1);
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return extension;
}

}  // namespace

// The document framework shows the window of a document it read and keeps it from then on.
void ReadAppraisal(const AnsiString& path) {
  auto review = std::make_unique<TKXReview>();
  if (review->ReadFromFile(TKXString(path.c_str()))) review.release();
}

OpenRequestHandlers SetOpenRequestHandlers(OpenRequestHandlers handlers) {
  OpenRequestHandlers previous = std::move(InstalledOpenHandlers());
  InstalledOpenHandlers() = std::move(handlers);
  return previous;
}

AnsiString OpenRequestPath(const AnsiString& commandLine) {
  if (commandLine.empty() || commandLine[0] != '"') return commandLine;
  return commandLine.size() < 2 ? AnsiString{} : commandLine.substr(1, commandLine.size() - 2);
}

AnsiString NotTakenText(const AnsiString& commandLine) {
  const AnsiString path = OpenRequestPath(commandLine);
  if (path.empty()) return "Spuštěný program Taxaro neodpověděl."_cp;
  return "Spuštěný program Taxaro nepřevzal soubor "_cp + path + ". Soubor nebyl otevřen, otevřete jej znovu."_cp;
}

void OnOpenRequest(const AnsiString& commandLine) {
  const OpenRequestHandlers& handlers = InstalledOpenHandlers();
  try {
    if (handlers.bringToFront) handlers.bringToFront();
    const AnsiString path = OpenRequestPath(commandLine);
    if (path.empty()) return;
    if (UpperExtension(path) == "XDE") {
      if (OptionGroup(ogProgram)->GetByte("Running mode") == 1 && handlers.verifyPackageSignatures)
        handlers.verifyPackageSignatures(path);
      return;
    }
    if (handlers.openAppraisal)
      handlers.openAppraisal(path);
    else
      ReadAppraisal(path);
  } catch (const std::exception& failure) {
    // The start that handed the file over has ended, sure that it opens here.
    ShowMessageBox("Soubor "_cp + OpenRequestPath(commandLine) + " se nepodařilo otevřít: "_cp + failure.what(),
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  }
}

TOpenRequestQueue& OpenRequests() {
  static TOpenRequestQueue queue;
  return queue;
}

TOpenRequestQueue::TOpenRequestQueue() = default;

TOpenRequestQueue::~TOpenRequestQueue() = default;

void TOpenRequestQueue::Receive(THandedOverRequest request) {
  if (serving_ == TServing::Ended) return request.Refuse();
  if (closeHolds_ > 0) {
    held_.push_back(std::move(request));
    // The question that holds the request is in front of the user who started it.
    if (const OpenRequestHandlers& handlers = InstalledOpenHandlers(); handlers.bringToFront) handlers.bringToFront();
    return;
  }
  if (!Take(std::move(request))) return;
  OpenWaiting();
  // A file that opens now brings the program to the front itself; one that waits does so now too.
  const OpenRequestHandlers& handlers = InstalledOpenHandlers();
  if (!waiting_.empty() && handlers.bringToFront) handlers.bringToFront();
}

// A request with no file only asks for the program's window, which it gets here.
bool TOpenRequestQueue::Take(THandedOverRequest request) {
  // A start that gave up waiting has said that its file was not opened: it is not opened then.
  if (!request.Take()) return false;
  if (OpenRequestPath(request.CommandLine()).empty()) {
    if (const OpenRequestHandlers& handlers = InstalledOpenHandlers(); handlers.bringToFront) handlers.bringToFront();
    return false;
  }
  waiting_.push_back(request.CommandLine());
  return true;
}

void TOpenRequestQueue::BeginServing() {
  serving_ = TServing::Serving;
  OpenWaiting();
}

void TOpenRequestQueue::EndServing() {
  StopServing();
  if (lookAgain_) lookAgain_->stop();
  if (waiting_.empty()) return;
  AnsiString files;
  for (const AnsiString& commandLine : waiting_) files += "\n" + OpenRequestPath(commandLine);
  waiting_.clear();
  // Their starts have ended, sure that the files open here.
  ShowMessageBox("Program Taxaro se ukončuje a tyto předané soubory již neotevře:"_cp + files +
                     "\nOtevřete je prosím znovu."_cp,
                 "Upozornění"_cp, MB_OK | MB_ICONWARNING);
}

void TOpenRequestQueue::HoldForClose() { ++closeHolds_; }

void TOpenRequestQueue::CloseDecided(bool programEnds) {
  closeHolds_ = std::max(closeHolds_ - 1, 0);
  // The starts of the held files wait for the ending program's place and open them themselves.
  if (programEnds) return StopServing();
  if (closeHolds_ > 0 || serving_ == TServing::Ended) return;
  while (!held_.empty()) {
    THandedOverRequest request = std::move(held_.front());
    held_.pop_front();
    Take(std::move(request));
  }
  // Not from inside the close, which is a handler of the loop that runs it.
  if (!waiting_.empty()) LookAgainLater();
}

void TOpenRequestQueue::StopServing() {
  serving_ = TServing::Ended;
  while (!held_.empty()) {
    held_.front().Refuse();
    held_.pop_front();
  }
}

void TOpenRequestQueue::OpenWaiting() {
  while (serving_ == TServing::Serving && closeHolds_ == 0 && !waiting_.empty()) {
    if (!AtTheProgramsOwnLoop()) return LookAgainLater();
    const AnsiString commandLine = std::move(waiting_.front());
    waiting_.pop_front();
    const QScopedValueRollback<bool> opening(opening_, true);
    OnOpenRequest(commandLine);
  }
}

// Not inside another opening, whose messages and waiting window let the events run; not inside a
// modal window's or a menu's loop, nor a handler's local loop, which go on once they return.
bool TOpenRequestQueue::AtTheProgramsOwnLoop() const {
  if (opening_ || InnermostLocalLoopLevel() || QThread::currentThread()->loopLevel() > kOwnLoopLevel) return false;
  // A modal window shown without a loop of its own (the calculator's) runs the events in its wait.
  return !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::modalWindow();
}

void TOpenRequestQueue::LookAgainLater() {
  if (!lookAgain_) {
    lookAgain_ = std::make_unique<QTimer>();
    lookAgain_->setSingleShot(true);
    lookAgain_->setInterval(kLookAgainMs);
    QObject::connect(lookAgain_.get(), &QTimer::timeout, [this] { OpenWaiting(); });
  }
  lookAgain_->start();
}
