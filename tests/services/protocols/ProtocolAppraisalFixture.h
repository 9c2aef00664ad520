/*
 * Builds in memory the records that the protocol functions read, so that tests need no appraisal
 * file. Two data classes made for the tests are declared once, and each test then gets its own
 * root, cost-method and land records. The ProtocolAppraisal merely points at them: the constructor
 * connects the root, while the main building and the land stay unconnected until a test calls
 * WithMainBuilding or WithLand.
 */
#pragma once

// A protocol beside a small appraisal: a root record with the title page, the recapitulation,
// the cost assessment, the findings and the title deeds, the main building's cost-method data
// and the land's lists of other structures, gathered as the protocol functions read them.

#include "appraisal/sections/CostAssessmentClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "services/protocols/compute/ProtocolAppraisal.h"
#include "tests/services/protocols/ProtocolFixture.h"

namespace protocoltest {

inline TKXDataClass DC_TEST_PROTOCOL_ROOT;
inline TKXDataClass DC_TEST_PROTOCOL_LAND;

// Declare gets the array without a row count, so the EndOfTable row has to stay last.
inline DataItem protocolRootItems[] = {
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Posouzeni nakladu", dtDataObject, &DC_POSOUZENI_NAKLADU),
    kxrows::Saved("Nalez", dtDataObject, &DC_NALEZ),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Protokoly", dtList, &DC_PROTOKOLY_ITEM),
    kxrows::EndOfTable(),
};
inline DataItem protocolLandItems[] = {
    kxrows::Saved("Ostatni stavby", dtList, &DC_VECNA_OSTATNI),
    kxrows::Saved("Ostatni stavby BS", dtList, &DC_VECNA_OSTATNI),
    kxrows::EndOfTable(),
};

// Passed to Declare as the initializer of the root class. The nested records must exist, since
// paths such as "Titulni strana.Metodika" lead through them and AddAssessmentLine dereferences one
// unchecked. "Druh odhadu" 0 means a protocol that is not standalone.
inline void InitProtocolTestRoot(TKXDataObject* record) {
  record->SetByte("Druh odhadu", 0);
  for (const char* item : {"Titulni strana", "Rekapitulace", "Posouzeni nakladu", "Nalez", "Listy vlastnictvi"})
    record->CreateDataObject(item, TKXDataObject::kNoIndex);
}

class ProtocolAppraisalFixture : public ProtocolFixture {
 protected:
  static void SetUpTestSuite() {
    // GoogleTest calls SetUpTestSuite for each suite derived from this fixture, so the flag keeps
    // the shared classes from being declared twice.
    static bool declared = false;
    if (declared) return;
    declared = true;
    DC_TEST_PROTOCOL_ROOT.Declare("DC TEST PROTOCOL ROOT", 0, protocolRootItems, 0, InitProtocolTestRoot, nullptr, true);
    DC_TEST_PROTOCOL_LAND.Declare("DC TEST PROTOCOL LAND", 0, protocolLandItems, 0, nullptr, nullptr, true);
  }

  ProtocolAppraisalFixture() : root(&DC_TEST_PROTOCOL_ROOT), method(&DC_VECNA_THU), land(&DC_TEST_PROTOCOL_LAND) {
    // The cost-method lists are emptied so that a test meets just the lines it adds itself.
    for (const char* list : {"Skladba", "Vybaveni"}) method.GetList(list)->Clear(true);
    appraisal.root = &root;
    Configure(11, 11, 2);
  }

  // In the tests, building state 1 leads to class 1, 2 to class 2 and 4 to class 3; property type
  // 21 is a unit.
  void Configure(std::uint32_t methodology, std::uint16_t propertyType, std::uint32_t buildingState) {
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetWord("Titulni strana.Typ nemovitosti", propertyType);
    root.SetDword("Titulni strana.Typ stavby", buildingState);
  }

  // The main building valued by the cost method (by its budget when budget is set).
  void WithMainBuilding(bool budget) {
    appraisal.mainObject = true;
    appraisal.mainMethodData = &method;
    appraisal.mainMethodIsBudget = budget;
  }
  void WithLand() { appraisal.landMethodData = &land; }

  // The returned reference is to the new record in the list, so callers can go on filling it.
  static TKXDataObject& AddLine(TKXDataObject& owner, const char* list) { return *AppendListRecord(&owner, list); }

  // Completion is in per cent, as in AddOtherStructure.
  TKXDataObject& AddAssessmentLine(const char* list, const char* name, double price, double completion) {
    TKXDataObject& line = AddLine(*root.GetDataObject("Posouzeni nakladu"), list);
    line.SetString("Konstrukce", name);
    line.SetDouble("Cena", price);
    line.SetDouble("Rozestavenost", completion);
    return line;
  }

  TKXDataObject& AddOtherStructure(const char* list, const char* name, double futureCost, double completion) {
    TKXDataObject& line = AddLine(land, list);
    line.SetString("Nazev", name);
    line.SetDouble("RCB", futureCost);
    line.SetDouble("Rozestavenost", completion);
    return line;
  }

  std::uint16_t Count(const char* list) { return protocol.GetList(list)->GetCount(); }

  // The records are declared before the appraisal that points at them, so they outlive it.
  TKXDataClassObject root;
  TKXDataClassObject method;
  TKXDataClassObject land;
  ProtocolAppraisal appraisal;
};

}  // namespace protocoltest
