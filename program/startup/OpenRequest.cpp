#include "program/startup/OpenRequest.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

OpenRequestHandlers& InstalledOpenHandlers() {
  static OpenRequestHandlers handlers;
  return handlers;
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
  } catch (const std::exception&) {
    // A request that fails leaves the running program as it was.
  }
}
