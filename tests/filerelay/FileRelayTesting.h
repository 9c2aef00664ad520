#pragma once

#include "SshTestServer.h"
#include "filerelay/FileRelay.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <latch>
#include <memory>
#include <set>
#include <string>
#include <thread>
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

// A control that logs on to the loopback sshd with its account and waits for it at most
// `timeout` seconds.
inline FileRelayHandle TestServerClient(const SshTestServer& server, int32_t timeout) {
  FileRelayHandle control = MakeFileRelay();
  FileRelayPutSFTPHost(control.get(), "127.0.0.1");
  FileRelayPutSFTPPort(control.get(), server.Port());
  FileRelayPutSFTPUser(control.get(), SshTestServer::User().c_str());
  FileRelayPutSFTPPassword(control.get(), SshTestServer::Password().c_str());
  FileRelaySetServerTimeout(control.get(), timeout);
  return control;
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

// The first of the names that begins with `prefix`; empty when none does.
inline std::string FirstNamed(const std::set<std::string>& names, const std::string& prefix) {
  for (const std::string& name : names)
    if (name.rfind(prefix, 0) == 0) return name;
  return std::string();
}

// A file's modification time in seconds since 1970; -1 where it cannot be read.
inline time_t ModifiedAt(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mtime : -1;
}

// What the last transfer said it did with the copies beside its remote file.
inline std::string SettledCopies(FileRelay* control) {
  char* settled = nullptr;
  if (FileRelayGetSettledCopies(control, &settled) != S_OK) return "(none told)";
  return TakeFileRelayText(settled);
}

// Sets a file's modification time `age` back from now, as nothing had written it since (ahead of
// now for a negative age).
inline void LeftUnwritten(const std::string& path, std::chrono::seconds age) {
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
}

// Runs the transfers on threads of their own, all let go at once: the error text of each that
// failed, "" for each that passed.
inline std::vector<std::string> TransfersAtOnce(int count, const std::function<HRESULT(int at)>& transfer) {
  std::vector<std::string> errors(static_cast<std::size_t>(count));
  std::latch start(count);
  std::vector<std::thread> threads;
  for (int at = 0; at < count; ++at)
    threads.emplace_back([&, at] {
      start.arrive_and_wait();
      if (transfer(at) != S_OK) errors[std::size_t(at)] = "failed: " + TakeFileRelayError().description;
    });
  for (std::thread& thread : threads) thread.join();
  return errors;
}
