#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXBasic;
class TKXDataObject;

// The texts of a title deed's listing laid out like the cadastre's extract.

// Appends the lines that name what a reference (DC_LV_OPRAVNENY) points at: its persons, then
// its parcels, buildings, units and building rights, one line a kind; a line holding one line
// feed separates a kind from the lines before it. Persons repeated by "Id" are named once.
void RelatedItemsText(TKXDataObject* reference, std::vector<AnsiString>& lines);
// The lines of a person reference and a property reference, afresh.
void FillRelationLines(TKXDataObject* persons, TKXDataObject* properties, std::vector<AnsiString>& lines);
// Whether the two references name anything.
bool RelationHasItems(TKXDataObject* persons, TKXDataObject* properties);
// A deed (DC_LV_LISTINA): its name and the register's phrases, joined as stored, with a blank
// where a phrase lacks the one that joins it to the word before.
AnsiString DeedText(TKXDataObject* deed);
// An entry's priority: "PoradiKDatu" followed by "TextPrednostnihoPoradi".
AnsiString PriorityText(TKXDataObject& entry);

// The acquirers of a title entry: the names joined by ", ", the identifiers by " ".
struct TitleBeneficiaries {
  AnsiString names;
  AnsiString identifiers;
};
TitleBeneficiaries TitleBeneficiariesText(TKXDataObject& title);

// The identifier cell of an owner: "Vlastnik.ICO", and for joint property of spouses a blank
// line and the second spouse's.
std::vector<AnsiString> OwnerIdentifierLines(TKXDataObject& owner);
// "numerator/denominator", unreduced, without grouping.
AnsiString ListingShareText(std::uint64_t numerator, std::uint64_t denominator);
// An area in square metres without grouping; empty for an area without value.
AnsiString ListingAreaText(std::uint32_t area);

// Whether the first owner's surname comes before the second's in Czech collation.
bool CompareOwnersBySurname(TKXBasic* first, TKXBasic* second);
// The deed's owners sorted in place by surname: the listing shows them, and the deed keeps them,
// in that order.
void SortOwnersBySurname(TKXDataObject& lv);

// Whether a parcel of the unit's "Pozemky" carries the building as its component ("StavbaJeSoucasti"
// with a reference of the building's "Id" among its "StavbySoucasti"); the unit's listing then
// shows the building on that parcel's line only.
bool CountParcelsWithBuildingPart(TKXDataObject& unit, TKXDataObject& building);
