#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// WebDesk's version for the update check's workers, asked of the library on the main thread,
// to which WebDesk's calls belong, and only when a check first needs it: loading the library
// brings the browser engine into the process, which a start without a check that got its
// information has no use for.
class TWebDeskVersionOnDemand {
 public:
  using Ask = std::function<AnsiString()>;
  // Hands a call to the main thread, to run when it next handles its events.
  using Post = std::function<void(std::function<void()>)>;

  // Made on the main thread.
  TWebDeskVersionOnDemand(Ask ask, Post post);
  TWebDeskVersionOnDemand(const TWebDeskVersionOnDemand&) = delete;
  TWebDeskVersionOnDemand& operator=(const TWebDeskVersionOnDemand&) = delete;

  // The version, asked once: on the main thread at once, on a worker by the main thread, for
  // which the worker waits; empty once the main thread answers no more.
  AnsiString Get();
  // On the main thread: answers the question of a waiting worker, if there is one.
  void AnswerWaiting();
  // On the main thread, before it waits for the workers to end: a waiting worker and every
  // later question get an empty text unless the version is known.
  void StopAnswering();

 private:
  AnsiString AnswerOnMainThread();

  Ask ask_;
  Post post_;
  const std::thread::id mainThread_;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<AnsiString> version_;
  bool asked_ = false;
  bool answering_ = false;
  bool stopped_ = false;
};
