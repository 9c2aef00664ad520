/*
 * Builds the facet chains shared by the element tables and attaches limits and code books to
 * records looked up by name. UseBook only queues a record with its book file; BindHbCodeBooks
 * turns the queue into loaded books, so it has to run after the sub-trees have queued theirs.
 */
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbXsdRows.h"

#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct HbCodeElementBook {
  XSD::Element* element;
  const char* bookFile;
};

// A static inside the function exists from the first call on, whichever source file calls first.
// The entries keep plain pointers, so the element arrays must outlive the list.
std::vector<HbCodeElementBook>& HbCodeElementBooks() {
  static std::vector<HbCodeElementBook> books;
  return books;
}

// What a code element holds when its book did not load: the end row alone.
const BookCodeItem kHbMissingBook[] = {{0, nullptr, nullptr, {nullptr, nullptr, nullptr}}};

// Returns the first match, so a second record of the same name in one array is out of reach.
// Records without a name are passed over before strcmp, which must not get null.
XSD::Element& HbRecordNamed(std::span<XSD::Element> array, const char* name) {
  for (XSD::Element& record : array)
    if (record.name && std::strcmp(record.name, name) == 0) return record;
  throw Exception(std::string("Element ") + name + " chybí ve stromu XML hypoteční banky."_cp);
}

}  // namespace

namespace hbxsd {

XSD::Restriction& IdLimits() { return XSD::PosLong() | XSD::totalDgts(15); }

XSD::Restriction& HouseNumberLimits() {
  return XSD::PosInt() | XSD::maxIncl(99999) | XSD::minIncl(1) | XSD::totalDgts(5);
}

XSD::Restriction& YesNoLimits() { return OneCharRestriction() | XSD::tEnum("A|N"); }

XSD::Restriction& PriceLimits() { return XSD::fracDigits(2) | XSD::totalDgts(15) | XSD::minIncl(0); }

XSD::Restriction& AreaLimits() { return XSD::fracDigits(2) | XSD::totalDgts(12) | XSD::minIncl(0); }

XSD::Restriction& PercentLimits() {
  return XSD::fracDigits(2) | XSD::totalDgts(5) | XSD::minIncl(0) | XSD::maxIncl(100);
}

XSD::Restriction& FreeTextLimits() { return XSD::maxTextLen(255) | XSD::minLen(1); }

XSD::Restriction& TextLimits(int maxLength) { return XSD::maxLen(maxLength) | XSD::minLen(1); }

void Limit(std::span<Element> array, const char* name, XSD::Restriction& limits) {
  HbRecordNamed(array, name).restriction = &limits;
}

// The name is looked up at once, the book only in BindHbCodeBooks. If an element is queued twice,
// the later entry wins.
void UseBook(std::span<Element> array, const char* name, const char* bookFile) {
  HbCodeElementBooks().push_back({&HbRecordNamed(array, name), bookFile});
}

void LimitNothingElse(std::span<const std::span<Element>> arrays) {
  for (const std::span<Element>& array : arrays)
    for (Element& record : array)
      if (!record.restriction) record.restriction = XSD::pnoRestr;
}

}  // namespace hbxsd

void BindHbCodeBooks() {
  for (const HbCodeElementBook& code : HbCodeElementBooks()) {
    const BookCodeItem* book = HbBookTable(code.bookFile);
    // A code element carries its book's rows in the attributes field, where other elements have
    // attribute records.
    code.element->attributes = book ? book : kHbMissingBook;
  }
}

XSD::Restriction& OneCharRestriction() { return XSD::length(1); }
