#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

class TKXDataObject;

// An object of the appraisal as the update from the yield valuation sees it: its section, its
// record (with "Is used" and "Is active") and the data of its methods in order.
struct TRentRollYieldObject {
  AnsiString sectionCode;
  TKXDataObject* data = nullptr;
  std::vector<TKXDataObject*> methods;
};

// Takes the areas and incomes of the yield valuation over into the rent roll's yield side
// ("Vynosovka plochy", "Vynosovka vynosy", "VP celkem", "VV celkem"): the rows of "Vynosy" of
// every used and active yield object with exactly one method, by the category of their space
// type. Categories without a space type of the yield method stay empty.
void UpdateRentRollFromYield(TKXDataObject& rentRoll, const std::vector<TRentRollYieldObject>& objects);
