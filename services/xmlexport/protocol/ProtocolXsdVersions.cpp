/*
 * Builds one element tree per protocol version from the shared row table and hands out the roots.
 * InitProtocolXsdTables has to run first; until then the lookups give null. Each tree is checked
 * before it is stored, so a mistake in the rows shows up when the tables are set up and not during
 * an export.
 */
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"

#include "platform/rtl/system/Exception.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"
#include "services/xmlexport/protocol/ProtocolXsdRows.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The last number is the count of elements the expanded tree must have; a change to a version's
// rows that alters this count needs the new number here.
constexpr ProtocolXsdVersionInfo kProtocolXsdVersions[] = {
    {ProtocolXsdVersion::v2_0_4, "2.0.4", pv2_0_4, 221},
    {ProtocolXsdVersion::v2_0_5, "2.0.5", pv2_0_5, 221},
    {ProtocolXsdVersion::v2_0_11, "2.0.11", pv2_0_11, 260},
};

constexpr std::size_t kProtocolXsdVersionCount = std::size(kProtocolXsdVersions);

// The enum value serves as the index into protocolXsdTrees, so the table must list the versions in
// enum order; a wrong order fails to compile.
constexpr bool ProtocolXsdVersionsInOrder() {
  for (std::size_t i = 0; i < kProtocolXsdVersionCount; ++i)
    if (static_cast<std::size_t>(kProtocolXsdVersions[i].version) != i) return false;
  return true;
}
static_assert(ProtocolXsdVersionsInOrder());

// The built trees by version; the program keeps them until it ends.
std::unique_ptr<AppraisalXsdTree> protocolXsdTrees[kProtocolXsdVersionCount];

// The version's rows in the form the tree builder takes: its arrays are numbered from 0, as the
// protocol's are.
std::vector<AppraisalXsdRow> ProtocolRowsOfVersion(std::uint8_t bit) {
  std::vector<AppraisalXsdRow> rows;
  for (const ProtocolXsdRow& row : ProtocolXsdRows()) {
    // A row marked 6 (2 + 4) is skipped for 2.0.4, since 6 & 1 is 0, and kept for 2.0.5 and
    // 2.0.11. Document order is preserved.
    if (!(row.versions & bit)) continue;
    rows.push_back({AppraisalXsdArray(row.array), row.name, row.kind, row.dataType, row.source,
                    AppraisalXsdArray(row.content), row.occurs, row.caption, row.section});
  }
  return rows;
}

void BuildProtocolXsdTree(const ProtocolXsdVersionInfo& info) {
  auto tree = std::make_unique<AppraisalXsdTree>(ProtocolRowsOfVersion(info.bit), pxArrayCount);
  if (const XSD::Element* record = FindUnrestrictedRecord(tree->Root()))
    throw Exception(std::string(info.text) + ": " + (record->name ? record->name : "end record") +
                    " has no restriction");
  if (CountExpandedElements(tree->Root()) != info.elements)
    throw Exception(std::string(info.text) + ": the protocol tree does not hold the version's elements");
  // Reached only after both checks; when one throws, the local pointer frees the tree and the
  // version's slot stays as it was.
  protocolXsdTrees[static_cast<std::size_t>(info.version)] = std::move(tree);
}

}  // namespace

std::span<const ProtocolXsdVersionInfo> ProtocolXsdVersions() { return kProtocolXsdVersions; }

const XSD::Element* ProtocolXsdRoot(ProtocolXsdVersion version) {
  const auto& tree = protocolXsdTrees[static_cast<std::size_t>(version)];
  return tree ? tree->Root() : nullptr;
}

// Null means either an unknown version text or a version whose tree is not built. The text must
// match exactly, so "2.0" finds nothing.
const XSD::Element* FindProtocolXsdRoot(std::string_view versionText) {
  for (const ProtocolXsdVersionInfo& info : kProtocolXsdVersions)
    if (versionText == info.text) return ProtocolXsdRoot(info.version);
  return nullptr;
}

void InitProtocolXsdTables() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  for (const ProtocolXsdVersionInfo& info : kProtocolXsdVersions) BuildProtocolXsdTree(info);
}
