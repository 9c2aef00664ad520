/*
 * Holds the lookup of an alternative by its key and the shared records of code lists and bit sets.
 * The attribute records start without restrictions, and InitXsdDefinitions fills them in at run
 * time.
 */
#include "core/export/xsd/ElementRecords.h"

#include "core/data/KXDataItemRows.h"
#include "core/export/xsd/Prototypes.h"

TKXDataClass DC_BOOKCODE;

namespace {

DataItem bookCodeItems[] = {kxrows::Saved("Value", dtDword), kxrows::EndOfTable()};

}  // namespace

namespace XSD {

const Element* SelectAlternative(const ElementArrayDefs* alternatives, std::int32_t value) {
  // The end key is refused up front, as it marks the end of the array and has no content.
  if (!alternatives || value == kElementArrayDefsEnd) return nullptr;
  for (const ElementArrayDefs* alternative = alternatives; alternative->key != kElementArrayDefsEnd; ++alternative)
    if (alternative->key == value) return alternative->elements;
  return nullptr;
}

// A code without text is still a code: only the key is required.
Element BookCodeAttributes[3] = {
    {"key", ekInteger, nullptr, nullptr, dtDword, nullptr, nullptr, occRequired, nullptr, nullptr},
    {"cis_p1", ekString, nullptr, nullptr, dtString, nullptr, nullptr, occOptional, nullptr, nullptr},
    {nullptr, ekEnd, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr},
};

}  // namespace XSD

void InitXsdDefinitions() {
  static int initialisations = 0;
  if (initialisations++ > 0) return;
  DC_BOOKCODE.Declare("DC_BOOKCODE", 0, bookCodeItems, 0, nullptr, nullptr, true);
  // The pointers are copied as they stand now, so the restrictions must exist before this call.
  // The positions matter too: ProcessCodeList takes the key from index 0 and the text from index
  // 1.
  XSD::BookCodeAttributes[0].restriction = XSD::pPosInt;
  XSD::BookCodeAttributes[1].restriction = XSD::pnoRestr;
  XSD::BookCodeAttributes[2].restriction = XSD::pnoRestr;
}
