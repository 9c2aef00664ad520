/*
 * Joins each summary's name and each category's name into a dotted item path and flags the
 * category once one path holds a number; names and flags share one index, so their tables must
 * keep the same order.
 */
#include "appraisal/sections/recap/RentRollSummary.h"

#include "appraisal/sections/RentRollClasses.h"
#include "core/data/KXDataClassObject.h"

#include <cmath>

void BuildRentRollSummary(TKXDataObject& rentRoll, TKXDataObject*& result) {
  result = new TKXDataClassObject(&DC_RENT_ROLL_V);
  for (int category = 0; category < kRentRollCategoryCount; ++category) {
    bool present = false;
    for (const char* summary : RentRollSummaries) {
      const AnsiString path = AnsiString(summary) + "." + RentRollCategories[category];
      present = present || !std::isnan(rentRoll.GetDouble(path.c_str()));
    }
    result->SetBool(RentRollCategoryFlags[category], present);
  }
}
