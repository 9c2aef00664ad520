#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The appraisal's catalogue of space types ("Definice typu prostor.Seznam", records of
// DC_TYP_PROSTORU with "Id" and "Name"): categories are multiples of 100 and their items take
// the 99 Ids above.

// The fixed name of a category 1000 to 1800 by its Id / 100; empty for any other.
const char* SpaceTypeCategoryText(std::uint32_t id);

// The category text and " - " for an item, then the names of the entries of that Id.
TKXString NameSpaceType(TKXList* spaceTypes, std::uint32_t id);

// Lets SpaceTypeDisplayName name the types; called once at start-up.
void InstallSpaceTypeNames();

// The catalogue's entry at a position; null past the end.
TKXDataObject* SpaceTypeAt(TKXList& spaceTypes, std::uint16_t position);

// The Id after the last entry of the category (its own or an item's, in list order); 0 when
// the category's 99 Ids are taken, so that an item never takes the next category's Id.
std::uint32_t NextSpaceTypeId(TKXList& spaceTypes, std::uint32_t category);

// Appends an item of the category to the catalogue's "Seznam" and returns its Id; 0, and the
// list unchanged, when the category is full or the catalogue has no list.
std::uint32_t AddSpaceType(TKXDataObject& catalogue, std::uint32_t category, const TKXString& name);

// Removes the first entry of the Id; false when there is none.
bool RemoveSpaceType(TKXList& spaceTypes, std::uint32_t id);
