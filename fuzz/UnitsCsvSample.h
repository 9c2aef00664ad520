#pragma once

// The units overview that the CSV seeds are exported from and that the harness imports into:
// flats, a non-residential unit and garage places with their space types, one name holding the
// separator and quotes. Every unit has a key of its own, so what the export writes reads back
// unchanged (a second unit of the same key would take the first one's prices).

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

inline std::unique_ptr<TKXDataClassObject> UnitsCsvSampleOverview() {
  auto overview = std::make_unique<TKXDataClassObject>(&DC_PREHLED_JEDNOTEK);
  struct Unit {
    const char* list;
    const char* building;
    const char* number;
    std::int8_t floor;
    double area;
    double price;
  };
  const Unit units[] = {
      {"Byty", "A", "1", 1, 54.5, 2500000},           {"Byty", "A", "2", -1, 61.25, 3100000},
      {"Byty", "Dům; \"B\""_cp, "3", 2, 80, 4200000}, {"Nebyty", "A", "N1", 0, 120.4, 5600000},
      {"Garaze", "A", "G1", 0, 15, 350000},           {"Garaze", "A", "G2", 0, 15, 360000},
  };
  for (const char* types : {"Typy bytu", "Typy nebytu", "Typy garazi"}) {
    TKXDataObject& type = *AppendListRecord(overview.get(), types);
    type.SetWord("Id", 1);
    type.SetDouble("DPH", 12);
  }
  for (const Unit& design : units) {
    TKXDataObject& unit = *AppendListRecord(overview.get(), design.list);
    unit.SetString("Objekt", design.building);
    unit.SetString("Cislo", design.number);
    unit.SetInt8("Podlazi", design.floor);
    unit.SetWord("Typ prostoru", 1);
    for (const char* area : {"Plocha", "Upravena plocha", "Zapocitatelna plocha"}) unit.SetDouble(area, design.area);
    for (const char* value : {"UC", "KupniCena", "OCB"}) unit.SetDouble(value, design.price);
    unit.SetDouble("OCS", design.price / 2);
  }
  return overview;
}
