// The forest stands read from a forestry geoportal's book: the input (as UTF-8) stands in for
// the result of one of the three page scripts, chosen by the first byte (0 the storeys, 1 the
// stand's labels, 2 the stand group's text), the other two being a stand's usual results. The
// storeys are read with and without the afforestation rows, handed over as the library's
// records and given back. Every row must carry its storey's mark, and a second reading of the
// same results must add nothing.
#include "FuzzInput.h"

#include "platform/webdesk/WebDeskRecords.h"
#include "webdesk/JsonReader.h"
#include "webdesk/lookups/ForestStands.h"

#include <QString>

namespace foreststandsfuzz {

extern "C" {
webdesk_abi::FreeUHUL FreeUHUL;
}

TAXARO_FUZZ_ENTRY(forest_stands) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  const QString input = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  TStandScriptResults results{
      QStringLiteral("\"PSK\""), QStringLiteral(R"(["Oddělení:","1","Dílec:","a","Porost:","2"])"),
      QStringLiteral(R"([{"etaz":["Etáž:","1","Parc. plocha etáže:","0,5"],"hlavicka":["","1","2"],)"
                     R"("porost":[["smrk","SM","100","","","","3",""]],"zalesneni":[["buk","x","BK","0,1"]]}])")};
  if (selector % 3 == 0) results.Storeys = input;
  if (selector % 3 == 1) results.Labels = input;
  if (selector % 3 == 2) results.Group = input;
  for (bool afforestation : {false, true}) {
    std::vector<TEtaz> stands;
    TipwJSON json;
    const int count = AppendStands(stands, json, results, afforestation);
    if (count != int(stands.size())) Broken("the count is not what was read");
    if (AppendStands(stands, json, results, afforestation) != count) Broken("a storey was read twice");
    for (const TEtaz& etaz : stands) {
      for (const TEtazPorost& row : etaz.Porosty)
        if (row.PorostEtaz != etaz.PorostEtaz || row.PlochaEtaze != etaz.PlochaEtaze) Broken("a row left its storey");
      PlatnostOd(etaz.Platnost);
    }
    FreeUHUL(HandOverStands(stands));
  }
  return 0;
}

}  // namespace foreststandsfuzz
