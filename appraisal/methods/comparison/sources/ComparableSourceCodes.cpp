/*
 * Translates the appraisal's codes and flags into those of two sources of comparables, and the
 * sources' codes into texts. A code is the index of its text, so the order of each array must
 * agree with the functions that produce the codes. The functions share no state. An appraisal
 * value without a counterpart gets a catch-all code or a false result, depending on the function,
 * and a code beyond its array gives a null text.
 */
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

template <std::size_t N>
const char* SourceCodeText(const std::array<const char*, N>& texts, std::uint32_t code) {
  // The code is unsigned, so this one comparison covers the whole range; callers must be ready for
  // null.
  return code < N ? texts[code] : nullptr;
}

const std::array<const char*, 6> kDpnConstructions = {"zděná"_cp,    "betonová"_cp, "montovaná"_cp,
                                                      "kovová"_cp,   "dřevěná"_cp,  "jiná"_cp};
const std::array<const char*, 5> kDpnStates = {"novostavba (do 5 let stáří)"_cp, "výborně udržovaná"_cp,
                                               "dobře udržovaná"_cp, "neudržovaná - k částečné rekonstrukci"_cp,
                                               "k celkové rekonstrukci"_cp};
const std::array<const char*, 7> kDpnHeatings = {
    "dálkové (zdroj mimo budovu)"_cp,     "ústřední / etážové - plyn"_cp, "ústřední / etážové - elektřina"_cp,
    "ústřední / etážové - tuhá paliva"_cp, "lokální - plyn"_cp,            "lokální - elektřina"_cp,
    "lokální - tuhá paliva"_cp};

const std::array<const char*, 6> kValuoHouseKinds = {"Rodinný dům"_cp, "Vila", "Chalupa", "Chata",
                                                     "Jiné"_cp,        "Neuvedeno"};
const std::array<const char*, 10> kValuoFlatKinds = {"1+kk", "1+1", "2+kk", "2+1", "3+kk",
                                                     "3+1",  "4+kk", "4+1", "Jiné"_cp, "Neuvedeno"};
const std::array<const char*, 8> kValuoLandKinds = {"Stavební"_cp, "Zemědělský"_cp, "Zahrada", "Louka",
                                                    "Komerční"_cp, "Lesní"_cp,       "Jiný"_cp, "Neuvedeno"};
const std::array<const char*, 8> kValuoConstructions = {"Cihlová"_cp,  "Dřevěná"_cp, "Kamenná"_cp, "Montovaná"_cp,
                                                        "Panelová"_cp, "Smíšená"_cp, "Jiná"_cp, "Neuvedeno"};
const std::array<const char*, 6> kValuoStates = {"Luxusní"_cp,           "Novostavba",
                                                 "Po kompletní rekonstrukci"_cp, "Průměrný"_cp,
                                                 "Před rekonstrukcí"_cp, "Neobyvatelný"_cp};

// Bit 0 of a field of the width moves to its top bit, the other bits one down.
std::uint32_t SourceCodesRotateRight(std::uint32_t flags, unsigned width) {
  // The mask drops the bits above the width, which would otherwise slide into the field. With a
  // width of 6, 0x03 becomes 0x21: bit 1 moves to bit 0 and bit 0 to bit 5.
  const std::uint32_t field = flags & ((1u << width) - 1);
  return (field >> 1) | ((field & 1u) << (width - 1));
}

}  // namespace

// Groups 6, 15 and 16 share one type, and a group not listed, such as 8, falls to type 8.
std::uint32_t DpnPropertyType(std::uint32_t group) {
  switch (group) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 6;
    case 5: return 7;
    case 6:
    case 15:
    case 16: return 4;
    case 7: return 5;
    case 9: return 9;
    default: return 8;
  }
}

// The four bits from 0x400 move down by ten places, 0x10 and 0x20 stay where they are and the rest
// is dropped: 0x1410 becomes 0x15.
std::uint32_t DpnConnections(std::uint32_t appraisalFlags) {
  static constexpr std::pair<std::uint32_t, std::uint32_t> kBits[] = {
      {0x400, 0x1}, {0x800, 0x2}, {0x1000, 0x4}, {0x2000, 0x8}, {0x10, 0x10}, {0x20, 0x20}};
  std::uint32_t flags = 0;
  for (const auto& [from, to] : kBits)
    if (appraisalFlags & from) flags |= to;
  return flags;
}

std::uint32_t DpnReconstruction(std::uint32_t appraisalFlags) { return SourceCodesRotateRight(appraisalFlags, 6); }
// Units have one flag more than the six above, so bit 0 lands on 0x40 here instead of 0x20.
std::uint32_t DpnUnitReconstruction(std::uint32_t appraisalFlags) {
  return SourceCodesRotateRight(appraisalFlags, 7);
}

const char* DpnConstructionText(std::uint32_t code) { return SourceCodeText(kDpnConstructions, code); }
const char* DpnStateText(std::uint32_t code) { return SourceCodeText(kDpnStates, code); }
const char* DpnHeatingText(std::uint32_t code) { return SourceCodeText(kDpnHeatings, code); }

// Gives 0 for a flat or 1 for a house, the numbering ValuoKindText selects its array by; land, 2,
// does not come from here.
std::uint32_t ValuoPropertyTypeOf(std::uint32_t group) { return group == 2 || group == 3 ? 0 : 1; }

// Group 1 is a "Rodinný dům" whatever its property type; the types are compared only for the other
// groups, and one that matches nothing becomes "Jiné".
std::uint32_t ValuoHouseKind(std::uint32_t group, std::int16_t propertyType) {
  if (group == 1) return 0;
  if (propertyType == 42 || propertyType == 43) return 2;
  if (propertyType == 41 || propertyType == 52) return 3;
  return 4;
}

// The flat types count from 1 and the texts from 0: type 2 gives 1, "1+1", and type 8 gives 7,
// "4+1". Type 0 is treated like 1, and anything above 8 becomes "Jiné".
std::uint32_t ValuoFlatKind(std::uint32_t flatType) {
  if (flatType <= 1) return 0;
  if (flatType <= 8) return flatType - 1;
  return 8;
}

// States 0 to 4 move up by one, from "Novostavba" to "Neobyvatelný", so "Luxusní" at 0 is not
// produced. Above 4 the caller's code is left untouched.
bool ValuoStateCode(std::uint8_t appraisalState, std::uint32_t& code) {
  if (appraisalState > 4) return false;
  code = appraisalState + 1u;
  return true;
}

// Constructions 2, 4 and 6 become "Neuvedeno" and still count as translated; a value outside 1 to
// 6 returns false and leaves the code as it was.
bool ValuoConstructionCode(std::uint32_t appraisalConstruction, std::uint32_t& code) {
  switch (appraisalConstruction) {
    case 1: code = 0; return true;
    case 2:
    case 4:
    case 6: code = 7; return true;
    case 3: code = 4; return true;
    case 5: code = 1; return true;
    default: return false;
  }
}

bool ValuoIsFlat(std::uint32_t propertyType) { return propertyType == 0; }

// A kind has a meaning only together with its property type: kind 0 is "1+kk" for a flat, "Rodinný
// dům" for a house and "Stavební" for land.
const char* ValuoKindText(std::uint32_t propertyType, std::uint32_t kind) {
  switch (propertyType) {
    case 0: return SourceCodeText(kValuoFlatKinds, kind);
    case 1: return SourceCodeText(kValuoHouseKinds, kind);
    case 2: return SourceCodeText(kValuoLandKinds, kind);
    default: return nullptr;
  }
}

const char* ValuoConstructionText(std::uint32_t code) { return SourceCodeText(kValuoConstructions, code); }
const char* ValuoStateText(std::uint32_t code) { return SourceCodeText(kValuoStates, code); }
