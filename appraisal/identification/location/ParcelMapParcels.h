#pragma once

#include "appraisal/identification/deeds/IdentificationLayout.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// The three lists of the parcel map, each of the cadastre's parcel identifiers, drawn with the
// legend "Pozemek v oceňovaném funkčním celku", "Pozemek uvedený na listech vlastnictví" and
// "Přístupový pozemek".
struct TParcelMapParcels {
  std::vector<std::int64_t> unit;
  std::vector<std::int64_t> deeds;
  std::vector<std::int64_t> access;
};

// The lists of the identification pages' map over the appraisal's root record, as the
// identification composes them (CollectParcelMapIds): the used parcels with the used units'
// parcels, the deeds' other parcels, the validated access parcels.
TParcelMapParcels CollectParcelMapParcels(TKXDataObject& root);

// The "Id"s of the parcels of the root's title deeds: the parcels the map may move.
std::vector<std::int64_t> DeedParcelIds(TKXDataObject& root);

// Writes "IsUsed" of every deed parcel of the root's title deeds whose "Id" is one of the
// moved parcels: set when the parcel now stands in the unit's list, cleared otherwise.
void WriteParcelMoves(TKXDataObject& root, const TParcelMapParcels& parcels, const std::vector<std::int64_t>& moved);
