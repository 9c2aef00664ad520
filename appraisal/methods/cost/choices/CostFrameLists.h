#pragma once

#include <cstdint>

struct SelItem;

// The fixed choice lists of the cost-method frame's classification tabs, each ended by the end
// row; texts in code page 1250.
const SelItem* PlacementItems();          // "Druh stavby"
const SelItem* RoofShapeItems();          // "Strecha"
const SelItem* AtticItems();              // "Podkrovi"
const SelItem* ShareRuleItems();          // "Typ podily"
const SelItem* CharacteristicItems();     // "Konstrukcni charakteristika"
const SelItem* FlatCountItems();          // "Pocet bytovych jednotek RD"
const SelItem* UnitShareRuleItems();      // "Zpusob urceni podilu"
const SelItem* UnitTechnicalStateItems(); // "Technicky stav J"
const SelItem* SupplementaryHeatingItems();
const SelItem* SupplementaryShareItems();
const SelItem* LiftItems();               // "Vytah"

// The units of measure ("Jednotka typ"); objects of the section "ObjektyAll" get the first
// four only.
const SelItem* MeasureUnitItems(bool buildingsSection);
// The text of a unit-of-measure code from the full list; empty for an unknown code.
const char* MeasureUnitText(std::uint8_t code);
inline constexpr std::uint8_t kMeasureUnitVolume = 2;
inline constexpr std::uint8_t kMeasureUnitOwn = 4;

// The unit of an RTS catalogue object by its unit index (0 "m3", 1 "m2", 2 "m"); empty for an
// object without a unit.
const char* RtsMeasureUnit(std::uint8_t unit);

// What the unit of measure shows below the price panel.
struct MeasureUnitLayout {
  bool floors;        // the floors frame (else the areas frame)
  bool volumePanels;  // the floors frame's three built-up-volume panels
  bool ownUnitText;   // the edit of an own unit text
};
MeasureUnitLayout MeasureUnitLayoutOf(std::uint8_t code, bool simplifiedPrice);
