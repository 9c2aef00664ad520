#pragma once

// A development project for the recapitulation: the recapitulation fixture's appraisal with a
// root record that also holds the units overview ("Prehled jednotek") and the family-house
// summary ("Develop"), and helpers that add units, space types and summary rows.

#include "RecapitulationFixture.h"

#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include <initializer_list>
#include <utility>

namespace developtest {

using kxrows::EndOfTable;
using kxrows::Saved;

inline TKXDataClass DC_TEST_DEVELOP_ROOT;

inline DataItem rootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Nalez", dtDataObject, &DC_NALEZ),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Develop", dtDataObject, &DC_PREHLED_RD),
    Saved("Druh odhadu", dtByte),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};

inline void InitRoot(TKXDataObject* record) {
  recaptest::InitRoot(record);
  for (const char* item : {"Prehled jednotek", "Develop"}) record->CreateDataObject(item, TKXDataObject::kNoIndex);
}

inline TKXDataClass* DevelopRootClass() {
  static const bool declared = [] {
    DC_TEST_DEVELOP_ROOT.Declare("DC TEST DEVELOP ROOT", 0, rootItems, 0, InitRoot, nullptr, true);
    return true;
  }();
  (void)declared;
  return &DC_TEST_DEVELOP_ROOT;
}

// The appraisal of a development project of the property type under methodology 11 (the HS
// bank's group), the building state 0 ("stávající") unless told.
class DevelopAppraisal : public recaptest::RecapAppraisal {
 public:
  explicit DevelopAppraisal(TKXPageFrameRoutine recapitulationFrame = nullptr)
      : RecapAppraisal(recapitulationFrame, "Rekapitulace", DevelopRootClass()) {
    Configure(11, 173, 0);
  }

  TKXDataObject& Overview() { return *Root().GetDataObject("Prehled jednotek"); }
  TKXDataObject& Develop() { return *Root().GetDataObject("Develop"); }

  // A new unit at the end of the list ("Byty", "Nebyty" or "Garaze").
  TKXDataObject& AddUnit(const char* list, const char* building, const char* number, std::int8_t floor) {
    TKXDataObject& unit = *AppendListRecord(&Overview(), list);
    unit.SetString("Objekt", building);
    unit.SetString("Cislo", number);
    unit.SetInt8("Podlazi", floor);
    return unit;
  }
  // A space type of the list ("Typy bytu", ...) with its id and VAT rate.
  void AddType(const char* list, std::uint16_t id, double rate) {
    TKXDataObject& type = *AppendListRecord(&Overview(), list);
    type.SetWord("Id", id);
    type.SetDouble("DPH", rate);
  }
  TKXDataObject& AddHouseRow(const char* name) {
    TKXDataObject& row = *AppendListRecord(&Develop(), "Souhrn");
    row.SetString("Nazev", name);
    return row;
  }
};

}  // namespace developtest
