#pragma once

#include <cstdint>

struct SelItem;

// What the cost computation asks of the cost-method library above this one: the building
// types and unit prices of the price regulation, and the choice tables whose texts it writes
// into its results. That library installs its catalogue at start-up; until it has, building
// types are unknown, prices are 0 and no text is found.
class BuildingPriceCatalogue {
 public:
  // A building kind or index that the table does not know.
  static constexpr std::uint8_t kUnknown = 255;

  // The energy choice tables, by the item of "DataENA" whose code they explain.
  enum class EnergyTable {
    AdditionalHeating,     // "Doplnkovy zdroj vytapeni"
    AdditionalHeatingUse,  // "Vyuziti doplnkoveho zdroje"
    Lighting,              // "Typ svitidel"
    WallInsulation,        // "Zatepleni sten"
    RoofInsulation,        // "Zatepleni strech"
    FloorInsulation,       // "Zatepleni podlahy"
    WindowReplacement,     // "Vymena otvoru"
    HotWaterSource,        // "Zdroj ohrevu TV"
    Solar,                 // "Solar pro TV"
    SolarAge,              // "Stari solaru"
    HeatRecoveryUse,       // "Pouziti rekuperace"
    PhotovoltaicsUse,      // "Vyuziti fotovoltaiky"
    Ventilation,           // "Zpusob vetrani nemovitosti"
  };

  virtual ~BuildingPriceCatalogue() = default;

  // The kind and index of a building-type code; both kUnknown for an unknown code.
  virtual void FindTypStavby(std::uint32_t code, std::uint8_t& kind, std::uint8_t& index) const = 0;
  // The unit price of a building (kind 0), and of a hall or engineering structure (kinds 1
  // and 5), by the type's row and construction type.
  virtual double BasePriceByConstruction(std::uint8_t index, std::uint8_t construction) const = 0;
  virtual double BasePriceByConstruction2(std::uint8_t index, std::uint8_t construction) const = 0;
  virtual double IndexedPriceByKind(std::uint8_t index, std::uint8_t construction, std::uint8_t roof,
                                    std::uint8_t attic, std::uint32_t flats) const = 0;
  virtual double IndexedUnitPriceA(std::uint8_t index, std::uint8_t attic) const = 0;
  virtual double IndexedUnitPriceB(std::uint8_t index, std::uint8_t attic) const = 0;
  virtual double IndexedUnitPriceC(std::uint8_t index, std::uint8_t attic) const = 0;
  // The floor of a flat ("1. NP", "1. PP"); null when the table is not available.
  virtual const SelItem* FlatFloorItems() const = 0;
  virtual const SelItem* EnergyItems(EnergyTable table) const = 0;
};

// The installed catalogue stays the caller's; null withdraws it.
void InstallBuildingPriceCatalogue(const BuildingPriceCatalogue* catalogue);
// Never null: without an installed catalogue, one that knows nothing.
const BuildingPriceCatalogue& CurrentBuildingPriceCatalogue();
