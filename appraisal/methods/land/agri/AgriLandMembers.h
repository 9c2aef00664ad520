#pragma once

#include <cstdint>
#include <span>

struct SelItem;

// The nine frames of the agricultural and forest land methods share one sheet of valued
// parcels; what differs between them is told here: the columns after the parcel's identity,
// which of them are computed, the index coefficients they show and the guidance beside them.

enum class AgriLandMember : std::uint8_t {
  JtcComparison,   // "ZS jtcporov"
  BpejComparison,  // "ZS bpejporov"
  Hrre,            // "ZS hrre"
  HopField,        // "ZS chmelnice"
  Forest,          // "ZS les"
  Orchard,         // "ZS sad"
  Grassland,       // "ZS trava hrre"
  Vineyard,        // "ZS vinice vynos"
  Other,           // "ZS ostatni"
};
inline constexpr std::uint8_t kAgriLandMemberCount = 9;

// What a column of the parcel sheet is for; the rules go by role, never by column number.
enum class AgriColumnRole : std::uint8_t {
  TitleDeed,
  Stem,
  Slash,
  Subdivision,
  PartNumber,
  Origin,
  Area,
  Validated,
  Detail,
  Verify,
  Bpej,
  BpejPrice,   // "JC" looked up from the code
  HrrePrice,   // "JCHRRE" capitalised from the code
  Age,
  Adjustment,
  Species,
  SiteClass,
  Region,
  UnitPrice,   // "JC" typed by the user
  Split,
};

enum class AgriColumnKind : std::uint8_t { Choice, Edit, Number, StaticText, Check, Button };

struct AgriColumn {
  AgriColumnRole role;
  const char* caption;  // code page 1250; the button's text for a button column
  const char* item;     // the parcel's item; null for columns bound to none
  AgriColumnKind kind;
  bool mayBeEmpty;
  std::uint8_t decimals;
  // Limits of a typed number; both 0 when unlimited.
  double minimum;
  double maximum;
};

// Which index coefficient sub-frame a member shows.
enum class AgriIndexFrame : std::uint8_t { None, Jtc, Bpej };

struct AgriLandMemberInfo {
  AgriLandMember member;
  const char* methodCode;  // the method's registry code
  const char* caption;     // code page 1250
  AgriIndexFrame indexFrame;
  bool comparableParcels;  // the list of comparable parcels below the index coefficients
  bool verifyAllShown;     // "Ověřit v katastru nemovitostí" under the sheet
  // The guidance panel's heading (null without one) and its lines, in code page 1250.
  const char* guidanceHeading;
  std::span<const char* const> guidanceLines;
};

const AgriLandMemberInfo& AgriLandMemberOf(AgriLandMember member);
// The member of a method code; false for a code of no member.
bool FindAgriLandMember(const char* methodCode, AgriLandMember& member);

// The parcel sheet's columns of the member, in their order.
std::span<const AgriColumn> AgriLandColumns(AgriLandMember member);
// The column number of the role in the member's sheet; -1 when it has no such column.
int AgriColumnOf(AgriLandMember member, AgriColumnRole role);
// The role of the column; false for a column number outside the sheet.
bool AgriColumnRoleAt(AgriLandMember member, int column, AgriColumnRole& role);

// The fixed choices of the members' own choice columns (ids from 1, ended by the end row):
// tree species of the forest, fruit species of the orchard, the grassland's region.
const SelItem* ForestSpeciesChoices();
const SelItem* OrchardSpeciesChoices();
const SelItem* GrasslandRegionChoices();
// The fixed table of a member's own choice column; null when it has none.
const SelItem* AgriOwnChoices(AgriLandMember member);
