/*
 * Extends the report's flags record with the flags that registered banks name. BanksNamedFlags
 * gathers the names without repeats, and both public functions work from that list.
 * FlagItemsWithBanks builds a new item table and honours the places banks state, while
 * AddBankFlagItems extends a record that already exists and only appends.
 */
#include "report/functions/BankFlagItems.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataItemRows.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>

namespace {

// Skips null entries and compares by text, since two banks may name the same flag through
// different pointers.
void AddNamedFlag(std::vector<const char*>& flags, const char* flag) {
  if (!flag) return;
  const auto same = [flag](const char* known) { return std::strcmp(known, flag) == 0; };
  if (std::none_of(flags.begin(), flags.end(), same)) flags.push_back(flag);
}

// Every flag the registered banks name, once, in registration order.
std::vector<const char*> BanksNamedFlags() {
  // Within a bank the group flags come first, then each methodology's template and detail flags.
  // If a second bank repeats G after G, T, D and adds U, the result is G, T, D, U.
  std::vector<const char*> flags;
  for (const TBankDescription* bank : RegisteredBanks()) {
    for (const char* flag : bank->groupFlags) AddNamedFlag(flags, flag);
    for (const TBankMethodology& entry : bank->methodologies) {
      for (const char* flag : entry.templateFlags) AddNamedFlag(flags, flag);
      for (const char* flag : entry.detailFlags) AddNamedFlag(flags, flag);
    }
  }
  return flags;
}

// The place the first bank stating one gives the flag.
std::optional<std::uint8_t> StatedFlagPlace(const char* flag) {
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankFlagPlace& place : bank->flagPlaces)
      if (std::strcmp(place.flag, flag) == 0) return place.place;
  return std::nullopt;
}

bool DeclaresItem(std::span<const DataItem> items, const char* name) {
  return std::any_of(items.begin(), items.end(),
                     [name](const DataItem& item) { return std::strcmp(item.name, name) == 0; });
}

// The rows appended to a declared record, which keeps pointers to them.
std::deque<DataItem> appendedFlagItems;

}  // namespace

std::vector<DataItem> FlagItemsWithBanks(std::span<const DataItem> own) {
  std::vector<std::pair<std::uint8_t, const char*>> placed;
  std::vector<const char*> unplaced;
  for (const char* flag : BanksNamedFlags()) {
    if (DeclaresItem(own, flag)) continue;
    if (const std::optional<std::uint8_t> place = StatedFlagPlace(flag))
      placed.emplace_back(*place, flag);
    else
      unplaced.push_back(flag);
  }
  // Stable, so flags stating the same place keep their registration order.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& left, const auto& right) { return left.first < right.first; });
  std::vector<DataItem> items;
  auto nextPlaced = placed.begin();
  auto nextOwn = own.begin();
  while (nextPlaced != placed.end() || nextOwn != own.end()) {
    // A place is a zero-based position in the finished table. With own items A, B, C and flags X
    // and Y both at 1, the result is A, X, B's slot taken by Y, then B, C. Once the own items run
    // out, flags with higher places follow without gaps.
    const bool placedNow = nextPlaced != placed.end() && (nextPlaced->first <= items.size() || nextOwn == own.end());
    items.push_back(placedNow ? kxrows::Saved((nextPlaced++)->second, dtBool) : *nextOwn++);
  }
  for (const char* flag : unplaced) items.push_back(kxrows::Saved(flag, dtBool));
  items.push_back(kxrows::EndOfTable());
  return items;
}

void AddBankFlagItems(TKXDataClass& record) {
  for (const char* flag : BanksNamedFlags()) {
    if (record.GetItem(flag)) continue;
    appendedFlagItems.push_back(kxrows::Saved(flag, dtBool));
    // The record keeps this address. Appending to a deque does not move its existing elements, so
    // earlier addresses stay valid; a vector could move them.
    record.InsertItem(&appendedFlagItems.back());
  }
}
