// The registry's title-deed extract in XML, in its layouts 1.0 and 3.0, each told by its root. No
// cadastre module runs: owners are not completed.
// The promises checked: every item the reader numbered took its number from the identification's
// counter, one after another, so the counter ends on the last number handed out; an extract it
// refuses leaves the deed and the counter as they were.
#include "FuzzInput.h"

#include "services/cadastre/LvXml.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <string>

namespace lvxmlfuzz {

TAXARO_FUZZ_ENTRY(lv_xml) {
  const std::string bytes(BytesOf(data, size));
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetDword("Last LV ID", 10);
  TKXDataClassObject lv(&DC_LV);
  AnsiString message;
  const bool read = ParseLvXml(identification, bytes, lv, message);
  std::uint32_t numbered = 0;
  for (const char* list : {"Vlastnici", "Pozemky", "Stavby", "Jednotky", "Prava stavby", "Sekce B1", "Sekce C", "Sekce D",
                           "Sekce E"})
    numbered += lv.GetList(list)->GetCount();
  if (!read) {
    if (message.empty()) Broken("a refused extract without a message");
    if (numbered != 0 || identification.GetDword("Last LV ID") != 10 || !lv.GetString("Nazev").IsEmpty())
      Broken("a refused extract half read");
    return 0;
  }
  if (identification.GetDword("Last LV ID") != 10 + numbered) Broken("items numbered past the counter");
  return 0;
}

}  // namespace lvxmlfuzz
