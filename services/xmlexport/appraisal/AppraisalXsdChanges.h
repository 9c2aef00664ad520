#pragma once

#include "services/xmlexport/appraisal/AppraisalXsdRows.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// What changed in the appraisal XML from one version to the next, as rows: each older tree is
// the newer one with its step undone.
enum AppraisalXsdChangeKind : std::uint8_t {
  // The element exists in the newer version only.
  acAdded,
  // The element exists in the older version only; a removed complex element's own content
  // follows as acRemovedContent rows.
  acRemoved,
  acRemovedContent,
  // The element stands elsewhere among its siblings in the newer version.
  acMoved,
  // One field of the element differs.
  acChanged,
};

enum AppraisalXsdChangedField : std::uint8_t { acfNone, acfKind, acfDataType, acfSource, acfOccurs };

struct AppraisalXsdChange {
  // The newer version of the step.
  const char* version;
  AppraisalXsdChangeKind change;
  // The element's path from Odhad; a braced set ("{StavajiciStav, BudouciStav}") stands for
  // each of its members.
  const char* path;
  // The sibling the element follows: in the newer version for added and moved elements, in
  // the older for removed ones; null: first among its siblings.
  const char* after = nullptr;
  // A moved element's sibling in the older version; null with previousFirst: first.
  const char* previous = nullptr;
  bool previousFirst = false;
  // The fields of an added or removed element.
  std::uint8_t kind = 0;
  std::uint8_t dataType = 0;
  const char* source = nullptr;
  std::uint8_t occurs = 0;
  const char* caption = nullptr;
  const char* section = nullptr;
  // A changed element: the field with its older and newer value.
  AppraisalXsdChangedField field = acfNone;
  std::uint8_t oldValue = 0;
  std::uint8_t newValue = 0;
  const char* oldSource = nullptr;
  const char* newSource = nullptr;
};

// The steps, oldest first, each step's rows in their order.
std::span<const AppraisalXsdChange> AppraisalXsdChanges();

// The element arrays of one version while it is derived: indexed by AppraisalXsdArray, arrays
// put back for an older version appended after axArrayCount.
using AppraisalXsdArrays = std::vector<std::vector<AppraisalXsdRow>>;

// The arrays of the rows; each row's array field is its index.
AppraisalXsdArrays GroupAppraisalXsdRows(std::span<const AppraisalXsdRow> rows);
std::vector<AppraisalXsdRow> FlattenAppraisalXsdArrays(const AppraisalXsdArrays& arrays);

// Turns the arrays of the step's newer version into those of its older one. A path, sibling or
// element the arrays do not hold raises an Exception naming the step and the path.
void UndoAppraisalXsdStep(AppraisalXsdArrays& arrays, std::string_view newerVersion);
