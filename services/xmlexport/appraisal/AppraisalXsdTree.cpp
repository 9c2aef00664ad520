/*
 * Turns flat element rows into record arrays linked by content pointers, and walks such arrays to
 * count and check them. The constructor passes over the rows twice: it first copies each into its
 * array and closes the arrays, then links complex and list records to their content. The walks
 * start at a root array, follow the content pointers and stop at the record without a name.
 */
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"

#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250.h"

#include <set>

namespace {

bool RecordHoldsContent(std::uint8_t kind) { return kind == XSD::ekComplex || kind == XSD::ekList; }

XSD::Element AppraisalEndRecord() {
  // A copy, so that the end record passes the same restriction check as the others while the
  // shared constant stays untouched.
  XSD::Element end = XSD::kEndRecord;
  end.restriction = XSD::pnoRestr;
  return end;
}

}  // namespace

AppraisalXsdTree::AppraisalXsdTree(std::span<const AppraisalXsdRow> rows, std::size_t arrayCount)
    : arrays_(arrayCount) {
  for (const AppraisalXsdRow& row : rows) {
    if (row.array >= arrayCount) throw Exception(std::string(row.name) + ": the array of the element is unknown");
    if (RecordHoldsContent(row.kind) && row.content >= arrayCount)
      throw Exception(std::string(row.name) + ": the element has no content");
    arrays_[row.array].push_back({Keep(row.name), row.kind, XSD::pnoRestr, Keep(row.source), row.dataType, nullptr,
                                  nullptr, row.occurs, nullptr, KeepLabel(row.caption, row.section)});
  }
  for (auto& array : arrays_) array.push_back(AppraisalEndRecord());
  // The arrays are complete and no longer move: the content pointers can be taken.
  std::vector<std::size_t> next(arrayCount);
  // The second pass meets the rows in the same order, so a counter per array finds each row's
  // record: rows in arrays 1, 2, 1 are records 1[0], 2[0], 1[1]. Rows without content must advance
  // it too.
  for (const AppraisalXsdRow& row : rows) {
    XSD::Element& record = arrays_[row.array][next[row.array]++];
    if (!RecordHoldsContent(row.kind)) continue;
    // Each array already has its end record, so a size of 1 means that no row was put into it.
    if (arrays_[row.content].size() < 2) throw Exception(std::string(row.name) + ": the element has no content");
    record.content = arrays_[row.content].data();
  }
}

const char* AppraisalXsdTree::Keep(const char* utf8) {
  if (!utf8) return nullptr;
  // A deque does not move its elements when it grows at the end, so pointers handed out earlier
  // stay valid, even for short strings stored inside the string object.
  return texts_.emplace_back(cp1250::FromUtf8(utf8)).c_str();
}

const char* AppraisalXsdTree::KeepLabel(const char* caption, const char* section) {
  if (!caption) return nullptr;
  // Caption "A" with section "B" becomes "A|B"; without a section the bar stays, as "A|".
  return texts_.emplace_back(cp1250::FromUtf8(std::string(caption) + "|" + (section ? section : ""))).c_str();
}

std::size_t CountExpandedElements(const XSD::Element* root) {
  std::size_t count = 0;
  for (const XSD::Element* record = root; record && record->name; ++record) {
    ++count;
    // Shared content is counted again at each place: two elements that share an array of three
    // give 2 + 3 + 3 = 8. The content must not lead back to itself, or the recursion would not
    // end.
    if (RecordHoldsContent(record->kind)) count += CountExpandedElements(static_cast<const XSD::Element*>(record->content));
  }
  return count;
}

namespace {

const XSD::Element* FindUnrestrictedIn(const XSD::Element* array, std::set<const XSD::Element*>& visited) {
  // Each array is searched once, however many elements share it.
  if (!array || !visited.insert(array).second) return nullptr;
  for (const XSD::Element* record = array;; ++record) {
    // Tested before the name, so that the end record is checked before it ends the loop.
    if (record->restriction != XSD::pnoRestr) return record;
    if (!record->name) return nullptr;
    if (!RecordHoldsContent(record->kind)) continue;
    if (const XSD::Element* found = FindUnrestrictedIn(static_cast<const XSD::Element*>(record->content), visited))
      return found;
  }
}

}  // namespace

const XSD::Element* FindUnrestrictedRecord(const XSD::Element* root) {
  std::set<const XSD::Element*> visited;
  return FindUnrestrictedIn(root, visited);
}
