/*
 * Checks the data classes behind the protocol export: their place in the global class registry,
 * the empty object made from them, and their removal and return. Objects are built straight from
 * the class descriptors, and no export is run. The registry is shared by all tests of the process,
 * so the test that takes the classes out also puts them back.
 */
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The expected order of registration. Other classes may stand between two of these, as only rising
// positions are required.
TKXDataClass* const kProtocolClassesInOrder[] = {
    &DC_XML_KOSTRUKCE_TYPE,      &DC_XML_STAV_VYSTAVBY,    &DC_XML_ZHODNOCENI_ROZPOCTU, &DC_XML_KONSTRUKCE_ITEM,
    &DC_XML_PREHLED_KONSTRUKCI,  &DC_XML_STAVEBNI_MONITORING, &DC_XML_POJISTNA_UDALOST, &DC_XML_AKTUALIZACE_CENY,
    &DC_XML_EXTRA_DATA,          &DC_XML_PROTOKOL,
};

// Searches the registry from the start and gives UINT32_MAX for a class that is not in it. Callers
// must rule that value out before comparing positions, since it is greater than any real one.
std::uint32_t ProtocolRegistryPosition(const TKXDataClass* dataClass) {
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i)
    if (TKXDataClass::GetRegisteredClass(i) == dataClass) return i;
  return UINT32_MAX;
}

}  // namespace

TEST(ProtocolExportClasses, TheTenClassesAreRegisteredInOrderAfterTheRecordsTheyHold) {
  // The appraisal's classes are never taken out, unlike the parties' (their own tests do).
  std::uint32_t previous = ProtocolRegistryPosition(&DC_PROTOKOLY_ITEM);
  // Without this check a missing record class would make every later comparison fail with a
  // misleading message.
  ASSERT_NE(previous, UINT32_MAX);
  // Only its presence is checked, not its position, because the parties' classes can be taken out
  // and registered again.
  EXPECT_NE(ProtocolRegistryPosition(&DC_XML_OBJEDNATEL), UINT32_MAX);
  for (TKXDataClass* dataClass : kProtocolClassesInOrder) {
    const std::uint32_t position = ProtocolRegistryPosition(dataClass);
    ASSERT_NE(position, UINT32_MAX) << dataClass->GetName();
    EXPECT_GT(position, previous) << dataClass->GetName();
    previous = position;
  }
  // Registered although no export makes an object of them.
  for (const char* name : {"DC_XML_STAVEBNI_MONITORING", "DC_XML_KOSTRUKCE_TYPE", "DC_XML_AKTUALIZACE_CENY"})
    EXPECT_NE(TKXDataClass::FindDataClass(name), nullptr) << name;
  // Adding an item to either class, or removing one, changes these counts.
  EXPECT_EQ(DC_XML_PROTOKOL.GetCount(), 19u);
  EXPECT_EQ(DC_XML_EXTRA_DATA.GetCount(), 15u);
}

// The nested objects and the deed list must exist before anything is set, so that values can be
// written by dotted path right away.
TEST(ProtocolExportClasses, ANewExportObjectHoldsItsSkeletonAndEmptyValues) {
  TKXDataClassObject target(&DC_XML_PROTOKOL);
  for (const char* sub : {"Objednatel", "Zhotovitel", "Protokol", "ExtendedData"})
    EXPECT_NE(target.GetDataObject(sub), nullptr) << sub;
  EXPECT_NE(target.GetDataObject("Objednatel.Adresa"), nullptr);
  EXPECT_NE(target.GetDataObject("Zhotovitel.Adresa"), nullptr);
  // The two parties must be separate objects, or filling in one would overwrite the other.
  EXPECT_NE(target.GetDataObject("Objednatel"), target.GetDataObject("Zhotovitel"));
  ASSERT_NE(target.GetList("Listy vlastnictvi"), nullptr);
  EXPECT_EQ(target.GetList("Listy vlastnictvi")->GetCount(), 0u);
  // The protocol copy starts with the protocol record's own defaults.
  EXPECT_EQ(target.GetByte("Protokol.Rozpocet zmenen"), 2);
  // An empty code is all 32 bits set, whereas an empty amount is 0.0.
  EXPECT_EQ(target.GetDword("ExtendedData.Vytapeni"), 4294967295u);
  EXPECT_EQ(target.GetDword("ExtendedData.RatingRizika"), 4294967295u);
  EXPECT_EQ(target.GetDouble("ExtendedData.Opotrebeni"), 0.0);
  EXPECT_EQ(target.GetDouble("ExtendedData.HodnotaGarazi"), 0.0);
}

TEST(ProtocolExportClasses, AConstructionOverviewListsConstructionItems) {
  TKXDataClassObject overview(&DC_XML_PREHLED_KONSTRUKCI);
  TKXList* constructions = overview.GetList("Konstrukce");
  ASSERT_NE(constructions, nullptr);
  EXPECT_EQ(constructions->GetCount(), 0u);
  // The class of the items is known even while the list is empty, which is what creating its first
  // item relies on.
  EXPECT_EQ(overview.GetListClass("Konstrukce"), &DC_XML_KONSTRUKCE_ITEM);
}

// Being out of the registry affects the lookup by name; the descriptor itself stays, and after
// registering again the same address is found.
TEST(ProtocolExportClasses, TakingTheClassesOutAndBackKeepsThemUsable) {
  UnregisterProtocolExportDataClasses();
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XML_PROTOKOL"), nullptr);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XML_KOSTRUKCE_TYPE"), nullptr);
  RegisterProtocolExportDataClasses();
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XML_PROTOKOL"), &DC_XML_PROTOKOL);
  // Created after the return of the classes, to show that nested objects can still be built.
  auto target = std::make_unique<TKXDataClassObject>(&DC_XML_PROTOKOL);
  EXPECT_NE(target->GetDataObject("ExtendedData"), nullptr);
}
