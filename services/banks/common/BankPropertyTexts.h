#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <vector>

struct AppraisalCodes;
class TKXDataObject;
class TKXReview;

// The parts of the sentences that describe the appraised property on the banks' title pages.

// The label and its value, or nothing at all when the value is empty: a printed phrase names no
// label without its value.
AnsiString LabelledPart(const AnsiString& label, const AnsiString& value);

// Appends a part of a described list after ", "; an empty part adds nothing, not even the comma.
void AppendDescribedPart(AnsiString& text, const AnsiString& part);

// The labels of a land valuation's parcels ("Pozemky") found on the deeds, those that are no part
// of a parcel, after ", ".
AnsiString LandValuationParcelLabels(TKXDataObject* deeds, TKXDataObject& land);
// The labels after the lead-in that counts `count` parcels (" parcelní číslo(a) " where the land is
// valued, else " včetně pozemku (pozemků) p.č. "); nothing without a label or a parcel counted.
AnsiString ParcelsWithLeadIn(std::size_t count, bool landSubject, const AnsiString& labels);

// The first methods' data of the state's objects of the section, in order.
std::vector<TKXDataObject*> SectionFirstMethodData(TKXReview& review, bool future, const char* section);

// The buildings of a building or complex valuation: the first (every one for the groups 8 and
// 12), each with its label and the parcels it stands on (where any are known), joined by ", ".
AnsiString DescribedBuildingsText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& buildings,
                                  const AppraisalCodes& codes);

// The units of a unit valuation: the first (every one for the group 8), each with its label,
// its building's house number and parcels, and its shares in the common parts and the land;
// a part that is not known is left out with its words.
AnsiString DescribedUnitsText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& units,
                              const AppraisalCodes& codes);

// The description's sentence: the property type's caption, the described buildings, units, land
// and structures, " v k.ú. " with the cadastral areas of the property's places (left out while
// no place was chosen) and a full stop. The caption's ", " stands only where parts follow it, an
// area alone reads "k.ú. Vinohrady."; nothing at all to describe gives the empty text.
AnsiString DescriptionSentence(const AnsiString& caption, const AnsiString& parts, TKXDataObject* deeds);

// A unit's house numbers, unit labels and its owners' summed share in the common parts:
// "Cislo popisne", "Cislo bytove jednotky" and the share's numerator and denominator under the
// names the title page gives them.
void FillAppraisedUnitNumbers(TKXReview& review, TKXDataObject& record,
                              const char* shareNumerator = "VlastnicPodilCitatel",
                              const char* shareDenominator = "VlastnicPodilJmenovatel");

// The same for a unit valuation; for any other, "Cislo popisne" of the appraised buildings.
void FillAppraisedBuildingNumbers(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record);
