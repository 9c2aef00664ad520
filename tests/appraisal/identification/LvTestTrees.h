#pragma once

// Small title-deed trees for the tests of the finders and matchers: records filled from lists
// of item values, and a short label naming what a lookup returned.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/AnsiString.h"
#include "tests/support/DataClassTesting.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace lvtest {

// One item value: a 32-bit number, a flag or a text (code page 1250).
struct Field {
  const char* key;
  std::variant<std::uint32_t, bool, const char*> value;
};

using Fields = std::initializer_list<Field>;

inline void Apply(TKXDataObject& record, Fields fields) {
  for (const Field& field : fields) {
    if (auto* number = std::get_if<std::uint32_t>(&field.value))
      record.SetDword(field.key, *number);
    else if (auto* flag = std::get_if<bool>(&field.value))
      record.SetBool(field.key, *flag);
    else
      record.SetString(field.key, std::get<const char*>(field.value));
  }
}

// The values of those fields that the record's kind holds, for a fixture that describes items
// of several kinds alike.
inline void ApplyHeld(TKXDataObject& record, Fields fields) {
  for (const Field& field : fields) {
    const std::uint8_t type = std::holds_alternative<std::uint32_t>(field.value) ? dtDword
                              : std::holds_alternative<bool>(field.value)        ? dtBool
                                                                                  : dtString;
    if (record.HasItem(field.key, type)) Apply(record, {field});
  }
}

// A new record appended to the list item of owner, with the values.
inline TKXDataClassObject& Add(TKXDataObject& owner, const char* list, Fields fields) {
  TKXDataClassObject& record = Append(owner, list);
  Apply(record, fields);
  return record;
}

// A new title deed of that number ("Nazev") and cadastral area ("KU" and "KU code").
inline TKXDataClassObject& AddLv(TKXDataObject& identification, const char* number, std::uint32_t ku,
                                 const char* list = "Listy vlastnictvi") {
  return Add(identification, list, {{"Nazev", number}, {"KU", ku}, {"KU code", ku}});
}

// A share as two items of a record hold it.
struct Share {
  std::uint64_t numerator;
  std::uint64_t denominator;

  bool operator==(const Share&) const = default;
};

// A part of a share that the record does not hold.
inline constexpr std::uint64_t kNoShare = kEmptyQword;
// The building index of an item in no building.
inline constexpr std::uint32_t kNoBuilding = kEmptyDword;

inline void SetShare(TKXDataObject& record, const char* numeratorKey, const char* denominatorKey, Share share) {
  record.SetQword(numeratorKey, share.numerator);
  record.SetQword(denominatorKey, share.denominator);
}

// "none" for null, "LV " and the number for a title deed, else "#" and the item's "Index".
inline std::string Label(TKXDataObject* record) {
  if (!record) return "none";
  auto* classObject = dynamic_cast<TKXDataClassObject*>(record);
  if (classObject && classObject->GetDataClass() == &DC_LV) return std::string("LV ") + record->GetString("Nazev").c_str();
  return "#" + std::to_string(record->GetDword("Index"));
}

}  // namespace lvtest
