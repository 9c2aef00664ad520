/*
 * Composes captions for buildings and parcels from the text fields and codes of their records.
 * FcBuildingNumber makes the opening part that both building captions share, and FcCodeName looks
 * a code up in a table ended by a null short name. FcBuildingUses derives such a table from
 * KnBuildingUses, with shorter names for some codes.
 */
#include "appraisal/identification/texts/FcCaptions.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

const FcCodeEntry FcBuildingTypes[] = {
    {"č.p."_cp, 0, "Budova s číslem popisným"_cp},
    {"č.e."_cp, 1, "Budova s číslem evidenčním"_cp},
    {"bez čp/če"_cp, 2, "Budova bez čísla popisného nebo evidenčního"_cp},
    {"rozest.", 3, "Rozestavěná budova"_cp},
    {"s roz.jed", 4, "Budova s rozestavěnými jednotkami"_cp},
    {"posch. garáž"_cp, 5, "Poschoďová garáž"_cp},
    {"vod.dílo"_cp, 6, "Vodní dílo"_cp},
    {nullptr, 0, nullptr},
};

namespace {

struct FcUseShort {
  std::uint32_t code;
  const char* shortName;
};

const FcUseShort kFcUseShortNames[] = {
    {1, "prům.obj"_cp}, {2, "zem.used"}, {3, "bydlení"_cp}, {6, "byt.dům"_cp}, {7, "rod.dům"_cp},
};

// Code 6 gives "byt.dům"; a code without an entry, such as 4, keeps the full text of its row.
const char* FcUseShortName(const KnCodeRow& row) {
  for (const FcUseShort& use : kFcUseShortNames)
    if (use.code == row.code) return use.shortName;
  return row.text;
}

AnsiString FcItemText(TKXDataObject& item, const char* key) { return item.GetString(key).c_str(); }

// ", " and the text when it is set.
AnsiString FcAppended(const char* separator, const AnsiString& text) {
  return text.empty() ? AnsiString() : separator + text;
}

// Part of town, the type's short name and, for a building with a number, the number.
AnsiString FcBuildingNumber(TKXDataObject& building) {
  const std::uint32_t type = building.GetDword("TypStavbyCode");
  AnsiString text = FcItemText(building, "CastObce");
  if (!text.empty()) text += ", ";
  text += FcCodeName(FcBuildingTypes, type);
  // Only types 0 and 1 carry a number: "Lhota, č.p. 12" for type 0, but "Lhota, rozest." for type
  // 3.
  if (type == 0 || type == 1) text += " " + FcItemText(building, "CPAll");
  return text;
}

}  // namespace

const FcCodeEntry* FcBuildingUses() {
  // Built on the first call and unchanged afterwards, so the returned pointer stays valid for
  // later callers.
  static const std::vector<FcCodeEntry> table = [] {
    std::vector<FcCodeEntry> rows;
    for (const KnCodeRow* row = KnBuildingUses; row->codeText; ++row)
      rows.push_back({FcUseShortName(*row), row->code, row->text});
    rows.push_back({nullptr, 0, nullptr});
    return rows;
  }();
  return table.data();
}

AnsiString FcCodeName(const FcCodeEntry* table, std::uint32_t code) {
  for (const FcCodeEntry* row = table; row->shortName; ++row)
    if (row->code == code) return row->shortName;
  return {};
}

AnsiString FcBuildingCaption(TKXDataObject& building) {
  return FcBuildingNumber(building) + FcAppended(", LV ", FcItemText(building, "LV")) +
         FcAppended(", ", FcItemText(building, "ZpusobVyuziti"));
}

AnsiString FcParcelCaption(TKXDataObject& parcel) {
  return FcItemText(parcel, "ParcelniCislo") + FcAppended(", LV ", FcItemText(parcel, "LV"));
}

AnsiString FcParcelListCaption(TKXList* parcels) {
  std::vector<TKXDataObject*> rows;
  bool severalDeeds = false;
  itemsearch::FirstInList(parcels, [&](TKXDataObject& parcel) {
    // Comparing with the first parcel is enough: if all match it, they share one deed. The rows
    // are collected first because the separator depends on the whole list.
    if (!rows.empty() && FcItemText(parcel, "IdLV") != FcItemText(*rows.front(), "IdLV")) severalDeeds = true;
    rows.push_back(&parcel);
    return false;
  });
  if (rows.empty()) return {};
  AnsiString text;
  for (TKXDataObject* parcel : rows) {
    // One deed gives "120/3, 121, LV 45"; several put each parcel on its own line with its own
    // deed number.
    if (!text.empty()) text += severalDeeds ? " \r\n" : ", ";
    text += FcItemText(*parcel, "ParcelniCislo");
    if (severalDeeds) text += FcAppended(", LV ", FcItemText(*parcel, "LV"));
  }
  if (!severalDeeds) text += FcAppended(", LV ", FcItemText(*rows.back(), "LV"));
  return text;
}

// Takes the use from its code and so shows the short name, where FcBuildingCaption shows the
// stored text.
AnsiString FcBuildingUseCaption(TKXDataObject& building) {
  return FcBuildingNumber(building) + ", " + FcCodeName(FcBuildingUses(), building.GetDword("ZpusobVyuzitiCode"));
}
