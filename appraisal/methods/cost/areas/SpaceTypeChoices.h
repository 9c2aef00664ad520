#pragma once

#include "core/classes/KXBasic.h"

#include <string>
#include <vector>

class TKXList;

// The choice table of the appraisal's own space types ("Definice typu prostor.Seznam", entries
// with "Id" and "Name"): each category (an id that is a multiple of 100) with subtypes opens a
// group of its subtypes (the ids up to 99 above it), one without is a plain choice. The table
// owns its texts.
class TSpaceTypeChoices {
 public:
  TSpaceTypeChoices() { Rebuild(nullptr); }
  TSpaceTypeChoices(const TSpaceTypeChoices&) = delete;
  TSpaceTypeChoices& operator=(const TSpaceTypeChoices&) = delete;

  void Rebuild(TKXList* spaceTypes);
  const SelItem* Items() const { return items_.data(); }

 private:
  std::vector<SelItem> items_;
  std::vector<std::string> texts_;
};
