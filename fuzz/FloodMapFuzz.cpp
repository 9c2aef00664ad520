// Answers of the flood-map service: the selector byte chooses the report order (even) or the
// report information (odd); the bytes up to the first 0 byte are the service's answer, the
// rest the map picture that any other address gives. A stored map is always a JPEG.
#include "FuzzInput.h"

#include "appraisal/floodmap/FloodMapService.h"
#include "core/data/KXFile.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"

namespace {

class FloodMapFuzzTransport : public HttpsTransport {
 public:
  FloodMapFuzzTransport(std::string_view answer, std::string_view picture) : answer_(answer), picture_(picture) {}
  std::string Get(const HttpsRequest& request) override {
    if (request.url.find("/restApi/") != std::string::npos) return std::string(answer_);
    return std::string(picture_);
  }

 private:
  std::string_view answer_;
  std::string_view picture_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  const std::size_t split = bytes.find('\0');
  FloodMapFuzzTransport transport(bytes.substr(0, split),
                                  split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  TFloodMapService service(transport, "https://fluvio.test");
  WalletState() = {};
  try {
    if (selector % 2 == 0) {
      TKXString number;
      if (service.CreateReport(1, number, "KEY", "P") < -2) Broken("an order result below -2");
      return 0;
    }
    TKXFile mapa;
    const int zone = service.GetReport(1, mapa, "KEY", "R");
    if (zone < -1) Broken("a zone below -1");
    if (!mapa.IsEmpty() && mapa.GetFile()->Bytes().substr(0, 2) != "\xFF\xD8") Broken("a stored map that is no JPEG");
  } catch (const EFloodMapError&) {
  }
  return 0;
}
