#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// What the family-house overview ("Develop", DC_PREHLED_RD) does with the whole appraisal.

// A new row of one of the overview's lists gets the next index of that list ("Base index
// typy", "Base index domy" or "Base index pozemky").
void NumberNewHouseOverviewRow(TKXDataObject& develop, const char* baseIndexItem, TKXDataObject& row);

// The parcel number of a title-deed parcel: "PCKmen", "/PCPoddeleni" and ".PCDil" when filled.
AnsiString HouseOverviewParcelNumber(TKXDataObject& deedParcel);

// Appends a parcel row for every used parcel with an auxiliary identification, and a house row
// for every used building, of every title deed of the appraisal (the future-state deeds under
// the methodologies 11 and 12). Rows already there stay. Returns the number of rows appended.
std::uint32_t TakeOverHouseParcels(TKXReview& review, TKXDataObject& develop);
std::uint32_t TakeOverHouses(TKXReview& review, TKXDataObject& develop);

// Replaces the valued objects of the current state by three per house type, in type order,
// one each of the sections "SG_OBJEKTY", "SG_POROVNANI" and "SG_VYNOSY", named after the type.
void RebuildHouseTypeObjects(TKXReview& review, TKXDataObject& develop);
