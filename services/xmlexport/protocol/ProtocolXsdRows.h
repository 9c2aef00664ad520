#pragma once

#include <cstdint>
#include <span>

// The protocol XML's element tables as data: one row per element, the rows of one content array
// in document order, each row marked with the versions that have it. The three versions differ
// in a few rows only, so one table holds them all; a row that reads another item or has another
// kind in some versions is given once per form.
enum ProtocolXsdArray : std::uint8_t {
  // The document element alone.
  pxRoot,
  // The content arrays, named by what they hold.
  pxProtokol,
  pxParty,
  pxPartyAddress,
  pxBuildingProgress,
  pxBudget,
  pxEnergyCertificate,
  pxConstructions,
  pxConstruction,
  pxMonitoring,
  pxInsuranceEvent,
  pxPriceUpdate,
  pxIdentification,
  pxDeeds,
  pxDeed,
  pxOwners,
  pxOwner,
  pxOwnerAddress,
  pxShare,
  pxDeedBuildings,
  pxDeedBuilding,
  pxDeedUnits,
  pxDeedUnit,
  pxDeedParcels,
  pxDeedParcel,
  pxBuildingRights,
  pxBuildingRight,
  pxBuildingRightParcels,
  pxBuildingRightParcel,
  pxExtendedData,
  pxArrayCount,
  // A row whose element holds no content array.
  pxNone = 255,
};

// The versions that have a row, one bit each.
enum ProtocolXsdVersionBits : std::uint8_t {
  pv2_0_4 = 1,
  pv2_0_5 = 2,
  pv2_0_11 = 4,
  pvAll = pv2_0_4 | pv2_0_5 | pv2_0_11,
};

struct ProtocolXsdRow {
  std::uint8_t versions;
  ProtocolXsdArray array;
  const char* name;
  // XSD::ElementKind and the item type (DataType) of the source.
  std::uint8_t kind;
  std::uint8_t dataType;
  // The item path in the current data object; null when the element reads nothing.
  const char* source;
  // The array a complex or list element holds.
  ProtocolXsdArray content;
  // XSD::Occurrence; occAskOwner for the sections that the protocol's type decides.
  std::uint8_t occurs;
  // The label in messages: caption and section (UTF-8), both null without label.
  const char* caption;
  const char* section;
};

// The rows of every version.
std::span<const ProtocolXsdRow> ProtocolXsdRows();
