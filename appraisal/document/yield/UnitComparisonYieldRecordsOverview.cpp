/*
 * Defines the tables of a single unit and of the whole overview, declares both classes, and finds
 * units by number. The overview keeps flats, non-residential units and garages in three lists of
 * one record class. Links between the lists go by number, not by pointer: a flat's "Ref jednotka"
 * holds the "Idx jednotka" of its garage, and the garage's "Ref jednotka" holds that of the flat.
 * Renumbering one side therefore means correcting the other, as ConvertOverview does.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecordsDefaults.h"
#include "appraisal/document/yield/UnitComparisonYieldRecordsTables.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

using namespace unityield;

// One table serves all three kinds of unit, so a garage record has the flat's items as well. "Typ
// prostoru" is saved, while its text exists at run time only. Where a row has a fourth argument,
// it adds a readable Czech text to the item name, and the null before it says that the row has no
// sub-class. InitOverviewItem sets items by these names, so a renamed row must be renamed there
// too.
DataItem overviewItemItems[] = {
    Saved("Objekt", dtString),
    Saved("Cislo", dtString),
    Saved("Kategorie", dtString),
    Saved("Podlazi", dtInt8),
    Saved("Plocha", dtDouble),
    Saved("Plocha sklep", dtDouble),
    Saved("Plocha balkon", dtDouble),
    Saved("Plocha zahrada", dtDouble),
    Saved("Upravena plocha", dtDouble),
    Saved("Zapocitatelna plocha", dtDouble),
    Saved("Typ prostoru", dtWord),
    RunTime("Typ prostoru txt", dtString),
    Saved("Idx jednotka", dtDword),
    Saved("Ref jednotka", dtDword),
    Saved("Orientace", dtWord),
    Saved("Koef typu", dtDouble),
    Saved("Koef vybaveni", dtDouble),
    Saved("Koef velikost", dtDouble),
    Saved("Koef podlazi", dtDouble),
    Saved("Koef orientace", dtDouble),
    Saved("KC", dtDouble),
    Saved("JC", dtDouble),
    Saved("UJC", dtDouble),
    Saved("UC", dtDouble),
    Saved("TxtOrientace", dtString),
    Saved("JRC", dtDouble),
    Saved("RC", dtDouble),
    Saved("Opotrebeni", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("VHS", dtDouble),
    Saved("VHB", dtDouble),
    Saved("Present", dtBool),
    Saved("JON", dtDouble),
    Saved("KV", dtDouble),
    Saved("MN", dtDouble),
    Saved("ON", dtDouble),
    Saved("Najem", dtDouble),
    Saved("Naklady", dtDouble),
    Saved("Zisk", dtDouble),
    Saved("CV", dtDouble),
    Saved("KupniCena", dtDouble, nullptr, "Kupní cena"_cp),
    Saved("VZ", dtBool, nullptr, "Vhodná/nevhodná zástava"_cp),
    Saved("OCS", dtDouble, nullptr, "Obvyklá cena současná"_cp),
    Saved("OCB", dtDouble, nullptr, "Obvyklá cena budoucí"_cp),
    Saved("OCSDPH", dtDouble, nullptr, "Obvyklá cena současná bez DPH"_cp),
    Saved("OCBDPH", dtDouble, nullptr, "Obvyklá cena budoucí bez DPH"_cp),
    Saved("GarazBytu", dtString),
    Saved("GObjekt", dtString),
    Saved("GCislo", dtString),
    Saved("GPodlazi", dtInt8),
    Saved("GOC", dtDouble),
    Saved("COC", dtDouble),
    Saved("COCDPH", dtDouble),
    EndOfTable(),
};

// Flats and garages share one type class and non-residential units use the other, which decides
// the VAT rate a new type starts with. The figures from "RC" to "OCSbezDPH" repeat under the
// prefixes B, N and G. The area sums repeat in full under SB and SN, while SG has "Plocha" alone.
// "GOC" here is separate from the item of the same name in a unit record.
DataItem overviewItems[] = {
    Saved("Koef byt", dtDouble),
    Saved("Koef byt sklep", dtDouble),
    Saved("Koef byt balkon", dtDouble),
    Saved("Koef nebyt", dtDouble),
    Saved("Koef nebyt sklep", dtDouble),
    Saved("Koef nebyt balkon", dtDouble),
    Saved("Koef garaz", dtDouble),
    Saved("Byty", dtList, &DC_PREHLED_JEDNOTEK_ITEM),
    Saved("Nebyty", dtList, &DC_PREHLED_JEDNOTEK_ITEM),
    Saved("Garaze", dtList, &DC_PREHLED_JEDNOTEK_ITEM),
    Saved("Typy bytu", dtList, &DC_PREHLED_JEDNOTEK_TYP),
    Saved("Typy nebytu", dtList, &DC_PREHLED_JEDNOTEK_TYP_N),
    Saved("Typy garazi", dtList, &DC_PREHLED_JEDNOTEK_TYP),
    Saved("Ve vice objektech", dtBool),
    Saved("BRC", dtDouble),
    Saved("BVHS", dtDouble),
    Saved("BVHB", dtDouble),
    Saved("BPC", dtDouble),
    Saved("BVNajem", dtDouble),
    Saved("BVNaklady", dtDouble),
    Saved("BVZisk", dtDouble),
    Saved("BVC", dtDouble),
    Saved("BKC", dtDouble),
    Saved("BOC", dtDouble),
    Saved("BOCbezDPH", dtDouble),
    Saved("BOCS", dtDouble),
    Saved("BOCSbezDPH", dtDouble),
    Saved("SBPlocha", dtDouble),
    Saved("SBBalkon", dtDouble),
    Saved("SBSklep", dtDouble),
    Saved("SBZahrada", dtDouble),
    Saved("SBCelkem", dtDouble),
    Saved("SBZapPlocha", dtDouble),
    Saved("NRC", dtDouble),
    Saved("NVHS", dtDouble),
    Saved("NVHB", dtDouble),
    Saved("NPC", dtDouble),
    Saved("NVNajem", dtDouble),
    Saved("NVNaklady", dtDouble),
    Saved("NVZisk", dtDouble),
    Saved("NVC", dtDouble),
    Saved("NKC", dtDouble),
    Saved("NOC", dtDouble),
    Saved("NOCbezDPH", dtDouble),
    Saved("NOCS", dtDouble),
    Saved("NOCSbezDPH", dtDouble),
    Saved("SNPlocha", dtDouble),
    Saved("SNBalkon", dtDouble),
    Saved("SNSklep", dtDouble),
    Saved("SNZahrada", dtDouble),
    Saved("SNCelkem", dtDouble),
    Saved("SNZapPlocha", dtDouble),
    Saved("GRC", dtDouble),
    Saved("GVHS", dtDouble),
    Saved("GVHB", dtDouble),
    Saved("GPC", dtDouble),
    Saved("GVNajem", dtDouble),
    Saved("GVNaklady", dtDouble),
    Saved("GVZisk", dtDouble),
    Saved("GVC", dtDouble),
    Saved("GKC", dtDouble),
    Saved("GOC", dtDouble),
    Saved("GOCbezDPH", dtDouble),
    Saved("GOCS", dtDouble),
    Saved("GOCSbezDPH", dtDouble),
    Saved("SGPlocha", dtDouble),
    Saved("Base index", dtDword),
    Saved("Typ seznamu jednotek", dtDword),
    RunTime("IsPrehledKN", dtBool),
    RunTime("IsPrehledMan", dtBool),
    RunTime("IsPrehledAny", dtBool),
    Saved("Celkem ZP", dtDouble),
    Saved("Celkem OC", dtDouble),
    Saved("Celkem KC", dtDouble),
    Saved("Jednotky", dtList, &DC_VECNA_THU),
    Saved("Jednotky KN", dtList, &DC_VECNA_THU),
    EndOfTable(),
};

// The cast is unchecked, so this may only be used on lists whose elements hold data objects.
TKXDataObject* RecordOf(TKXBasic* element) {
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

}  // namespace

namespace unityield {

void DeclareOverviewItemClass() {
  DC_PREHLED_JEDNOTEK_ITEM.Declare("DC_PREHLED_JEDNOTEK_ITEM", 0, overviewItemItems, 0, InitOverviewItem, nullptr,
                                   true);
}

void DeclareOverviewClass() {
  // The class is at version 1, and ConvertOverview takes over overviews stored at version 0. That
  // routine is not told which version it receives and renumbers whatever it gets, so a further
  // version step must take this into account.
  DC_PREHLED_JEDNOTEK.Declare("DC_PREHLED_JEDNOTEK", 1, overviewItems, 0, InitOverview, ConvertOverview, true);
}

}  // namespace unityield

// Searches from the front and compares each unit, so with duplicate numbers the earliest one is
// returned. NumberUnits calls this once per flat with a garage: 200 such flats and 100 garages can
// take 20,000 comparisons.
TKXDataObject* FindOverviewItemByIndex(TKXList* list, std::uint32_t number) {
  if (!list) return nullptr;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXDataObject* unit = RecordOf(list->GetItem(i));
    // An empty number would match a unit whose own number is empty, so callers rule that out
    // first, as NumberUnits does.
    if (unit && unit->GetDword("Idx jednotka") == number) return unit;
  }
  return nullptr;
}
