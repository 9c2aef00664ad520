/*
 * Builds one element tree for each schema version on first demand and hands out their roots. The
 * newest tree comes straight from its rows; one set of arrays is then carried down the version
 * table, each step undone in turn and a tree built from the result. A tree is stored only once its
 * restrictions and element count are checked. The version's enumerator is the index both of its
 * table entry and of its tree.
 */
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"

#include "platform/rtl/system/Exception.h"
#include "services/xmlexport/appraisal/AppraisalXsdChanges.h"
#include "services/xmlexport/appraisal/AppraisalXsdRows.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"

#include <iterator>
#include <memory>
#include <string>

namespace {

// The numbers are what CountExpandedElements must return for each tree. The order drives the build
// as well, since each entry is derived from the one before it; a new version needs its enumerator
// and its entry at the same place.
constexpr AppraisalXsdVersionInfo kAppraisalXsdVersions[] = {
    {AppraisalXsdVersion::v2_1_23, "2.1.23", 1146}, {AppraisalXsdVersion::v2_1_20, "2.1.20", 1077},
    {AppraisalXsdVersion::v2_1_18, "2.1.18", 1065}, {AppraisalXsdVersion::v2_0_29, "2.0.29", 752},
    {AppraisalXsdVersion::v2_0_28, "2.0.28", 746},  {AppraisalXsdVersion::v2_0_26, "2.0.26", 744},
    {AppraisalXsdVersion::v2_0_24, "2.0.24", 735},  {AppraisalXsdVersion::v2_0_23, "2.0.23", 733},
    {AppraisalXsdVersion::v2_0_22, "2.0.22", 730},  {AppraisalXsdVersion::v2_0_21, "2.0.21", 725},
    {AppraisalXsdVersion::v2_0_20, "2.0.20", 724},  {AppraisalXsdVersion::v2_0_19, "2.0.19", 723},
    {AppraisalXsdVersion::v2_0_18, "2.0.18", 719},  {AppraisalXsdVersion::v2_0_17, "2.0.17", 696},
    {AppraisalXsdVersion::v2_0_16, "2.0.16", 688},  {AppraisalXsdVersion::v2_0_15, "2.0.15", 676},
    {AppraisalXsdVersion::v2_0_14, "2.0.14", 666},  {AppraisalXsdVersion::v2_0_13, "2.0.13", 666},
    {AppraisalXsdVersion::v2_0_12, "2.0.12", 666},  {AppraisalXsdVersion::v2_0_9, "2.0.9", 658},
    {AppraisalXsdVersion::v2_0_8, "2.0.8", 653},    {AppraisalXsdVersion::v2_0_7, "2.0.7", 632},
    {AppraisalXsdVersion::v2_0_4, "2.0.4", 617},
};

constexpr std::size_t kAppraisalXsdVersionCount = std::size(kAppraisalXsdVersions);

// A version's place in the table is its number, by which its tree is kept.
constexpr bool AppraisalXsdVersionsInOrder() {
  // For example, v2_1_20 has the value 1 and must stand at index 1; swapped entries stop the
  // compilation.
  for (std::size_t i = 0; i < kAppraisalXsdVersionCount; ++i)
    if (static_cast<std::size_t>(kAppraisalXsdVersions[i].version) != i) return false;
  return true;
}
static_assert(AppraisalXsdVersionsInOrder());

// The built trees by version; the program keeps them until it ends.
std::unique_ptr<AppraisalXsdTree> appraisalXsdTrees[kAppraisalXsdVersionCount];

void BuildAppraisalXsdTree(AppraisalXsdVersion version, std::span<const AppraisalXsdRow> rows,
                           std::size_t arrayCount = axArrayCount) {
  const AppraisalXsdVersionInfo& info = kAppraisalXsdVersions[static_cast<std::size_t>(version)];
  auto tree = std::make_unique<AppraisalXsdTree>(rows, arrayCount);
  // Checked before the count because this search visits each array once and so ends on any
  // content, while the count relies on content that does not lead back to itself.
  if (const XSD::Element* record = FindUnrestrictedRecord(tree->Root()))
    throw Exception(std::string(info.text) + ": " + (record->name ? record->name : "end record") +
                    " has no restriction");
  // Catches a change row that is missing or superfluous: 2.1.20 must come to exactly 1077
  // elements. Changes that leave the number alone, such as moves, pass unnoticed.
  if (CountExpandedElements(tree->Root()) != info.elements)
    throw Exception(std::string(info.text) + ": the tree does not hold the version's elements");
  appraisalXsdTrees[static_cast<std::size_t>(version)] = std::move(tree);
}

void BuildAppraisalXsdTrees() {
  BuildAppraisalXsdTree(AppraisalXsdVersion::v2_1_23, AppraisalXsdRows2_1_23());
  // Each older tree: the next newer one with its step undone, in arrays of its own.
  AppraisalXsdArrays arrays = GroupAppraisalXsdRows(AppraisalXsdRows2_1_23());
  for (std::size_t i = 1; i < kAppraisalXsdVersionCount; ++i) {
    // A step is named by its newer version: for i = 1 the step "2.1.23" is undone, which leaves
    // the arrays of 2.1.20.
    UndoAppraisalXsdStep(arrays, kAppraisalXsdVersions[i - 1].text);
    // The arrays may have grown beyond axArrayCount, so their number is passed along. The
    // flattened rows live only for this call, which suffices because the tree keeps its own texts.
    BuildAppraisalXsdTree(kAppraisalXsdVersions[i].version, FlattenAppraisalXsdArrays(arrays), arrays.size());
  }
}

}  // namespace

std::span<const AppraisalXsdVersionInfo> AppraisalXsdVersions() { return kAppraisalXsdVersions; }

const XSD::Element* AppraisalXsdRoot(AppraisalXsdVersion version) {
  InitAppraisalXsdTables();
  const auto& tree = appraisalXsdTrees[static_cast<std::size_t>(version)];
  return tree ? tree->Root() : nullptr;
}

const XSD::Element* FindAppraisalXsdRoot(std::string_view versionText) {
  // The whole text must match, so "2.1.2" does not find "2.1.20". An unknown text returns null
  // without building the trees.
  for (const AppraisalXsdVersionInfo& info : kAppraisalXsdVersions)
    if (versionText == info.text) return AppraisalXsdRoot(info.version);
  return nullptr;
}

void InitAppraisalXsdTables() {
  // A thread that asks while another builds waits for the trees; a failed build is tried again
  // by the next caller, which then hears of the failure too.
  static const bool built = (BuildAppraisalXsdTrees(), true);
  static_cast<void>(built);
}
