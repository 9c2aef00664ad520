/*
 * Reads construction cost items from a web page and passes them to a caller as heap records. One
 * of the two page scripts returns an array of objects, ReadThuItems turns it into items in code
 * page 1250, and HandOverThu copies these into a list that the caller gives back through FreeThu.
 * Both scripts use the same member names, so one reader serves both pages.
 */
#include "webdesk/lookups/CostIndicators.h"

#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/JsonReader.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/lookups/LookupLists.h"
#include "webdesk/cadastre/CadastreScripts.h"

extern "C" {
// Declared first with C linkage, which the definition at the end of the file then takes over.
webdesk_abi::FreeThu FreeThu;
}

const char* const kThuPanelsScript =
    "var lines = document.getElementsByClassName('panel-default panelPolozky');var count = lines.length;var pole = "
    "[];for(let i=0; i<count; i++)   {    var obj = {cislo:'', nazev:'', cena:''};    obj.cislo =  "
    "lines[i].getElementsByClassName('cislo')[0].innerText;    obj.nazev =  "
    "lines[i].getElementsByClassName('nazev')[0].innerText;    obj.cena =  "
    "lines[i].getElementsByClassName('cena')[0].innerText;    pole[i] = obj;    }result = pole;";

// Row 0 is the header, so row i is stored at i-1 and the array starts without a hole. The number's
// class is written "Cislo" here but "cislo" in the panels.
const char* const kThuGridScript =
    " var lines = document.getElementsByClassName('rts-grid')[0].rows; var count = lines.length; var pole = []; "
    "for(let i=1; i<count; i++)    {     var obj = {cislo:'', nazev:'', cena:''};     obj.cislo =  "
    "lines[i].getElementsByClassName('Cislo')[0].innerText;     obj.nazev =  "
    "lines[i].getElementsByClassName('nazev')[0].innerText;     obj.cena =  "
    "lines[i].getElementsByClassName('text-end')[0].innerText;     pole[i-1] = obj;     } result = pole;";

QString ThuAddress(const QString& suffix) {
  return QString::fromStdString(OutsideSiteRoot(OutsideSite::CostIndicators)) + QLatin1String(kThuPath) + suffix;
}

// The no-break space is compared as its code page 1250 byte, so the text must be converted before.
// "| 1 250" gives "1 250": blanks inside the price stay.
AnsiString TrimThuPrice(AnsiString price) {
  std::size_t start = 0;
  while (start < price.size() && (price[start] == '|' || price[start] == ' ' || price[start] == '\xA0')) ++start;
  return price.substr(start);
}

namespace {

// Items are counted from 1 in the path. A missing member gives an empty text, and the item is
// still kept.
AnsiString ThuText(TipwJSON& json, int item, const char* member) {
  if (!json.XPath(QStringLiteral("/json/[%1]/%2").arg(item).arg(QLatin1String(member)))) return {};
  AnsiString text = QStringToAnsi(json.XText());
  return StripQuotesAnsi(text);
}

}  // namespace

std::vector<TVytezovaneThu> ReadThuItems(TipwJSON& json, const QString& result) {
  std::vector<TVytezovaneThu> items;
  json.Reset();
  json.InputData(result);
  const bool parsed = json.Parse() && json.XPath(QStringLiteral("/json"));
  const int count = parsed ? json.XChildCount() : 0;
  for (int i = 1; i <= count; ++i)
    items.push_back({ThuText(json, i, "cislo"), ThuText(json, i, "nazev"), TrimThuPrice(ThuText(json, i, "cena"))});
  json.Reset();
  return items;
}

TTHUItem** HandOverThu(const std::vector<TVytezovaneThu>& items) {
  TTHUItem** list = WebDeskNewList<TTHUItem>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The record is raw memory, so each of the three pointers has to be set before the caller sees
    // it.
    auto* record = static_cast<TTHUItem*>(WebDeskAllocate(sizeof(TTHUItem)));
    record->cislo = LookupText(items[i].cislo);
    record->nazev = LookupText(items[i].nazev);
    record->cena = LookupText(items[i].cena);
    list[i] = record;
  }
  return list;
}

std::int32_t FreeThu(TTHUItem** list) {
  // A text field added to the record in HandOverThu must be released here too.
  ReleaseLookupList(list, [](TTHUItem& item) {
    for (char* text : {item.cislo, item.nazev, item.cena}) WebDeskRelease(text);
  });
  return 0;
}
