#pragma once

#include <cstdint>
#include <span>

// The appraisal XML's element tables as data: one row per element, the rows of one content
// array in document order. A content array that several elements hold is given once and named
// by each of them, so the written XML repeats it at each place. The older versions are the
// newest version's rows with their changes undone, so the rows stay plain data.
enum AppraisalXsdArray : std::uint8_t {
  // The document element alone.
  axRoot,
  // The content arrays, named by what they hold.
  axOdhad,
  axParty,
  axPartyAddress,
  axFunctionalUnits,
  axFunctionalUnit,
  axFindings,
  axAccessParcels,
  axAccessParcel,
  axLocation,
  axRisks,
  axLegalRisks,
  axRiskItem,
  axLocationRisks,
  axEasementRisks,
  axOtherRisks,
  axClimateRisks,
  axHazard,
  axCost,
  axCostState,
  axCostBuildings,
  axCostBuilding,
  axFloors,
  axFloor,
  axRooms,
  axRoom,
  axBuiltUpSpaces,
  axBuiltUpSpace,
  axEquipment,
  axEquipmentItem,
  axBuildingState,
  axEnergyPerformance,
  axUnitsOverview,
  axUnitsOverviewList,
  axUnitsOverviewItem,
  axCostStructures,
  axCostStructure,
  axCostAccessories,
  axCostUnits,
  axCostUnit,
  axUnitFloorAreas,
  axYield,
  axYieldList,
  axYieldItem,
  axIncomes,
  axIncome,
  axComparison,
  axComparisonList,
  axComparisonItem,
  axComparables,
  axComparable,
  axLands,
  axLand,
  axLandParcels,
  axLandParcel,
  axLandParcelShare,
  axLandStructures,
  axLandStructure,
  axPrices,
  axPriceState,
  axPriceResults,
  axReconstructedBuildings,
  axPriceIndicators,
  axTor,
  axTorGeneral,
  axTorValuation,
  axTorObject,
  axIdentification,
  axIdentificationFuture,
  axDeeds,
  axDeed,
  axOwners,
  axOwner,
  axOwnerAddress,
  axShare,
  axDeedBuildings,
  axDeedBuilding,
  axBuildingParts,
  axBuildingParcels,
  axDeedUnits,
  axDeedUnit,
  axUnitOtherParcels,
  axUnitOtherParcel,
  axDeedParcels,
  axDeedParcel,
  axOriginalParcels,
  axOriginalParcel,
  axBuildingRights,
  axBuildingRight,
  axBuildingRightParcels,
  axBuildingRightParcel,
  axUnregistered,
  axUnregisteredItem,
  axArrayCount,
  // A row whose element holds no content array.
  axNone = 255,
};

struct AppraisalXsdRow {
  // The content array that holds the element.
  AppraisalXsdArray array;
  const char* name;
  // XSD::ElementKind and the item type (DataType) of the source.
  std::uint8_t kind;
  std::uint8_t dataType;
  // The item path in the current data object, spelled as the data classes spell it; null
  // when the element reads nothing.
  const char* source;
  // The array a complex or list element holds.
  AppraisalXsdArray content;
  // XSD::Occurrence.
  std::uint8_t occurs;
  // The label in messages: caption and section (UTF-8), both null without label.
  const char* caption;
  const char* section;
};

// The rows of version 2.1.23.
std::span<const AppraisalXsdRow> AppraisalXsdRows2_1_23();
