#include "appraisal/document/cost/OtherStructureEntries.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

namespace {

constexpr const char* kEnteredTexts[] = {"Nazev", "Popis", "Poznamka", "Podlazi bytu txt", "Dispozice bytu txt"};
constexpr const char* kEnteredFigures[] = {"Mnozstvi", "JC", "RC", "RCB", "VH", "VHB"};

}  // namespace

bool IsOtherStructureEntered(TKXDataObject& row) {
  for (const char* item : kEnteredTexts)
    if (!row.GetString(item).IsEmpty()) return true;
  for (const char* item : kEnteredFigures) {
    const double figure = row.GetDouble(item);
    if (!is_NaN(figure) && figure != 0.0) return true;
  }
  return false;
}
