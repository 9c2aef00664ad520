#pragma once

#include "core/export/xsd/ElementRecords.h"

#include <cstdint>
#include <span>

// How the mortgage bank's element tables are written: one constant record per element, the
// limits and code books added at start-up (HbExportModule.h) by the element's name within its
// array. Used by the element tables of banks/csob/mortgage/xml only.
namespace hbxsd {

using XSD::Element;

// A simple element, or an attribute, reading an item of the current record.
constexpr Element Value(const char* name, std::uint8_t kind, const char* item, std::uint8_t type,
                        std::uint8_t occurrence, const char* label) {
  return Element{name, kind, nullptr, item, type, nullptr, nullptr, occurrence, nullptr, label};
}
constexpr Element Text(const char* name, const char* item, std::uint8_t occurrence, const char* label) {
  return Value(name, XSD::ekString, item, dtString, occurrence, label);
}
constexpr Element Decimal(const char* name, const char* item, std::uint8_t occurrence, const char* label) {
  return Value(name, XSD::ekDecimal, item, dtDouble, occurrence, label);
}
// A code element: an empty element with "key" and "cis_p1", its book set at start-up.
constexpr Element Code(const char* name, const char* item, std::uint8_t occurrence, const char* label) {
  return Value(name, XSD::ekCodeList, item, dtBookCode, occurrence, label);
}

// A group over the current record, with or without attributes.
constexpr Element Group(const char* name, const Element* content, std::uint8_t occurrence, const char* label,
                        const Element* attributes = nullptr) {
  return Element{name, XSD::ekComplex, nullptr, nullptr, dtNone, content, attributes, occurrence, nullptr, label};
}
// A group whose children read the sub-record of the item.
constexpr Element SubGroup(const char* name, const char* item, const Element* content, std::uint8_t occurrence,
                           const char* label) {
  return Element{name, XSD::ekComplex, nullptr, item, dtDataObject, content, nullptr, occurrence, nullptr, label};
}
// The content once per record of the list item; an empty name writes no tag of its own.
constexpr Element List(const char* name, const char* item, const Element* content, std::uint8_t occurrence,
                       const char* label) {
  return Element{name, XSD::ekList, nullptr, item, dtList, content, nullptr, occurrence, nullptr, label};
}
// The alternative that the integer item selects; an empty name writes no tag of its own.
constexpr Element Choice(const char* name, const char* item, std::uint8_t type, const XSD::ElementArrayDefs* alternatives,
                         std::uint8_t occurrence, const char* label, const Element* attributes = nullptr) {
  return Element{name, XSD::ekChoiceByValue, nullptr, item, type, alternatives, attributes, occurrence, nullptr, label};
}
// An element of attributes only.
constexpr Element Empty(const char* name, const Element* attributes, std::uint8_t occurrence, const char* label) {
  return Element{name, XSD::ekEmptyElement, nullptr, nullptr, dtNone, nullptr, attributes, occurrence, nullptr, label};
}

}  // namespace hbxsd

// The facet chains that many elements of the bank's format share; each call makes a new chain.
namespace hbxsd {

// Running and cadastre identifiers.
XSD::Restriction& IdLimits();
// House and entrance numbers, postcodes.
XSD::Restriction& HouseNumberLimits();
// "A" or "N".
XSD::Restriction& YesNoLimits();
XSD::Restriction& PriceLimits();
// Areas and volumes.
XSD::Restriction& AreaLimits();
// Wear, completion and shares.
XSD::Restriction& PercentLimits();
// Free texts, cut without a word at 255 characters.
XSD::Restriction& FreeTextLimits();
// A text of one to maxLength characters.
XSD::Restriction& TextLimits(int maxLength);

// Puts the chain on the record of that name in the array; throws when the array has none, so a
// misspelt name stops the start-up instead of leaving an element unchecked.
void Limit(std::span<Element> array, const char* name, XSD::Restriction& limits);
// Remembers the book file of the code element of that name in the array; throws like Limit.
void UseBook(std::span<Element> array, const char* name, const char* bookFile);
// Gives every record of the arrays that got no limits the shared empty restriction.
void LimitNothingElse(std::span<const std::span<Element>> arrays);

}  // namespace hbxsd
