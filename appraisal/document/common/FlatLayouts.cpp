/*
 * Turns the layout of a flat into text, from a code or from counts. FormatFlatLayouts goes through
 * the flats of a house record and joins what FlatText gives for each: the choice table's text, or
 * FormatLayout's when the layout is given by counts. DecodeFlatLayoutType leads from a code to
 * counts through a second table, which has to stay in step with the choice table.
 */
#include "appraisal/document/common/FlatLayouts.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

// Also the size of flatItems: raised without a new row there, it would leave null function
// pointers for FlatText to call.
constexpr std::uint32_t kMostFlatsDescribed = 3;

// From 1 to 14 an odd code has a kitchenette and the even code after it a kitchen with the same
// rooms: 5 is 3+kk, 6 is 3+1.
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

// An item without value holds a reserved number, which would otherwise be printed as if it were a
// count.
std::uint16_t CountOrZero(std::uint16_t count) { return is_NaN(count) ? 0 : count; }

// The items that describe one flat of a house, by the keys of their names.
struct FlatItems {
  // The members point to the ItemKey functions, not to keys, so the table needs no key until
  // FlatText calls for one.
  TKXItemKey& (*code)();
  TKXItemKey& (*rooms)();
  TKXItemKey& (*kitchens)();
  TKXItemKey& (*kitchenette)();
};

const FlatItems flatItems[kMostFlatsDescribed] = {
    {ItemKey<"Typ bytu1 kod">, ItemKey<"Pocet mistnosti bytu1">, ItemKey<"Pocet kuchyni bytu1">,
     ItemKey<"Kuchynsky kout bytu1">},
    {ItemKey<"Typ bytu2 kod">, ItemKey<"Pocet mistnosti bytu2">, ItemKey<"Pocet kuchyni bytu2">,
     ItemKey<"Kuchynsky kout bytu2">},
    {ItemKey<"Typ bytu3 kod">, ItemKey<"Pocet mistnosti bytu3">, ItemKey<"Pocet kuchyni bytu3">,
     ItemKey<"Kuchynsky kout bytu3">},
};

TKXString FlatText(TKXDataObject& record, const FlatItems& flat) {
  const std::uint32_t code = flat.code().GetDword(record);
  // Tested before the lookup because the table has a row for this code too, and its "jiný" would
  // hide the counts. For other codes the counts in the record are not read.
  if (code == kFlatLayoutByCounts)
    return FormatLayout(flat.rooms().GetWord(record), flat.kitchens().GetWord(record),
                        flat.kitchenette().GetBool(record));
  const SelItem* item = FindSelItem(code, layoutItems);
  // A code the table lacks, such as 15, gives the empty text.
  return item ? TKXString(item->text) : TKXString();
}

}  // namespace

const SelItem* FlatLayoutItems() { return layoutItems; }

FlatLayout DecodeFlatLayoutType(std::uint32_t code) {
  if (code < std::size(decodedLayouts)) return decodedLayouts[code];
  // kFlatLayoutByCounts ends here as well; the counts of such a flat are in its record, not in its
  // code.
  return {1, 0, false};
}

// Two rooms with a kitchenette give "2+kk", and "2+1+kk" when there is a kitchen too. Without a
// kitchenette the kitchens are printed even when there are none: "2+0".
TKXString FormatLayout(std::uint16_t rooms, std::uint16_t kitchens, bool kitchenette) {
  const unsigned roomCount = CountOrZero(rooms);
  const unsigned kitchenCount = CountOrZero(kitchens);
  TKXString text;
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
  // A house with five flats is described by its first three, the ones flatItems has items for.
  const std::uint32_t flats =
      std::min(ItemKey<"Pocet bytovych jednotek RD">().GetDword(*record), kMostFlatsDescribed);
  for (std::uint32_t i = 0; i < flats; ++i) {
    if (i > 0) text += ", ";
    text += FlatText(*record, flatItems[i]);
  }
  return text;
}
