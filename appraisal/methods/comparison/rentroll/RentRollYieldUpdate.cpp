/*
 * Adds up the areas and incomes of the yield rows by rent-roll category and writes both summaries
 * with their totals. Objects are filtered first, then each row's space type picks the category
 * through the group table. The sums start at zero on each call and the items are overwritten, so
 * nothing carries over from an earlier update; with no object counted, the categories become
 * KX_NaN and the totals 0.
 */
#include "appraisal/methods/comparison/rentroll/RentRollYieldUpdate.h"

#include "appraisal/sections/RentRollClasses.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The category of each yield group (space-type Id divided by 100), from group 10 on; hotels
// and outdoor parking have no space type in the yield method.
constexpr int kRentRollYieldFirstGroup = 10;
constexpr std::array<int, 9> kRentRollYieldGroupCategories = {0, 1, 2, 3, 4, 5, 6, 8, 10};
constexpr double kRentRollYieldThreshold = 0.01;

// The size test comes before front(), which must not be called on an empty vector; a null method
// is refused too, so the caller can use the first method unchecked.
bool RentRollYieldObjectCounts(const TRentRollYieldObject& object) {
  return object.data && object.sectionCode == "SG_VYNOSY" && object.data->GetBool("Is used") &&
         object.data->GetBool("Is active") && object.methods.size() == 1 && object.methods.front();
}

}  // namespace

void UpdateRentRollFromYield(TKXDataObject& rentRoll, const std::vector<TRentRollYieldObject>& objects) {
  std::array<double, kRentRollCategoryCount> incomes{};
  std::array<double, kRentRollCategoryCount> areas{};
  for (const TRentRollYieldObject& object : objects) {
    if (!RentRollYieldObjectCounts(object)) continue;
    TKXList* rows = object.methods.front()->GetList("Vynosy");
    for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i) {
      auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i));
      if (!row) continue;
      const int group = int(row->GetDword("Typ") / 100);
      // For example "Typ" 1750 gives group 17, index 7 and so category 8; groups below 10 or above
      // 18 are skipped, which keeps the index inside the table.
      if (group < kRentRollYieldFirstGroup || group >= kRentRollYieldFirstGroup + int(kRentRollYieldGroupCategories.size())) continue;
      const auto category = std::size_t(kRentRollYieldGroupCategories[std::size_t(group - kRentRollYieldFirstGroup)]);
      const double income = row->GetDouble("Hodnota");
      const double area = row->GetDouble("Vymera");
      // One NaN added would turn the whole category and the total into NaN, so an empty income or
      // area is left out, each independently of the other.
      if (!std::isnan(income)) incomes[category] += income;
      if (!std::isnan(area)) areas[category] += area;
    }
  }
  TKXDataObject* areaSummary = rentRoll.GetDataObject("Vynosovka plochy");
  TKXDataObject* incomeSummary = rentRoll.GetDataObject("Vynosovka vynosy");
  double areaTotal = 0, incomeTotal = 0;
  for (std::size_t category = 0; category < std::size_t(kRentRollCategoryCount); ++category) {
    const char* item = RentRollCategories[category];
    areaSummary->SetDouble(item, areas[category] > kRentRollYieldThreshold ? areas[category] : KX_NaN);
    incomeSummary->SetDouble(item, incomes[category] > kRentRollYieldThreshold ? incomes[category] : KX_NaN);
    areaTotal += areas[category];
    incomeTotal += incomes[category];
  }
  rentRoll.SetDouble("VP celkem", areaTotal);
  rentRoll.SetDouble("VV celkem", incomeTotal);
}
