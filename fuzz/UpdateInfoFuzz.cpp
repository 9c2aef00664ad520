// The update information as the maker's server (or whoever answers in its place) sends it:
// evaluated by both checks, which also reload the service blocks from it.
#include "FuzzInput.h"

#include "platform/net/HttpsClient.h"
#include "program/startup/ServiceBlocks.h"
#include "program/startup/UpdateCheck.h"

#include <memory>

namespace updateinfofuzz {

// Answers every request with the input.
class InputTransport : public HttpsTransport {
 public:
  std::string Get(const HttpsRequest& request) override {
    if (answer.size() > request.maxBytes) throw ENetError("too large");
    return answer;
  }
  std::string answer;
};

TAXARO_FUZZ_ENTRY(update_info) {
  static auto transport = [] {
    auto made = std::make_shared<InputTransport>();
    SetHttpsTransport(made);
    SetWebDeskVersionQuery([] { return AnsiString("1.0.0"); });
    return made;
  }();
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  transport->answer = std::string(bytes);
  std::vector<AnsiString> lines;
  UpdateFindings found;
  const int result = selector % 2 ? CheckForUpdateWithHistory(&lines, found, false, selector % 4 == 1)
                                  : CheckForUpdate(selector % 4 == 0 ? &lines : nullptr, found, false);
  if (result != ucFailed && result != ucNothing && result != ucNotices && result != ucNewer)
    Broken("a check gave an unknown result");
  for (int i = 0; i < TBlokace::ServiceCount; ++i) Blokace().Block(TBlokace::Service(i));
  return 0;
}

}  // namespace updateinfofuzz
