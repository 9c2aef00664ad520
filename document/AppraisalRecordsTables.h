#pragma once

#include "core/KXDataClass.h"

// Rows of the appraisal records' class tables. The tables are constant-initialised, so a table
// may name any class of the family whatever the order in which the classes are declared.
namespace appraisalrecords {

// An item written with the record.
constexpr DataItem Saved(const char* name, std::uint8_t type, DataSub sub = nullptr,
                         const char* description = nullptr) {
  return DataItem{name, type, sub, 0, 0, 1, description};
}

// An item that lives only at run time: left out of a written record, and after reading it
// keeps its initial value.
constexpr DataItem RunTime(const char* name, std::uint8_t type, DataSub sub = nullptr) {
  return DataItem{name, type, sub, 0, 0, 0, nullptr};
}

// A stored Array of count elements of the element type.
constexpr DataItem SavedArray(const char* name, std::uint8_t elementType, std::uint16_t count) {
  return DataItem{name, dtArray, DataSub(int(elementType)), count, 0, 1, nullptr};
}

constexpr DataItem EndOfTable() { return DataItem{nullptr, dtNone, nullptr, 0, 0, 0, nullptr}; }

// The title page, its parts and access parcels, and the report context.
extern DataItem titulniStranaItems[];
extern DataItem castiItems[];
extern DataItem pristupPozItems[];
extern DataItem posudekItems[];
// The findings on the property.
extern DataItem nalezItems[];
// The risks and the recapitulation.
extern DataItem povodnovaMapaItems[];
extern DataItem fyzickeRizikoHsItems[];
extern DataItem fyzickaRizikaHsItems[];
extern DataItem rizikaItems[];
extern DataItem rekapitulaceItemItems[];
extern DataItem rekapitulaceItems[];
// The inspection protocols.
extern DataItem protokolKonstrukceItems[];
extern DataItem protokolySubitemItems[];
extern DataItem protokolyItemItems[];
// The results of a report preparation.
extern DataItem pravoStavbyVItems[];
extern DataItem odhadVItems[];

}  // namespace appraisalrecords
