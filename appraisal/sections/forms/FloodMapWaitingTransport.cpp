/*
 * Runs the blocking transfer on a worker thread while the calling thread processes events without
 * user input in 20 ms steps, then hands over its answer or rethrows its exception.
 */
#include "appraisal/sections/forms/FloodMapWaitingTransport.h"

#include "platform/rtl/system/LocalLoop.h"

#include <QEventLoop>
#include <QString>

#include <chrono>
#include <future>

std::string TFloodMapWaitingTransport::Get(const HttpsRequest& request) {
  std::future<std::string> answer =
      std::async(std::launch::async, [this, &request] { return transport_.Get(request); });
  const TLocalLoopRun wait(ServerWaitText(request));
  while (answer.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
    ProcessEventsLocally(QEventLoop::ExcludeUserInputEvents, 20);
  return answer.get();
}
