/*
 * Sorts property types into the classes an appraisal branches on: kind, subject, caption, building
 * right and valuation in parts. Much of it rests on PropertyTypeGroup, with single types such as
 * 84 or 172 tested where they depart from their group. Some functions take a bare type and others
 * the root record, while HasBuildingRight and IsSeparatePartsPage take the title-page record,
 * whose fields are addressed without the page name. Nothing is stored between calls.
 */
#include "appraisal/document/methodology/PropertyTypeRules.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

std::int16_t TypeOf(TKXDataObject& root) {
  return std::int16_t(ItemPath<"Titulni strana", "Typ nemovitosti">().GetWord(root));
}

std::uint32_t GroupOf(TKXDataObject& root) { return PropertyTypeGroup(TypeOf(root)); }

// Only the low 16 bits of "Metodika" make the methodology code.
std::int16_t MethodologyOf(TKXDataObject& root) {
  // A stored 0x1002A thus gives 0x2A, which is code 42.
  return std::int16_t(std::uint16_t(ItemPath<"Titulni strana", "Metodika">().GetDword(root)));
}

// A property of group 8 or 12 whose title page divides it into parts.
bool IsDividedSet(TKXDataObject& root) {
  // Any non-zero value counts here, unlike in HasSeparateParts, which wants exactly 1.
  const std::uint32_t group = GroupOf(root);
  return (group == 8 || group == 12) && ItemPath<"Titulni strana", "Druh casti">().GetByte(root) != 0;
}

// Group 8 holds sets of properties: 83 and 85 are sets of units, 84 is land.
bool IsSetOfUnits(std::int16_t type) { return type == 83 || type == 85; }
constexpr std::int16_t kLandInSets = 84;

}  // namespace

std::uint32_t PropertyTypeGroup(std::int16_t type) {
  // Type 165 gives 16. Sign extension before the unsigned division sends a negative type to a very
  // large group: -1 gives 429496729, which no switch here lists.
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(type)) / 10;
}

std::uint8_t BuildingStateClass(std::uint32_t buildingState) {
  // The low byte alone decides, so 0x104 counts as 4 and gives 3.
  switch (buildingState & 0xFF) {
    case 2:
      return 2;
    case 4:
    case 5:
      return 3;
    default:
      return 1;
  }
}

std::uint16_t PropertyKindCode(std::int16_t type) {
  switch (PropertyTypeGroup(type)) {
    case 2:
    case 3:
      return pkUnit;
    case 6:
    case 15:
    case 16:
      return pkLand;
    case 8:
      // The group alone can't decide here: 81 falls through both tests to pkBuilding, while
      // PropertySubjectCode calls the same type psComplex.
      if (IsSetOfUnits(type)) return pkUnit;
      return type == kLandInSets ? pkLand : pkBuilding;
    case 11:
    case 12:
    case 13:
    case 14:
    case 17:
    case 18:
    case 19:
      return pkCommercial;
    default:
      return pkBuilding;
  }
}

std::uint16_t PropertySubjectCode(std::int16_t type) {
  switch (PropertyTypeGroup(type)) {
    case 2:
    case 3:
      return psUnit;
    case 6:
    case 15:
    case 16:
      return psLand;
    case 8:
      if (IsSetOfUnits(type)) return psUnit;
      return type == kLandInSets ? psLand : psComplex;
    case 12:
    case 17:
      return psComplex;
    default:
      return psBuilding;
  }
}

const char* PropertyTypeCaption(std::int16_t type) {
  // Types with a caption of their own are settled first: 42 stops here, while 44 goes on to group
  // 4 and 80 to group 8.
  switch (type) {
    case 41: return "Rekreační chata"_cp;
    case 42: return "Rekreační chalupa"_cp;
    case 43: return "Rekreační domek"_cp;
    case 51: return "Garáž"_cp;
    case 52: return "Zahradní chata"_cp;
    case 53: return "Jednoduchá stavba"_cp;
    case 81: return "Soubor RD";
    case 82: return "Soubor staveb";
    case 83: return "Soubor jednotek";
    case 84: return "Pozemky";
    case 85: return "Soubor jednotek";
    case 131: return "Restaurace";
    case 132: return "Prodejna";
    case 133: return "Supermarket";
    case 134: return "Hypermarket";
    case 135: return "Škola"_cp;
    case 136:
    case 137:
    case 138:
    case 139: return "Objekt obč. vyb."_cp;
    case 141: return "Hotel";
    case 142: return "Penzion";
    case 143: return "Horska chata";
    case 144: return "Ubytovna";
    default: break;
  }
  // The other codes of the groups with captions of their own take the caption of land (groups
  // 4, 5, 13, 14) or of an apartment building (group 8).
  switch (PropertyTypeGroup(type)) {
    case 1: return "Rodinný dům"_cp;
    case 2: return "Bytová jednotka"_cp;
    case 3: return "Nebytová jednotka"_cp;
    case 4:
    case 5:
    case 6:
    case 13:
    case 14:
    case 15:
    case 16: return "Pozemky";
    case 7:
    case 8: return "Bytový dům"_cp;
    case 9: return "Polyfunkční objekt"_cp;
    case 11: return "Hala";
    case 12: return "Areál"_cp;
    case 17: return "Developerský projekt"_cp;
    case 18: return "Právo stavby"_cp;
    case 19: return "Ostatní"_cp;
    default: return "";
  }
}

bool IsCommercialPropertyType(std::int16_t type) {
  const std::uint32_t group = PropertyTypeGroup(type);
  // Not the same set as pkCommercial: group 15 is included though its kind is pkLand, and groups
  // 18 and 19 are left out.
  return (group >= 11 && group <= 15) || group == 17;
}

bool TypeAllowsBuildingRight(std::int16_t type) {
  switch (PropertyTypeGroup(type)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 19:
      return true;
    // Land within the sets is refused, as the land groups 6, 15 and 16 are by the default branch.
    case 8:
      return type != kLandInSets;
    case 17:
      return type != 172;
    default:
      return false;
  }
}

bool HasBuildingRight(TKXDataObject& titlePage) {
  // The stored flag counts only for a type that allows the right, so on a type 61 property it has
  // no effect.
  return TypeAllowsBuildingRight(std::int16_t(titlePage.GetWord("Typ nemovitosti"))) &&
         titlePage.GetBool("Is pravo stavby");
}

bool IsSeparatePartsPage(TKXDataObject& titlePage) { return titlePage.GetByte("Druh casti") == 1; }

bool HasSeparateParts(TKXDataObject& root) { return ItemPath<"Titulni strana", "Druh casti">().GetByte(root) == 1; }

bool HasUnitOverview(TKXDataObject& root) {
  const std::int16_t type = TypeOf(root);
  // Both types qualify before the group is looked at; 173 would depend on the flag read below.
  if (type == 171 || type == 172) return true;
  switch (PropertyTypeGroup(type)) {
    case 8:
    case 12:
      return true;
    case 17:
      return ItemPath<"Prehled jednotek", "Ve vice objektech">().GetBool(root);
    default:
      return false;
  }
}

bool IsPartwiseComparison(TKXDataObject& root) {
  const std::int16_t type = TypeOf(root);
  // Type 121 qualifies once its part field is non-zero; 171 and 172 qualify whatever it holds.
  return IsDividedSet(root) || type == 171 || type == 172;
}

bool IsPartwiseYield(TKXDataObject& root) { return IsPartwiseComparison(root); }

// Types 171 and 172 don't count here, but 165 does, whatever its part field holds.
bool IsPartwiseLand(TKXDataObject& root) { return IsDividedSet(root) || TypeOf(root) == 165; }

bool UsesRentRoll(TKXDataObject& root) {
  // The bank decides first: without the trait on the methodology's group, no type uses the rent
  // roll.
  if (!GroupHasTrait(TBankTrait::RentRoll, MethodologyGroup(MethodologyOf(root)))) return false;
  const std::int16_t type = TypeOf(root);
  // These two are taken out before the switch accepts group 8; 81, 82 and 85 stay in.
  if (type == 83 || type == kLandInSets) return false;
  switch (PropertyTypeGroup(type)) {
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
      return true;
    default:
      return false;
  }
}
