// A 50 MB attachment sent with iPodatelna: its content encoded in Base64 with line breaks, put
// into the SOAP request and handed to the transport, which here only takes the request's bytes
// and answers at once, so that the run measures the program's own work on the request.
#include "BenchFolder.h"

#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaOperations.h"
#include "core/data/KXFile.h"
#include "platform/net/HttpsClientTls.h"
#include "platform/rtl/files/Stream.h"
#include "tests/support/ServicesFileForTests.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::size_t kPodatelnaAttachmentBytes = 50u * 1024 * 1024;

// The service as far as the request goes: it reads the length and answers a document's ID.
class TakingTransport : public HttpsTransport {
 public:
  std::string Get(const HttpsRequest&) override { return {}; }
  HttpsAnswer Exchange(const HttpsRequest& request) override {
    sent += request.postBody ? request.postBody->size() : 0;
    if (request.client && request.client->onHeaderLine) request.client->onHeaderLine("Content-Length: 11\r\n");
    return {200, "<ID>42</ID>"};
  }
  std::uint64_t sent = 0;
};

void PodatelnaAttachmentRequest(benchmark::State& state) {
  // The bank's host as an installation names it: without one nothing is sent.
  const BenchFolder folder;
  const TServiceFiles previousServices = SetServiceFiles(
      {WriteServicesFileForTest(QString::fromStdString(folder.Path() + "/sluzby.ini"), "HBPodatelna=podatelna.banka.example\n"),
       ""});
  auto transport = std::make_shared<TakingTransport>();
  const std::shared_ptr<HttpsTransport> previous = SetHttpsTransport(transport);
  TMemoryStream content;
  std::string bytes(kPodatelnaAttachmentBytes, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 2654435761u >> 24);
  content.WriteBuffer(bytes.data(), bytes.size());
  TKXFile file;
  file.SetStream(&content);
  file.ChangeName("Vykres.pdf");
  TPodatelna podatelna;
  for (auto _ : state)
    if (!SendAttachment(podatelna, file, 4711)) state.SkipWithError("the attachment was not taken");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPodatelnaAttachmentBytes));
  state.counters["request_bytes"] = double(transport->sent) / double(state.iterations());
  SetHttpsTransport(previous);
  SetServiceFiles(previousServices);
}
BENCHMARK(PodatelnaAttachmentRequest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
