#include "program/startup/OpenRequest.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

namespace {

OpenRequestHandlers& InstalledOpenHandlers() {
  static OpenRequestHandlers handlers;
  return handlers;
}

// A start that gave up waiting has said that its file was not opened: it is not opened then.
void Serve(THandedOverRequest& request) {
  if (request.Take()) OnOpenRequest(request.CommandLine());
}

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

void TOpenRequestQueue::Receive(THandedOverRequest request) {
  if (serving_ == TServing::Ended) return request.Refuse();
  if (serving_ == TServing::Serving) return Serve(request);
  if (const OpenRequestHandlers& handlers = InstalledOpenHandlers(); handlers.bringToFront) handlers.bringToFront();
  // Only to come to the front: nothing waits for the main window.
  if (OpenRequestPath(request.CommandLine()).empty()) {
    request.Take();
    return;
  }
  waiting_.push_back(std::move(request));
}

void TOpenRequestQueue::BeginServing() {
  serving_ = TServing::Serving;
  // A request served may let the loop run (a message of the opening) and more arrive meanwhile.
  while (!waiting_.empty() && serving_ == TServing::Serving) {
    THandedOverRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    Serve(request);
  }
}

void TOpenRequestQueue::EndServing() {
  serving_ = TServing::Ended;
  while (!waiting_.empty()) {
    THandedOverRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    request.Refuse();
  }
}
