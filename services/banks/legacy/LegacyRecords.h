#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <string_view>

class TKXClass;
class TKXDataObject;
class TKXList;
class TKXMethod;
class TKXObject;
class TKXVariant;
class TStream;
struct LegacyClassMapRow;
struct LegacyMethodologyRow;

// The records, values, objects and methods of an appraisal file of the older program
// generation, read into the present data model through a row of the table of older
// methodologies. The file is outside input: every length and count is checked against what
// remains of the stream before anything is allocated, nesting is bounded, and a class name
// from the file creates an instance only when it names a registered class of the kind its
// place expects (otherwise EKXException, since the object's bytes could not be skipped).

// The field-map row that applies to an old item, with the path prefix of its class-map row.
struct LegacyFieldMatch {
  bool found = false;
  // Null: the old item is read and dropped.
  const char* newItem = nullptr;
  std::uint8_t type = 0;
  const char* prefix = "";

  // Prefix + "." + new item, or the new item alone without a prefix.
  TKXString Path() const;
};

// One value of the type into the holder; false, reading nothing, for a type without a value
// form. Rich texts are read in the rich-text storage's own stream form; any other form raises.
bool ReadLegacyValue(TStream* stream, TKXVariant& value, std::uint8_t type);

// The field-map row of the old label: the first row naming it among the class-map rows of the
// old class; else an item of the same name in the target's own class; else the first class-map
// row of the old class whose target class has such an item (with that row's prefix).
LegacyFieldMatch FindLegacyFieldMap(std::string_view oldClass, TKXDataObject* target, std::string_view label,
                                    const LegacyClassMapRow* classMap);

// Writes the value at the row's path when the target holds an item of the type there; a number
// beyond the type's range becomes the type's empty value. False when nothing was stored.
bool StoreLegacyValue(TKXDataObject* target, const LegacyFieldMatch& row, const TKXVariant& value, std::uint8_t type);

// One old record into the target; with a null target it is read and dropped.
void ReadLegacyDataObject(TStream* stream, TKXDataObject* target, const LegacyMethodologyRow& row);
// An old bundle; its elements must be of the expected class (or derive from it) and are
// appended to the bundle when one is given.
void ReadLegacyBundle(TStream* stream, TKXList* bundle, const LegacyMethodologyRow& row, const TKXClass& expected);
void ReadLegacyObject(TKXObject& object, TStream* stream, const LegacyMethodologyRow& row);
void ReadLegacyMethod(TKXMethod& method, TStream* stream, const LegacyMethodologyRow& row);

// Refuses a count that the rest of the stream cannot hold, at the fewest bytes an entry takes.
void RequireLegacyRoom(TStream* stream, std::uint64_t count, std::uint32_t minBytes);
