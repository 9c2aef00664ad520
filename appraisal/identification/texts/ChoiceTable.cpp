#include "appraisal/identification/texts/ChoiceTable.h"

#include "appraisal/document/methodology/SelItemTables.h"

ChoiceTable::ChoiceTable(std::vector<ChoiceRow> rows) {
  // Every text is in place before a row points at it: the vector is never grown afterwards.
  texts_.reserve(rows.size());
  for (ChoiceRow& row : rows) texts_.push_back(std::move(row.text));
  std::vector<LexikonPair> pairs;
  pairs.reserve(rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) pairs.push_back(LexikonPair{texts_[i].c_str(), rows[i].value});
  pairs.push_back(LexikonPair{nullptr, 0});
  items_ = MakeSelItems(pairs.data());
}

bool ChoiceTable::operator==(const ChoiceTable& other) const {
  if (!items_ || !other.items_) return !items_ && !other.items_;
  if (texts_ != other.texts_) return false;
  for (std::size_t i = 0; i < texts_.size(); ++i)
    if (items_[i].id != other.items_[i].id) return false;
  return true;
}
