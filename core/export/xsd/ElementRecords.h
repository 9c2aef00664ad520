#pragma once

#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"

#include <cstdint>

// The codes of the schema records' byte fields and the tables that records point to.
namespace XSD {

// What an element holds and how it is written (the record's kind).
enum ElementKind : std::uint8_t {
  ekComplex = 0,
  ekInteger = 1,
  // A number, not 0, written with at least four digits.
  ekYear = 2,
  ekString = 3,
  // Handled exactly as an integer.
  ekNumber = 4,
  ekEmptyElement = 5,
  // The content once for every object of the list at the source.
  ekList = 6,
  // The integer at the source selects an alternative from an ElementArrayDefs array.
  ekChoiceByValue = 7,
  // The content once for every bit set in the integer at the source.
  ekBitSet = 8,
  // An empty element with the attributes "key" and "cis_p1" from the code table.
  ekCodeList = 9,
  // Day.month.year written as year-month-day.
  ekDate = 10,
  // The Base64 text of the file item at the source.
  ekFile = 11,
  // A number with two decimals.
  ekDecimal = 12,
  // Written by the exporter's OnProcessSpecialType handler.
  ekSpecialType = 13,
  // No element of its own: the OnProcessChoices handler picks the alternative.
  ekChoiceByHandler = 14,
  ekEnd = 15,
};

// The record that closes an element array.
inline constexpr Element kEndRecord = {nullptr, ekEnd, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr};

// One alternative of a choice by value; an array of them ends with the key -1.
struct ElementArrayDefs {
  std::int32_t key;
  const Element* elements;
};

inline constexpr std::int32_t kElementArrayDefsEnd = -1;

// The content of the first alternative whose key equals the value; null when none does. The
// end key cannot be selected.
const Element* SelectAlternative(const ElementArrayDefs* alternatives, std::int32_t value);

// The attributes "key" (the code, a positive integer) and "cis_p1" (the code's text) through
// which a code list writes the row it selected, closed by the end record.
extern Element BookCodeAttributes[3];

}  // namespace XSD

// The record a bit set hands to its content: "Value" (Dword), the bit's number.
extern TKXDataClass DC_BOOKCODE;

// Registers DC_BOOKCODE and gives the code list's attribute records their restrictions, once;
// the program's start-up calls it after InitXsdRestrictions, before any export. A further call
// does nothing.
void InitXsdDefinitions();
