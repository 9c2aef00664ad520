/*
 * Turns a table of structure types, closed by an end record, into choice lists, labels, unit texts
 * and unit prices. Apart from the list of types itself, the public functions resolve code list and
 * type to a record through FindIngTyp and turn a null record into their own empty answer. Price
 * lookups then convert object and construction ids into positions, which select a cell of the
 * record's flat price array. No state is kept here, so the functions can be called in any order.
 */
#include "appraisal/methods/cost/catalogues/EngineeringStructures.h"

#include "core/classes/KXBasic.h"

#include <cstring>

namespace {

const IngTypRecord* FindIngTyp(std::uint32_t codeList, std::int32_t type) {
  if (codeList != kIngCodeList) return nullptr;
  for (const IngTypRecord* record = IngTypTable(); record->code != kIngEnd; ++record)
    if (record->code == type) return record;
  return nullptr;
}

// The id is stored unsigned, so a negative one wraps: kIngEnd, -65534, becomes 0xFFFF0002 in the
// end row.
SelItem IngChoice(std::int32_t id, const char* text) { return {std::uint32_t(id), text, nullptr, kSelItemNoImage}; }

SelItem IngChoiceEnd() { return IngChoice(kIngEnd, nullptr); }

// The end entry is not counted. The scan has no other bound, so a list without it would be read
// past its end.
std::size_t IngCount(const IngItem* items) {
  std::size_t count = 0;
  while (items[count].id != kIngEnd) ++count;
  return count;
}

// The first entry of the id; an id not in the list takes position 0.
std::size_t IngObjectPosition(const IngTypRecord& record, std::int32_t id) {
  for (std::size_t position = 0; record.objects[position].id != kIngEnd; ++position)
    if (record.objects[position].id == id) return position;
  return 0;
}

// The last entry of the id; an id not in the list takes position 0.
std::size_t IngConstructionPosition(const IngTypRecord& record, std::int32_t id) {
  // The scan runs to the end instead of stopping at a match: in a list with ids 5, 7, 7 the id 7
  // gives position 2.
  std::size_t found = 0;
  for (std::size_t position = 0; record.constructions[position].id != kIngEnd; ++position)
    if (record.constructions[position].id == id) found = position;
  return found;
}

std::uint32_t IngPriceAt(const IngTypRecord& record, std::size_t object, std::size_t construction) {
  // The row width is the length of the construction list: with 4 constructions, object 2 and
  // construction 1 read prices[2 * 4 + 1], the tenth price. The list and the price rows must
  // therefore keep the same length and order.
  const std::size_t at = object * IngCount(record.constructions) + construction;
  // The bound also covers types with an empty price array, which answer 0 for each position.
  return at < record.prices.size() ? record.prices[at] : 0;
}

// Replaces the first occurrence of the superscript by the digit; false without one.
bool IngPlainSuperscript(std::string& text, const char* superscript, const char* digit) {
  const std::size_t at = text.find(superscript);
  if (at == std::string::npos) return false;
  text.replace(at, std::strlen(superscript), digit);
  return true;
}

}  // namespace

std::vector<SelItem> IngTypSelItems(std::uint32_t codeList) {
  std::vector<SelItem> items;
  if (codeList != kIngCodeList) return items;
  for (const IngTypRecord* record = IngTypTable(); record->code != kIngEnd; ++record)
    items.push_back(IngChoice(record->code, record->name));
  // The end row is added even when no type precedes it, whereas another code list gets a vector
  // without one.
  items.push_back(IngChoiceEnd());
  return items;
}

std::vector<SelItem> IngObjektSelItems(std::uint32_t codeList, std::int32_t type) {
  std::vector<SelItem> items;
  const IngTypRecord* record = FindIngTyp(codeList, type);
  if (!record) return items;
  for (const IngItem* object = record->objects; object->id != kIngEnd; ++object)
    items.push_back(IngChoice(object->id, object->text));
  items.push_back(IngChoiceEnd());
  return items;
}

std::vector<SelItem> IngKonstrukceSelItems(std::uint32_t codeList, std::int32_t type, std::int32_t object) {
  std::vector<SelItem> items;
  const IngTypRecord* record = FindIngTyp(codeList, type);
  if (!record) return items;
  // An object id that the type lacks filters by the first object's price row, the same row
  // IngUnitPrice would use.
  const std::size_t objectPosition = IngObjectPosition(*record, object);
  for (std::size_t position = 0; record->constructions[position].id != kIngEnd; ++position) {
    // A zero price marks a combination that does not exist, so it is not offered.
    if (IngPriceAt(*record, objectPosition, position) == 0) continue;
    const IngItem& construction = record->constructions[position];
    items.push_back(IngChoice(construction.id, construction.text));
  }
  items.push_back(IngChoiceEnd());
  return items;
}

double IngUnitPrice(std::uint32_t codeList, std::int32_t type, std::int32_t object, std::int32_t construction) {
  const IngTypRecord* record = FindIngTyp(codeList, type);
  if (!record) return 0;
  return IngPriceAt(*record, IngObjectPosition(*record, object), IngConstructionPosition(*record, construction));
}

const char* IngObjektLabel(std::uint32_t codeList, std::int32_t type) {
  const IngTypRecord* record = FindIngTyp(codeList, type);
  return record ? record->objectLabel : nullptr;
}

const char* IngKonstrukceLabel(std::uint32_t codeList, std::int32_t type) {
  const IngTypRecord* record = FindIngTyp(codeList, type);
  return record ? record->constructionLabel : nullptr;
}

std::optional<std::string> IngUnitText(std::uint32_t codeList, std::int32_t type, bool plain) {
  const IngTypRecord* record = FindIngTyp(codeList, type);
  if (!record) return std::nullopt;
  // The text is copied, so the replacement below leaves the table untouched. The copy needs a
  // non-null unitDescription in the record.
  std::string text = record->unitDescription;
  // The cubic form is tried only when no square one was found: "m{\super 3}" becomes "m3", while a
  // text with both keeps its cubic superscript.
  if (plain && !IngPlainSuperscript(text, "{\\super 2}", "2")) IngPlainSuperscript(text, "{\\super 3}", "3");
  return text;
}
