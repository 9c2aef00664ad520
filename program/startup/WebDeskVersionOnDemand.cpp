#include "program/startup/WebDeskVersionOnDemand.h"

#include <utility>

TWebDeskVersionOnDemand::TWebDeskVersionOnDemand(Ask ask, Post post)
    : ask_(std::move(ask)), post_(std::move(post)), mainThread_(std::this_thread::get_id()) {}

AnsiString TWebDeskVersionOnDemand::Get() {
  if (std::this_thread::get_id() == mainThread_) return AnswerOnMainThread();
  std::unique_lock lock(mutex_);
  if (!version_ && !stopped_ && !asked_) {
    asked_ = true;
    lock.unlock();
    post_([this] { AnswerWaiting(); });
    lock.lock();
  }
  answered_.wait(lock, [this] { return version_ || stopped_; });
  return version_.value_or(AnsiString());
}

void TWebDeskVersionOnDemand::AnswerWaiting() {
  {
    std::lock_guard lock(mutex_);
    if (!asked_ || version_ || stopped_ || answering_) return;
  }
  AnswerOnMainThread();
}

AnsiString TWebDeskVersionOnDemand::AnswerOnMainThread() {
  {
    std::lock_guard lock(mutex_);
    if (version_) return *version_;
    // A question that comes while the library is asked, from a warning's event loop, is not
    // asked again.
    if (answering_) return AnsiString();
    answering_ = true;
  }
  // The library is asked without the lock: it may show a warning and handle events meanwhile.
  AnsiString version;
  try {
    version = ask_();
  } catch (...) {
    // An error raised by the library leaves the version empty.
  }
  std::lock_guard lock(mutex_);
  answering_ = false;
  if (!version_) version_ = std::move(version);
  answered_.notify_all();
  return *version_;
}

void TWebDeskVersionOnDemand::StopAnswering() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  answered_.notify_all();
}
