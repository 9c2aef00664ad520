#pragma once

#include "core/export/XSDElement.h"
#include "services/xmlexport/appraisal/AppraisalXsdRows.h"

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <vector>

// One version of the appraisal XML as the exporter walks it: the element arrays made from the
// version's rows, each closed by the end record, every record (end records too) holding the
// shared no-restriction object, since no element of these trees has facets. The tree owns the
// code page 1250 texts its records point to and is handed out const. The protocol XML's trees are
// built by it as well, from rows whose arrays are numbered from 0 in the same way.
class AppraisalXsdTree {
 public:
  // A row that names an array beyond the table, or a complex or list element without content,
  // raises an Exception naming the element: such a tree would fail every export. An older
  // version's rows may name arrays of their own after axArrayCount.
  explicit AppraisalXsdTree(std::span<const AppraisalXsdRow> rows, std::size_t arrayCount = axArrayCount);
  AppraisalXsdTree(const AppraisalXsdTree&) = delete;
  AppraisalXsdTree& operator=(const AppraisalXsdTree&) = delete;

  // The root array: the document element Odhad and the end record.
  const XSD::Element* Root() const { return arrays_[axRoot].data(); }

 private:
  const char* Keep(const char* utf8);
  const char* KeepLabel(const char* caption, const char* section);

  std::deque<std::string> texts_;
  std::vector<std::vector<XSD::Element>> arrays_;
};

// Every element of the tree with shared content counted at each place, the document element
// included: the check figure of a version.
std::size_t CountExpandedElements(const XSD::Element* root);

// The first record reachable from the root, end records included, whose restriction is not the
// shared no-restriction object; null when there is none.
const XSD::Element* FindUnrestrictedRecord(const XSD::Element* root);
