#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstddef>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// A card of the comparables store in its two stored parts: the record stream of the data model
// without the photos, and the photos by slot.

// The photo items by slot: 0 "Main foto", 1-6 "Foto 1" to "Foto 6".
extern const std::array<const char*, 7> kProvDBPhotoItems;

// The card's record stream with its photos left out.
AnsiString WriteProvDBRecord(const TKXDataObject& card);

// The card read back through the data model's checked reader; null unless the bytes hold
// exactly one record of class "DC_DPN_ITEM".
std::unique_ptr<TKXDataClassObject> ReadProvDBRecord(const void* bytes, std::size_t size);

// The day of "Datum zaznamu" ("d.m.yyyy") as an ISO date, by which the newest come first;
// empty when it holds no such day.
AnsiString ProvDBIsoDate(const AnsiString& recordDate);

// The street as the search compares it: in lower case.
AnsiString ProvDBFoldedText(const AnsiString& text);
