#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

// The items of the protocol record whose fields must show a new value after a computation,
// each named once, in the order they were written.
class ProtocolRefresh {
 public:
  void Add(const char* item) {
    if (!Has(item)) items_.push_back(item);
  }
  bool Has(const char* item) const {
    return std::any_of(items_.begin(), items_.end(), [item](const char* held) { return std::strcmp(held, item) == 0; });
  }
  const std::vector<const char*>& Items() const { return items_; }

 private:
  std::vector<const char*> items_;
};
