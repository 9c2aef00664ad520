#pragma once

#include <cstdint>

class TKXDataClassObject;
class TKXDataObject;

// Helpers for the convert routines of data classes, which receive a record as an older
// version stored it, read under that version's own item table.

// The stored record; null when the reader handed over anything else.
TKXDataClassObject* StoredRecord(TKXDataObject* stored);

// Whether the stored record has the item with exactly this type: the getters do not check.
bool StoredRecordHasItem(const TKXDataClassObject& record, const char* item, std::uint8_t type);
