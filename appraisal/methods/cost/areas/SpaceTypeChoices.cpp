/*
 * Flattens the space types into a choice table in which a category with subtypes becomes a group
 * and one without becomes a plain row. The items point into texts_, so both vectors are rebuilt
 * together, and items taken earlier are invalid after the next Rebuild.
 */
#include "appraisal/methods/cost/areas/SpaceTypeChoices.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/RecordWalk.h"

#include <cstdint>

namespace {

struct SpaceTypeEntry {
  std::uint32_t id;
  std::string name;
};

}  // namespace

void TSpaceTypeChoices::Rebuild(TKXList* spaceTypes) {
  std::vector<SpaceTypeEntry> entries;
  ForEachRecord(spaceTypes, [&entries](TKXDataObject* entry) {
    entries.push_back({entry->GetDword("Id"), std::string(entry->GetString("Name").c_str())});
  });
  // The texts first, so that the rows can point into a vector that no longer grows.
  struct Row {
    std::uint32_t id;
    // Positions in texts_ and not pointers, because growth can move the strings; an altText of -1
    // means none.
    int text;
    int altText;
  };
  std::vector<Row> rows;
  texts_.clear();
  const auto addText = [this](std::string text) {
    texts_.push_back(std::move(text));
    return int(texts_.size()) - 1;
  };
  for (const SpaceTypeEntry& category : entries) {
    // Multiples of 100 are categories and own the 99 ids after them: 1300 groups 1301 to 1399. A
    // subtype whose category is absent gets no row.
    if (category.id % 100 != 0) continue;
    std::vector<const SpaceTypeEntry*> subtypes;
    for (const SpaceTypeEntry& entry : entries)
      if (entry.id > category.id && entry.id < category.id + 100) subtypes.push_back(&entry);
    const int name = addText(category.name);
    if (subtypes.empty()) {
      rows.push_back({category.id, name, -1});
      continue;
    }
    rows.push_back({kSelItemGroupStart, name, -1});
    for (const SpaceTypeEntry* subtype : subtypes)
      rows.push_back({subtype->id, addText(subtype->name), addText(category.name + " - " + subtype->name)});
    rows.push_back({kSelItemGroupEnd, addText(""), -1});
  }
  rows.push_back({kSelItemEnd, addText(""), -1});
  items_.clear();
  for (const Row& row : rows)
    items_.push_back(
        {row.id, texts_[row.text].c_str(), row.altText < 0 ? nullptr : texts_[row.altText].c_str(), kSelItemNoImage});
}
