/*
 * Tests fix how four record classes are registered, filled when new, written to a stream and read
 * back. The fixture registers the classes once, and the tests then take two routes: the layout
 * tables are compared with the class descriptions, and live records are built, written and reread
 * into a second fresh record. Items flagged as not stored play a large part, because after reading
 * they hold the new record's defaults instead of the written values. DC_PART is the class with a
 * version above zero, so its tests also feed hand-built streams of version 0, 1 and 2 to its
 * converter and reader.
 */
#include "appraisal/document/records/ObjectPartRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataEmptyObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/TitleDeedStandIns.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Registered classes are found through static lookups on TKXDataClass and so outlive a single
// test, which is why setup runs once per suite. The tests build their own records and need no
// cleanup between them.
class ObjectPartRecordsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    DeclareTitleDeedStandIns();
    RegisterReviewDataClasses();
  }
};

// One expected class description. The stored count is smaller than the number of names when some
// items exist at run time only: DC_OBJECT lists 11 names but stores 8, leaving out Method index,
// Variant index and Is active.
struct ObjectPartRecordLayout {
  TKXDataClass* dataClass;
  const char* name;
  std::uint16_t version;
  std::uint32_t stored;
  bool initialised;
  bool converted;
  const char* items;  // the item names in order, each followed by "|" but the last
};

// The order of names is part of the expectation, so inserting or moving an item in a class means
// changing its string here, and the stored count too if the item is saved. DC_PART has the sole
// converter, which goes with its version 1.
const ObjectPartRecordLayout kObjectPartRecordLayouts[] = {
    {&DC_OBJ_TMP, "DC_OBJ_TMP", 0, 0, true, false, "Object|Method|Tisk popis|idx|index|StavSB"},
    {&DC_VA_T3K, "DC_VA_T3K", 0, 0, false, false,
     "VM_ROCNI_NAJEMNE|VM_KAPITALIZACE|VM_DAN_Z_NEMOVITOSTI|VM_POJISTNE_NEMOVITOSTI|VM_PROCENTO|VM_ODPISY|"
     "VM_UDRZBA|VM_SPRAVA|VM_NAJEMNE_Z_POZEMKU|VM_DRUH_KAP"},
    {&DC_PART, "DC_PART", 1, 59, true, true,
     "Id|IdKN|Název|Poznámka|Nemovitost|Část obce|Koeficient K5|Index K5|Stat|Region|Okres|Obec|Obec pn|"
     "Statut obce|KU|KU pn|LV|Kód KU|Kód obce|Kód okres|Kód region|Korekce KP|Počet obyvatel|Prirazka ZP|"
     "Auto cena STP|Is prirazka ZP|Is auto STP|Is VPodil|Podil 1|Podil 2|Kraj TXT|Okres TXT|Obec TXT|KU TXT|"
     "Used Horni zakon|Cena ZPoz|Cena SPoz|Is satelit|Datum započtení|Obvyklá cena SS|Obvyklá cena BS|"
     "LVStavba|LVPozemek|IdLVStavba|IdLVPozemek|LVIdxStavba|LVIdxPozemek|SPodilS 1|SPodilS 2|SPodilP 1|"
     "SPodilP 2|DttoLV|DttoPodil|IsValidated|Vlastnici|Stavby|Pozemky|Jednotky|Ulice|ČO|Is vynos|Vynos|"
     "Cena part"_cp},
    {&DC_OBJECT, "DC_OBJECT", 0, 8, true, false,
     "Name|Description|Part index|Method index|Variant index|Section id|Methods|Is used|Is active|UID|Ext Data"},
};

TEST_F(ObjectPartRecordsTest, EveryClassIsRegisteredWithItsVersionItemsAndRoutines) {
  for (const ObjectPartRecordLayout& layout : kObjectPartRecordLayouts) {
    SCOPED_TRACE(layout.name);
    // The lookup has to return the very same global object, not an equal copy, because other code
    // compares class pointers directly.
    EXPECT_EQ(TKXDataClass::FindDataClass(layout.name), layout.dataClass);
    EXPECT_EQ(layout.dataClass->GetVersion(), layout.version);
    EXPECT_EQ(ItemNames(*layout.dataClass), layout.items);
    EXPECT_EQ(StoredCount(*layout.dataClass), layout.stored);
    // Just the presence of the two routines is compared here; what they do is covered by the tests
    // of new records and of version 0 streams.
    EXPECT_EQ(layout.dataClass->GetInitFunction() != nullptr, layout.initialised);
    EXPECT_EQ(layout.dataClass->GetConvertFunction() != nullptr, layout.converted);
  }
}

// A second registration must neither add classes nor append items again, so DC_PART stays at 63
// items rather than growing to 126. The Vlastnici list must also still point to the class found by
// name.
TEST_F(ObjectPartRecordsTest, RegisteringAgainChangesNothing) {
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  RegisterReviewDataClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
  EXPECT_EQ(DC_PART.GetCount(), 63u);
  EXPECT_EQ(DC_PART.GetItem("Vlastnici")->sub.Class(), TKXDataClass::FindDataClass("DC_LV_VLASTNIK"));
}

// Columns are the class, item, type, sub-class name or null, and whether the item is stored. The
// samples cover the types that are easy to mix up: Podil 2 is 64 bits wide while SPodilP 2 is 32,
// a difference the version 0 conversion depends on.
const ItemShape kObjectPartRecordShapes[] = {
    {&DC_PART, "Nemovitost", dtDataObject, "DC_ADRESA", true},
    {&DC_PART, "Vynos", dtDataObject, "DC_VA_T3K", false},
    {&DC_PART, "Vlastnici", dtList, "DC_LV_VLASTNIK", true},
    {&DC_PART, "Stavby", dtList, "DC_LV_STAVBA", true},
    {&DC_PART, "Pozemky", dtList, "DC_LV_POZEMEK", true},
    {&DC_PART, "Jednotky", dtList, "DC_LV_JEDNOTKA", true},
    {&DC_PART, "Podil 2", dtQword, nullptr, true},
    {&DC_PART, "SPodilP 2", dtDword, nullptr, true},
    {&DC_PART, "Index K5", dtByte, nullptr, true},
    {&DC_PART, "Datum započtení"_cp, dtString, nullptr, true},
    {&DC_PART, "IsValidated", dtBool, nullptr, false},
    {&DC_PART, "Cena part", dtDouble, nullptr, false},
    {&DC_OBJECT, "Description", dtRichText, nullptr, true},
    {&DC_OBJECT, "Part index", dtDword, nullptr, true},
    {&DC_OBJECT, "Method index", dtWord, nullptr, false},
    {&DC_OBJECT, "Is active", dtBool, nullptr, false},
    {&DC_OBJ_TMP, "Object", dtBasic, nullptr, false},
    {&DC_OBJ_TMP, "StavSB", dtString, nullptr, false},
    {&DC_VA_T3K, "VM_DRUH_KAP", dtByte, nullptr, false},
};

TEST_F(ObjectPartRecordsTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) {
  ExpectItemShapes(kObjectPartRecordShapes);
  EXPECT_STREQ(DC_OBJECT.GetItem("Methods")->sub.Name(), "TKXMethod");
}

TEST_F(ObjectPartRecordsTest, ObjectItemsCarryTheirDescriptions) {
  const char* const descriptions[] = {
      "Název objektu"_cp,
      "Popis objektu",
      "Identifikátor části do které objekt patří"_cp,
      "Index do seznamu možných metod ocenění objektu"_cp,
      "Index do seznamu možných variant metody"_cp,
      "Identifikátor sekce do které objekt patří"_cp,
      "Pole použitých metod <TKXMethod>"_cp,
      "Metoda je použitá v ocenění"_cp,
      "Příznak, že objekt je během výpočtu aktivní"_cp,
      "Unikátní identifikátor objektu v odhadu"_cp,
      "Další pomocná data"_cp,
  };
  // The count is asserted first because the loop indexes the array by item number; an added item
  // would otherwise read past its 11 entries.
  ASSERT_EQ(DC_OBJECT.GetCount(), std::size(descriptions));
  for (std::uint32_t i = 0; i < DC_OBJECT.GetCount(); ++i)
    EXPECT_STREQ(DC_OBJECT.GetItem(i)->description, descriptions[i]) << DC_OBJECT.GetItem(i)->name;
  // DC_PART carries no descriptions at all, so null is expected here rather than an empty text.
  for (std::uint32_t i = 0; i < DC_PART.GetCount(); ++i)
    EXPECT_EQ(DC_PART.GetItem(i)->description, nullptr) << DC_PART.GetItem(i)->name;
}

// The indexes start with all bits set, 0xFFFFFFFF for 32 bits and 65535 for 16, because zero could
// be a real position in a list. Methods must exist but be empty, so callers can add to it without
// creating it.
TEST_F(ObjectPartRecordsTest, NewObjectBelongsToNoPartAndIsUsedAndActive) {
  TKXDataClassObject object(&DC_OBJECT);
  EXPECT_EQ(object.GetDword("Part index"), 0xFFFFFFFFu);
  EXPECT_EQ(object.GetWord("Method index"), 65535);
  EXPECT_EQ(object.GetWord("Variant index"), 65535);
  EXPECT_TRUE(object.GetBool("Is used"));
  EXPECT_TRUE(object.GetBool("Is active"));
  EXPECT_EQ(object.GetDword("Ext Data"), 0u);
  ASSERT_NE(object.GetBundle("Methods"), nullptr);
  EXPECT_EQ(object.GetBundle("Methods")->GetCount(), 0);
}

// A new part owns a whole share, 1/1, and has a neutral coefficient of 1.0. KU starts at the empty
// marker kEmptyDword, unlike Obec and Kód obce, which start with concrete numbers.
TEST_F(ObjectPartRecordsTest, NewPartHoldsItsDefaultsAndBothSubRecords) {
  TKXDataClassObject part(&DC_PART);
  EXPECT_EQ(part.GetDword("Id"), 1u);
  EXPECT_EQ(part.GetDouble("Korekce KP"), 0.0);
  EXPECT_EQ(part.GetDouble("Koeficient K5"), 1.0);
  EXPECT_EQ(part.GetByte("Index K5"), 0);
  EXPECT_EQ(part.GetByte("Region"), 11);
  EXPECT_EQ(part.GetByte("Okres"), 0);
  EXPECT_EQ(part.GetByte("Prirazka ZP"), 0);
  EXPECT_EQ(part.GetDword("Obec"), 554782u);
  EXPECT_EQ(part.GetDword("Kód obce"_cp), 110050u);
  EXPECT_FALSE(part.GetBool("Is VPodil"));
  EXPECT_EQ(part.GetQword("Podil 1"), 1u);
  EXPECT_EQ(part.GetQword("Podil 2"), 1u);
  EXPECT_TRUE(part.GetBool("Is prirazka ZP"));
  EXPECT_TRUE(part.GetBool("Is auto STP"));
  EXPECT_STREQ(part.GetString("Stat").c_str(), "ČR"_cp);
  EXPECT_EQ(part.GetDword("KU"), kEmptyDword);

  // GetDataObject returns the base type, so the cast also proves that a real class record was
  // created. The assertion has to come before the pointer is used.
  auto* address = dynamic_cast<TKXDataClassObject*>(part.GetDataObject("Nemovitost"));
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->GetDataClass(), &DC_ADRESA);
  auto* yield = dynamic_cast<TKXDataClassObject*>(part.GetDataObject("Vynos"));
  ASSERT_NE(yield, nullptr);
  EXPECT_EQ(yield->GetDataClass(), &DC_VA_T3K);
  // An empty list already knows its element class, which is needed to create elements later.
  EXPECT_EQ(part.GetListClass("Pozemky"), TKXDataClass::FindDataClass("DC_LV_POZEMEK"));
}

TEST_F(ObjectPartRecordsTest, NewReportContextPrintsTheDescriptionFromTheFirstItem) {
  TKXDataClassObject context(&DC_OBJ_TMP);
  EXPECT_TRUE(context.GetBool("Tisk popis"));
  EXPECT_EQ(context.GetByte("idx"), 1);
  EXPECT_EQ(context.GetByte("index"), 1);
  EXPECT_EQ(context.GetBasic("Object"), nullptr);
}

TEST_F(ObjectPartRecordsTest, RecordsWithNothingStoredWriteOnlyTheirHeader) {
  for (TKXDataClass* dataClass : {&DC_OBJ_TMP, &DC_VA_T3K}) {
    SCOPED_TRACE(dataClass->GetName());
    TKXDataClassObject record(dataClass);
    // The expected bytes are built by hand: the class name, a 16-bit version 0 and a 32-bit zero
    // with nothing after it. The casts fix how wide each number is in the stream, so changing one
    // changes the expected length.
    TMemoryStream expected;
    ::Write(&expected, dataClass->GetName(), 0xFFFFFFFF);
    ::Write(&expected, std::uint16_t(0));
    ::Write(&expected, std::uint32_t(0));
    EXPECT_EQ(Written(record), expected.Bytes());
  }
}

TEST_F(ObjectPartRecordsTest, AWrittenRecordHoldsExactlyTheSavedItems) {
  for (TKXDataClass* dataClass : {&DC_PART, &DC_OBJECT}) ExpectNewRecordWritesOnlyStoredItems(*dataClass);
}

// Each item is set to something other than its default, so the result shows where it came from. Is
// used was stored and returns as false, while Method index was set to 2 and returns as 65535.
TEST_F(ObjectPartRecordsTest, ObjectComesBackWithoutItsRunTimeIndexesAndActivity) {
  TKXDataClassObject object(&DC_OBJECT);
  object.SetString("Name", "Rodinný dům"_cp);
  object.SetDword("Part index", 0xABCD);
  object.SetString("Section id", "ObjektyAll");
  object.SetWord("Method index", 2);
  object.SetWord("Variant index", 3);
  // Is active starts as true, so it must be set to false here for the later check to prove that it
  // was not stored.
  object.SetBool("Is active", false);
  object.SetBool("Is used", false);
  object.SetDword("UID", 17);

  TKXDataClassObject reread(&DC_OBJECT);
  RoundTrip(object, reread);
  EXPECT_STREQ(reread.GetString("Name").c_str(), "Rodinný dům"_cp);
  EXPECT_EQ(reread.GetDword("Part index"), 0xABCDu);
  EXPECT_STREQ(reread.GetString("Section id").c_str(), "ObjektyAll");
  EXPECT_FALSE(reread.GetBool("Is used"));
  EXPECT_EQ(reread.GetDword("UID"), 17u);
  EXPECT_EQ(reread.GetWord("Method index"), 65535);
  EXPECT_EQ(reread.GetWord("Variant index"), 65535);
  EXPECT_TRUE(reread.GetBool("Is active"));
  EXPECT_EQ(reread.GetBundle("Methods")->GetCount(), 0);
}

// Dotted paths such as Nemovitost.Ulice reach into a sub-record, and Append adds an element to a
// list and hands it back to be filled. With one element in each of the four title deed lists,
// nested records take part in the round trip as well.
TEST_F(ObjectPartRecordsTest, PartWithTitleDeedItemsIsWrittenAgainByteForByte) {
  TKXDataClassObject part(&DC_PART);
  part.SetString("Název"_cp, "Část 1"_cp);
  part.SetString("Nemovitost.Ulice", "Náměstí"_cp);
  part.SetQword("Podil 1", 3);
  part.SetQword("Podil 2", 8);
  part.SetBool("IsValidated", true);
  part.SetDouble("Cena part", 1250000.0);
  part.SetDouble("Vynos.VM_KAPITALIZACE", 5.5);
  Append(part, "Vlastnici").SetString("Nazev", "Novák Jan"_cp);
  Append(part, "Stavby").SetString("CP", "17");
  Append(part, "Pozemky").SetDword("Vymera", 312);
  Append(part, "Jednotky").SetString("CisloJednotky", "17/4");

  TKXDataClassObject reread(&DC_PART);
  RoundTrip(part, reread);
  EXPECT_STREQ(reread.GetString("Název"_cp).c_str(), "Část 1"_cp);
  EXPECT_STREQ(reread.GetString("Nemovitost.Ulice").c_str(), "Náměstí"_cp);
  EXPECT_EQ(reread.GetQword("Podil 2"), 8u);
  EXPECT_STREQ(Element(reread, "Vlastnici", 0).GetString("Nazev").c_str(), "Novák Jan"_cp);
  EXPECT_EQ(Element(reread, "Pozemky", 0).GetDword("Vymera"), 312u);
  EXPECT_STREQ(Element(reread, "Jednotky", 0).GetString("CisloJednotky").c_str(), "17/4");
  // Run-time values start again from the new record's.
  EXPECT_FALSE(reread.GetBool("IsValidated"));
  EXPECT_EQ(reread.GetDouble("Cena part"), 0.0);
  // The Vynos record exists again because a new part creates it, not because it was read; the 5.5
  // set before writing is gone and its value is back to 0.0.
  ASSERT_NE(reread.GetDataObject("Vynos"), nullptr);
  EXPECT_EQ(reread.GetDouble("Vynos.VM_KAPITALIZACE"), 0.0);
}

// In version 0 the two shares were 32-bit entries, while the current items are 64-bit. Conversion
// widens 3 and 4 to the same 64-bit numbers and copies other entries when both name and type
// agree.
TEST_F(ObjectPartRecordsTest, VersionZeroPartWidensItsShareAndTakesTheRestByName) {
  TKXDataClassObject part(&DC_PART);
  // Koeficient K5 is given as text on purpose: the current item is a double, so the entry must be
  // passed over without spoiling the rest of the record.
  ReadBack(StoredRecord("DC_PART", 0)
               .Dword("Id", 4)
               .String("Název"_cp, "Pozemky"_cp)
               .Dword("Obec", 582786)
               .Dword("Podil 1", 3)
               .Dword("Podil 2", 4)
               .String("Koeficient K5", "not a number")
               .Bytes(),
           part);
  EXPECT_EQ(part.GetDataClass(), &DC_PART);
  EXPECT_EQ(part.GetQword("Podil 1"), 3u);
  EXPECT_EQ(part.GetQword("Podil 2"), 4u);
  EXPECT_EQ(part.GetDword("Id"), 4u);
  EXPECT_STREQ(part.GetString("Název"_cp).c_str(), "Pozemky"_cp);
  EXPECT_EQ(part.GetDword("Obec"), 582786u);
  // An entry whose type no longer agrees, and what the stored record lacks, keep the new part's values.
  EXPECT_EQ(part.GetDouble("Koeficient K5"), 1.0);
  EXPECT_TRUE(part.GetBool("Is auto STP"));
  EXPECT_NE(part.GetDataObject("Nemovitost"), nullptr);
  EXPECT_NE(part.GetDataObject("Vynos"), nullptr);
}

// Widening keeps the number and does not translate the empty marker: 0xFFFFFFFF becomes
// 4294967295, not a 64-bit value with all bits set. Podil 2 is absent from the stream and keeps
// its default of 1.
TEST_F(ObjectPartRecordsTest, VersionZeroPartKeepsAnEmptyShareAsItsThirtyTwoBitValue) {
  TKXDataClassObject part(&DC_PART);
  ReadBack(StoredRecord("DC_PART", 0).Dword("Podil 1", kEmptyDword).Bytes(), part);
  EXPECT_EQ(part.GetQword("Podil 1"), 4294967295u);
  EXPECT_EQ(part.GetQword("Podil 2"), 1u);
}

// The same 32-bit entry under version 1 is not converted. It no longer fits the 64-bit item, so
// the default 1 stays, and the Id after it must still be read as 2, which shows that the reader
// skipped exactly one entry.
TEST_F(ObjectPartRecordsTest, CurrentPartIgnoresAThirtyTwoBitShare) {
  TKXDataClassObject part(&DC_PART);
  ReadBack(StoredRecord("DC_PART", 1).Dword("Podil 1", 3).Dword("Id", 2).Bytes(), part);
  EXPECT_EQ(part.GetQword("Podil 1"), 1u);
  EXPECT_EQ(part.GetDword("Id"), 2u);
}

// The converter is called directly with two inputs that hold no usable record: an object of
// another kind and a class record without a class. It must report success and leave the target
// alone, so the 5 set beforehand survives.
TEST_F(ObjectPartRecordsTest, ConvertGivenNoStoredRecordKeepsThePartAndSucceeds) {
  TKXDataEmptyObject notARecord;
  TKXDataClassObject withoutClass;
  // Both pointers are cast to the base type because the braced list needs one common element type.
  for (TKXDataObject* stored : {static_cast<TKXDataObject*>(&notARecord), static_cast<TKXDataObject*>(&withoutClass)}) {
    TKXDataClassObject part(&DC_PART);
    part.SetQword("Podil 2", 5);
    EXPECT_TRUE(DC_PART.GetConvertFunction()(stored, &part));
    EXPECT_EQ(part.GetQword("Podil 2"), 5u);
  }
}

// Version 2 is one above the current version 1. An older record is converted, but a newer one is
// rejected as a whole rather than read in part.
TEST_F(ObjectPartRecordsTest, PartOfANewerVersionIsRefused) {
  ExpectRefusedAsNewer(StoredRecord("DC_PART", 2).Dword("Id", 3).Bytes(), DC_PART);
}

}  // namespace
