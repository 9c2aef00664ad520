#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

struct AppraisalCodes;
class TKXDataObject;
class TKXReview;

// The parts of the sentences that describe the appraised property on the banks' title pages.

// The first methods' data of the state's objects of the section, in order.
std::vector<TKXDataObject*> SectionFirstMethodData(TKXReview& review, bool future, const char* section);

// The buildings of a building or complex valuation: the first (every one for the groups 8 and
// 12), each with its label and the parcels it stands on, joined by ", ".
AnsiString DescribedBuildingsText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& buildings,
                                  const AppraisalCodes& codes);

// The units of a unit valuation: the first (every one for the group 8), each with its label,
// its building's house number and parcels, and its shares in the common parts and the land.
AnsiString DescribedUnitsText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& units,
                              const AppraisalCodes& codes);

// A unit's house numbers, unit labels and its owners' summed share in the common parts:
// "Cislo popisne", "Cislo bytove jednotky" and the share's numerator and denominator under the
// names the title page gives them.
void FillAppraisedUnitNumbers(TKXReview& review, TKXDataObject& record,
                              const char* shareNumerator = "VlastnicPodilCitatel",
                              const char* shareDenominator = "VlastnicPodilJmenovatel");

// The same for a unit valuation; for any other, "Cislo popisne" of the appraised buildings.
void FillAppraisedBuildingNumbers(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record);
