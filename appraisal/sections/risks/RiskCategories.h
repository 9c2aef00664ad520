#pragma once

#include <cstdint>

class TKXDataObject;

// The four categories of risks an appraisal records: legal (0), location (1), encumbrances (2)
// and the state and use of the property (3). Each keeps its marks in an array of the risk
// record ("Rizika"), one byte per item number, and lists them in the report under its own name.
struct RiskCategory {
  std::uint8_t id;
  // The array of the risk record DC_RIZIKA.
  const char* storedArray;
  // The list of DC_RIZIKA_LIST lines in the report record DC_RIZIKA_V.
  const char* reportList;
  const char* resultItem;
  std::uint8_t firstItem;
  // The item numbers of the category run from firstItem to itemCount - 1.
  std::uint8_t itemCount;
};

enum RiskCategoryId : std::uint8_t {
  rcLegal = 0,
  rcLocation = 1,
  rcEncumbrance = 2,
  rcState = 3,
};

inline constexpr std::uint8_t kRiskCategoryCount = 4;
// The length of each array of marks in the risk record.
inline constexpr std::uint8_t kRiskMarksPerCategory = 18;

// The mark of a statement whose risk is present: 2, or 3 where the answer also says that the
// risk is not taken into account in the usual price ("TH/OC"), 2 then meaning that it is. A pair
// of statements takes only 2 as the risk statement.
inline constexpr std::uint8_t kRiskMarkPresent = 2;
inline constexpr std::uint8_t kRiskMarkNotConsidered = 3;

// The categories in id order, closed by a record with id kRiskCategoryCount and no names.
const RiskCategory* RiskCategories();
// The category of the id, or null for an id past the last category.
const RiskCategory* FindRiskCategory(std::uint8_t id);
// The mark of the item in the category's array of the risk record (DC_RIZIKA); 0, no mark, for
// an item past the array.
std::uint8_t StoredRiskMark(TKXDataObject& risks, const RiskCategory& category, std::uint8_t item);
