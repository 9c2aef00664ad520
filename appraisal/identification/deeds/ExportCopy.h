#pragma once

class TKXDataClassObject;
class TKXList;

// The exports list one title deed per deed number. A unit appraised on one title-deed record
// whose building and land stand on other deeds ("LVStavba", "LVPozemek" differing from
// "Nazev") is split into those deeds here.
//
// Appends to target, in this order, copies of the deed record lv:
// - the building's deed, numbered by "LVStavba", "LVIdxStavba" and "IdLVStavba"; without units
//   when the building stands on another deed (its owners' shares then multiplied by the land
//   shares of the usable units), without parcels when the land stands on yet another deed;
// - when one of those differs, the record's own deed with its units and owners, without
//   buildings and, unless the land stands on the record's own deed, without parcels;
// - when the land stands on a third deed, the land's deed, numbered by "LVPozemek",
//   "LVIdxPozemek" and "IdLVPozemek", without buildings and units.
// The record itself is left as it is; shares are not reduced. Returns target.
TKXList& PrepareLvForExport(TKXList& target, TKXDataClassObject& lv);
