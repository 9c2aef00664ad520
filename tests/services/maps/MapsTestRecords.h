#pragma once

// An appraisal's root record as the parcel map and the property location read it: the title
// deeds under "Listy vlastnictvi" and the findings' access parcels under "Nalez".

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <cstdint>

namespace mapstest {

inline TKXDataClass& AccessParcelClass() {
  static DataItem items[] = {kxrows::Saved("Id", dtString), kxrows::Saved("IsValidated", dtBool),
                             kxrows::EndOfTable()};
  static TKXDataClass dataClass;
  static const bool declared = [] {
    DeclareStandIn(dataClass, "DC_MAPS_TEST_PRISTUP", items);
    return true;
  }();
  (void)declared;
  return dataClass;
}

inline TKXDataClass& FindingsClass() {
  static DataItem items[] = {kxrows::Saved("Pristupove pozemky", dtList, &AccessParcelClass()), kxrows::EndOfTable()};
  static TKXDataClass dataClass;
  static const bool declared = [] {
    DeclareStandIn(dataClass, "DC_MAPS_TEST_NALEZ", items);
    return true;
  }();
  (void)declared;
  return dataClass;
}

inline TKXDataClass& RootClass() {
  static DataItem items[] = {kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
                             kxrows::Saved("Nalez", dtDataObject, &FindingsClass()), kxrows::EndOfTable()};
  static TKXDataClass dataClass;
  static const bool declared = [] {
    DeclareStandIn(dataClass, "DC_MAPS_TEST_ROOT", items);
    return true;
  }();
  (void)declared;
  return dataClass;
}

// The root with an empty identification and empty findings.
struct MapsRoot {
  MapsRoot() {
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    root.CreateDataObject("Nalez", TKXDataObject::kNoIndex);
  }
  TKXDataObject& Identification() { return *root.GetDataObject("Listy vlastnictvi"); }
  TKXDataObject& Findings() { return *root.GetDataObject("Nalez"); }

  // A parcel of the deed with its "Id", used or not, under a building or not.
  static TKXDataClassObject& AddParcel(TKXDataObject& deed, const char* id, bool used, bool underBuilding = false) {
    return lvtest::Add(deed, "Pozemky",
                       {{"Id", id}, {"IsUsed", used}, {"StavbaIdx", underBuilding ? 0u : kEmptyDword}});
  }
  void AddAccess(const char* id, bool validated) {
    lvtest::Add(Findings(), "Pristupove pozemky", {{"Id", id}, {"IsValidated", validated}});
  }

  TKXDataClassObject root{&RootClass()};
};

}  // namespace mapstest
