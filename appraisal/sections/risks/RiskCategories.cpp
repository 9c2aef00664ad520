/*
 * A constant table gives each risk category its names in the risk and report records, and the
 * functions read it by position or use a row to fetch one stored mark.
 */
#include "appraisal/sections/risks/RiskCategories.h"

#include "core/data/KXDataObject.h"

#include <string>

namespace {

// A row's position must equal its id, because FindRiskCategory uses the id as the index.
constexpr RiskCategory kRiskCategories[] = {
    {0, "Rizika pravo", "Rizika pravo seznam", "Rizika pravo result", 0, 17},
    {1, "Rizika misto", "Rizika misto seznam", "Rizika misto result", 0, 15},
    {2, "Rizika bremeno", "Rizika bremeno seznam", "Rizika bremeno result", 0, 13},
    {3, "Rizika stav", "Rizika stav seznam", "Rizika stav result", 0, 18},
    {kRiskCategoryCount, nullptr, nullptr, nullptr, 0, 0},
};

static_assert(sizeof(kRiskCategories) / sizeof(kRiskCategories[0]) == kRiskCategoryCount + 1);

}  // namespace

const RiskCategory* RiskCategories() { return kRiskCategories; }

const RiskCategory* FindRiskCategory(std::uint8_t id) { return id < kRiskCategoryCount ? &kRiskCategories[id] : nullptr; }

// Item 3 of category 0 is read at "Rizika pravo.%" with index 3.
std::uint8_t StoredRiskMark(TKXDataObject& risks, const RiskCategory& category, std::uint8_t item) {
  if (item >= kRiskMarksPerCategory) return 0;
  return risks.GetByte((std::string(category.storedArray) + ".%").c_str(), item);
}
