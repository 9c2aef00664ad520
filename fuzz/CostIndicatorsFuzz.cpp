// The cost indicators of the RTS pages: the input (as UTF-8) is a page script's result, read
// into items, handed over as the library's records and given back. No price may keep a
// leading bar, blank or no-break space.
#include "FuzzInput.h"

#include "platform/webdesk/WebDeskRecords.h"
#include "webdesk/JsonReader.h"
#include "webdesk/lookups/CostIndicators.h"

#include <QString>

namespace costindicatorsfuzz {

extern "C" {
webdesk_abi::FreeThu FreeThu;
}

TAXARO_FUZZ_ENTRY(cost_indicators) {
  const std::string_view bytes = BytesOf(data, size);
  TipwJSON json;
  const std::vector<TVytezovaneThu> items =
      ReadThuItems(json, QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
  for (const TVytezovaneThu& item : items)
    if (!item.cena.empty() && (item.cena[0] == '|' || item.cena[0] == ' ' || item.cena[0] == '\xA0'))
      Broken("a price kept its leading bar or blank");
  FreeThu(HandOverThu(items));
  return 0;
}

}  // namespace costindicatorsfuzz
