/*
 * Pins the values that records of the title deed classes hold right after construction, before
 * anything is set or read from a stream. Each test builds records from class descriptors and reads
 * their items by name; nested records are reached through SubObjectClass or a dotted path. The
 * expectations keep an unset item, which holds a kEmpty value, apart from one that starts at a
 * real zero.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The class of the record a DataObject item holds, or null when it holds none.
TKXDataClass* SubObjectClass(TKXDataObject& record, const char* item) {
  // The cast gives null for a null pointer as well as for a data object of another type, so a
  // wrong sub-object ends in a failed comparison and not in a crash.
  auto* sub = dynamic_cast<TKXDataClassObject*>(record.GetDataObject(item));
  return sub ? sub->GetDataClass() : nullptr;
}

TEST(TitleDeedDefaultsTest, NewIdentificationStartsInLvMode2WithBothCountersAtZero) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  EXPECT_EQ(identification.GetDword("Id"), 1u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 0u);
  // TakeNextLvId counts up from this value, so the first deed numbered in a new identification
  // gets 1.
  EXPECT_EQ(identification.GetDword("Last LV Index"), 0u);
  EXPECT_EQ(identification.GetByte("Identifikace mode"), 0);
  EXPECT_EQ(identification.GetByte("LV mode"), 2);
  EXPECT_EQ(identification.GetByte("LV mode FOM"), 0);
  EXPECT_EQ(identification.GetByte("LV form type"), 0);
  // NaN is unequal to everything, itself included, so an unset coordinate has to be tested with
  // isnan; EXPECT_EQ could not succeed.
  EXPECT_TRUE(std::isnan(identification.GetDouble("GPS lat")));
  EXPECT_TRUE(std::isnan(identification.GetDouble("GPS lon")));
  EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 0);
  EXPECT_EQ(identification.GetList("Listy vlastnictvi BS")->GetCount(), 0);
  EXPECT_EQ(identification.GetDword("Adresa code"), kEmptyDword);
  EXPECT_EQ(identification.GetByte("Statut obce"), kEmptyByte);
  EXPECT_FALSE(identification.GetBool("IsZmenyVKN"));
}

TEST(TitleDeedDefaultsTest, NewDeedIsNumberOneWithCoefficientK5One) {
  TKXDataClassObject deed(&DC_LV);
  EXPECT_EQ(deed.GetDword("Id"), 1u);
  EXPECT_EQ(deed.GetDouble("Koeficient K5"), 1.0);
  EXPECT_EQ(deed.GetByte("Index K5"), 0);
  EXPECT_FALSE(deed.GetBool("IsFromXML"));
  EXPECT_EQ(deed.GetDword("Idx"), kEmptyDword);
  EXPECT_EQ(deed.GetDword("SPodilS 1"), kEmptyDword);
  EXPECT_EQ(deed.GetList("Vlastnici")->GetCount(), 0);
}

TEST(TitleDeedDefaultsTest, IdentificationAndDeedStartInBechovice) {
  // Both classes carry the same location items, so one set of expectations serves both. If the
  // defaults of one class change alone, the trace names that class.
  for (TKXDataClass* dataClass : {&DC_LISTY_VLASTNICTVI, &DC_LV}) {
    SCOPED_TRACE(dataClass->GetName());
    TKXDataClassObject record(dataClass);
    EXPECT_EQ(record.GetByte("Kraj"), 11);
    EXPECT_EQ(record.GetByte("Okres"), 0);
    EXPECT_EQ(record.GetDword("Obec"), 554782u);
    EXPECT_EQ(record.GetDword("KU"), 601527u);
    // KU and KU code start with the same number, but Obec and Obec code do not (554782 and
    // 110050), so one cannot stand in for the other.
    EXPECT_EQ(record.GetDword("KU code"), 601527u);
    EXPECT_EQ(record.GetDword("Obec code"), 110050u);
    EXPECT_STREQ(record.GetString("Okres code").c_str(), "CZ0100");
    EXPECT_STREQ(record.GetString("Kraj code").c_str(), "CZ010");
    EXPECT_STREQ(record.GetString("Kraj TXT").c_str(), "Hl.m.Praha");
    EXPECT_STREQ(record.GetString("Okres TXT").c_str(), "Hl.m.Praha");
    EXPECT_STREQ(record.GetString("Obec TXT").c_str(), "Praha");
    // Texts with letters outside ASCII carry _cp. ASCII bytes are the same in code page 1250 and
    // UTF-8, so "Praha" needs no suffix.
    EXPECT_STREQ(record.GetString("KU TXT").c_str(), "Běchovice"_cp);
    EXPECT_STREQ(record.GetString("Stat").c_str(), "ČR"_cp);
    EXPECT_STREQ(record.GetString("Cast obce").c_str(), "");
  }
}

TEST(TitleDeedDefaultsTest, NewOwnerIsAWholeShareOfKindFoWithSixSubObjects) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  // The share is the pair Podil 1 and Podil 2, so 1 and 1 make a whole.
  EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
  EXPECT_EQ(owner.GetQword("Podil 2"), 1u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 0u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 0u);
  EXPECT_TRUE(owner.GetBool("IsUsed"));
  EXPECT_EQ(owner.GetDword("Index"), kEmptyDword);
  // Both person slots hold the same class, so a single lookup by registered name serves the two
  // comparisons.
  TKXDataClass* person = TKXDataClass::FindDataClass("DC_ADRESA");
  EXPECT_EQ(SubObjectClass(owner, "Vlastnik"), person);
  EXPECT_EQ(SubObjectClass(owner, "Vlastnik 2"), person);
  EXPECT_EQ(SubObjectClass(owner, "Stavba"), &DC_LV_STAVBA);
  EXPECT_EQ(SubObjectClass(owner, "Pozemek"), &DC_LV_POZEMEK);
  EXPECT_EQ(SubObjectClass(owner, "Jednotka"), &DC_LV_JEDNOTKA);
  EXPECT_EQ(SubObjectClass(owner, "Pravo stavby"), &DC_LV_PRAVO_STAVBY);
  // The sub-objects are new records of their classes, with their own initial values.
  EXPECT_EQ(owner.GetQword("Jednotka.SPodil P1"), 1u);
  // The part before the dot names the sub-object and the part after it an item of that record. A
  // sub-object of the right class but without its initial values would pass the class checks and
  // fail here.
  EXPECT_EQ(owner.GetByte("Pravo stavby.IsPomocnaIdent"), 1);
}

// Every item of a title deed starts as a registered item taken into the valuation, neither
// verified nor entered by hand, and without its identification-wide number.
TEST(TitleDeedDefaultsTest, NewItemsAreUsedAndRegisteredButNotNumbered) {
  // The loop reads the same item names from all five classes, so an item renamed in one of them
  // breaks this test.
  for (TKXDataClass* dataClass :
       {&DC_LV_STAVBA, &DC_LV_POZEMEK, &DC_LV_JEDNOTKA, &DC_LV_PRAVO_STAVBY, &DC_LV_NEREGISTROVANA_NEMOVITOST}) {
    SCOPED_TRACE(dataClass->GetName());
    TKXDataClassObject item(dataClass);
    EXPECT_TRUE(item.GetBool("IsUsed"));
    EXPECT_EQ(item.GetByte("IsPomocnaIdent"), 1);
    EXPECT_FALSE(item.GetBool("IsValidated"));
    EXPECT_FALSE(item.GetBool("IsManual"));
    EXPECT_FALSE(item.GetBool("FCAddItem"));
    EXPECT_EQ(item.GetDword("Index"), kEmptyDword);
    EXPECT_EQ(item.GetDword("IdxLV"), kEmptyDword);
    // Unlike the new owner's 1, the share of an item starts unset, so code that reads it has to
    // expect kEmptyQword.
    EXPECT_EQ(item.GetQword("Podil 1"), kEmptyQword);
    EXPECT_EQ(item.GetPointer("FCPtrItem"), nullptr);
  }
}

TEST(TitleDeedDefaultsTest, NewBuildingHasKindZeroAndAuxiliaryNumberZero) {
  TKXDataClassObject building(&DC_LV_STAVBA);
  EXPECT_EQ(building.GetDword("Idx"), 0u);
  // The two codes start differently: TypStavbyCode is a real 0, while TypStavbyCodeEx is unset.
  EXPECT_EQ(building.GetDword("TypStavbyCode"), 0u);
  EXPECT_EQ(building.GetDword("TypStavbyCodeEx"), kEmptyDword);
  EXPECT_EQ(building.GetWord("PodlaziNP"), kEmptyWord);
}

TEST(TitleDeedDefaultsTest, NewParcelHasTheLandValuationStartValues) {
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  // Vymera, Uprava and Stari start at a real 0 and Bonita at 1, whereas Oblast, BPEJ and
  // CislovaniCode start unset. Swapping a zero for an empty value changes what readers of a new
  // parcel see, and it shows here.
  EXPECT_EQ(parcel.GetDword("Vymera"), 0u);
  EXPECT_EQ(parcel.GetInt16("Uprava"), 0);
  EXPECT_EQ(parcel.GetWord("Stari"), 0);
  EXPECT_EQ(parcel.GetByte("Bonita"), 1);
  EXPECT_EQ(parcel.GetByte("KindOfPart"), 0);
  EXPECT_EQ(parcel.GetByte("Oblast"), kEmptyByte);
  EXPECT_EQ(parcel.GetDword("BPEJ"), kEmptyDword);
  EXPECT_EQ(parcel.GetDword("CislovaniCode"), kEmptyDword);
}

TEST(TitleDeedDefaultsTest, NewUnitHoldsWholeSharesWithTheLandShareAsTheCommonOne) {
  TKXDataClassObject unit(&DC_LV_JEDNOTKA);
  // The four numbers form two pairs, SPodil and SPodil P, and both read 1 of 1. That agrees with
  // the SPodil dtto flag being set below.
  for (const char* share : {"SPodil 1", "SPodil 2", "SPodil P1", "SPodil P2"}) EXPECT_EQ(unit.GetQword(share), 1u);
  EXPECT_TRUE(unit.GetBool("SPodil dtto"));
  EXPECT_EQ(unit.GetDword("TypPodiluCode"), 1u);
  EXPECT_EQ(unit.GetDword("TypStavbyCode"), 0u);
  EXPECT_EQ(unit.GetDword("TypJednotkyCode"), 0u);
  // Podil 1 is separate from the SPodil items: it stays unset although those are 1.
  EXPECT_EQ(unit.GetQword("Podil 1"), kEmptyQword);
}

TEST(TitleDeedDefaultsTest, DeedSectionsCreateTheirParties) {
  TKXDataClassObject right(&DC_LV_JINA_PRAVA);
  for (const char* party : {"OpravnenyProOsobu", "OpravnenyProNemovitost", "PovinnyKOsobe", "PovinnyKNemovitosti"}) {
    SCOPED_TRACE(party);
    EXPECT_EQ(SubObjectClass(right, party), &DC_LV_OPRAVNENY);
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // is valid for the whole GetList call.
    EXPECT_EQ(right.GetList((std::string(party) + ".Osoby").c_str())->GetCount(), 0);
  }
  TKXDataClassObject title(&DC_LV_NABYVACI_TITUL);
  EXPECT_EQ(SubObjectClass(title, "Listina"), &DC_LV_LISTINA);
  EXPECT_EQ(title.GetDword("Index"), kEmptyDword);
}

TEST(TitleDeedDefaultsTest, ReferenceRecordsStartEmpty) {
  TKXDataClassObject reference(&DC_LV_STAVBA_TYPE);
  EXPECT_EQ(reference.GetDword("Index"), kEmptyDword);
  // In a new DC_LV_STAVBA the item of this name starts at 0; a reference record leaves it unset.
  EXPECT_EQ(reference.GetDword("TypStavbyCode"), kEmptyDword);
  EXPECT_FALSE(reference.GetBool("DocasnaStavba"));
  EXPECT_EQ(reference.GetList("CastiBudovy")->GetCount(), 0);
  TKXDataClassObject former(&DC_LV_PS_POZEMEK);
  EXPECT_EQ(former.GetQword("Podil 2"), kEmptyQword);
}

}  // namespace
