/*
 * Checks that the waiting transport keeps the event loop running while another transport blocks,
 * and passes on its answer or its exception.
 */
#include "appraisal/sections/forms/FloodMapWaitingTransport.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Answers once the test lets it, as a slow server would.
class FloodMapHeldTransport : public HttpsTransport {
 public:
  std::string Get(const HttpsRequest& request) override {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (request.url == "fail") throw ENetError("HTTPS: the server answered 500");
    return "answer of " + request.url;
  }
  std::atomic<bool> released{false};
};

TEST(FloodMapWaitingTransportTest, TheWindowKeepsWorkingWhileTheAnswerIsAwaited) {
  FloodMapHeldTransport held;
  TFloodMapWaitingTransport waiting(held);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // The answer is released only from the third tick. If the wait did not process events, no tick
    // would come and the call would not return.
    if (++ticks == 3) held.released = true;
  });
  timer.start(10);
  HttpsRequest request;
  request.url = "map";
  EXPECT_EQ(waiting.Get(request), "answer of map");
  EXPECT_GE(ticks, 3);

  // The transport is still released, so this call fails without waiting.
  request.url = "fail";
  EXPECT_THROW(waiting.Get(request), ENetError);
}

}  // namespace
