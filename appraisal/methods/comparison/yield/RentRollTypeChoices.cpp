/*
 * Turns the flat list of space types into a grouped selection table whose rows point into texts
 * the object owns. Rebuild first copies the records that have an id, then pairs each category with
 * its items by id alone, so the order of the records decides only the order of the rows.
 */
#include "appraisal/methods/comparison/yield/RentRollTypeChoices.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr std::uint32_t kTypeChoiceCategoryStep = 100;

struct TypeChoiceEntry {
  std::uint32_t id;
  std::string name;
};

}  // namespace

// A deque leaves its strings in place as it grows at the end, so the pointers already stored in
// rows stay valid.
const char* RentRollTypeChoices::Keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

void RentRollTypeChoices::Clear() {
  items_.assign(1, kSelItemEndRow);
  texts_.clear();
}

void RentRollTypeChoices::Rebuild(TKXList* spaceTypes) {
  items_.clear();
  texts_.clear();
  std::vector<TypeChoiceEntry> entries;
  ForEachRecord(spaceTypes, [&](TKXDataObject* type) {
    const std::uint32_t id = type->GetDword("Id");
    if (!is_NaN(id)) entries.push_back({id, type->GetString("Name").c_str()});
  });
  for (const TypeChoiceEntry& category : entries) {
    if (category.id % kTypeChoiceCategoryStep != 0) continue;
    const char* categoryName = Keep(category.name);
    bool grouped = false;
    for (const TypeChoiceEntry& item : entries) {
      // Category 1300 takes ids 1301 to 1399; an item whose category has no record of its own gets
      // no row.
      if (item.id <= category.id || item.id >= category.id + kTypeChoiceCategoryStep) continue;
      if (!grouped) items_.push_back({kSelItemGroupStart, categoryName, nullptr, kSelItemNoImage});
      grouped = true;
      items_.push_back({item.id, Keep(item.name), Keep(category.name + " - " + item.name), kSelItemNoImage});
    }
    if (grouped)
      items_.push_back({kSelItemGroupEnd, "", nullptr, kSelItemNoImage});
    else
      items_.push_back(PlainSelItem(category.id, categoryName));
  }
  items_.push_back(PlainSelItem(kRentRollLandChoice, "Pozemky"));
  items_.push_back(kSelItemEndRow);
}
