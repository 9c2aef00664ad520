/*
 * Keeps one process-wide pointer to the installed catalogue and hands out either that object or a
 * constant fallback, so callers can ask for a price without testing whether a catalogue exists.
 * The pointer is neither owned nor synchronised: an installed object must stay alive until it is
 * replaced or withdrawn.
 */
#include "appraisal/document/cost/BuildingPriceCatalogue.h"

namespace {

class EmptyCatalogue final : public BuildingPriceCatalogue {
 public:
  void FindTypStavby(std::uint32_t, std::uint8_t& kind, std::uint8_t& index) const override {
    // Both outputs are written even though nothing was found, so a caller that passes
    // uninitialised bytes can still compare them with kUnknown.
    kind = kUnknown;
    index = kUnknown;
  }
  double BasePriceByConstruction(std::uint8_t, std::uint8_t) const override { return 0.0; }
  double BasePriceByConstruction2(std::uint8_t, std::uint8_t) const override { return 0.0; }
  double IndexedPriceByKind(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint32_t) const override {
    return 0.0;
  }
  double IndexedUnitPriceA(std::uint8_t, std::uint8_t) const override { return 0.0; }
  double IndexedUnitPriceB(std::uint8_t, std::uint8_t) const override { return 0.0; }
  double IndexedUnitPriceC(std::uint8_t, std::uint8_t) const override { return 0.0; }
  const SelItem* FlatFloorItems() const override { return nullptr; }
  const SelItem* EnergyItems(EnergyTable) const override { return nullptr; }
};

const EmptyCatalogue emptyCatalogue;
const BuildingPriceCatalogue* installedCatalogue = nullptr;

}  // namespace

void InstallBuildingPriceCatalogue(const BuildingPriceCatalogue* catalogue) { installedCatalogue = catalogue; }

const BuildingPriceCatalogue& CurrentBuildingPriceCatalogue() {
  return installedCatalogue ? *installedCatalogue : emptyCatalogue;
}
