/*
 * Connects the building type and price functions to the cost computation through the
 * BuildingPriceCatalogue interface. Each override passes its arguments on and keeps no state, so a
 * single constant object serves all calls once InstallBuildingTypeCatalogue has registered it;
 * that has to happen before a computation asks for a price.
 */
#include "appraisal/methods/cost/catalogues/BuildingTypeCatalogue.h"

#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/choices/EnergyAndFloorTables.h"

namespace {

// The members share the free functions' names, which they call by their qualified names.
class BuildingTypeCatalogue final : public BuildingPriceCatalogue {
 public:
  // Splits the one returned record into the two outputs; its row becomes the index that the price
  // members take.
  void FindTypStavby(std::uint32_t code, std::uint8_t& kind, std::uint8_t& index) const override {
    const TypStavby type = ::FindTypStavby(std::int32_t(code));
    kind = type.kind;
    index = type.row;
  }
  // Without the leading :: the name would resolve to this member itself, and the call would
  // recurse without end. The same holds for the price members below.
  double BasePriceByConstruction(std::uint8_t index, std::uint8_t construction) const override {
    return ::BasePriceByConstruction(index, construction);
  }
  double BasePriceByConstruction2(std::uint8_t index, std::uint8_t construction) const override {
    return ::BasePriceByConstruction2(index, construction);
  }
  double IndexedPriceByKind(std::uint8_t index, std::uint8_t construction, std::uint8_t roof, std::uint8_t attic,
                            std::uint32_t flats) const override {
    return ::IndexedPriceByKind(index, construction, roof, attic, flats);
  }
  double IndexedUnitPriceA(std::uint8_t index, std::uint8_t attic) const override {
    return ::IndexedUnitPriceA(index, attic);
  }
  double IndexedUnitPriceB(std::uint8_t index, std::uint8_t attic) const override {
    return ::IndexedUnitPriceB(index, attic);
  }
  double IndexedUnitPriceC(std::uint8_t index, std::uint8_t attic) const override {
    return ::IndexedUnitPriceC(index, attic);
  }
  const SelItem* FlatFloorItems() const override { return FlatFloorChoiceItems(); }
  const SelItem* EnergyItems(EnergyTable table) const override { return EnergyChoiceItems(table); }
};

// Static storage keeps the installed pointer valid after the installing call returns.
const BuildingTypeCatalogue buildingTypeCatalogue;

}  // namespace

void InstallBuildingTypeCatalogue() { InstallBuildingPriceCatalogue(&buildingTypeCatalogue); }
