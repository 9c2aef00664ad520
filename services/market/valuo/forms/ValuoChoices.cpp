/*
 * Builds the row tables for the choices of the search window. The property types are written out,
 * while the other tables ask a function for the text of each code. Each table is built on first
 * use and kept in a static, so the returned pointers stay valid while the window uses them.
 */
#include "services/market/valuo/forms/ValuoChoices.h"

#include "core/classes/KXBasic.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

namespace {

// The rows of the codes 0, 1, ... that have a text, and the end row.
std::vector<SelItem> ValuoChoiceRows(const char* (*text)(std::uint32_t)) {
  std::vector<SelItem> rows;
  // The first code without a text ends the table: with texts for 0, 1 and 3, only 0 and 1 would
  // get rows.
  for (std::uint32_t code = 0; const char* caption = text(code); ++code)
    rows.push_back({code, caption, nullptr, kSelItemNoImage});
  rows.push_back({kSelItemEnd, "", nullptr, kSelItemNoImage});
  return rows;
}

const char* ValuoFlatKind(std::uint32_t code) { return ValuoKindText(0, code); }
const char* ValuoHouseKindCaption(std::uint32_t code) { return ValuoKindText(1, code); }
const char* ValuoLandKind(std::uint32_t code) { return ValuoKindText(2, code); }

}  // namespace

const SelItem* ValuoTypeChoices() {
  static const SelItem rows[] = {{0, "byt", nullptr, kSelItemNoImage},
                                 {1, "dům"_cp, nullptr, kSelItemNoImage},
                                 {2, "pozemek", nullptr, kSelItemNoImage},
                                 {kSelItemEnd, "", nullptr, kSelItemNoImage}};
  return rows;
}

const SelItem* ValuoKindChoices(std::uint32_t propertyType) {
  static const std::vector<SelItem> flats = ValuoChoiceRows(ValuoFlatKind);
  static const std::vector<SelItem> houses = ValuoChoiceRows(ValuoHouseKindCaption);
  static const std::vector<SelItem> land = ValuoChoiceRows(ValuoLandKind);
  switch (propertyType) {
    case 0: return flats.data();
    case 2: return land.data();
    // Any type other than 0 and 2 gets the house kinds, so the result is never null.
    default: return houses.data();
  }
}

const SelItem* ValuoStateChoices() {
  static const std::vector<SelItem> rows = ValuoChoiceRows(ValuoStateText);
  return rows.data();
}

const SelItem* ValuoConstructionChoices() {
  static const std::vector<SelItem> rows = ValuoChoiceRows(ValuoConstructionText);
  return rows.data();
}
