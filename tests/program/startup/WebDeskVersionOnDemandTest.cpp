/*
 * Tests an object that asks a library for its version only when somebody needs it, on the main
 * thread, and keeps the answer. Get on a worker hands a call to the main thread and waits; the
 * main thread answers by handling its queue or through AnswerWaiting. Get on the main thread asks
 * directly. StopAnswering releases waiting workers with an empty version.
 */
#include "program/startup/WebDeskVersionOnDemand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The main thread's side as the program has it: calls handed to it wait in a queue until it
// handles its events; the library's answers are counted.
class WebDeskVersionOnDemandTest : public testing::Test {
 protected:
  AnsiString Ask() {
    ++asked_;
    return "1.97";
  }
  void Post(std::function<void()> call) {
    std::lock_guard lock(queueMutex_);
    posted_.push_back(std::move(call));
  }
  // Handles the calls handed over so far; false when there were none.
  bool HandleEvents() {
    std::vector<std::function<void()>> calls;
    {
      // The calls are taken out under the lock but run without it. A call that posts another one
      // would otherwise block on the same mutex.
      std::lock_guard lock(queueMutex_);
      calls.swap(posted_);
    }
    for (auto& call : calls) call();
    return !calls.empty();
  }
  // Get on the worker returns only after this thread has run its call, so a plain wait for the
  // future would hang.
  void HandleEventsUntil(const std::future<AnsiString>& answer) {
    while (answer.wait_for(1ms) != std::future_status::ready) HandleEvents();
  }

  std::atomic<int> asked_{0};
  std::mutex queueMutex_;
  std::vector<std::function<void()>> posted_;
  // Declared last, so it is built after the counter, the mutex and the queue that its functions
  // use, and destroyed before them.
  TWebDeskVersionOnDemand version_{[this] { return Ask(); }, [this](std::function<void()> call) { Post(std::move(call)); }};
};

TEST_F(WebDeskVersionOnDemandTest, NothingIsAskedUntilACheckNeedsTheVersion) {
  version_.AnswerWaiting();
  EXPECT_FALSE(HandleEvents());
  EXPECT_EQ(asked_, 0);
}

TEST_F(WebDeskVersionOnDemandTest, AWorkersQuestionIsAnsweredOnTheMainThreadOnce) {
  std::thread::id askedOn;
  TWebDeskVersionOnDemand version([&] { askedOn = std::this_thread::get_id(); ++asked_; return AnsiString("1.97"); },
                                  [this](std::function<void()> call) { Post(std::move(call)); });
  // The second worker gets the kept answer, so the count stays at 1.
  for (int worker = 0; worker < 2; ++worker) {
    std::future<AnsiString> answer = std::async(std::launch::async, [&] { return version.Get(); });
    HandleEventsUntil(answer);
    EXPECT_EQ(answer.get(), "1.97");
  }
  EXPECT_EQ(askedOn, std::this_thread::get_id());
  EXPECT_EQ(asked_, 1);
}

TEST_F(WebDeskVersionOnDemandTest, TheStartsWaitAnswersWithoutTheEventLoop) {
  std::future<AnsiString> answer = std::async(std::launch::async, [this] { return version_.Get(); });
  while (answer.wait_for(1ms) != std::future_status::ready) version_.AnswerWaiting();
  EXPECT_EQ(answer.get(), "1.97");
  // The call handed to the event loop meanwhile asks nothing again.
  HandleEvents();
  EXPECT_EQ(asked_, 1);
}

TEST_F(WebDeskVersionOnDemandTest, TheMainThreadAsksAtOnce) {
  EXPECT_EQ(version_.Get(), "1.97");
  EXPECT_EQ(version_.Get(), "1.97");
  EXPECT_FALSE(HandleEvents());
  EXPECT_EQ(asked_, 1);
}

TEST_F(WebDeskVersionOnDemandTest, AWorkerWaitingAtTheEndGetsNoVersionAndTheLibraryIsNotAsked) {
  std::future<AnsiString> answer = std::async(std::launch::async, [this] { return version_.Get(); });
  // Waits until the worker has posted its call, so that StopAnswering meets a question already
  // asked. The lock is released in each round to let Post in.
  while (true) {
    std::lock_guard lock(queueMutex_);
    if (!posted_.empty()) break;
  }
  version_.StopAnswering();
  EXPECT_EQ(answer.get(), "");
  HandleEvents();
  EXPECT_EQ(asked_, 0);
  // A later worker does not wait either.
  EXPECT_EQ(std::async(std::launch::async, [this] { return version_.Get(); }).get(), "");
}

// The exception is thrown inside a call that HandleEvents runs. It must not escape there, and the
// worker must still be released.
TEST_F(WebDeskVersionOnDemandTest, AnErrorOfTheLibraryLeavesTheVersionEmpty) {
  TWebDeskVersionOnDemand version([]() -> AnsiString { throw std::runtime_error("library"); },
                                  [this](std::function<void()> call) { Post(std::move(call)); });
  std::future<AnsiString> answer = std::async(std::launch::async, [&] { return version.Get(); });
  HandleEventsUntil(answer);
  EXPECT_EQ(answer.get(), "");
}

}  // namespace
