#pragma once

#include "core/data/KXDataClass.h"
#include "tests/support/DataClassTesting.h"

// The identification's title-deed classes, which the document library does not link: small
// classes under their names stand in for them. Every suite of this program declares them here,
// so that whichever suite runs first, the others find the items they read.
inline void DeclareTitleDeedStandIns() {
  static DataItem listItems[] = {
      {"KU TXT", dtString, nullptr, 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };
  static DataItem ownerItems[] = {
      {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
      {"Podil 1", dtQword, nullptr, 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };
  static DataItem buildingItems[] = {
      {"CP", dtString, nullptr, 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };
  static DataItem parcelItems[] = {
      {"Vymera", dtDword, nullptr, 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };
  static DataItem unitItems[] = {
      {"CisloJednotky", dtString, nullptr, 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };
  static TKXDataClass list, owner, building, parcel, unit;
  DeclareStandIn(list, "DC_LISTY_VLASTNICTVI", listItems);
  DeclareStandIn(owner, "DC_LV_VLASTNIK", ownerItems);
  DeclareStandIn(building, "DC_LV_STAVBA", buildingItems);
  DeclareStandIn(parcel, "DC_LV_POZEMEK", parcelItems);
  DeclareStandIn(unit, "DC_LV_JEDNOTKA", unitItems);
}
