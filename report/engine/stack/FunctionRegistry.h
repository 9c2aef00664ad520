#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstring>
#include <vector>

// Named functions in the order of registration. A name may be registered more than once;
// the first registration is the one found.
template <class Function>
class TFunctionRegistry {
 public:
  // A null name registers nothing.
  void Insert(Function function, const char* name) {
    if (name) entries_.push_back(Entry{name, function});
  }

  // Compared byte for byte, letter case included; null when nothing has the name.
  Function Find(const char* name) const {
    if (!name) return nullptr;
    for (const Entry& entry : entries_) {
      if (std::strcmp(entry.name.c_str(), name) == 0) return entry.function;
    }
    return nullptr;
  }

  std::size_t GetCount() const { return entries_.size(); }

 private:
  struct Entry {
    AnsiString name;
    Function function;
  };

  std::vector<Entry> entries_;
};
