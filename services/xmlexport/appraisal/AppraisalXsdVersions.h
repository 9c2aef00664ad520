#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace XSD {
struct Element;
}

// The schema versions of the appraisal XML, newest first: the order in which a version text is
// looked up.
enum class AppraisalXsdVersion : std::uint8_t {
  v2_1_23, v2_1_20, v2_1_18, v2_0_29, v2_0_28, v2_0_26, v2_0_24, v2_0_23, v2_0_22, v2_0_21, v2_0_20, v2_0_19,
  v2_0_18, v2_0_17, v2_0_16, v2_0_15, v2_0_14, v2_0_13, v2_0_12, v2_0_9, v2_0_8, v2_0_7, v2_0_4,
};

struct AppraisalXsdVersionInfo {
  AppraisalXsdVersion version;
  // The text by which a bank names the version.
  const char* text;
  // Every element of the expanded tree, Odhad included, shared content counted at each place.
  std::size_t elements;
};

// The 23 versions, newest first.
std::span<const AppraisalXsdVersionInfo> AppraisalXsdVersions();

// The root of a version's tree (Odhad and the end record), the trees built by the first call.
// The tree is constant: the caller neither frees nor changes it.
const XSD::Element* AppraisalXsdRoot(AppraisalXsdVersion version);

// The root of the version whose text equals the given one byte for byte (case-sensitive,
// untrimmed), the newest first; null when no version has that text.
const XSD::Element* FindAppraisalXsdRoot(std::string_view versionText);

// Builds the trees from their rows and checks them (every record holds the shared
// no-restriction object, the expanded tree has the version's element count), raising an
// Exception naming the version otherwise. The first export that asks for a tree calls it,
// after InitXsdRestrictions of the start-up: a start that exports nothing does not pay for
// the 23 trees. A further call does nothing.
void InitAppraisalXsdTables();
