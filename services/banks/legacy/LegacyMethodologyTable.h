#pragma once

#include <cstdint>
#include <string_view>

class TKXDataClass;
class TKXDataObject;

// The vocabulary with which appraisals of the older program generation are read into the
// present data model: one row per older methodology with the number the converted appraisal
// gets, its value-conversion hook and four name maps. Read-only data; every lookup compares
// exactly and case-sensitively, rows tried from the top.

// The value-conversion hook of an older methodology. Per value: the object being filled, the
// old record's class name, the old label, the new item name (null for a dropped item), the
// value holder (TKXVariant*) of a simple value or null, the object a nested record or list
// element was read into or null, and the list element's index or -1. The closing call, once
// per conversion: the root data object, a null class name, two empty names, the document
// (TKXReview*) in the value slot, no object and -1. A hook tells the two apart by the class
// name.
using ReviewHook = void (*)(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                            void* valueSlot, TKXDataObject* subObject, std::int32_t index);

// One old item: its label in the old file, the new item (null: read and dropped; the empty
// name with type 22: the old sub-record's items go into the object being filled) and the new
// item's type code in the target class. A map ends with a row whose old label is null.
struct LegacyFieldMapRow {
  const char* oldLabel;
  const char* newItem;
  std::uint8_t type;
};

// Which old class's items go where: under the sub-object path of the object being filled ("" for
// the object itself), into items of the target class, by the field map or, without a row
// there, by name. A map ends with a row whose old class name is null.
struct LegacyClassMapRow {
  const char* oldClass;
  const char* subObject;
  TKXDataClass* target;
  const LegacyFieldMapRow* fields;
};

// An old name and the new one; a map ends with a pair whose old name is null.
struct LegacyNamePair {
  const char* oldName;
  const char* newName;
};

// An older methodology. The number 9999 and no class map: no conversion is defined.
struct LegacyMethodologyRow {
  const char* code;
  const char* displayName;
  std::int16_t number;
  ReviewHook hook;
  const LegacyClassMapRow* classMap;
  const LegacyNamePair* methodMap;
  const LegacyNamePair* variantMap;
  const LegacyNamePair* sectionMap;
};

inline constexpr std::int16_t kNoLegacyConversion = 9999;

// The 42 rows and the end row (null code, 9999, no maps).
const LegacyMethodologyRow* LegacyMethodologyTable();

// The row whose code equals the code; null for none (the end row is never matched).
const LegacyMethodologyRow* FindLegacyMethodology(std::string_view code);

// Whether the row belongs to the HB group, whose files carry a title-deed block and whose
// objects carry their methods.
bool IsHbGroupRow(const LegacyMethodologyRow& row);

// The new name of the first pair whose old name equals the name; null when none does (the old
// name stays).
const char* MapLegacyName(const LegacyNamePair* map, std::string_view oldName);
