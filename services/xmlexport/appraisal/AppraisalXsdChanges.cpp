/*
 * Derives an older version's element rows from a newer one's by undoing change rows on a set of
 * element arrays. Rows are first grouped into arrays, then steps are undone in place one after
 * another, and the arrays are flattened back to rows whenever a version is wanted. To undo a
 * change, its path is expanded and followed from axRoot through the content indexes, and the row
 * at its end is restored, moved, erased or put back. Steps must be undone from the newest down,
 * and an Exception midway leaves the arrays partly undone.
 */
#include "services/xmlexport/appraisal/AppraisalXsdChanges.h"

#include "core/export/xsd/ElementRecords.h"
#include "platform/rtl/system/Exception.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// An element as the undoing finds it: the array that holds it and its name there.
struct XsdChangeTarget {
  // An index rather than a reference, because putting back a complex element appends to the outer
  // vector and may move its arrays.
  std::size_t array;
  std::string name;
  bool operator==(const XsdChangeTarget&) const = default;
};

[[noreturn]] void FailXsdChange(const AppraisalXsdChange& change, const std::string& what) {
  throw Exception(std::string(change.version) + ": " + change.path + ": " + what);
}

// The path with each braced set replaced by each of its members, in order.
void ExpandXsdChangePath(const std::string& path, std::vector<std::string>& paths) {
  // Only the first set is replaced here; the recursion replaces those after it. "{A, B}/{C, D}"
  // gives A/C, A/D, B/C, B/D.
  const std::size_t open = path.find('{');
  if (open == std::string::npos) return paths.push_back(path);
  const std::size_t close = path.find('}', open);
  const std::string members = path.substr(open + 1, close - open - 1);
  // For "B, C" (size 4) the members start at 0 and 3; after the last one, from is 6 and the loop
  // ends.
  for (std::size_t from = 0; from <= members.size();) {
    std::size_t comma = members.find(", ", from);
    if (comma == std::string::npos) comma = members.size();
    ExpandXsdChangePath(path.substr(0, open) + members.substr(from, comma - from) + path.substr(close + 1), paths);
    from = comma + 2;
  }
}

std::vector<AppraisalXsdRow>::iterator FindXsdRow(std::vector<AppraisalXsdRow>& array, std::string_view name) {
  return std::find_if(array.begin(), array.end(), [&](const AppraisalXsdRow& row) { return name == row.name; });
}

bool XsdRowHoldsContent(const AppraisalXsdRow& row) { return row.kind == XSD::ekComplex || row.kind == XSD::ekList; }

// Every array that a member of the path ends in, each once: content shared by several places
// changes once and shows at each of them.
std::vector<XsdChangeTarget> FindXsdChangeTargets(AppraisalXsdArrays& arrays, const AppraisalXsdChange& change) {
  // The last name of a path is not looked up here, since a removed element is not there yet; only
  // the elements above it must exist and hold content.
  std::vector<std::string> paths;
  ExpandXsdChangePath(change.path, paths);
  std::vector<XsdChangeTarget> targets;
  for (const std::string& path : paths) {
    std::size_t array = axRoot;
    std::size_t from = 0;
    for (std::size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1) {
      auto row = FindXsdRow(arrays[array], std::string_view(path).substr(from, slash - from));
      // No more than 255 arrays are ever made, so the size test also catches axNone (255).
      if (row == arrays[array].end() || !XsdRowHoldsContent(*row) || row->content >= arrays.size())
        FailXsdChange(change, "no element " + path.substr(0, slash));
      array = row->content;
    }
    XsdChangeTarget target{array, path.substr(from)};
    // Two paths that end in one shared array give equal targets. Undoing both would fail, for
    // instance, when the second looks for an added element already erased.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(std::move(target));
  }
  return targets;
}

void InsertXsdRow(AppraisalXsdArrays& arrays, const AppraisalXsdChange& change, std::size_t array, const char* after,
                  AppraisalXsdRow row) {
  auto& rows = arrays[array];
  auto place = rows.begin();
  if (after) {
    place = FindXsdRow(rows, after);
    if (place == rows.end()) FailXsdChange(change, std::string("no sibling ") + after);
    // Insertion goes before the iterator, so it steps past the sibling: B after A in A, C gives A,
    // B, C.
    ++place;
  }
  rows.insert(place, row);
}

// The element a step removed, back in its place; a complex or list element with an array of
// its own for the content that follows it.
void PutBackXsdElement(AppraisalXsdArrays& arrays, const AppraisalXsdChange& change, const XsdChangeTarget& target) {
  // Points into the change's own path, because the row keeps the pointer and target.name is gone
  // once the change is undone.
  const char* name = change.path + std::string_view(change.path).rfind('/') + 1;
  // With "X/{A, B}" the name is "{A, B}" while the target is A, so the two differ and the change
  // is refused.
  if (target.name != name) FailXsdChange(change, "a set in the element's own name");
  AppraisalXsdRow row{AppraisalXsdArray(target.array), name, change.kind, change.dataType, change.source, axNone, change.occurs,
                      change.caption, change.section};
  if (XsdRowHoldsContent(row)) {
    // Array numbers are one byte and 255 means none, so 254 is the highest index that can be given
    // out.
    if (arrays.size() >= axNone) FailXsdChange(change, "too many arrays");
    row.content = AppraisalXsdArray(arrays.size());
    // The new array starts empty and is filled by later rows whose paths lead through this
    // element. Appending may move the arrays, so InsertXsdRow takes its reference only afterwards.
    arrays.emplace_back();
  }
  InsertXsdRow(arrays, change, target.array, change.after, row);
}

// The reference holds only until rows are inserted into or erased from that array.
AppraisalXsdRow& ExistingXsdRow(AppraisalXsdArrays& arrays, const AppraisalXsdChange& change,
                                const XsdChangeTarget& target) {
  auto row = FindXsdRow(arrays[target.array], target.name);
  if (row == arrays[target.array].end()) FailXsdChange(change, "no element " + target.name);
  return *row;
}

// Overwrites the one named field without comparing it with the newer value; the row's content
// index stays as it is even when the kind changes.
void RestoreXsdField(AppraisalXsdRow& row, const AppraisalXsdChange& change) {
  switch (change.field) {
    case acfKind:
      row.kind = change.oldValue;
      break;
    case acfDataType:
      row.dataType = change.oldValue;
      break;
    case acfSource:
      row.source = change.oldSource;
      break;
    case acfOccurs:
      row.occurs = change.oldValue;
      break;
    case acfNone:
      FailXsdChange(change, "no changed field");
  }
}

void UndoXsdChange(AppraisalXsdArrays& arrays, const AppraisalXsdChange& change) {
  for (const XsdChangeTarget& target : FindXsdChangeTargets(arrays, change)) {
    switch (change.change) {
      case acChanged:
        RestoreXsdField(ExistingXsdRow(arrays, change, target), change);
        break;
      case acMoved: {
        // A copy, since the erase below shifts the rows under any reference. Erasing first also
        // means the place is sought among the remaining siblings: A, B, C with C's previous
        // sibling A becomes A, C, B.
        const AppraisalXsdRow row = ExistingXsdRow(arrays, change, target);
        arrays[target.array].erase(FindXsdRow(arrays[target.array], target.name));
        InsertXsdRow(arrays, change, target.array, change.previousFirst ? nullptr : change.previous, row);
        break;
      }
      case acAdded:
        // Called only for its Exception: erasing at end() would be undefined. The content array of
        // an erased element stays, so the other array indexes keep their meaning.
        ExistingXsdRow(arrays, change, target);
        arrays[target.array].erase(FindXsdRow(arrays[target.array], target.name));
        break;
      case acRemoved:
      case acRemovedContent:
        PutBackXsdElement(arrays, change, target);
        break;
    }
  }
}

}  // namespace

AppraisalXsdArrays GroupAppraisalXsdRows(std::span<const AppraisalXsdRow> rows) {
  // Arrays without rows are made too, so that each enumerator is a valid index.
  AppraisalXsdArrays arrays(axArrayCount);
  for (const AppraisalXsdRow& row : rows) {
    if (row.array >= axArrayCount) throw Exception(std::string(row.name) + ": the array of the element is unknown");
    arrays[row.array].push_back(row);
  }
  return arrays;
}

std::vector<AppraisalXsdRow> FlattenAppraisalXsdArrays(const AppraisalXsdArrays& arrays) {
  std::vector<AppraisalXsdRow> rows;
  for (std::size_t array = 0; array < arrays.size(); ++array)
    for (AppraisalXsdRow row : arrays[array]) {
      // An empty array yields no row, so the rows alone do not tell how many arrays there are;
      // whoever builds from them needs arrays.size() as well.
      row.array = AppraisalXsdArray(array);
      rows.push_back(row);
    }
  return rows;
}

void UndoAppraisalXsdStep(AppraisalXsdArrays& arrays, std::string_view newerVersion) {
  std::vector<const AppraisalXsdChange*> step;
  for (const AppraisalXsdChange& change : AppraisalXsdChanges())
    if (newerVersion == change.version) step.push_back(&change);
  // Changed values and moves first, while every sibling named stands; then what the step added
  // goes; what it removed comes back in the step's order, so that a sibling or complex element
  // it names is back before it.
  for (AppraisalXsdChangeKind kind : {acChanged, acMoved, acAdded})
    for (const AppraisalXsdChange* change : step)
      if (change->change == kind) UndoXsdChange(arrays, *change);
  // Both kinds share one pass: a content row's path leads through its element, which must already
  // be back.
  for (const AppraisalXsdChange* change : step)
    if (change->change == acRemoved || change->change == acRemovedContent) UndoXsdChange(arrays, *change);
}
