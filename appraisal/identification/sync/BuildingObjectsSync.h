#pragma once

#include <cstdint>

class TValuedObjectsDocument;

// The list "Ostatni stavby" of the land comparison method (the first method of the first
// "SG_POZEMKY" object) follows the buildings and units in use on the title deeds that are not
// themselves appraised: they are priced there as accessories. Per title deed come first its
// units (when a unit is appraised), then its buildings; while the appraised building or unit
// is not named yet (there is no "SG_OBJEKTY" object, or the first names no used building or unit
// of the deeds), no building or unit is listed, since the one valued may be any of them (an
// inspection protocol's unit is named by its protocols). A row keeps every item the appraiser
// entered on the earlier row of the same item ("Index"), and the rows the user added by hand
// ("IsKN" clear) follow in their earlier order. Nothing without a document or a land object.
void SyncBuildingObjectsWithLv(TValuedObjectsDocument* document);

// Whether the building ("Index") is the subject of an appraised object: of the first
// "SG_OBJEKTY" object, or of any of them for the sets of houses and buildings (81, 82). Never
// for a land appraisal.
bool IsBuildingAppraised(TValuedObjectsDocument& document, std::uint32_t buildingIndex);

// Whether the unit ("Index") is the subject of an inspection protocol (for "Druh odhadu" 2 and
// 3) or of an appraised object of the current state, or of the future state's own objects for
// a unit valued in a separate future state. Only the first protocol or object counts except
// for the sets of units (83, 85). Never for a land appraisal.
bool IsUnitAppraised(TValuedObjectsDocument& document, std::uint32_t unitIndex);
