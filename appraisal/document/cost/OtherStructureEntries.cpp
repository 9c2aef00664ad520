/*
 * Tells rows with entered content from untouched ones by testing a fixed set of texts, then of
 * figures, and gathers the former as pointers to the list's own records.
 */
#include "appraisal/document/cost/OtherStructureEntries.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

namespace {

constexpr const char* kEnteredTexts[] = {"Nazev", "Popis", "Poznamka", "Podlazi bytu txt", "Dispozice bytu txt"};
constexpr const char* kEnteredFigures[] = {"Mnozstvi", "JC", "RC", "RCB", "VH", "VHB"};

}  // namespace

bool IsOtherStructureEntered(TKXDataObject& row) {
  for (const char* item : kEnteredTexts)
    if (!row.GetString(item).IsEmpty()) return true;
  for (const char* item : kEnteredFigures) {
    const double figure = row.GetDouble(item);
    // No value needs its own test, because NaN compares unequal to 0 and would count as entered.
    if (!is_NaN(figure) && figure != 0.0) return true;
  }
  return false;
}

std::vector<TKXDataObject*> EnteredOtherStructures(TKXList* rows) {
  std::vector<TKXDataObject*> entered;
  // A null list gives an empty result.
  for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i)
    if (TKXBasic* element = rows->GetItem(i))
      if (auto* row = static_cast<TKXDataObject*>(element->GetInternalData()); row && IsOtherStructureEntered(*row))
        entered.push_back(row);
  return entered;
}
