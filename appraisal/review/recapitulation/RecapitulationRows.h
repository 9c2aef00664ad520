#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>


// The value items of a recapitulation row, which every rebuilt row starts with at 0.
inline constexpr std::array<const char*, 18> kRecapRowValueItems = {
    "Vecna hodnota",
    "Vecna hodnota stavby",
    "Vecna hodnota ostatni",
    "Vecna hodnota ostatni stavby",
    "Vecna hodnota prislusenstvi",
    "Reprodukcni hodnota",
    "Reprodukcni hodnota stavby",
    "Reprodukcni hodnota ostatni stavby",
    "Reprodukcni hodnota ostatni",
    "Reprodukcni hodnota prislusenstvi",
    "Reprodukcni hodnota poj",
    "Reprodukcni hodnota ost poj",
    "Hodnota pozemku",
    "Vynosova hodnota",
    "Porovnavaci hodnota",
    "Obvykla cena",
    "Investice",
    "Naklady na opravu",
};

// Calls visit for every record of a list, in order; a missing list walks nothing.
template <class Visit>
void ForEachRow(TKXList* list, Visit visit) {
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i)
    if (TKXBasic* element = list->GetItem(i))
      if (auto* record = static_cast<TKXDataObject*>(element->GetInternalData())) visit(*record);
}

using TRecapRows = std::vector<std::unique_ptr<TKXDataClassObject>>;

// Adds a value to a sum unless it was left empty (NaN).
inline void AddIfFilled(double& sum, double value) {
  if (!is_NaN(value)) sum += value;
}

// Copies of the rows of the recapitulation's list, which is then emptied: the rows are rebuilt
// and keep only what the user typed into them.
TRecapRows TakeRows(TKXDataObject& recapitulation, const char* list);

// A new row appended to the recapitulation's list.
TKXDataObject& AppendRow(TKXDataObject& recapitulation, const char* list);

// The rows of both states, taken before they are rebuilt.
struct SavedRows {
  explicit SavedRows(TKXDataObject& recapitulation)
      : current(TakeRows(recapitulation, "SS")), future(TakeRows(recapitulation, "BS")) {}
  TRecapRows current;
  TRecapRows future;
};
