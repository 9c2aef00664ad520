// Answers of the flood-map service and its map picture. The selector byte chooses the report
// order (0), the report information (1), whose bytes up to the first 0 byte are the service's
// answer and the rest the map picture, or the map picture alone (2) behind a valid report
// information. A stored map is always a JPEG.
#include "FuzzInput.h"

#include "appraisal/sections/floodmap/FloodMapService.h"
#include "core/data/KXFile.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"

namespace floodmapfuzz {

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

TAXARO_FUZZ_ENTRY(flood_map) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes) % 3;
  static const std::string kValidInfo =
      R"([{"status":"ok","message":[{},{"im":{"propertyRisk":"2","propertyMap":"https://fluvio.test/m.png"}}]}])";
  const std::size_t split = selector == 2 ? std::string_view::npos : bytes.find('\0');
  const std::string_view answer = selector == 2 ? std::string_view(kValidInfo) : bytes.substr(0, split);
  const std::string_view picture =
      selector == 2 ? bytes : (split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  FloodMapFuzzTransport transport(answer, picture);
  TFloodMapService service(transport, "https://fluvio.test");
  WalletState() = {};
  try {
    if (selector == 0) {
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

}  // namespace floodmapfuzz
