/*
 * Keeps the program's events going during an HTTPS transfer: with a Qt application present, the
 * transfer runs on a worker thread while the calling thread runs a local event loop. The two entry
 * points at the end differ in whether that loop takes user input. The worker leaves its answer or
 * its exception in locals of the waiting call, which returns or rethrows it on the caller's
 * thread.
 */
#include "platform/net/HttpsClient.h"

#include "platform/rtl/system/LocalLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QString>
#include <QUrl>

#include <exception>
#include <thread>

HttpsAnswer HttpsTransport::Exchange(const HttpsRequest& request) {
  if (request.postBody) throw ENetError("HTTPS: this transport cannot post");
  HttpsAnswer answer;
  answer.body = Get(request);
  // Get returns a body alone, so a return without an exception is reported as status 200.
  answer.status = 200;
  return answer;
}

QString ServerWaitText(const HttpsRequest& request) {
  const QString server = QUrl(QString::fromStdString(request.url)).host();
  const QString waiting = QStringLiteral("Program čeká na odpověď serveru ") + server + QStringLiteral(". ");
  if (request.timeoutSeconds > 0)
    return waiting + QStringLiteral("Čekání skončí samo, nejpozději za %1 s.").arg(request.timeoutSeconds);
  return waiting + QStringLiteral("Čekání skončí, jakmile server odpoví nebo se spojení přeruší.");
}

namespace {

HttpsAnswer ExchangeWhileLooping(HttpsTransport& transport, const HttpsRequest& request,
                                 QEventLoop::ProcessEventsFlags flags) {
  HttpsAnswer answer;
  std::exception_ptr failure;
  if (!QCoreApplication::instance()) {
    // Without an event loop there is nothing to keep going while waiting.
    return transport.Exchange(request);
  }
  QEventLoop loop;
  std::thread worker([&] {
    try {
      answer = transport.Exchange(request);
    } catch (...) {
      // An exception that left the thread function would end the program, so it is kept for the
      // caller's thread.
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // The quit is queued to the loop, so it cannot be lost if the worker finishes before exec.
  ExecLocalLoop(loop, ServerWaitText(request), flags);
  // The join comes before answer and failure are read: until then the worker may still be using
  // these locals and the loop.
  worker.join();
  if (failure) std::rethrow_exception(failure);
  return answer;
}

}  // namespace

HttpsAnswer ExchangeOnWorker(HttpsTransport& transport, const HttpsRequest& request) {
  return ExchangeWhileLooping(transport, request, QEventLoop::ExcludeUserInputEvents);
}

HttpsAnswer ExchangeOnWorkerTakingInput(HttpsTransport& transport, const HttpsRequest& request) {
  return ExchangeWhileLooping(transport, request, QEventLoop::AllEvents);
}
