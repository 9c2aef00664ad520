#pragma once

#include <cstdint>

class TKXDataObject;

// The parcel-building links "Vazby" of the older identification: each link joins a parcel's
// "Index" ("IdxParcela") to the "Index" of the building standing on it ("IdxStavba"). A parcel
// is linked to at most one building.

// Links the parcel to the building and to no other building; an existing link is kept, a new
// one goes to the end.
void LinkParcelToBuilding(TKXDataObject& identification, std::uint32_t building, std::uint32_t parcel);

// Removes every link of the building; true.
bool UnlinkBuilding(TKXDataObject& identification, std::uint32_t building);
// Removes every link of the parcel; true.
bool UnlinkParcel(TKXDataObject& identification, std::uint32_t parcel);

// The "Index" of the building linked to the parcel that stands on a title deed in use, or
// 4294967295 when there is none.
std::uint32_t BuildingOnParcel(TKXDataObject& identification, std::uint32_t parcel);
// The "Index" of the first parcel linked to the building that lies on a title deed in use, or
// 4294967295 when there is none.
std::uint32_t ParcelUnderBuilding(TKXDataObject& identification, std::uint32_t building);
