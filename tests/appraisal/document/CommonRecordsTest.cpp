/*
 * Pins down the layout, starting values and stream format of six common record classes. A table
 * holds the expected name, version and items of each class; the tests then create new records,
 * write filled ones and compare the bytes, and feed hand-built records of version 0 to the reader.
 * Reading a version 0 person runs a conversion that copies the 32-bit shares into the 64-bit ones,
 * whereas a version 1 person is taken as stored. Changes to items, their order or their defaults
 * therefore have to be matched here.
 */
#include "appraisal/document/records/CommonRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Expected shape of one registered class. The items text is compared as a whole with ItemsOf, so a
// changed name, type code, order or stream mark fails; Podil 1:4* is an item of type code 4 that
// is not written.
struct CommonRecordLayout {
  TKXDataClass* dataClass;
  const char* name;
  std::uint16_t version;
  // Each item as name:type code, a "*" after the code of an item left out of the stream;
  // items separated by "|".
  const char* items;
};

// Shared by DC_ADRESA and DC_KLIENT, whose items must stay identical. The share exists twice:
// PodilEx 1 and 2 are 64-bit and stored, Podil 1 and 2 are 32-bit and starred, so their values are
// lost when a record is written.
constexpr const char* kPersonItems =
    "Osloveni:9|Nazev:9|Spolecnost:9|ICO:9|DIC:9|Titul pred:9|Titul za:9|Jmeno:9|Prijmeni:9|"
    "Ulice:9|CP:9|CO:9|Mesto:9|Stat:9|PSC:9|Telefon:9|Fax:9|Email:9|Forma VP:2|Vlastnictvi:2|"
    "PodilEx 1:30|PodilEx 2:30|Podil 1:4*|Podil 2:4*";

// In registration order.
const CommonRecordLayout kCommonRecordLayouts[] = {
    {&DC_ADRESA, "DC_ADRESA", 1, kPersonItems},
    {&DC_KLIENT, "DC_KLIENT", 1, kPersonItems},
    {&DC_PC, "DC_PC", 0, "Kmen:9|PozDíl:9|Poz:9|Díl:9|PC:9"_cp},
    {&DC_HB_KONSTRUKCE, "DC_HB_KONSTRUKCE", 0,
     "Název:9|Popis:9|Podíl:8|Rozestavěnost:8|Stáří:3|Životnost:3|Celková životnost:3|Opotřebení:8|"
     "Podil100:2|UP:8|Select:3|Konstrukce:2|Index:2|UCena:8|Cena:8|Image idx:5"_cp},
    {&DC_STRING_LIST, "DC_STRING_LIST", 0, "Name:9|Titulek:9|String:9"},
    {&DC_FOTO_ITEM, "DC_FOTO_ITEM", 0, "Foto:25"},
};

// Comparing bit patterns is stricter than comparing doubles: it tells 0.0 from -0.0.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(CommonRecordsTest, ClassesAreRegisteredWithTheirVersionsAndItems) {
  for (const CommonRecordLayout& layout : kCommonRecordLayouts) {
    SCOPED_TRACE(layout.name);
    EXPECT_STREQ(layout.dataClass->GetName(), layout.name);
    // Compares addresses: the lookup by name has to return this very class object, not another one
    // with the same name.
    EXPECT_EQ(TKXDataClass::FindDataClass(layout.name), layout.dataClass);
    EXPECT_TRUE(TKXDataClass::IsRegistredDC(layout.dataClass));
    EXPECT_EQ(layout.dataClass->GetVersion(), layout.version);
    EXPECT_EQ(ItemsOf(*layout.dataClass), layout.items);
  }
}

TEST(CommonRecordsTest, ConvertersBelongToThePersonClassesAndInitialisersWhereValuesDiffer) {
  EXPECT_NE(DC_ADRESA.GetConvertFunction(), nullptr);
  // Both person classes share one converter and one initialiser, so a change to either function
  // acts on addresses and clients alike.
  EXPECT_EQ(DC_KLIENT.GetConvertFunction(), DC_ADRESA.GetConvertFunction());
  EXPECT_EQ(DC_KLIENT.GetInitFunction(), DC_ADRESA.GetInitFunction());
  // These four classes are still at version 0, so there is no older layout to convert from.
  for (TKXDataClass* dataClass : {&DC_PC, &DC_HB_KONSTRUKCE, &DC_STRING_LIST, &DC_FOTO_ITEM})
    EXPECT_EQ(dataClass->GetConvertFunction(), nullptr) << dataClass->GetName();
}

TEST(CommonRecordsTest, ConstructionItemsCarryTheirDescriptions) {
  const std::pair<const char*, const char*> described[] = {
      {"Podil100", "Podíl při dělení konstrukce"_cp},
      {"UP", "Upravený obj. podíl"_cp},
      {"Select", "Index v ComboBoxu"},
      {"Konstrukce", "Číslo konstrukce"_cp},
      {"Index", "Index při dělení konstrukce"_cp},
      {"Image idx", "Index obrázku standardu"_cp},
  };
  // Counting first proves that the other ten of the sixteen construction items have no
  // description; the loop further down then checks the six texts.
  int withDescription = 0;
  for (std::uint32_t i = 0; i < DC_HB_KONSTRUKCE.GetCount(); ++i)
    withDescription += DC_HB_KONSTRUKCE.GetItem(i)->description ? 1 : 0;
  EXPECT_EQ(withDescription, 6);
  for (const auto& [item, description] : described)
    EXPECT_STREQ(DC_HB_KONSTRUKCE.GetItem(item)->description, description) << item;
}

TEST(CommonRecordsTest, NewPersonAndClientStartAsAWholeShareInTheCzechRepublic) {
  for (TKXDataClass* dataClass : {&DC_ADRESA, &DC_KLIENT}) {
    SCOPED_TRACE(dataClass->GetName());
    TKXDataClassObject person(dataClass);
    // Walks the class itself instead of a list of names, so a string item added later is also
    // required to start empty. Stat is the single exception.
    for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i) {
      const DataItem& row = *dataClass->GetItem(i);
      if (row.type != dtString) continue;
      EXPECT_STREQ(person.GetString(row.name).c_str(), std::string(row.name) == "Stat" ? "ČR"_cp : "") << row.name;
    }
    EXPECT_EQ(person.GetByte("Forma VP"), 1);
    EXPECT_EQ(person.GetByte("Vlastnictvi"), 0);
    // A whole share is 1 and 1, set alike in the 64-bit items and in their 32-bit counterparts.
    EXPECT_EQ(person.GetQword("PodilEx 1"), 1u);
    EXPECT_EQ(person.GetQword("PodilEx 2"), 1u);
    EXPECT_EQ(person.GetDword("Podil 1"), 1u);
    EXPECT_EQ(person.GetDword("Podil 2"), 1u);
  }
}

TEST(CommonRecordsTest, NewConstructionItemIsWholeAndFinishedWithoutImage) {
  TKXDataClassObject item(&DC_HB_KONSTRUKCE);
  EXPECT_STREQ(item.GetString("Název"_cp).c_str(), "");
  EXPECT_STREQ(item.GetString("Popis").c_str(), "");
  // These are the six items of type code 8. Rozestavěnost and UP start at 100, the others at 0.
  const std::pair<const char*, double> reals[] = {
      {"Podíl"_cp, 0.0}, {"Rozestavěnost"_cp, 100.0}, {"Opotřebení"_cp, 0.0},
      {"UP", 100.0},     {"UCena", 0.0},               {"Cena", 0.0},
  };
  for (const auto& [name, value] : reals) EXPECT_EQ(Bits(item.GetDouble(name)), Bits(value)) << name;
  // The word items start at the empty marker rather than 0, so an age not entered differs from an
  // age of zero.
  for (const char* name : {"Stáří"_cp, "Životnost"_cp, "Celková životnost"_cp, "Select"})
    EXPECT_EQ(item.GetWord(name), kEmptyWord) << name;
  EXPECT_EQ(item.GetByte("Podil100"), 100);
  EXPECT_EQ(item.GetByte("Konstrukce"), kEmptyByte);
  EXPECT_EQ(item.GetByte("Index"), 0);
  // Read as a signed byte: -1 means that no image is chosen.
  EXPECT_EQ(item.GetInt8("Image idx"), -1);
}

TEST(CommonRecordsTest, NewParcelStringAndPhotoRecordsAreEmpty) {
  for (TKXDataClass* dataClass : {&DC_PC, &DC_STRING_LIST}) {
    TKXDataClassObject record(dataClass);
    for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i)
      EXPECT_STREQ(record.GetString(dataClass->GetItem(i)->name).c_str(), "") << dataClass->GetItem(i)->name;
  }
  TKXDataClassObject photo(&DC_FOTO_ITEM);
  // Even a new record owns a file object, only without content. The assertion ends the test before
  // the next line would dereference a null pointer.
  ASSERT_NE(photo.GetFile("Foto"), nullptr);
  EXPECT_TRUE(photo.GetFile("Foto")->IsEmpty());
}

// Every class with values in every stored item: what is read back writes the same bytes.
TEST(CommonRecordsTest, StreamRoundTripIsByteExact) {
  TKXDataClassObject person(&DC_KLIENT);
  person.SetString("Spolecnost", "Stavby Novák s.r.o."_cp);
  person.SetString("Prijmeni", "Novák"_cp);
  person.SetString("PSC", "110 00");
  person.SetByte("Forma VP", 3);
  // Both shares exceed the 32-bit limit of 4294967295, so a narrowing on the way would show:
  // 5000000000 cut to 32 bits becomes 705032704.
  person.SetQword("PodilEx 1", 5000000000ull);
  person.SetQword("PodilEx 2", 7000000000ull);
  // Set on purpose to an item that is not stored; after reading back, the new record's value 1
  // must be there and not 9.
  person.SetDword("Podil 1", 9);
  TKXDataClassObject parcel(&DC_PC);
  parcel.SetString("Kmen", "1234");
  parcel.SetString("PozDíl"_cp, "5.2");
  TKXDataClassObject construction(&DC_HB_KONSTRUKCE);
  construction.SetString("Název"_cp, "Základy"_cp);
  construction.SetDouble("Podíl"_cp, 5.3);
  construction.SetWord("Stáří"_cp, 40);
  construction.SetInt8("Image idx", 3);
  TKXDataClassObject strings(&DC_STRING_LIST);
  strings.SetString("Name", "N");
  strings.SetString("String", "obsah");
  TKXDataClassObject photo(&DC_FOTO_ITEM);
  TMemoryStream picture;
  // The length is given explicitly because the data contain a zero byte; handling them as
  // zero-terminated text would lose the last two of the six bytes.
  picture.WriteBuffer("\x89PNG\0\x01", 6);
  photo.GetFile("Foto")->SetStream(&picture);
  photo.GetFile("Foto")->ChangeName("dům.png"_cp);

  for (TKXDataClassObject* record : {&person, &parcel, &construction, &strings, &photo}) {
    SCOPED_TRACE(record->GetDataClass()->GetName());
    TKXDataClassObject copy(record->GetDataClass());
    RoundTrip(*record, copy);
  }
  // Equal bytes alone would not reveal a value dropped in writing, since both streams would lack
  // it. Some values are therefore read back and checked one by one.
  TKXDataClassObject client(&DC_KLIENT);
  ReadBack(Written(person), client);
  EXPECT_STREQ(client.GetString("Spolecnost").c_str(), "Stavby Novák s.r.o."_cp);
  EXPECT_EQ(client.GetByte("Forma VP"), 3);
  EXPECT_EQ(client.GetQword("PodilEx 1"), 5000000000ull);
  EXPECT_EQ(client.GetDword("Podil 1"), 1u) << "the 32-bit share is not stored";
  TKXDataClassObject picture2(&DC_FOTO_ITEM);
  ReadBack(Written(photo), picture2);
  EXPECT_EQ(picture2.GetFile("Foto")->FileName(), "dům.png"_cp);
}

TEST(CommonRecordsTest, WrittenRecordBeginsWithClassNameAndVersion) {
  TKXDataClassObject person(&DC_ADRESA);
  const AnsiString bytes = Written(person);
  // Four bytes give the name's length 9, lowest byte first, then come the nine characters and two
  // bytes for version 1: 4 + 9 + 2 = 15. The string constructor needs that count because the zero
  // bytes would otherwise end the text.
  EXPECT_EQ(bytes.substr(0, 15), std::string("\x09\0\0\0DC_ADRESA\x01\0", 15));
}

TEST(CommonRecordsTest, VersionZeroPersonsGetTheirShareAsWideNumbers) {
  for (const char* name : {"DC_KLIENT", "DC_ADRESA"}) {
    SCOPED_TRACE(name);
    TKXDataClassObject person(TKXDataClass::FindDataClass(name));
    // Version 0 holds the share only in the 32-bit items, so 1 and 3 can reach PodilEx 1 and 2
    // only through the converter.
    ReadBack(StoredRecord(name, 0)
                 .String("Prijmeni", "Dvořák"_cp)
                 .Dword("Podil 1", 1)
                 .Dword("Podil 2", 3)
                 .Bytes(),
             person);
    EXPECT_EQ(person.GetQword("PodilEx 1"), 1u);
    EXPECT_EQ(person.GetQword("PodilEx 2"), 3u);
    // The conversion copies and does not move: the 32-bit items keep what was read.
    EXPECT_EQ(person.GetDword("Podil 1"), 1u);
    EXPECT_EQ(person.GetDword("Podil 2"), 3u);
    EXPECT_STREQ(person.GetString("Prijmeni").c_str(), "Dvořák"_cp);
    // What the stored record lacks keeps the new record's values.
    EXPECT_STREQ(person.GetString("Stat").c_str(), "ČR"_cp);
    EXPECT_EQ(person.GetByte("Forma VP"), 1);
  }
}

TEST(CommonRecordsTest, VersionZeroShareIsWidenedWithoutSignAndAMissingOneStaysWhole) {
  TKXDataClassObject empty(&DC_ADRESA);
  // The widening is unsigned: 0x80000000 becomes 2147483648, where sign extension would give a
  // number near the top of the 64-bit range. The empty marker gets no special treatment and
  // becomes 4294967295.
  ReadBack(StoredRecord("DC_ADRESA", 0).Dword("Podil 1", kEmptyDword).Dword("Podil 2", 0x80000000u).Bytes(), empty);
  EXPECT_EQ(empty.GetQword("PodilEx 1"), 4294967295ull);
  EXPECT_EQ(empty.GetQword("PodilEx 2"), 2147483648ull);

  // With no share in the stream the 32-bit items keep their starting value 1, and converting them
  // gives 1 again.
  TKXDataClassObject missing(&DC_ADRESA);
  ReadBack(StoredRecord("DC_ADRESA", 0).String("Jmeno", "Jan").Bytes(), missing);
  EXPECT_EQ(missing.GetQword("PodilEx 1"), 1u);
  EXPECT_EQ(missing.GetQword("PodilEx 2"), 1u);
}

TEST(CommonRecordsTest, CurrentPersonIsNotConverted) {
  TKXDataClassObject person(&DC_ADRESA);
  // The record claims version 1, so the 7 is read into its 32-bit item but the converter does not
  // run, and PodilEx 1 stays at 1.
  ReadBack(StoredRecord("DC_ADRESA", 1).Dword("Podil 1", 7).Bytes(), person);
  EXPECT_EQ(person.GetDword("Podil 1"), 7u);
  EXPECT_EQ(person.GetQword("PodilEx 1"), 1u);
}

}  // namespace
