/*
 * Translates the kinds of space of a rent roll between file texts, selections of the manual table
 * and category codes, and sums rent and quantity per code. A run through a table feeds the sums
 * row by row, then one write stores the table totals followed by the category summaries, which
 * read one of those totals back. The code is the index into the texts, the summary items and the
 * sums alike, so their orders must agree. NaN stands for an empty value throughout.
 */
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <string_view>

namespace {

struct RentRollKindName {
  const char* text;
  std::uint32_t code;
  // Set for names accepted only when the complete file is read.
  bool completeOnly;
};

// Whole texts are compared, case included, so "Other" (code 10, units) cannot be taken for "Other
// m2" (code 6, area).
const RentRollKindName kRentRollKindNames[] = {
    {"Office", 0, false},
    {"Kanceláře"_cp, 0, false},
    {"Retail", 1, false},
    {"Maloobchod", 1, false},
    {"Storage", 2, false},
    {"Sklady", 2, false},
    {"Residential", 3, false},
    {"Byty", 3, false},
    {"Production", 4, false},
    {"Výroba"_cp, 4, false},
    {"Logistics", 5, false},
    {"Logistika", 5, false},
    {"Other m2", 6, false},
    {"Ostatní m2"_cp, 6, false},
    {"Hotel", 7, false},
    {"Indoor Parking", 8, false},
    {"Parkování vnitřní"_cp, 8, false},
    {"Parking Indoor", 8, true},
    {"Outdoor parking", 9, false},
    {"Parkování vnější"_cp, 9, false},
    {"Parking Outdoor", 9, true},
    {"Other Unit", 10, false},
    {"Ostatní jednotka(ks)"_cp, 10, false},
    {"Other", 10, true},
};

// In the order of the codes. The size is fixed, so a missing text would compile and leave a null
// pointer at the end.
const char* const kRentRollCategoryTexts[kRentRollCategoryCount] = {
    "Kancelářské plochy"_cp,  "Maloobchodní prostory"_cp, "Skladovací prostory"_cp, "Bytové prostory"_cp,
    "Výrobní prostory"_cp,    "Logistické prostory"_cp,   "Ostatní prostory"_cp,    "Hotely",
    "Parkování vnitřní"_cp,   "Parkování vnější"_cp,      "Ostatní jednotky"_cp};

// Only a sum above a hundredth counts as present.
constexpr double kRentRollSummaryThreshold = 0.01;

}  // namespace

bool IsRentRollUnitCategory(std::uint32_t code) {
  // The upper bound matters: kRentRollNoCategory is also above the first unit code.
  return code >= kRentRollFirstUnitCategory && code < kRentRollCategoryCount;
}

const char* RentRollCategoryText(std::uint32_t code) {
  return code < kRentRollCategoryCount ? kRentRollCategoryTexts[code] : "";
}

// Does no trimming itself; ReadRentRollText delivers its field trimmed.
std::uint32_t RecogniseRentRollKind(const AnsiString& text, bool completeFile) {
  for (const RentRollKindName& name : kRentRollKindNames)
    if ((completeFile || !name.completeOnly) && text == name.text) return name.code;
  return kRentRollNoCategory;
}

std::uint32_t RentRollCategoryOfSelection(std::uint32_t selection) {
  if (selection < kRentRollFirstUnitCategory) return selection;
  // Selections 7 to 9 do not exist, so a selection is not a code: 12 becomes 12 - 10 + 7 = 9,
  // while 9 has no category.
  if (selection >= 10 && selection <= 13) return selection - 10 + kRentRollFirstUnitCategory;
  return kRentRollNoCategory;
}

void TRentRollCategorySums::Add(std::uint32_t code, double rent, double quantity) {
  // Also keeps kRentRollNoCategory from indexing past the arrays.
  if (code >= kRentRollCategoryCount) return;
  // Rent and quantity are tested separately, so a lease without an area still adds its rent.
  if (!std::isnan(rent)) rent_[code] += rent;
  if (!std::isnan(quantity)) quantity_[code] += quantity;
}

void TRentRollCategorySums::Write(TKXDataObject& rentRoll) const {
  TKXDataObject* areas = rentRoll.GetDataObject("RentRoll plochy");
  TKXDataObject* rents = rentRoll.GetDataObject("RentRoll vynosy");
  double area = 0;
  for (std::uint32_t code = 0; code < kRentRollCategoryCount; ++code) {
    const char* item = RentRollCategories[code];
    areas->SetDouble(item, quantity_[code] > kRentRollSummaryThreshold ? quantity_[code] : KX_NaN);
    rents->SetDouble(item, rent_[code] > kRentRollSummaryThreshold ? rent_[code] : KX_NaN);
    // Takes the raw sum, including one too small for the summary.
    if (!IsRentRollUnitCategory(code)) area += quantity_[code];
  }
  rentRoll.SetDouble("RP celkem", area);
  // In RecomputeManualRentRoll "ANY" also holds the rents of rows without a category, so this
  // total can exceed the sum of the items above.
  rentRoll.SetDouble("RV celkem", rentRoll.GetDouble("ANY"));
}

// Leaves the totals empty, whereas a write over a table without rows stores 0 in them.
void ClearRentRollSummary(TKXDataObject& rentRoll) {
  for (const char* total : {"ANM", "ANY", "PP", "PJ", "TNY", "RP celkem", "RV celkem"})
    rentRoll.SetDouble(total, KX_NaN);
  for (const char* summary : {"RentRoll plochy", "RentRoll vynosy"}) {
    TKXDataObject* values = rentRoll.GetDataObject(summary);
    for (const char* item : RentRollCategories) values->SetDouble(item, KX_NaN);
  }
}

void TRentRollTableTotals::Add(double& total, double value) {
  // A single NaN added would turn the whole total into NaN.
  if (!std::isnan(value)) total += value;
}

void TRentRollTableTotals::Write(TKXDataObject& rentRoll) const {
  rentRoll.SetDouble("ANM", anm);
  rentRoll.SetDouble("ANY", any);
  rentRoll.SetDouble("PP", pp);
  rentRoll.SetDouble("PJ", pj);
  rentRoll.SetDouble("TNY", tny);
  categories.Write(rentRoll);
}
