#include "appraisal/sections/forms/FloodMapWaitingTransport.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <future>

std::string TFloodMapWaitingTransport::Get(const HttpsRequest& request) {
  std::future<std::string> answer =
      std::async(std::launch::async, [this, &request] { return transport_.Get(request); });
  while (answer.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  return answer.get();
}
