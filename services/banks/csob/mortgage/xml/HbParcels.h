#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;
class TKXReview;

// The parcels, building rights and parcel references of the mortgage bank's filing XML.

// Appends the export parcel of the title-deed parcel, numbered parcelNumber on the title deed
// numbered deedNumber; the title-deed parcel keeps its number in "Idx" for later references.
// Its area and unit prices are the area-weighted figures of the appraisal's land valuation.
void AddHbParcel(TKXReview& appraisal, TKXList& parcels, TKXDataObject& parcel, std::uint32_t deedNumber,
                 std::uint32_t parcelNumber);

// Appends the building right of the title deed with its purposes and burdened parcels; a
// burdened parcel not on the title deeds in use gives a reference without number.
void AddHbBuildingRight(TKXReview& appraisal, TKXDataObject& titleDeeds, TKXDataObject& deed, TKXList& rights,
                        TKXDataObject& right, std::uint32_t deedNumber);

// Appends a reference to every parcel that the title deeds link to the building of the index.
void AddHbParcelLinks(TKXReview& appraisal, TKXDataObject& titleDeeds, std::uint32_t buildingIndex,
                      TKXList& references);
