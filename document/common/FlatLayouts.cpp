/*
 * Turns the flat layouts of a record into text such as "2+kk, 3+1". FormatFlatLayouts walks the
 * flats and FlatText resolves each one, either from the list of fixed layouts or, for the code
 * kFlatLayoutByCounts, from the stored counts through FormatLayout. DecodeFlatLayoutType goes from
 * a code to rooms, kitchens and kitchenette.
 */
#include "document/common/FlatLayouts.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint32_t kMostFlatsDescribed = 3;

// The texts of codes 0 to 14 must stay in step with decodedLayouts, which is indexed by the same
// codes. The kSelItemEnd row closes the list.
const SelItem layoutItems[] = {
    {0, "garsoniéra"_cp, nullptr, kSelItemNoImage}, {1, "1+kk", nullptr, kSelItemNoImage},
    {2, "1+1", nullptr, kSelItemNoImage},           {3, "2+kk", nullptr, kSelItemNoImage},
    {4, "2+1", nullptr, kSelItemNoImage},           {5, "3+kk", nullptr, kSelItemNoImage},
    {6, "3+1", nullptr, kSelItemNoImage},           {7, "4+kk", nullptr, kSelItemNoImage},
    {8, "4+1", nullptr, kSelItemNoImage},           {9, "5+kk", nullptr, kSelItemNoImage},
    {10, "5+1", nullptr, kSelItemNoImage},          {11, "6+kk", nullptr, kSelItemNoImage},
    {12, "6+1", nullptr, kSelItemNoImage},          {13, "7+kk", nullptr, kSelItemNoImage},
    {14, "7+1", nullptr, kSelItemNoImage},          {kFlatLayoutByCounts, "jiný"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// The codes 0 to 14 in order; the garsoniéra counts as one room with a kitchenette.
const FlatLayout decodedLayouts[] = {
    {1, 0, true}, {1, 0, true}, {1, 1, false}, {2, 0, true}, {2, 1, false}, {3, 0, true}, {3, 1, false}, {4, 0, true},
    {4, 1, false}, {5, 0, true}, {5, 1, false}, {6, 0, true}, {6, 1, false}, {7, 0, true}, {7, 1, false},
};

// An empty count would otherwise be printed as a number.
std::uint16_t CountOrZero(std::uint16_t count) { return is_NaN(count) ? 0 : count; }

// The flat's digit is part of the item names: '2' reads "Typ bytu2 kod". A code not in the list
// gives an empty text.
TKXString FlatText(TKXDataObject* record, char flat) {
  const std::string suffix(1, flat);
  const std::uint32_t code = record->GetDword(("Typ bytu" + suffix + " kod").c_str());
  if (code == kFlatLayoutByCounts)
    return FormatLayout(record->GetWord(("Pocet mistnosti bytu" + suffix).c_str()),
                        record->GetWord(("Pocet kuchyni bytu" + suffix).c_str()),
                        record->GetBool(("Kuchynsky kout bytu" + suffix).c_str()));
  const SelItem* item = FindSelItem(code, layoutItems);
  return item ? TKXString(item->text) : TKXString();
}

}  // namespace

const SelItem* FlatLayoutItems() { return layoutItems; }

FlatLayout DecodeFlatLayoutType(std::uint32_t code) {
  if (code < std::size(decodedLayouts)) return decodedLayouts[code];
  // Codes without a fixed layout count as one room with neither kitchen nor kitchenette.
  return {1, 0, false};
}

TKXString FormatLayout(std::uint16_t rooms, std::uint16_t kitchens, bool kitchenette) {
  const unsigned roomCount = CountOrZero(rooms);
  const unsigned kitchenCount = CountOrZero(kitchens);
  TKXString text;
  // Three rooms and one kitchen give "3+1", or "3+1+kk" with a kitchenette; without the kitchen
  // that is "3+kk".
  if (!kitchenette)
    text.PrintF("%u+%u", roomCount, kitchenCount);
  else if (kitchenCount > 0)
    text.PrintF("%u+%u+kk", roomCount, kitchenCount);
  else
    text.PrintF("%u+kk", roomCount);
  return text;
}

TKXString FormatFlatLayouts(TKXDataObject* record) {
  TKXString text;
  if (!record) return text;
  const std::uint32_t flats = std::min(record->GetDword("Pocet bytovych jednotek RD"), kMostFlatsDescribed);
  for (std::uint32_t i = 0; i < flats; ++i) {
    if (i > 0) text += ", ";
    // The limit of three flats keeps this a single digit, '1' to '3'.
    text += FlatText(record, char('1' + i));
  }
  return text;
}
