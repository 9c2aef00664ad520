#pragma once

#include "filerelay/FileRelay.h"

#include <memory>
#include <string>
#include <vector>

// A control made through the class factory, released at the end of the test.
struct FileRelayDeleter {
  void operator()(FileRelay* control) const { FileRelayRelease(control); }
};
using FileRelayHandle = std::unique_ptr<FileRelay, FileRelayDeleter>;

inline FileRelayHandle MakeFileRelay() {
  FileRelayClassFactory* factory = nullptr;
  FileRelay* control = nullptr;
  if (FileRelayGetClassObject(&CLSID_FileRelay, &factory) != S_OK) return nullptr;
  if (FileRelayCreateInstance(factory, &control) != S_OK) return nullptr;
  return FileRelayHandle(control);
}

// The thread's error information, taken.
struct FileRelayErrorSeen {
  bool present = false;
  GUID guid{};
  std::string source;
  std::string description;
};

inline FileRelayErrorSeen TakeFileRelayError() {
  FileRelayErrorInfo info{};
  FileRelayErrorSeen seen;
  seen.present = FileRelayGetErrorInfo(&info) == S_OK;
  seen.guid = info.guid;
  if (info.source) seen.source = info.source;
  if (info.description) seen.description = info.description;
  FileRelayFree(info.source);
  FileRelayFree(info.description);
  return seen;
}

// A text the library handed out, released.
inline std::string TakeFileRelayText(char* text) {
  std::string copy = text ? text : "";
  FileRelayFree(text);
  return copy;
}

inline FileRelayVariant LongArgument(int32_t value) {
  FileRelayVariant variant{};
  variant.vt = FILERELAY_VT_I4;
  variant.lVal = value;
  return variant;
}
