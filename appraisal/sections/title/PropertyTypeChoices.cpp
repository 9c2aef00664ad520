/*
 * Holds the fixed table of property types and derives the title page's choice lists from it. The
 * name lookups search the table directly. PropertyTypeSelItems first builds a filter from the
 * methodology's bank, then copies the rows that pass and drops headings left empty. The valuation
 * lists are chosen from small fixed tables by property type and bank, and the document type has
 * two fixed pairs. The tables are constant and shared, so functions returning a pointer hand out
 * static rows, while those returning a vector hand out a copy the caller may change.
 */
#include "appraisal/sections/title/PropertyTypeChoices.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <span>

namespace {

// A heading carries no alternative text, so code that reads alt_text must skip rows of this kind
// first, as ListedPropertyType does.
constexpr SelItem PropertyTypeHeading(AnsiText caption) {
  return SelItem{kSelItemGroupStart, caption.c_str(), nullptr, kSelItemNoImage};
}
// The closing row has no text of its own. It only tells the list, and the filter in
// PropertyTypeSelItems, that the open heading ends here.
constexpr SelItem PropertyTypeHeadingEnd() { return SelItem{kSelItemGroupEnd, nullptr, nullptr, kSelItemNoImage}; }
// The short caption goes to text and the full name to alt_text; PropertyTypeShortName and
// PropertyTypeFullName rely on this order. Swapping the two arguments would still compile.
constexpr SelItem PropertyTypeItem(std::uint32_t code, AnsiText caption, AnsiText fullName) {
  return SelItem{code, caption.c_str(), fullName.c_str(), kSelItemNoImage};
}

// The row order is the order shown, not the numeric one: 85 stands before 84, and 165 between 161
// and 162. Types 61 and 191 stand outside any heading. Headings must not be nested, because
// PropertyTypeSelItems remembers just one open heading, and each needs its closing row. The end
// row must stay last, since AllPropertyTypeItems passes on a bare pointer without a length.
constexpr std::array kPropertyTypes = {
    PropertyTypeHeading("Rodinný dům"_cp),
    PropertyTypeItem(11, "bez nebytových prostor"_cp, "Rodinný dům - bez nebytových prostor"_cp),
    PropertyTypeItem(12, "s nebytovými prostory"_cp, "Rodinný dům - s nebytovými prostory"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Bytová jednotka"_cp),
    PropertyTypeItem(21, "byt"_cp, "Bytová jednotka - byt"_cp),
    PropertyTypeItem(22, "byt (spoluvlastnický podíl na budově)"_cp, "Bytová jednotka - byt (spoluvl. podíl na budově)"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Nebytový prostor"_cp),
    PropertyTypeItem(31, "bytové studio (ateliér)"_cp, "Nebytová jednotka - bytové studio (ateliér)"_cp),
    PropertyTypeItem(32, "administrativní"_cp, "Nebytová jednotka - administrativní"_cp),
    PropertyTypeItem(33, "obchodní"_cp, "Nebytová jednotka - obchodní"_cp),
    PropertyTypeItem(34, "skladový"_cp, "Nebytová jednotka - skladový"_cp),
    PropertyTypeItem(35, "garáž"_cp, "Nebytová jednotka - garáž"_cp),
    PropertyTypeItem(36, "jiný"_cp, "Nebytová jednotka - jiný"_cp),
    PropertyTypeItem(37, "ubytovací jednotka"_cp, "Nebytový prostor - ubytovací jednotka"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Objekt pro individuální rekreaci"_cp),
    PropertyTypeItem(41, "rekreační chata"_cp, "Objekt pro individuální rekreaci - rekreační chata"_cp),
    PropertyTypeItem(42, "rekreační chalupa"_cp, "Objekt pro individuální rekreaci - rekreační chalupa"_cp),
    PropertyTypeItem(43, "rekreační domek"_cp, "Objekt pro individuální rekreaci - rekreační domek"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Jednoduchá stavba"_cp),
    PropertyTypeItem(51, "garáž"_cp, "Jednoduchá stavba - garáž"_cp),
    PropertyTypeItem(52, "zahradní chata"_cp, "Jednoduchá stavba - zahradní chata"_cp),
    PropertyTypeItem(53, "ostatní"_cp, "Jednoduchá stavba - ostatní"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeItem(61, "Pozemek pro rezidenční výstavbu"_cp, "Pozemek pro rezidenční výstavbu"_cp),
    PropertyTypeHeading("Skupina (2 a více)"_cp),
    PropertyTypeItem(81, "rodinných domů"_cp, "Skupina - rodinných domů"_cp),
    PropertyTypeItem(82, "ostatních staveb"_cp, "Skupina - ostatních staveb"_cp),
    PropertyTypeItem(83, "bytových a nebytových jednotek"_cp, "Skupina - bytových a nebytových jednotek"_cp),
    PropertyTypeItem(85, "bytových a nebytových jednotek s rent rollem"_cp, "Skupina - bytových a nebytových jednotek  s rentrollem"_cp),
    PropertyTypeItem(84, "pozemků pro výstavbu"_cp, "Skupina - pozemků pro výstavbu"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Bytový dům"_cp),
    PropertyTypeItem(71, "bez nebytových prostor"_cp, "Bytový dům - bez nebytových prostor"_cp),
    PropertyTypeItem(72, "s nebytovými prostory"_cp, "Bytový dům - s nebytovými prostory"_cp),
    PropertyTypeItem(73, "nerozdělený na jednotky - bez nebytových prostor"_cp, "Bytový dům - nerozdělený na jednotky - bez nebytových prostor"_cp),
    PropertyTypeItem(74, "nerozdělený na jednotky - s nebytovými prostory"_cp, "Bytový dům - nerozdělený na jednotky - s nebytovými prostory"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Polyfunkční objekt"_cp),
    PropertyTypeItem(91, "s byty"_cp, "Polyfunkční objekt s byty"_cp),
    PropertyTypeItem(92, "bez bytů"_cp, "Polyfunkční objekt bez bytů"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Hala (provozní objekt)"_cp),
    PropertyTypeItem(111, "skladová"_cp, "Hala - skladová"_cp),
    PropertyTypeItem(112, "hromadné garáže"_cp, "Hala - hromadné garáže"_cp),
    PropertyTypeItem(113, "víceúčelová"_cp, "Hala - víceúčelová"_cp),
    PropertyTypeItem(114, "zemědělská"_cp, "Hala - zemědělská"_cp),
    PropertyTypeItem(115, "výrobní (s provozem)"_cp, "Hala - výrobní (s provozem)"_cp),
    PropertyTypeItem(116, "jiná"_cp, "Hala - jiná"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Areál"_cp),
    PropertyTypeItem(121, "skladový"_cp, "Areál - skladový"_cp),
    PropertyTypeItem(122, "víceúčelový"_cp, "Areál - víceúčelový"_cp),
    PropertyTypeItem(123, "zemědělský (s provozem)"_cp, "Areál - zemědělský (s provozem)"_cp),
    PropertyTypeItem(124, "výrobní (s provozem)"_cp, "Areál - výrobní (s provozem)"_cp),
    PropertyTypeItem(125, "jiný"_cp, "Areál - jiný"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Objekt služeb a občanské vybavenosti"_cp),
    PropertyTypeItem(131, "restaurace"_cp, "Objekt služeb a obč. vybavenosti - restaurace"_cp),
    PropertyTypeItem(132, "prodejna"_cp, "Objekt služeb a obč. vybavenosti - prodejna"_cp),
    PropertyTypeItem(133, "supermarket"_cp, "Objekt služeb a obč. vybavenosti - supermarket"_cp),
    PropertyTypeItem(134, "hypermarket"_cp, "Objekt služeb a obč. vybavenosti - hypermarket"_cp),
    PropertyTypeItem(135, "školské zař."_cp, "Objekt služeb a obč. vybavenosti - školské zař."_cp),
    PropertyTypeItem(136, "zdravot. zař."_cp, "Objekt služeb a obč. vybavenosti - zdravot. zař."_cp),
    PropertyTypeItem(137, "kulturní zař."_cp, "Objekt služeb a obč. vybavenosti - kulturní zař."_cp),
    PropertyTypeItem(138, "víceúčelový"_cp, "Objekt služeb a obč. vybavenosti - víceúčelový"_cp),
    PropertyTypeItem(139, "jiný"_cp, "Objekt služeb a obč. vybavenosti - jiný"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Objekt pro spol. ubyt. a rekreaci"_cp),
    PropertyTypeItem(141, "hotel"_cp, "Objekt pro spol. ubyt. a rekreaci - hotel"_cp),
    PropertyTypeItem(142, "penzion"_cp, "Objekt pro spol. ubyt. a rekreaci - penzion"_cp),
    PropertyTypeItem(143, "horská chata"_cp, "Objekt pro spol. ubyt. a rekreaci - horská chata"_cp),
    PropertyTypeItem(144, "ubytovna"_cp, "Objekt pro spol. ubyt. a rekreaci - ubytovna"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Pozemek pro komerční výstavbu"_cp),
    PropertyTypeItem(151, "komerční"_cp, "Pozemek pro výstavbu - komerční"_cp),
    PropertyTypeItem(152, "průmysl, výroba"_cp, "Pozemek pro výstavbu - průmysl, výroba"_cp),
    PropertyTypeItem(153, "ostatní"_cp, "Pozemek pro výstavbu - ostatní"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Pozemky ostatní"_cp),
    PropertyTypeItem(161, "zemědělské"_cp, "Pozemky ostatní - zemědělské"_cp),
    PropertyTypeItem(165, "zemědělské zjednodušené"_cp, "Pozemky ostatní - zemědělské zjednodušené"_cp),
    PropertyTypeItem(162, "lesní"_cp, "Pozemky ostatní - lesní"_cp),
    PropertyTypeItem(163, "vodní plochy"_cp, "Pozemky ostatní - vodní plochy"_cp),
    PropertyTypeItem(164, "ostatní"_cp, "Pozemky ostatní - ostatní"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Developerský projekt"_cp),
    PropertyTypeItem(171, "rodinných domů"_cp, "Developerský projekt - rodinných domů"_cp),
    PropertyTypeItem(172, "pozemky pro výstavbu"_cp, "Developerský projekt - pozemky pro výstavbu"_cp),
    PropertyTypeItem(173, "bytový dům"_cp, "Developerský projekt - bytový dům"_cp),
    PropertyTypeItem(174, "polyfunkční objekt"_cp, "Developerský projekt - polyfunkční objekt"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeHeading("Právo stavby"_cp),
    PropertyTypeItem(181, "rezidenční nemovitost"_cp, "Právo stavby - rezidenční nemovitost"_cp),
    PropertyTypeItem(182, "komerční nemovitost"_cp, "Právo stavby - komerční nemovitost"_cp),
    PropertyTypeHeadingEnd(),
    PropertyTypeItem(191, "Ostatní"_cp, "Ostatní"_cp),
    kSelItemEndRow,
};

using PropertyTypeCodes = std::set<std::uint32_t>;

// What a methodology's bank leaves out of the full list; offered holds the bank that names what
// it offers instead.
struct PropertyTypeFilter {
  // Codes that are left out while offered is false, or the only codes kept while it is true.
  PropertyTypeCodes codes;
  // Flips the meaning of codes, so every range added to the filter follows the same reading.
  bool offered = false;
};

// Ranges include both ends, so {37, 37} adds the single code 37. Overlapping ranges do no harm
// because the set keeps each code once, and a range whose first exceeds its last adds nothing.
void AddPropertyTypes(PropertyTypeCodes& codes, std::span<const TPropertyTypeRange> ranges) {
  for (const TPropertyTypeRange& range : ranges)
    for (std::uint32_t code = range.first; code <= range.last; ++code) codes.insert(code);
}

// What a methodology's bank does not describe leaves out the types 37 and 85.
constexpr TPropertyTypeRange kOtherLeftOut[] = {{37, 37}, {85, 85}};
// Names the codes alone; the other fields keep the defaults of TBankPropertyTypes.
constexpr TBankPropertyTypes kOtherPropertyTypes{.codes = kOtherLeftOut};

// Collects the bank's basic codes, then adds the conditional ones whose exception does not apply.
// The result is one set that PropertyTypeSelItems can test per row without knowing the bank.
PropertyTypeFilter PropertyTypeFilterFor(std::int16_t methodology, std::uint32_t detail, bool components) {
  const TBankDescription* bank = BankOfGroup(MethodologyGroup(methodology));
  // Both a group without a bank and a bank without its own property types fall back to the common
  // exclusions.
  const TBankPropertyTypes& types = bank && bank->propertyTypes ? *bank->propertyTypes : kOtherPropertyTypes;
  // The filter starts with no codes and takes over the bank's reading of them, left out or
  // offered.
  PropertyTypeFilter filter{{}, types.offered};
  AddPropertyTypes(filter.codes, types.codes);
  // These codes count only while the components option is off. For a bank that lists exclusions
  // this hides more types; for one that lists its offer it adds some.
  if (!components) AddPropertyTypes(filter.codes, types.unlessComponents);
  // The exception needs both the bank's detail methodology and detail 1. With the right
  // methodology but detail 0, or with another methodology and detail 1, the codes are still added.
  if (!(methodology == types.detailMethodology && detail == 1))
    AddPropertyTypes(filter.codes, types.unlessDetail);
  return filter;
}

// The stored numbers are not consecutive, and their meaning depends on the list: 4 is "současný a
// budoucí stav" here but a reconstruction in the mortgage bank's and the general list. Changing
// the property type can therefore change what a stored 4 reads as.
constexpr std::array kValuationTypesLand = {PlainSelItem(1, "současný stav"_cp),
                                            PlainSelItem(4, "současný a budoucí stav"_cp), kSelItemEndRow};
// Keeps numbers 1 and 2 with the same texts as in the two longer building lists.
constexpr std::array kValuationTypesProject = {PlainSelItem(1, "stávající"_cp),
                                               PlainSelItem(2, "novostavba ve výstavbě"_cp), kSelItemEndRow};
// The fullest list, the only one that offers 3 and 5.
constexpr std::array kValuationTypesMortgageBank = {
    PlainSelItem(1, "stávající"_cp),           PlainSelItem(2, "novostavba ve výstavbě"_cp),
    PlainSelItem(3, "novostavba dokončená"_cp), PlainSelItem(4, "v celkové rekonstrukci"_cp),
    PlainSelItem(5, "s probíhajícími změnami"_cp), kSelItemEndRow};
// Number 3 is skipped rather than closed up, so that 4 stays the reconstruction as in the mortgage
// bank's list.
constexpr std::array kValuationTypesOther = {PlainSelItem(1, "stávající"_cp),
                                             PlainSelItem(2, "novostavba ve výstavbě"_cp),
                                             PlainSelItem(4, "v rekonstrukci"_cp), kSelItemEndRow};

// The two pairs share one numbering without overlap, so a stored value tells which pair it came
// from. DocumentTypeForPair depends on that.
constexpr std::array kDocumentTypesFirst = {PlainSelItem(0, "Odhad NHZP"), PlainSelItem(1, "Znalecký posudek"_cp),
                                            kSelItemEndRow};
constexpr std::array kDocumentTypesSecond = {PlainSelItem(2, "Odhad obvyklé ceny"_cp),
                                             PlainSelItem(3, "Odhad tržní hodnoty"_cp), kSelItemEndRow};

// Taking the array size as a template parameter lets tables of different lengths share one copying
// function. The end row is copied as well, so the vector's data can serve as a terminated list.
template <std::size_t N>
std::vector<SelItem> ValuationTypeList(const std::array<SelItem, N>& rows) {
  return {rows.begin(), rows.end()};
}

// Type codes must stay below kSelItemGroupStart and the marker ids at or above it; otherwise a
// heading or the end row would pass for a property type.
bool IsPropertyTypeEntry(const SelItem& item) { return item.id < kSelItemGroupStart; }

// Searches row by row and returns a pointer into the static table, or null when no row has the
// code. Going through uint16_t keeps a negative type from being sign-extended: -1 is compared as
// 65535, which is no listed code.
const SelItem* ListedPropertyType(std::int16_t type) {
  for (const SelItem& item : kPropertyTypes)
    if (IsPropertyTypeEntry(item) && item.id == std::uint32_t(std::uint16_t(type))) return &item;
  return nullptr;
}

}  // namespace

// The unfiltered table, whatever the methodology. The rows are static, so the caller must not free
// them.
const SelItem* AllPropertyTypeItems() { return kPropertyTypes.data(); }

// Finds a type even when the current methodology does not offer it, so an appraisal that already
// holds such a type still gets its name.
const char* PropertyTypeFullName(std::int16_t type) {
  const SelItem* entry = ListedPropertyType(type);
  return entry ? entry->alt_text : nullptr;
}

// Short names are not unique: 35 and 51 are both "garáž". Where the heading is not shown beside
// it, the full name is needed to tell them apart.
const char* PropertyTypeShortName(std::int16_t type) {
  const SelItem* entry = ListedPropertyType(type);
  return entry ? entry->text : nullptr;
}

// Walks the table once and keeps its order. Suppose the bank offers only 11: the first heading, 11
// and the closing row take places 0 to 2. The next heading goes to place 3, neither 21 nor 22
// follows, and at its closing row the size is still 4, so the heading is removed and no closing
// row is written.
std::vector<SelItem> PropertyTypeSelItems(std::int16_t methodology, std::uint32_t methodologyDetail, bool hsComponents) {
  const PropertyTypeFilter filter = PropertyTypeFilterFor(methodology, methodologyDetail, hsComponents);
  std::vector<SelItem> items;
  // Place in items of the heading opened last; it is read only at a closing row, after a heading
  // has set it.
  std::size_t heading = 0;
  for (const SelItem& item : kPropertyTypes) {
    if (item.id == kSelItemGroupStart) {
      // Must be taken before the push, so that a size of heading + 1 means nothing has followed
      // the heading.
      heading = items.size();
      items.push_back(item);
    } else if (item.id == kSelItemGroupEnd) {
      // A heading left without items goes with them.
      if (items.size() == heading + 1)
        items.pop_back();
      else
        items.push_back(item);
    } else if (item.id == kSelItemEnd) {
      // Copied past the filter, so even a list with no types at all is properly ended.
      items.push_back(item);
    } else if (filter.codes.count(item.id) == std::size_t(filter.offered)) {
      // A code occurs in the set 0 or 1 times, and offered converts to the same 0 or 1. With
      // exclusions, a listed 37 counts 1 against 0 and is dropped; with an offer, a listed 11
      // counts 1 against 1 and stays, while an unlisted 12 counts 0 and goes.
      items.push_back(item);
    }
  }
  return items;
}

// The first matching rule wins: land, then development project, then the bank. A land or project
// type thus gets its short list even under a bank that has the longer mortgage list.
std::vector<SelItem> ValuationTypeSelItems(TKXDataObject* titlePage) {
  if (!titlePage) return ValuationTypeList(kValuationTypesMortgageBank);
  const auto type = std::int16_t(titlePage->GetWord("Typ nemovitosti"));
  const std::uint32_t group = PropertyTypeGroup(type);
  // Type 84, "pozemků pro výstavbu", is listed among the multiple properties, whose other types
  // are not land, so it is tested by its own code.
  if (group == 6 || group == 15 || group == 16 || type == 84) return ValuationTypeList(kValuationTypesLand);
  if (group == 17) return ValuationTypeList(kValuationTypesProject);
  // The bank is looked up through the methodology's group, so methodologies of one group share the
  // answer.
  if (GroupHasTrait(TBankTrait::MortgageValuationTypes, MethodologyGroup(std::int16_t(titlePage->GetDword("Metodika")))))
    return ValuationTypeList(kValuationTypesMortgageBank);
  return ValuationTypeList(kValuationTypesOther);
}

// Returns static rows ended by the end row; nothing is to be freed.
const SelItem* DocumentTypeItems(bool firstPair) {
  return firstPair ? kDocumentTypesFirst.data() : kDocumentTypesSecond.data();
}

// Only a value of the other pair is changed, so applying the function twice gives the same result
// as once. Values above 3 pass through unchanged for either pair.
std::uint8_t DocumentTypeForPair(std::uint8_t stored, bool firstPair) {
  // For example, 1 stays 1 while 3 becomes 0.
  if (firstPair) return stored == 2 || stored == 3 ? 0 : stored;
  // For example, 2 stays 2 while 1 becomes 3, the second entry of its pair and not the first.
  return stored == 0 || stored == 1 ? 3 : stored;
}
