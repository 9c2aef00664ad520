#pragma once

#include "appraisal/sections/RentRollClasses.h"
#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>

class TKXDataObject;

// The space categories of a rent roll by code (the item order of its summaries): 0 to 6 are
// counted in m2, 7 to 10 in units. A lease without a recognised kind has the code below.
inline constexpr std::uint32_t kRentRollNoCategory = 0xFFFFFFFF;
inline constexpr std::uint32_t kRentRollFirstUnitCategory = 7;

bool IsRentRollUnitCategory(std::uint32_t code);
// The text a file import stores in "Typ plochy" for the category.
const char* RentRollCategoryText(std::uint32_t code);
// The category of a kind of space named in a rent-roll file, compared exactly after trimming;
// the complete file also knows the English names of its own template.
std::uint32_t RecogniseRentRollKind(const AnsiString& text, bool completeFile);
// The manual table's choice value of a category ("Typ plochy Selection": 0 to 6, 10 to 13) and
// back; kRentRollNoCategory for a value outside those.
std::uint32_t RentRollCategoryOfSelection(std::uint32_t selection);

// The rent and the quantity per category over one run through a tenant table.
class TRentRollCategorySums {
 public:
  // Empty values, and rows without a category, add nothing.
  void Add(std::uint32_t code, double rent, double quantity);
  // Writes both summaries of the rent roll (a sum of 0.01 or less stays empty), "RP celkem"
  // (the area of the m2 categories, also when 0) and "RV celkem" (the "ANY" already written).
  void Write(TKXDataObject& rentRoll) const;

 private:
  std::array<double, kRentRollCategoryCount> rent_{};
  std::array<double, kRentRollCategoryCount> quantity_{};
};

// The table totals of a file import ("ANM", "ANY", "PP", "PJ", "TNY") beside its category sums.
struct TRentRollTableTotals {
  double anm = 0, any = 0, pp = 0, pj = 0, tny = 0;
  TRentRollCategorySums categories;

  // Adds a value to one of the totals; an empty value adds nothing.
  static void Add(double& total, double value);
  // Writes the totals, then the category summaries (which read "ANY").
  void Write(TKXDataObject& rentRoll) const;
};

// Empties the table totals, both rent-roll summaries and their totals; the yield side and the
// currency stay.
void ClearRentRollSummary(TKXDataObject& rentRoll);
