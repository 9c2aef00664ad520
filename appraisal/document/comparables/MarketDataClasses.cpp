#include "appraisal/document/comparables/MarketDataClasses.h"

#include "core/data/KXDataItemRows.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_VALUO_IMAGE;
TKXDataClass DC_VALUO_DETAIL;
TKXDataClass DC_CEMAP_DETAIL;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The picture's address at the service, and the picture once downloaded.
DataItem imageItems[] = {
    Saved("URL", dtString),
    Saved("Image", dtFile),
    EndOfTable(),
};

// An offer: "Typ nemovitosti" is 0 for a flat, 1 for a house and 2 for land; "Druh objektu",
// "Konstrukce" and "Technicky stav" are the service's codes, whose texts the comparison writes
// into "DruhValuo", "KonstrukceValuo" and "TechStavValuo". "Vyber" marks the offers the user
// takes from a search; "Id" is the offer's number at the service, by which the attachments'
// cards find their comparable again.
DataItem detailItems[] = {
    RunTime("Vyber", dtBool),
    Saved("Id", dtDword),
    Saved("Nazev", dtString),
    Saved("Adresa", dtString),
    Saved("Typ nemovitosti", dtDword),
    Saved("Druh objektu", dtDword),
    Saved("Konstrukce", dtDword),
    Saved("Technicky stav", dtDword),
    Saved("IsFlat", dtBool),
    Saved("DruhValuo", dtString),
    Saved("KonstrukceValuo", dtString),
    Saved("TechStavValuo", dtString),
    Saved("Popis", dtString),
    Saved("Cena", dtDouble),
    Saved("Plocha pozemku", dtDouble),
    Saved("Plocha zahrada", dtDouble),
    Saved("Zastavena plocha", dtDouble),
    Saved("Uzitna plocha", dtDouble),
    Saved("Pocet garazi", dtDword),
    Saved("Pocet podlazi", dtDword),
    Saved("GPS lat", dtDouble),
    Saved("GPS lon", dtDouble),
    Saved("Datum", dtString),
    Saved("Fotografie", dtList, &DC_VALUO_IMAGE),
    EndOfTable(),
};

// Nothing of a CeMap record is read or written yet: a comparable only holds one.
DataItem cemapItems[] = {
    EndOfTable(),
};

}  // namespace

void RegisterMarketDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_VALUO_IMAGE.Declare("DC_VALUO_IMAGE", 0, imageItems, 0, nullptr, nullptr, true);
  DC_VALUO_DETAIL.Declare("DC_VALUO_DETAIL", 0, detailItems, 0, nullptr, nullptr, true);
  DC_CEMAP_DETAIL.Declare("DC_CEMAP_DETAIL", 0, cemapItems, 0, nullptr, nullptr, true);
}
