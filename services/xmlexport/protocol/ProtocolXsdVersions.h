#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace XSD {
struct Element;
}

// The schema versions of the protocol XML, in the order in which a version text is looked up.
enum class ProtocolXsdVersion : std::uint8_t { v2_0_4, v2_0_5, v2_0_11 };

struct ProtocolXsdVersionInfo {
  ProtocolXsdVersion version;
  // The text by which a bank names the version.
  const char* text;
  // The version's bit in the rows (ProtocolXsdVersionBits).
  std::uint8_t bit;
  // Every element of the expanded tree, Protokol included, shared content counted at each place.
  std::size_t elements;
};

// The three versions.
std::span<const ProtocolXsdVersionInfo> ProtocolXsdVersions();

// The root of a version's tree (Protokol and the end record); null before InitProtocolXsdTables.
// The tree is constant: the caller neither frees nor changes it.
const XSD::Element* ProtocolXsdRoot(ProtocolXsdVersion version);

// The root of the version whose text equals the given one byte for byte (case-sensitive,
// untrimmed); null when no version has that text.
const XSD::Element* FindProtocolXsdRoot(std::string_view versionText);

// Builds the three trees from their rows, each in arrays of its own with the shared
// no-restriction object in every record, and checks them (the expanded tree has the version's
// element count), raising an Exception naming the version otherwise. The program's start-up
// calls it once, after InitXsdRestrictions, before any export; a further call does nothing.
void InitProtocolXsdTables();
