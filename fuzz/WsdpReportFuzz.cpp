// Replies of the cadastre's report service. The selector byte chooses the operation: an order
// of an extract (0), a report's state (1), its price (2), its download (3); the next byte is the
// reply's HTTP status class (even: 200, odd: 500, so that faults are read too) and the rest the
// reply body.
#include "FuzzInput.h"

#include "services/cadastre/Katastr.h"
#include "platform/rtl/files/Stream.h"

namespace wsdpreportfuzz {

class WsdpReportFuzzTransport : public HttpsTransport {
 public:
  WsdpReportFuzzTransport(std::string_view reply, long status) : reply_(reply), status_(status) {}
  std::string Get(const HttpsRequest&) override { return {}; }
  HttpsAnswer Exchange(const HttpsRequest&) override { return {status_, std::string(reply_)}; }

 private:
  std::string_view reply_;
  long status_;
};

TAXARO_FUZZ_ENTRY(wsdp_report) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes) % 4;
  const long status = TakeSelector(bytes) % 2 ? 500 : 200;
  TFKatastr module(TWsdpSettings{"https://wsdp.test", "", "", ""},
                   std::make_shared<WsdpReportFuzzTransport>(bytes, status));
  AnsiString message;
  switch (selector) {
    case 0: {
      TKXString xmlId;
      const TKXString id = module.OrderLvReport(600016, 1234, 2, message, &xmlId);
      if (!id.IsEmpty() && !message.empty()) Broken("an order with an id and a message");
      break;
    }
    case 1: {
      const char state = module.ReportState(message, TKXString("R1"));
      if (state < 0 || state > 8) Broken("a state outside 0 to 8");
      break;
    }
    case 2:
      module.ReportPrice(message, TKXString("R1"));
      break;
    default: {
      TMemoryStream target;
      if (module.FetchReport(&target, message, TKXString("R1"))) {
        if (target.GetPosition() != target.GetSize()) Broken("a download not left at its end");
        if (!message.empty()) Broken("a download with a message");
      }
      break;
    }
  }
  return 0;
}

}  // namespace wsdpreportfuzz
