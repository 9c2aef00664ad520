#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class TKXObject;

// The values a valuation pass has computed, by the object's address. A recomputation asks
// for every object's value at least once and remembers several hundred, so the table keeps
// them in one block open at each address's place, looking on to the next free one, and never
// fills more than three places of four: no memory of its own for each value and no walk down a
// tree for each question.
class TObjectValueTable {
 public:
  // The value remembered for the object, none when it has none.
  std::optional<double> Find(const TKXObject* object) const;
  // Remembers the object's value, over one remembered before.
  void Put(const TKXObject* object, double value);

 private:
  struct Place {
    const TKXObject* object = nullptr;
    double value = 0;
  };

  // The place that holds the object, or the free place where it would go.
  std::size_t PlaceOf(const TKXObject* object) const;
  void Grow();

  // A power of two of places, four times as many at each growth.
  std::vector<Place> places_;
  unsigned placeBits_ = 0;
  std::size_t count_ = 0;
};
