/*
 * Keeps at most one pending error per thread. A failing member stores its message with
 * RaiseFileRelayError, and the same thread later collects it with FileRelayGetErrorInfo, which
 * hands out copies and empties the slot. A newer error replaces one that was not collected.
 */
#include "filerelay/ErrorInfo.h"

#include "filerelay/LibraryText.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace {

struct FileRelayErrorRecord {
  std::string source;
  std::string description;
};

constexpr const char* kFileRelayProgId = "SFTPLibrary.FileRelay";

thread_local std::unique_ptr<FileRelayErrorRecord> currentFileRelayError;

}  // namespace

HRESULT RaiseFileRelayError(const std::string& message) noexcept {
  try {
    auto record = std::make_unique<FileRelayErrorRecord>();
    record->source = kFileRelayProgId;
    record->description = message;
    // The slot changes only once the record is complete, so a failed allocation leaves an earlier
    // record in place.
    currentFileRelayError = std::move(record);
    return DISP_E_EXCEPTION;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

extern "C" FILERELAY_API HRESULT FileRelayGetErrorInfo(FileRelayErrorInfo* info) {
  if (!info) return E_POINTER;
  *info = FileRelayErrorInfo{IID_IFileRelay, nullptr, nullptr};
  if (!currentFileRelayError) return S_FALSE;
  // An empty field stays unset, as a record without it.
  char* source = currentFileRelayError->source.empty() ? nullptr : LibraryTextCopy(currentFileRelayError->source);
  char* description =
      currentFileRelayError->description.empty() ? nullptr : LibraryTextCopy(currentFileRelayError->description);
  // A null copy of a non-empty text counts as a failed copy: both are freed and the record stays,
  // so the thread can ask again.
  if ((!source && !currentFileRelayError->source.empty()) ||
      (!description && !currentFileRelayError->description.empty())) {
    std::free(source);
    std::free(description);
    return E_UNEXPECTED;
  }
  info->source = source;
  info->description = description;
  currentFileRelayError.reset();
  return S_OK;
}
