/*
 * Pins down the data classes that the appraisal XML export fills: their registration, item counts
 * and stored flags, the sub-objects a new export object starts with, and the match between the
 * element trees of the XSD versions and the items they read. One array of class pointers drives
 * the registration checks and also tells the tree walk which nested classes to enter. The walk
 * starts at DC_XML_ODHAD and follows element sources down through sub-object classes. The last
 * test empties and refills the shared registry, so it has to end with the classes registered
 * again.
 */
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The sequence is part of the check: registry positions must rise strictly along this array, so a
// new class belongs at the place where it is registered. Other classes may sit in between, because
// neighbours are compared with greater-than and not for a distance of one.
TKXDataClass* const kExportClassesInOrder[] = {
    &DC_XML_ADRESA, &DC_XML_RIZIKO, &DC_XML_FRACTION, &DC_XML_CENY_ITEM, &DC_XML_VYBAVENI_ITEM, &DC_DATA_ENA_XML,
    &DC_XML_VECNA_STAVBA, &DC_XML_VECNA_OSTATNI, &DC_XML_VECNA_JEDNOTKA, &DC_XML_VECNA, &DC_XML_POROVNAVACI_ITEM,
    &DC_XML_POROVNAVACI, &DC_XML_VYNOSOVA_ITEM, &DC_XML_VYNOSOVA, &DC_XML_PREHLED_JEDNOTEK_ITEM, &DC_XML_FUNKCNI_CELEK,
    &DC_XML_NALEZ, &DC_XML_POLOHA, &DC_XML_RIZIKA, &DC_XML_OBJEDNATEL, &DC_XML_VLASTNICKY_PODIL, &DC_XML_PARCELA,
    &DC_XML_OSTATNI_STAVBA, &DC_XML_POZEMKY, &DC_XML_CENOVE_UKAZATELE, &DC_XML_CENY, &DC_XML_TOR, &DC_XML_ODHAD,
};

// Scans the registry by address. UINT32_MAX stands for a class that is not registered; it exceeds
// any real index, so the class after a missing one fails the order check too.
std::uint32_t RegistryPosition(const TKXDataClass* dataClass) {
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i)
    if (TKXDataClass::GetRegisteredClass(i) == dataClass) return i;
  return UINT32_MAX;
}

// Compares addresses, not names, so a different class object with an equal name does not count.
bool IsExportClass(const TKXDataClass* dataClass) {
  for (const TKXDataClass* exportClass : kExportClassesInOrder)
    if (exportClass == dataClass) return true;
  return false;
}

// A record reads an item of its own type; a yes/no record also reads a wider unsigned item,
// which the exporter reads by the item's type.
bool ReadsItemType(std::uint8_t recordType, std::uint8_t itemType) {
  if (recordType == itemType) return true;
  // The widening goes one way: a dtBool record over a dtByte item passes, a dtByte record over a
  // dtBool item is a mismatch.
  return recordType == dtBool && (itemType == dtByte || itemType == dtWord || itemType == dtDword);
}

// Walks a content array with the class of its current object and lists every record whose
// source is no item of the type the record reads.
void CollectSourceMismatches(const XSD::Element* array, const TKXDataClass* dataClass, const std::string& path,
                             std::vector<std::string>& mismatches) {
  // The array has no length; a record with a null name ends it.
  for (const XSD::Element* record = array; record->name; ++record) {
    const std::string here = path + "/" + record->name;
    const auto* content = static_cast<const XSD::Element*>(record->content);
    // An element without a source merely groups its children. They read from the same object as
    // their parent, so the class stays as it is and the path alone grows.
    if (!record->source || !*record->source) {
      if (content) CollectSourceMismatches(content, dataClass, here, mismatches);
      continue;
    }
    const DataItem* item = dataClass->GetItemEx(record->source, 0xFFFF);
    // An unknown item and an item of the wrong type are reported alike. The children of such a
    // record are skipped, because without a matching item there is no class to check them against.
    if (!item || !ReadsItemType(record->dataType, item->type)) {
      mismatches.push_back(here + " <- " + record->source);
      continue;
    }
    if (!content) continue;
    // From here the children read from the sub-object, so their sources are looked up in that
    // item's class. The result may be null for an item that has no class.
    const TKXDataClass* inner = item->sub.Class();
    // Below the export's classes the records are copies of the appraisal's own.
    if (inner && IsExportClass(inner)) CollectSourceMismatches(content, inner, here, mismatches);
  }
}

}  // namespace

TEST(AppraisalExportClasses, TheClassesAreRegisteredInOrderWithTheirItems) {
  // Zero is a valid registry position, so it cannot mean "nothing before"; the separate flag
  // exempts the first class from the comparison.
  std::uint32_t previous = 0;
  bool first = true;
  for (TKXDataClass* dataClass : kExportClassesInOrder) {
    // ASSERT, because the name goes into the lookup and the messages below.
    ASSERT_NE(dataClass->GetName(), nullptr);
    EXPECT_EQ(TKXDataClass::FindDataClass(dataClass->GetName()), dataClass) << dataClass->GetName();
    EXPECT_EQ(dataClass->GetVersion(), 0);
    const std::uint32_t position = RegistryPosition(dataClass);
    if (!first) {
      EXPECT_GT(position, previous) << dataClass->GetName();
    }
    previous = position;
    first = false;
  }
  EXPECT_STREQ(DC_XML_FRACTION.GetName(), "DC_XML_FRACTION");
  EXPECT_STREQ(DC_XML_FUNKCNI_CELEK.GetName(), "DC_XML_FUNKCNI_CELEK");
  // Fixed counts: adding or removing an item in one of these four classes means changing its
  // number here.
  EXPECT_EQ(DC_XML_VECNA_STAVBA.GetCount(), 42u);
  EXPECT_EQ(DC_XML_ODHAD.GetCount(), 45u);
  EXPECT_EQ(DC_DATA_ENA_XML.GetCount(), 39u);
  EXPECT_EQ(DC_XML_NALEZ.GetCount(), 39u);
  // Only the land method's three classes are declared unsaved.
  for (TKXDataClass* dataClass : kExportClassesInOrder) {
    const bool unsaved = dataClass == &DC_XML_PARCELA || dataClass == &DC_XML_OSTATNI_STAVBA || dataClass == &DC_XML_POZEMKY;
    for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i)
      EXPECT_EQ(dataClass->GetItem(i)->stored, unsaved ? 0 : 1) << dataClass->GetName() << " " << dataClass->GetItem(i)->name;
  }
}

TEST(AppraisalExportClasses, ANewExportObjectHoldsTheFixedSkeleton) {
  TKXDataClassObject odhad(&DC_XML_ODHAD);
  for (const char* item : {"Nalez", "Poloha", "Rizika", "Objednatel", "Zhotovitel", "VecnaHodnotaSS", "VecnaHodnotaBS",
                           "Ceny", "TOR"})
    EXPECT_NE(odhad.GetDataObject(item), nullptr) << item;
  EXPECT_NE(odhad.GetDataObject("Rizika.FyzickaRizikaHS"), nullptr);
  EXPECT_NE(odhad.GetDataObject("Rizika.FyzickaRizikaHS.HeatStress"), nullptr);
  EXPECT_NE(odhad.GetDataObject("Objednatel.Adresa"), nullptr);
  EXPECT_NE(odhad.GetDataObject("Zhotovitel.Adresa"), nullptr);
  // The two addresses must be separate objects; a shared one would let the expert's address
  // overwrite the client's.
  EXPECT_NE(odhad.GetDataObject("Objednatel.Adresa"), odhad.GetDataObject("Zhotovitel.Adresa"));
  for (const char* item : {"Ceny.StavajiciStav", "Ceny.BudouciStav", "Ceny.CenoveUkazatele"})
    EXPECT_NE(odhad.GetDataObject(item), nullptr) << item;
  for (const char* list : {"FunkcniCelky", "PrehledJednotekSS", "PrehledJednotekBS", "VynosovaHodnotaSS",
                           "VynosovaHodnotaBS", "PorovnavaciHodnotaSS", "PorovnavaciHodnotaBS", "Pozemky",
                           "Listy vlastnictvi", "Listy vlastnictvi BS", "VecnaHodnotaSS.Stavby", "Rizika.PravniStav",
                           "Nalez.PristupovePozemky", "Ceny.StavbyVRekonstrukci"})
    EXPECT_EQ(odhad.GetList(list)->GetCount(), 0u) << list;
  // Starts with all 32 bits set, 0xFFFFFFFF, unlike the price below, which starts at 0.0. A plain
  // zero here would be a different value.
  EXPECT_EQ(odhad.GetDword("Nalez.PolohaVObci"), 4294967295u);
  EXPECT_EQ(odhad.GetDouble("Ceny.ObvyklaCenaStavajici"), 0.0);

  TKXDataClassObject building(&DC_XML_VECNA_STAVBA);
  EXPECT_NE(building.GetDataObject("DataENA"), nullptr);
  TKXDataClassObject parcel(&DC_XML_PARCELA);
  EXPECT_NE(parcel.GetDataObject("VlastnickyPodil"), nullptr);
  TKXDataClassObject unit(&DC_XML_VECNA_JEDNOTKA);
  TKXDataClassObject summary(&DC_XML_TOR);
  // These two classes start without sub-objects: whatever fills a unit or the summary has to
  // create them first, since GetDataObject gives null until then.
  for (TKXDataClassObject* object : {&unit, &summary})
    for (std::uint32_t i = 0; i < object->GetDataClass()->GetCount(); ++i) {
      const DataItem* item = object->GetDataClass()->GetItem(i);
      if (item->type == dtDataObject) {
        EXPECT_EQ(object->GetDataObject(item->name), nullptr) << item->name;
      }
    }
}

TEST(AppraisalExportClasses, EverySourceOfEveryVersionsTreeIsAnItemOfItsType) {
  std::vector<std::string> mismatches;
  for (const AppraisalXsdVersionInfo& info : AppraisalXsdVersions()) {
    const XSD::Element* root = AppraisalXsdRoot(info.version);
    ASSERT_NE(root, nullptr) << info.text;
    // The first root record is the Odhad element itself, so the walk begins with its content and
    // DC_XML_ODHAD as the class. The version text leads the path, which tells apart equal
    // mismatches of different versions.
    CollectSourceMismatches(static_cast<const XSD::Element*>(root[0].content), &DC_XML_ODHAD,
                            std::string(info.text) + ": Odhad", mismatches);
  }
  // Joined into one text, so a single failure lists the mismatches of the versions together.
  std::string listed;
  for (const std::string& mismatch : mismatches) listed += mismatch + "\n";
  EXPECT_TRUE(mismatches.empty()) << listed;
}

TEST(AppraisalExportClasses, UnregisteringTakesThemOutAndRegisteringPutsThemBack) {
  UnregisterAppraisalExportDataClasses();
  for (TKXDataClass* dataClass : kExportClassesInOrder)
    EXPECT_EQ(TKXDataClass::FindDataClass(dataClass->GetName()), nullptr) << dataClass->GetName();
  // The loop above uses EXPECT, so this call is reached even when a class was still found; tests
  // that run later in the process need the classes back.
  RegisterAppraisalExportDataClasses();
  for (TKXDataClass* dataClass : kExportClassesInOrder)
    EXPECT_EQ(TKXDataClass::FindDataClass(dataClass->GetName()), dataClass) << dataClass->GetName();
}
