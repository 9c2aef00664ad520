#include "appraisal/review/model/ObjectValueTable.h"

#include <cstdint>

namespace {

// Places for the objects of a large appraisal before the first growth.
constexpr unsigned kFirstPlaceBits = 10;

// The multiplier spreads every bit of the address over the high bits of the product, which
// the table takes: objects lie a fixed distance apart, so their addresses' low bits agree.
std::size_t ObjectValueHash(const TKXObject* object, unsigned placeBits) {
  return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(object)) * 0x9E3779B97F4A7C15ull) >>
                     (64 - placeBits));
}

}  // namespace

std::size_t TObjectValueTable::PlaceOf(const TKXObject* object) const {
  const std::size_t mask = places_.size() - 1;
  std::size_t place = ObjectValueHash(object, placeBits_);
  while (places_[place].object && places_[place].object != object) place = (place + 1) & mask;
  return place;
}

std::optional<double> TObjectValueTable::Find(const TKXObject* object) const {
  if (!object || places_.empty()) return std::nullopt;
  const Place& place = places_[PlaceOf(object)];
  if (place.object != object) return std::nullopt;
  return place.value;
}

void TObjectValueTable::Put(const TKXObject* object, double value) {
  if (!object) return;
  if (4 * (count_ + 1) > 3 * places_.size()) Grow();
  Place& place = places_[PlaceOf(object)];
  if (!place.object) ++count_;
  place = {object, value};
}

void TObjectValueTable::Grow() {
  placeBits_ = places_.empty() ? kFirstPlaceBits : placeBits_ + 2;
  std::vector<Place> old(std::size_t(1) << placeBits_);
  old.swap(places_);
  for (const Place& place : old)
    if (place.object) places_[PlaceOf(place.object)] = place;
}
