#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Entries owned in the order of compare, with no two entries that compare equal. Entries
// renamed in place keep their place; later inserts go before the first entry that sorts after
// them, so the order is whole again only after the next load.
template <class Entry, int (*compare)(const Entry&, const Entry&)>
class TOrderedSet {
 public:
  using Entries = std::vector<std::unique_ptr<Entry>>;

  // The entry, now owned here; null (and the entry freed) when an equal one is held.
  Entry* Insert(std::unique_ptr<Entry> entry) {
    auto place = items_.end();
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      const int order = compare(*entry, **it);
      if (order == 0) return nullptr;
      if (order < 0 && place == items_.end()) place = it;
    }
    return items_.insert(place, std::move(entry))->get();
  }

  // True when some held entry compares equal to the probe.
  bool HoldsEqual(const Entry& probe) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return compare(probe, *item) == 0; });
  }

  // Frees the entry; false when it is not held here.
  bool Remove(const Entry* entry) {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == entry; });
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }

  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(items_, [&](const auto& item) { return predicate(*item); });
  }

  template <class Predicate>
  Entry* FindIf(Predicate predicate) const {
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return predicate(*item); });
    return it == items_.end() ? nullptr : it->get();
  }

  std::size_t Count() const { return items_.size(); }
  typename Entries::const_iterator begin() const { return items_.begin(); }
  typename Entries::const_iterator end() const { return items_.end(); }

 private:
  Entries items_;
};
