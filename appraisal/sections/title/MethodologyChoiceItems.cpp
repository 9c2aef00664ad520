#include "appraisal/sections/title/MethodologyChoiceItems.h"

#include "core/classes/KXBasic.h"
#include "appraisal/document/methodology/MethodologyTables.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// The choice controls show an entry of this image index but do not let it be chosen.
constexpr std::uint16_t kMethodologyChoiceDisabled = 0xFFFE;

// The two further banks of the first group have no names of their own in the offer.
constexpr const char* kFirstGroupBank13 = "Další banka skupiny (13)"_cp;
constexpr const char* kFirstGroupBank14 = "Další banka skupiny (14)"_cp;

constexpr SelItem MethodologyChoiceGroup(const char* caption) {
  return SelItem{kSelItemGroupStart, caption, nullptr, kSelItemNoImage};
}
constexpr SelItem MethodologyChoiceGroupEnd() { return SelItem{kSelItemGroupEnd, nullptr, nullptr, kSelItemNoImage}; }
constexpr SelItem MethodologyChoiceBank(std::uint32_t code, const char* text) {
  return SelItem{code, text, nullptr, kSelItemNoImage};
}

constexpr std::size_t kMethodologyChoiceCount = 35;

constexpr std::array<SelItem, kMethodologyChoiceCount> kMethodologyChoices = {
    MethodologyChoiceGroup("Skupina Horácké spořitelny"_cp),
    MethodologyChoiceBank(11, "Horácká spořitelna"_cp),
    MethodologyChoiceBank(12, "Stavební spořitelna Horácké spořitelny"_cp),
    MethodologyChoiceBank(13, kFirstGroupBank13),
    MethodologyChoiceBank(14, kFirstGroupBank14),
    MethodologyChoiceGroupEnd(),
    MethodologyChoiceGroup("Skupina ČSOB"_cp),
    MethodologyChoiceBank(21, "ČSOB (Retail)"_cp),
    MethodologyChoiceBank(23, "ČSOB komerční nemovitosti"_cp),
    MethodologyChoiceBank(25, "ČSOB stavební spořitelna"_cp),
    MethodologyChoiceGroupEnd(),
    MethodologyChoiceGroup("Skupina Raiffeisen bank"),
    MethodologyChoiceBank(31, "Raiffeisen bank"),
    MethodologyChoiceBank(32, "Raiffeisen stavební spořitelna"_cp),
    MethodologyChoiceGroupEnd(),
    MethodologyChoiceGroup("Skupina Brandhof (nyní Moneta)"_cp),
    MethodologyChoiceBank(41, "Brandhof hypoteční banka"_cp),
    MethodologyChoiceBank(42, "Moneta stavební spořitelna (dříve BHSS)"_cp),
    MethodologyChoiceGroupEnd(),
    MethodologyChoiceBank(51, "Max banka"),
    MethodologyChoiceBank(61, "zEvid"),
    MethodologyChoiceGroup("Skupina MONETA Money Bank"),
    MethodologyChoiceBank(71, "MONETA Money Bank"),
    MethodologyChoiceBank(42, "MONETA stavební spořitelna"_cp),
    MethodologyChoiceGroupEnd(),
    MethodologyChoiceBank(1001, "Equa bank"),
    MethodologyChoiceBank(1011, "Partners Banka"),
    MethodologyChoiceBank(1021, "Oberbank AG"),
    MethodologyChoiceBank(1041, "Air Bank"),
    MethodologyChoiceBank(81, "Česká komora odhadců majetku"_cp),
    MethodologyChoiceBank(9001, "Uživatelsky definovaná"_cp),
    MethodologyChoiceBank(1051, "Banka Creditas"),
    MethodologyChoiceBank(1061, "Investown"),
    MethodologyChoiceBank(1071, "Artesa"),
    SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// A bank's entries (positions from 0, last included, group markers with them) and the group
// code whose protocol row decides whether they can be chosen.
struct MethodologyChoiceBlock {
  std::size_t first;
  std::size_t last;
  std::int16_t groupCode;
};

constexpr MethodologyChoiceBlock kMethodologyChoiceBlocks[] = {
    {0, 5, 1},     {6, 10, 2},    {11, 14, 3},   {15, 18, 4},   {19, 19, 5},   {20, 20, 6},
    {21, 24, 7},   {25, 25, 100}, {26, 26, 101}, {27, 27, 102}, {28, 28, 104}, {29, 29, 8},
    {30, 30, 900}, {31, 31, 105}, {32, 32, 106}, {33, 33, 107},
};

std::array<SelItem, kMethodologyChoiceCount> FilteredMethodologyChoices() {
  std::array<SelItem, kMethodologyChoiceCount> items = kMethodologyChoices;
  for (const MethodologyChoiceBlock& block : kMethodologyChoiceBlocks) {
    if (MethodologyProtocolInfo(block.groupCode)->flag1) continue;
    for (std::size_t entry = block.first; entry <= block.last; ++entry) items[entry].image_index = kMethodologyChoiceDisabled;
  }
  return items;
}

}  // namespace

const SelItem* MethodologyChoiceItems() { return kMethodologyChoices.data(); }

const SelItem* MethodologyChoiceItemsFiltered() {
  static const std::array<SelItem, kMethodologyChoiceCount> items = FilteredMethodologyChoices();
  return items.data();
}
