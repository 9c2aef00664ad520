/*
 * Describes the sheets of the agricultural land methods as constant tables: their columns, typing
 * limits, guidance texts and choice lists. A method code is turned into a member by
 * FindAgriLandMember, and the member then selects its row of kAgriMembers, its columns and its own
 * choices. Column positions differ between members, so AgriColumnOf and AgriColumnRoleAt translate
 * between a column's role and its position. Nothing here changes at run time, and the pointers and
 * spans handed out refer to static tables.
 */
#include "appraisal/methods/land/agri/AgriLandMembers.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>
#include <limits>

namespace {

using Role = AgriColumnRole;
using Kind = AgriColumnKind;

// Infinity stands for a missing bound, so one comparison serves limited and unlimited columns:
// every finite number lies within it.
constexpr double kAgriNoLimit = std::numeric_limits<double>::infinity();

// A column that gives no further arguments must be filled in, has no decimals and has no limits.
constexpr AgriColumn Column(Role role, const char* caption, const char* item, Kind kind, bool mayBeEmpty = false,
                            std::uint8_t decimals = 0, double minimum = -kAgriNoLimit,
                            double maximum = kAgriNoLimit) {
  return {role, caption, item, kind, mayBeEmpty, decimals, minimum, maximum};
}

// Columns used by several members are defined once, so a changed caption or item reaches all their
// tables.
const AgriColumn kAgriTitleDeed = Column(Role::TitleDeed, "LV", "IdxLV", Kind::Choice);
const AgriColumn kAgriStem = Column(Role::Stem, "PČ kmen"_cp, "PCKmen", Kind::Edit);
// Columns that show no field of the record, such as this slash and the buttons, have a null item,
// so the item needs a test before use.
const AgriColumn kAgriSlash = Column(Role::Slash, "", nullptr, Kind::StaticText);
const AgriColumn kAgriSubdivision = Column(Role::Subdivision, "PČ poddělení"_cp, "PCPoddeleni", Kind::Edit);
const AgriColumn kAgriPartNumber = Column(Role::PartNumber, "PČ díl"_cp, "PCDil", Kind::Edit);
const AgriColumn kAgriOrigin = Column(Role::Origin, "Původ pozemku"_cp, "TypParcely", Kind::Edit);
const AgriColumn kAgriArea = Column(Role::Area, "Výměra"_cp, "Vymera", Kind::Edit, true);
const AgriColumn kAgriValidated = Column(Role::Validated, "Ověřeno"_cp, "IsValidated", Kind::Check);
const AgriColumn kAgriDetail = Column(Role::Detail, "Detail", nullptr, Kind::Button);
const AgriColumn kAgriVerify = Column(Role::Verify, "Ověřit v KN"_cp, nullptr, Kind::Button);
const AgriColumn kAgriBpej = Column(Role::Bpej, "BPEJ", "BPEJ", Kind::Number, true);
const AgriColumn kAgriSplit = Column(Role::Split, "Rozdělit pozemek"_cp, nullptr, Kind::Button);

// Puts the same ten columns at positions 0 to 9, so a member's own columns start at 10. A column
// added here shifts those in every table that uses the macro.
#define AGRI_IDENTITY_COLUMNS                                                                                     \
  kAgriTitleDeed, kAgriStem, kAgriSlash, kAgriSubdivision, kAgriPartNumber, kAgriOrigin, kAgriArea, kAgriValidated, \
      kAgriDetail, kAgriVerify

// The split column is written out because its caption differs from the shared one.
const AgriColumn kJtcColumns[] = {AGRI_IDENTITY_COLUMNS, kAgriBpej,
                                  Column(Role::BpejPrice, "JC", "JC", Kind::Number, false, 2),
                                  Column(Role::Split, "Rozdělit pozemky"_cp, nullptr, Kind::Button)};
// Written out without the macro: there is no origin column, and the validation and button columns
// come after the price. The area is therefore at position 5 here and at 6 in the other tables.
const AgriColumn kBpejComparisonColumns[] = {kAgriTitleDeed,
                                             kAgriStem,
                                             kAgriSlash,
                                             kAgriSubdivision,
                                             kAgriPartNumber,
                                             kAgriArea,
                                             kAgriBpej,
                                             Column(Role::BpejPrice, "JC", "JC", Kind::Number, false, 2),
                                             kAgriValidated,
                                             kAgriDetail,
                                             kAgriVerify,
                                             kAgriSplit};
// The price is read from "JCHRRE", while the two comparison members use "JC", so the same caption
// stands for different fields.
const AgriColumn kHrreColumns[] = {AGRI_IDENTITY_COLUMNS, kAgriBpej,
                                   Column(Role::HrrePrice, "JC", "JCHRRE", Kind::Number, false, 2), kAgriSplit};
// The adjustment is signed. Its limits match the guidance below, where the largest reduction is 30
// % and an increase is 10 %.
const AgriColumn kHopFieldColumns[] = {AGRI_IDENTITY_COLUMNS,
                                       Column(Role::Age, "Stáří"_cp, "Stari", Kind::Number, true, 0, 1, 20),
                                       Column(Role::Adjustment, "Úprava"_cp, "Uprava", Kind::Number, false, 0, -30, 10),
                                       kAgriSplit};
// The age has no limits here, unlike in the hop field, orchard and vineyard tables; the site class
// has to lie between 1 and 8.
const AgriColumn kForestColumns[] = {AGRI_IDENTITY_COLUMNS, Column(Role::Species, "Druh", "Druh", Kind::Choice),
                                     Column(Role::Age, "Stáří"_cp, "Stari", Kind::Number, true),
                                     Column(Role::SiteClass, "Bonita", "Bonita", Kind::Number, false, 0, 1, 8),
                                     kAgriSplit};
// Only upper limits are set. The adjustment's 50 equals the largest reduction in the orchard
// guidance, whereas the hop field keeps its reductions on the negative side of the same item.
const AgriColumn kOrchardColumns[] = {
    AGRI_IDENTITY_COLUMNS, Column(Role::Species, "Druh", "Druh", Kind::Choice),
    Column(Role::Age, "Stáří"_cp, "Stari", Kind::Number, true, 0, -kAgriNoLimit, 29),
    Column(Role::Adjustment, "Úprava"_cp, "Uprava", Kind::Number, false, 0, -kAgriNoLimit, 50), kAgriSplit};
// Combines the BPEJ code with a choice of region and takes its price from "JCHRRE", as the HRRE
// member does.
const AgriColumn kGrasslandColumns[] = {AGRI_IDENTITY_COLUMNS, kAgriBpej,
                                        Column(Role::Region, "Oblast", "Oblast", Kind::Choice),
                                        Column(Role::HrrePrice, "JC", "JCHRRE", Kind::Number, false, 2), kAgriSplit};
// The item is "Uprava" again, but the caption calls it a deduction, and its limit of 50 agrees
// with the guidance text.
const AgriColumn kVineyardColumns[] = {
    AGRI_IDENTITY_COLUMNS, Column(Role::Age, "Stáří"_cp, "Stari", Kind::Number, true, 0, -kAgriNoLimit, 30),
    Column(Role::Adjustment, "Srážka"_cp, "Uprava", Kind::Number, false, 0, -kAgriNoLimit, 50), kAgriSplit};
// The unit price shares the item "JC" with the comparison members but has a role of its own and is
// a plain edit column without set decimals.
const AgriColumn kOtherColumns[] = {AGRI_IDENTITY_COLUMNS,
                                    Column(Role::UnitPrice, "Jednotková cena"_cp, "JC", Kind::Edit), kAgriSplit};

#undef AGRI_IDENTITY_COLUMNS

// Each entry is one line of guidance. Neighbouring literals join into one entry, so these are four
// lines, and a dropped comma would silently merge two of them.
const char* const kHopFieldGuidance[] = {
    "- zvýšit o 10% je-li konstrukce chmelnic netradiční s vetknutými sloupy a ocelovými lany"_cp,
    "- zvýšit o 10% pokud jde o intenzivní odrůdy chmele"_cp,
    "- snížit až o 25% v případě nezavedeného zavlažování"_cp,
    "- snížit až o 30% v důsledku nedostatečné péče, mechanického poškození konstrukce a jiného konkrétně "
    "specifikovaného poškození či chybějících rostlin"_cp,
};
const char* const kOrchardGuidance[] = {
    "- snížit až o 50% v důsledku nedostatečné péče, vnějších projevů mechanického, zdravotního či jinak "
    "specifikovaného poškození"_cp,
    "- snížit u nezavlažovaných pozemků až o 40% u jabloní a broskvoní, až o 30% u hrušní, až o 20% u meruněk a "
    "až o 10% u švestek, višní a třešní "_cp,
    "- snížit až o 40% při nevhodné poloze. Při hodnocení polohy se přihlíží k orientaci ke světovým stranám, k "
    "terénímu reliéfu apod."_cp,
};
const char* const kVineyardGuidance[] = {
    "- snížit až o 50% v případě, že keře vinné révy jsou poškozené, nemocné nebo značný počet chybí"_cp,
};

using Member = AgriLandMember;
using Index = AgriIndexFrame;

// The rows must follow the order of the enum, because AgriLandMemberOf uses the member as an
// index. A row left out would leave a null method code at the end, which FindAgriLandMember would
// pass to strcmp. A heading is given exactly where there is a guidance list.
const AgriLandMemberInfo kAgriMembers[kAgriLandMemberCount] = {
    {Member::JtcComparison, "ZS jtcporov", "Tržní ocenění pozemků indexovou porovnávací metodou JTC"_cp, Index::Jtc,
     true, false, nullptr, {}},
    {Member::BpejComparison, "ZS bpejporov",
     "Tržní ocenění pozemků porovnáním průměrných BPEJ a realizovaných cen"_cp, Index::Bpej, false, true, nullptr, {}},
    {Member::Hrre, "ZS hrre", "Tržní ocenění pozemků výnosovou metodou HRRE"_cp, Index::Jtc, false, true, nullptr,
     {}},
    {Member::HopField, "ZS chmelnice", "Tržní ocenění chmelnic výnosovou metodou"_cp, Index::None, false, true,
     "Cenu chmelnice lze:", kHopFieldGuidance},
    {Member::Forest, "ZS les", "Tržní ocenění lesů"_cp, Index::None, false, true, nullptr, {}},
    {Member::Orchard, "ZS sad", "Tržní ocenění sadů výnosovou metodou"_cp, Index::None, false, true,
     "Cenu sadů lze:"_cp, kOrchardGuidance},
    {Member::Grassland, "ZS trava hrre", "Tržní ocenění trvalého travního porostu výnosovou metodou HRRE"_cp,
     Index::Bpej, false, true, nullptr, {}},
    {Member::Vineyard, "ZS vinice vynos", "Tržní ocenění vinic výnosovou metodou"_cp, Index::None, false, true,
     "Cenu vinice lze:", kVineyardGuidance},
    {Member::Other, "ZS ostatni", "Tržní ocenění ostatních pozemků"_cp, Index::None, false, true, nullptr, {}},
};

// The list is handed out as a bare pointer without a length, so the end row must stay last.
const SelItem kForestSpecies[] = {
    PlainSelItem(1, "Smrk"),         PlainSelItem(2, "Jedle"),  PlainSelItem(3, "Borovice"),
    PlainSelItem(4, "Modřín"_cp),    PlainSelItem(5, "Buk"),    PlainSelItem(6, "Dub"),
    PlainSelItem(7, "Akát"_cp),      PlainSelItem(8, "Topol"),  PlainSelItem(9, "Osika"),
    PlainSelItem(10, "Bříza"_cp),    PlainSelItem(11, "Olše"_cp), PlainSelItem(12, "Jasan"),
    kSelItemEndRow,
};
// Both species lists go with the item "Druh" and both count from 1: 2 is a fir in the forest and a
// pear in the orchard. A stored number can be read only together with its member.
const SelItem kOrchardSpecies[] = {
    PlainSelItem(1, "Jabloně"_cp), PlainSelItem(2, "Hrušně"_cp),  PlainSelItem(3, "Třešně"_cp),
    PlainSelItem(4, "Višně"_cp),   PlainSelItem(5, "Slivoně"_cp), PlainSelItem(6, "Meruňky"_cp),
    PlainSelItem(7, "Broskvoně"_cp), kSelItemEndRow,
};
const SelItem kGrasslandRegions[] = {PlainSelItem(1, "ostatní"_cp), PlainSelItem(2, "horská"_cp), kSelItemEndRow};

}  // namespace

// There is no range check, so the member has to be one of the enum's values.
const AgriLandMemberInfo& AgriLandMemberOf(AgriLandMember member) { return kAgriMembers[std::size_t(member)]; }

bool FindAgriLandMember(const char* methodCode, AgriLandMember& member) {
  if (!methodCode) return false;
  for (const AgriLandMemberInfo& info : kAgriMembers) {
    // The code must match exactly, including case and the space after "ZS". When nothing matches,
    // or the code is null, the caller's member keeps its old value.
    if (std::strcmp(info.methodCode, methodCode) == 0) {
      member = info.member;
      return true;
    }
  }
  return false;
}

std::span<const AgriColumn> AgriLandColumns(AgriLandMember member) {
  switch (member) {
    case Member::JtcComparison: return kJtcColumns;
    case Member::BpejComparison: return kBpejComparisonColumns;
    case Member::Hrre: return kHrreColumns;
    case Member::HopField: return kHopFieldColumns;
    case Member::Forest: return kForestColumns;
    case Member::Orchard: return kOrchardColumns;
    case Member::Grassland: return kGrasslandColumns;
    case Member::Vineyard: return kVineyardColumns;
    case Member::Other: return kOtherColumns;
  }
  // Reached only by a value outside the listed members. The empty span makes AgriColumnOf answer
  // -1 and AgriColumnRoleAt false.
  return {};
}

// The BPEJ role, for example, is at 10 for the JTC comparison and at 6 for the BPEJ comparison,
// while a hop field has none and gives -1. Callers must test for -1 before using the result as a
// position.
int AgriColumnOf(AgriLandMember member, AgriColumnRole role) {
  const std::span<const AgriColumn> columns = AgriLandColumns(member);
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].role == role) return int(i);
  return -1;
}

// The reverse of AgriColumnOf: column 5 is the origin for the JTC comparison but the area for the
// BPEJ comparison. A position outside the table leaves role unchanged.
bool AgriColumnRoleAt(AgriLandMember member, int column, AgriColumnRole& role) {
  const std::span<const AgriColumn> columns = AgriLandColumns(member);
  if (column < 0 || std::size_t(column) >= columns.size()) return false;
  role = columns[std::size_t(column)].role;
  return true;
}

const SelItem* ForestSpeciesChoices() { return kForestSpecies; }
const SelItem* OrchardSpeciesChoices() { return kOrchardSpecies; }
const SelItem* GrasslandRegionChoices() { return kGrasslandRegions; }

// Covers the species and region columns. The title deed column is a choice too, but its entries
// don't come from here, so null doesn't mean that a sheet has no choice column.
const SelItem* AgriOwnChoices(AgriLandMember member) {
  switch (member) {
    case Member::Forest: return kForestSpecies;
    case Member::Orchard: return kOrchardSpecies;
    case Member::Grassland: return kGrasslandRegions;
    default: return nullptr;
  }
}
