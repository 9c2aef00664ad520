#pragma once

#include "appraisal/methods/comparison/forms/VynosTrhFrame2.h"

// What tells the kinds of unit apart in the unit yield frame.
struct Vynos2Kind {
  const char* units;      // the unit list, through the overview link
  const char* types;      // its type list
  const char* sizes;      // the size bands; null for garages
  const char* areaItem;   // the area the monthly rent is spread over
  int monthlyRentColumn;  // the unit rent follows it
  const char* tab;
  const char* unitsTitle;
  const char* typesTitle;
  const char* numberCaption;
  const char* typeCaption;
  const char* shownArea;  // the area the sheet shows
  const char* otherCostsCaption;
  const char* totals[3];  // rent, profit, yield value
};

const Vynos2Kind& Vynos2KindOf(TFVynosTrhFrame2::UnitKind kind);

// The type sheets' usual rent, which the units of the type take.
inline constexpr int kVynos2TypeRentColumn = 1;
