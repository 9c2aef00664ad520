#pragma once

#include "core/classes/KXBasic.h"

#include <deque>
#include <string>
#include <vector>

class TKXList;

// The choices of the rent-roll sheet's column "Typ prostoru", built from the appraisal's space
// types ("Definice typu prostor.Seznam"): each category with items opens a group captioned by
// its name holding its items (the long text "category - item"); a category without items is a
// choice itself; land (8000 "Pozemky") is always the last choice. The table owns its texts.
class RentRollTypeChoices {
 public:
  void Rebuild(TKXList* spaceTypes);
  void Clear();
  // The table, ended by its end row; valid until the next Rebuild or Clear.
  const SelItem* Items() const { return items_.data(); }

 private:
  const char* Keep(std::string text);

  std::deque<std::string> texts_;
  std::vector<SelItem> items_{kSelItemEndRow};
};

// The choice of land, offered after every space type.
inline constexpr std::uint32_t kRentRollLandChoice = 8000;
