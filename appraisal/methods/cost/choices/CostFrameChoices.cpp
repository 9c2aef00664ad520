/*
 * Supplies the heating and price source lists, the conversions between construction types and
 * characteristics, and the number read from an indicator's price text. For heating, the
 * methodology group's traits and the property choose a HeatingList, and HeatingItems turns that
 * into an array closed by an end row. Lists A, B and C are cut from one table on first use and
 * then kept, while D and E are fixed arrays. The returned pointers stay valid until the program
 * shuts down, and callers do not free them.
 */
#include "appraisal/methods/cost/choices/CostFrameChoices.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

namespace {

// A heating entry of the full list; the group captions open and close the report prefix.
struct HeatingEntry {
  // Either an entry's code or one of the two group markers below.
  std::uint32_t id;
  const char* text;
};

constexpr std::uint32_t kHeatingOpen = kSelItemGroupStart;
constexpr std::uint32_t kHeatingClose = kSelItemGroupEnd;
// Entry 62 uses this text and entry 32 the next one, which differs only by a trailing space; the
// two are therefore not interchangeable where texts are compared.
constexpr const char* kHeatingElectricText =
    "Elektrické přímotopy, akumulační kamna, infrapanely, elektrický olejový radiátor"_cp;
constexpr const char* kHeatingElectricTextSpaced =
    "Elektrické přímotopy, akumulační kamna, infrapanely, elektrický olejový radiátor "_cp;

// Opening and closing rows must balance, since BuildHeatingFull keeps a stack of them. The same
// caption may occur under both outer groups, so the id tells entries apart: a gas condensing
// boiler is 51 under "Lokální" and 21 under "Ústřední/etážové".
constexpr HeatingEntry kHeatingFull[] = {
    {1, "Dálkové (zdroj mimo budovu)"_cp},
    {kHeatingOpen, "Lokální"_cp},
    {kHeatingOpen, "Plyn"},
    {51, "Plynový kondenzační kotel (novější)"_cp},
    {52, "Plynový standardní kotel (starší)"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Tepelné čerpadlo"_cp},
    {121, "Plynové tepelné čerpadlo"_cp},
    {122, "Elektrické tepelné čerpadlo vzduch/voda"_cp},
    {123, "Elektrické tepelné čerpadlo země/voda"_cp},
    {124, "Elektrické tepelné čerpadlo vzduch/vzduch, splitová klimatizační jednotka"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Elektřina"_cp},
    {61, "Elektrokotel"},
    {62, kHeatingElectricText},
    {63, "Elektrické podlahové vytápění"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Dřevo"_cp},
    {151, "Kamna na dřevěné pelety"_cp},
    {152, "Kamna na dřevo (instalován před r. 2000)"_cp},
    {153, "Kamna na dřevo (instalován po r. 2000)"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Tuhá paliva"_cp},
    {71, "Kamna na černé uhlí (instalován před r. 2000)"_cp},
    {72, "Kamna na černé uhlí (instalován po r. 2000)"_cp},
    {73, "Kamna na hnědé uhlí (instalován před r. 2000)"_cp},
    {74, "Kamna na hnědé uhlí (instalován po r. 2000)"_cp},
    {kHeatingClose, ""},
    {kHeatingClose, ""},
    {kHeatingOpen, "Ústřední/etážové"_cp},
    {kHeatingOpen, "Plyn"},
    {21, "Plynový kondenzační kotel (novější)"_cp},
    {22, "Plynový standardní kotel (starší), WAW"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Tepelné čerpadlo"_cp},
    {81, "Plynové tepelné čerpadlo"_cp},
    {82, "Elektrické tepelné čerpadlo vzduch/voda"_cp},
    {83, "Elektrické tepelné čerpadlo země/voda"_cp},
    {84, "Elektrické tepelné čerpadlo vzduch/vzduch, splitová klimatizační jednotka"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Elektřina"_cp},
    {31, "Elektrokotel"},
    {32, kHeatingElectricTextSpaced},
    {33, "Elektrické podlahové vytápění"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Dřevo"_cp},
    {111, "Kotel na dřevěné pelety, na biomasu"_cp},
    {112, "Kotel na dřevo (instalován před r. 2000)"_cp},
    {113, "Kotel na dřevo (instalován po r. 2000)"_cp},
    {kHeatingClose, ""},
    {kHeatingOpen, "Tuhá paliva"_cp},
    {41, "Kotel na černé uhlí (instalován před r. 2000)"_cp},
    {42, "Kotel na černé uhlí (instalován po r. 2000)"_cp},
    {43, "Kotel na hnědé uhlí (instalován před r. 2000)"_cp},
    {44, "Kotel na hnědé uhlí (instalován po r. 2000)"_cp},
    {kHeatingClose, ""},
    {kHeatingClose, ""},
    {16, "Geotermální zdroj vytápění"_cp},
    {17, "Rekuperace odpadního tepla"_cp},
    {99, "Bez vytápění"_cp},
};

// Ids need not mean the same as in the full table: 21 is energy from the surroundings here but a
// gas condensing boiler there.
const SelItem kHeatingListD[] = {
    PlainSelItem(1, "dálkové (zdroj mimo budovu)"_cp),
    PlainSelItem(kSelItemGroupStart, "ústřední / etážové"_cp),
    PlainSelItem(2, "plyn"),
    PlainSelItem(3, "elektřina"_cp),
    PlainSelItem(21, "energie z okolí (vzduch, vítr, voda, …)"_cp),
    PlainSelItem(17, "odpadní teplo z technologie"_cp),
    PlainSelItem(11, "kusové dřevo, stěpka"_cp),
    PlainSelItem(22, "dřevěné pelety"_cp),
    PlainSelItem(4, "tuhá fosilní paliva"_cp),
    PlainSelItem(23, "topné oleje"_cp),
    PlainSelItem(24, "PB/LPG"),
    PlainSelItem(kSelItemGroupEnd, ""),
    PlainSelItem(kSelItemGroupStart, "lokální"_cp),
    PlainSelItem(5, "plyn"),
    PlainSelItem(6, "elektřina"_cp),
    PlainSelItem(15, "kusové dřevo, štěpka"_cp),
    PlainSelItem(26, "dřevěné pelety"_cp),
    PlainSelItem(7, "tuhá fosilní paliva"_cp),
    PlainSelItem(27, "topné oleje"_cp),
    PlainSelItem(28, "PB/LPG"),
    PlainSelItem(kSelItemGroupEnd, ""),
    PlainSelItem(99, "bez vytápění"_cp),
    kSelItemEndRow,
};

const SelItem kHeatingListE[] = {
    PlainSelItem(1, "dálkové (zdroj mimo budovu)"_cp),
    PlainSelItem(kSelItemGroupStart, "ústřední / etážové"_cp),
    PlainSelItem(2, "plyn"),
    PlainSelItem(3, "elektřina"_cp),
    PlainSelItem(8, "tepelné čerpadlo"_cp),
    PlainSelItem(4, "tuhá paliva"_cp),
    PlainSelItem(kSelItemGroupEnd, ""),
    PlainSelItem(kSelItemGroupStart, "lokální"_cp),
    PlainSelItem(5, "plyn"),
    PlainSelItem(6, "elektřina"_cp),
    PlainSelItem(7, "tuhá paliva"_cp),
    PlainSelItem(kSelItemGroupEnd, ""),
    PlainSelItem(99, "bez vytápění"_cp),
    kSelItemEndRow,
};

// The full list with its report texts: inside an outer group the group's name, " - " and the
// entry's text starting in lower case (every entry there starts with an ASCII letter).
std::vector<SelItem> BuildHeatingFull() {
  // Owns the composed report texts that the items point to. A deque does not move its elements on
  // push_back, whereas a growing vector could move short strings and leave earlier c_str()
  // pointers dangling. It is static so that the texts outlive this call; a second call would add
  // another set.
  static std::deque<std::string> reportTexts;
  std::vector<SelItem> items;
  // Captions of the groups open at this point, outermost first.
  std::vector<const char*> groups;
  for (const HeatingEntry& entry : kHeatingFull) {
    if (entry.id == kHeatingOpen) {
      groups.push_back(entry.text);
      items.push_back(PlainSelItem(entry.id, entry.text));
    } else if (entry.id == kHeatingClose) {
      // Popping an empty vector is undefined, so a closing row needs an open group before it.
      groups.pop_back();
      items.push_back(PlainSelItem(entry.id, entry.text));
    } else if (groups.empty()) {
      // Entries outside the groups, such as 1 or 99, use the list text unchanged as the report
      // text.
      items.push_back({entry.id, entry.text, entry.text, kSelItemNoImage});
    } else {
      // Only the outermost caption is used: entry 51 sits in "Lokální" and "Plyn" and becomes
      // "Lokální - plynový kondenzační kotel (novější)".
      std::string report = std::string(groups.front()) + " - " + entry.text;
      // The entry's text starts after the caption and the three characters of " - "; for
      // "Lokální", 7 bytes in code page 1250, that is index 10.
      const std::size_t first = std::string(groups.front()).size() + 3;
      // The cast is needed because std::tolower is undefined for negative char values.
      report[first] = char(std::tolower(static_cast<unsigned char>(report[first])));
      reportTexts.push_back(std::move(report));
      // The pointer is taken from the stored string, after the move; one into the local report
      // would die with this iteration.
      items.push_back({entry.id, entry.text, reportTexts.back().c_str(), kSelItemNoImage});
    }
  }
  // Readers get a bare pointer without a length, so the end row is what stops them.
  items.push_back(kSelItemEndRow);
  return items;
}

// Copies the items in order without those whose id is listed. Group markers and the end row stay
// because their ids are not passed. The ids removed in HeatingItems stand outside the groups, so
// no group is left empty.
std::vector<SelItem> WithoutHeating(const std::vector<SelItem>& items, std::initializer_list<std::uint32_t> ids) {
  std::vector<SelItem> kept;
  std::copy_if(items.begin(), items.end(), std::back_inserter(kept), [ids](const SelItem& item) {
    return std::find(ids.begin(), ids.end(), item.id) == ids.end();
  });
  return kept;
}

// Fifteen digits fit well within std::int64_t, so the conversion can't overflow.
constexpr std::size_t kIndicatorMaxDigits = 15;

}  // namespace

// The ids are not positions: manual entry comes first with id 2. With ÚRS alone loaded the list is
// 2, 1 and the end row.
std::vector<SelItem> PriceSourceItems(bool rtsLoaded, bool ursLoaded) {
  std::vector<SelItem> items{PlainSelItem(2, "Manuální zadání jednotkové ceny (vlastní databáze)"_cp)};
  if (rtsLoaded) items.push_back(PlainSelItem(0, "RTS"));
  if (ursLoaded) items.push_back(PlainSelItem(1, "ÚRS"_cp));
  items.push_back(kSelItemEndRow);
  return items;
}

// Several constructions share one characteristic, so the detail is lost: 3, 4 and 5 all give 3.
// Unlisted values give 6.
std::uint32_t CharacteristicOfConstruction(std::uint8_t construction) {
  switch (construction) {
    case 0:
      return 1;
    case 1:
    case 2:
      return 2;
    case 3:
    case 4:
    case 5:
      return 3;
    case 6:
      return 4;
    case 7:
      return 5;
    default:
      return 6;
  }
}

// Picks the lowest construction where several share a characteristic, so a round trip may change
// the value: construction 5 gives characteristic 3, which comes back as construction 3.
std::uint8_t ConstructionOfCharacteristic(std::uint32_t characteristic) {
  switch (characteristic) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 3;
    case 5:
      return 7;
    // Characteristic 4 has no case of its own and gets its construction, 6, from here.
    default:
      return 6;
  }
}

// The three vectors are built on the first call, in this order because each later one is cut from
// the one before. They are not changed afterwards, which keeps the data() pointers valid. C is the
// full list, B lacks 16, 17 and 99, and A also lacks 1.
const SelItem* HeatingItems(HeatingList list) {
  static const std::vector<SelItem> full = BuildHeatingFull();
  static const std::vector<SelItem> withoutExtras = WithoutHeating(full, {16, 17, 99});
  static const std::vector<SelItem> withoutDistrict = WithoutHeating(withoutExtras, {1});
  switch (list) {
    case HeatingList::A:
      return withoutDistrict.data();
    case HeatingList::B:
      return withoutExtras.data();
    case HeatingList::C:
      return full.data();
    case HeatingList::D:
      return kHeatingListD;
    case HeatingList::E:
      break;
  }
  // Reached by E, whose case breaks out of the switch so that the function has a return on every
  // path.
  return kHeatingListE;
}

std::optional<HeatingList> BuildingHeatingList(std::uint8_t methodologyGroup, std::uint32_t propertyGroup,
                                               std::int32_t propertyType) {
  if (methodologyGroup == 0) return std::nullopt;
  // Tested before OwnHeatingList, so a group with both traits gets the lists chosen by property.
  if (GroupHasTrait(TBankTrait::PropertyHeatingLists, methodologyGroup)) {
    // Type 81 is decided before property group 7, so a property with both gets A, not B.
    if (propertyGroup == 1 || propertyType == 81) return HeatingList::A;
    return propertyGroup == 7 ? HeatingList::B : HeatingList::C;
  }
  return GroupHasTrait(TBankTrait::OwnHeatingList, methodologyGroup) ? HeatingList::D : HeatingList::E;
}

const SelItem* BuildingHeatingItems(std::uint8_t methodologyGroup, std::uint32_t propertyGroup,
                                    std::int32_t propertyType) {
  const std::optional<HeatingList> list = BuildingHeatingList(methodologyGroup, propertyGroup, propertyType);
  // No methodology gives null rather than an empty list, so callers must check before walking it.
  return list ? HeatingItems(*list) : nullptr;
}

HeatingList UnitHeatingList(std::uint8_t methodologyGroup, std::uint32_t propertyGroup, std::int32_t propertyType) {
  if (GroupHasTrait(TBankTrait::PropertyHeatingLists, methodologyGroup)) {
    // The same test as ClassifiesAUnit in CostFrameLayout.cpp. Property group 7 is not in it and
    // gets C here, though the building's list for it can be B.
    const bool shortList = propertyGroup == 2 || propertyGroup == 3 || propertyType == 83 || propertyType == 85;
    return shortList ? HeatingList::B : HeatingList::C;
  }
  return GroupHasTrait(TBankTrait::OwnHeatingList, methodologyGroup) ? HeatingList::D : HeatingList::E;
}

const SelItem* UnitHeatingItems(std::uint8_t methodologyGroup, std::uint32_t propertyGroup, std::int32_t propertyType) {
  return HeatingItems(UnitHeatingList(methodologyGroup, propertyGroup, propertyType));
}

// For "12 345,60 Kč" the cut leaves "12 345" and the result is 12345. Without a comma the whole
// text is read, so "12 345 Kč" gives 0 because of the letters left at the end.
std::int64_t IndicatorUnitPrice(std::string_view priceText) {
  priceText = priceText.substr(0, priceText.find(','));
  std::string digits;
  for (std::size_t i = 0; i < priceText.size(); ++i) {
    const char c = priceText[i];
    if (c == ' ' || c == '\xA0') continue;
    // The non-breaking space as UTF-8, in case the browser hands the page's own bytes.
    if (c == '\xC2' && i + 1 < priceText.size() && priceText[i + 1] == '\xA0') {
      ++i;
      continue;
    }
    digits += c;
    if (digits.size() > kIndicatorMaxDigits) return 0;
  }
  std::int64_t price = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), price);
  // An empty text fails with an error code, and the end check rejects a number followed by other
  // characters.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return price;
}
