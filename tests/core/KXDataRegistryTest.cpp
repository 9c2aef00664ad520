/*
 * Writes records under a registry key and reads them back into other records, so that a value
 * found there must have passed through the key. The fixture keeps the registry in a temporary
 * folder for the length of one test and supplies a class with one item for each kind of value.
 * Besides the full round trip, the tests cover a list that became shorter, a key of another class
 * or of a newer version, a missing key and a record without a class.
 */
#include "core/data/KXDataClassObject.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "core/system/KXRegistry.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include "DataItemRows.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr const char* kDataTestKey = "Software\\Taxaro\\DataTest";

class KXDataRegistry : public testing::Test {
 protected:
  // Has to come before the first registry call, so that the keys land in the temporary folder.
  void SetUp() override { SetRegistryFolder(dir.Path()); }
  // Runs before the fixture's members are destroyed, so the registry has let go of the folder when
  // dir goes.
  void TearDown() override { SetRegistryFolder(""); }

  // Replaces the content of the list: it is cleared first, so count is the resulting length, not
  // an addition. A call with 5 followed by one with 2 leaves "prvek 0" and "prvek 1".
  void AddElements(TKXDataClassObject& record, int count) {
    TKXList* list = record.GetList("Prvky");
    list->Clear(true);
    for (int i = 0; i < count; ++i) {
      auto* element = new TKXDataClassObject(&sub);
      element->SetString("Nazev", TKXString(("prvek " + std::to_string(i)).c_str()));
      list->Insert(element);
    }
  }

  // Asks through a registry object of its own, so the answer comes from the stored keys and not
  // from a record.
  bool KeyExists(const std::string& path) {
    TKXRegistry registry;
    registry.SetAccess(TKXRegistry::kAccessRead);
    return registry.KeyExists(HKEY_CURRENT_USER, TKXString(path.c_str()));
  }

  TempDir dir;
  DataItem subRows[3] = {ItemRow("Nazev", dtString), ItemRow("Pocet", dtInt16), {}};
  TKXDataClass sub{"DC_T_REG_SUB", 1, subRows, 0, nullptr, nullptr, true};
  // The last three items are the ones whose values do not come back: a pointer, a Dword whose row
  // ends in 0 and is therefore not stored, and a data link.
  DataItem rows[19] = {
      ItemRow("Bool", dtBool),        ItemRow("Int8", dtInt8),         ItemRow("Word", dtWord),
      ItemRow("Int32", dtInt32),      ItemRow("Int64", dtInt64),       ItemRow("Qword", dtQword),
      ItemRow("Double", dtDouble),    ItemRow("Nazev", dtString),      ItemRow("Kod", dtBookCode),
      ItemRow("Vzorec", dtExpression), ItemRow("Text", dtRichText),    ItemRow("Soubor", dtFile),
      ItemRow("Pole", dtArray, dtDouble, 3), ItemRow("Pod", dtDataObject, &sub), ItemRow("Prvky", dtList, &sub),
      ItemRow("Ukazatel", dtPointer), ItemRow("Docasne", dtDword, {}, 0, 0), ItemRow("Odkaz", dtDataLink, &sub), {}};
  TKXDataClass dataClass{"DC_T_REG_ROOT", 2, rows, 0, nullptr, nullptr, true};
};

// The numbers are chosen to lose something in too narrow or wrongly signed a form: 65000 exceeds a
// signed 16-bit value, -70000 does not fit 16 bits, -(1 << 40) does not fit 32, and the Qword has
// its top bit set.
TEST_F(KXDataRegistry, RecordRoundTripsThroughItsKey) {
  TKXDataClassObject record(&dataClass);
  record.SetBool("Bool", true);
  record.SetInt8("Int8", -5);
  record.SetWord("Word", 65000);
  record.SetInt32("Int32", -70000);
  record.SetInt64("Int64", -(1ll << 40));
  record.SetQword("Qword", 0xFEDCBA9876543210ull);
  record.SetDouble("Double", 2.75);
  record.SetString("Nazev", TKXString("Dům"_cp));
  record.SetBookCode("Kod", TKXString("K7"));
  TKXExpression expression("1+2");
  // An expression carries a block of bytes beside its text; both have to come back, the block
  // being checked by its size of 3.
  expression.SetBlock("\x05\x06\x07", 3);
  record.SetExpression("Vzorec", expression);
  record.GetRichText("Text")->GetRtfText()->SetRtf("{\\rtf1 x}");
  TMemoryStream content;
  content.WriteBuffer("obsah", 5);
  record.GetFile("Soubor")->SetStream(&content);
  record.GetFile("Soubor")->ChangeName("a.txt");
  // Only the last of three elements is set, so the reader must find 8.5 at index 2 and still NaN
  // at index 0.
  record.SetDouble("Pole.#2", 8.5);
  record.CreateDataObject("Pod", 0xFFFF);
  record.SetString("Pod.Nazev", TKXString("vnoreny"));
  record.SetInt16("Pod.Pocet", -3);
  AddElements(record, 3);
  record.SetDword("Docasne", 1);
  record.WriteToRegistry(HKEY_CURRENT_USER, kDataTestKey);

  // Each list element has a subkey named after the list and its position, so three elements give
  // Prvky.0 to Prvky.2.
  EXPECT_TRUE(KeyExists(std::string(kDataTestKey) + "\\Prvky.0"));
  EXPECT_TRUE(KeyExists(std::string(kDataTestKey) + "\\Prvky.2"));
  EXPECT_FALSE(KeyExists(std::string(kDataTestKey) + "\\Prvky.3"));

  TKXDataClassObject read(&dataClass);
  read.CreateDataObject("Pod", 0xFFFF);
  // The reader already holds one element. Reading has to replace the list's content: three
  // elements are expected afterwards, not four.
  read.GetList("Prvky")->Insert(new TKXDataClassObject(&sub));
  int dummy = 0;
  // A pointer means nothing outside the running program, so reading resets the item to null
  // instead of keeping this address.
  read.SetPointer("Ukazatel", &dummy);
  read.ReadFromRegistry(HKEY_CURRENT_USER, kDataTestKey);
  EXPECT_TRUE(read.GetBool("Bool"));
  EXPECT_EQ(read.GetInt8("Int8"), -5);
  EXPECT_EQ(read.GetWord("Word"), 65000);
  EXPECT_EQ(read.GetInt32("Int32"), -70000);
  EXPECT_EQ(read.GetInt64("Int64"), -(1ll << 40));
  EXPECT_EQ(read.GetQword("Qword"), 0xFEDCBA9876543210ull);
  EXPECT_EQ(read.GetDouble("Double"), 2.75);
  EXPECT_EQ(read.GetString("Nazev"), TKXString("Dům"_cp));
  EXPECT_EQ(read.GetBookCode("Kod"), "K7");
  EXPECT_EQ(read.GetExpression("Vzorec"), "1+2");
  EXPECT_EQ(read.GetExpression("Vzorec").BlockSize(), 3u);
  EXPECT_EQ(read.GetRichText("Text")->GetRtfText()->GetRtf(), "{\\rtf1 x}");
  EXPECT_EQ(read.GetFile("Soubor")->FileName(), "a.txt");
  EXPECT_EQ(read.GetFile("Soubor")->GetFile()->Bytes(), "obsah");
  EXPECT_EQ(read.GetDouble("Pole.#2"), 8.5);
  EXPECT_TRUE(std::isnan(read.GetDouble("Pole.#0")));
  EXPECT_EQ(read.GetString("Pod.Nazev"), "vnoreny");
  EXPECT_EQ(read.GetInt16("Pod.Pocet"), -3);
  ASSERT_EQ(read.GetList("Prvky")->GetCount(), 3);
  for (std::uint16_t i = 0; i < 3; ++i)
    EXPECT_EQ(read.GetString("Prvky.%.Nazev", i), ("prvek " + std::to_string(i)).c_str());
  EXPECT_EQ(read.GetPointer("Ukazatel"), nullptr);
  // The writer held 1 here, but the row is not stored, so the reader is left with the empty value.
  EXPECT_EQ(read.GetDword("Docasne"), kEmptyDword);
}

// The second write goes to the same key, where five elements were stored before. What counts is
// that the reader gets two; whether the keys of the other three still exist is not asked.
TEST_F(KXDataRegistry, ShorterListDoesNotReadBackTheOldElements) {
  TKXDataClassObject record(&dataClass);
  AddElements(record, 5);
  record.WriteToRegistry(HKEY_CURRENT_USER, kDataTestKey);
  AddElements(record, 2);
  record.WriteToRegistry(HKEY_CURRENT_USER, kDataTestKey);
  TKXDataClassObject read(&dataClass);
  read.ReadFromRegistry(HKEY_CURRENT_USER, kDataTestKey);
  EXPECT_EQ(read.GetList("Prvky")->GetCount(), 2);
}

// Both classes of the first half have an item "Nazev", so a reader that matched item names alone
// would take in "jiny". In the second half the class name agrees and only the version differs, 2
// in the key against 1 in the reader.
TEST_F(KXDataRegistry, KeyOfAnotherClassOrNewerVersionIsNotRead) {
  TKXDataClassObject other(&sub);
  other.SetString("Nazev", TKXString("jiny"));
  other.WriteToRegistry(HKEY_CURRENT_USER, kDataTestKey);
  TKXDataClassObject record(&dataClass);
  record.ReadFromRegistry(HKEY_CURRENT_USER, kDataTestKey);
  EXPECT_TRUE(record.GetString("Nazev").IsEmpty());

  DataItem newerRows[] = {ItemRow("Nazev", dtString), ItemRow("Pocet", dtInt16), {}};
  {
    // Lives in a block of its own, so that it is gone before the older class is declared under the
    // same name.
    TKXDataClass newer("DC_T_REG_SUB_NEWER", 2, newerRows, 0, nullptr, nullptr, true);
    TKXDataClassObject written(&newer);
    written.SetString("Nazev", TKXString("novejsi"));
    written.WriteToRegistry(HKEY_CURRENT_USER, "Software\\Taxaro\\Newer");
  }
  TKXDataClass older("DC_T_REG_SUB_NEWER", 1, newerRows, 0, nullptr, nullptr, true);
  TKXDataClassObject read(&older);
  read.ReadFromRegistry(HKEY_CURRENT_USER, "Software\\Taxaro\\Newer");
  EXPECT_TRUE(read.GetString("Nazev").IsEmpty());
}

// Reading a key that does not exist does not reset the record to fresh values. In the other
// direction, a record without a class does not even create its key.
TEST_F(KXDataRegistry, MissingKeyLeavesTheRecordAsItIs) {
  TKXDataClassObject record(&dataClass);
  record.SetString("Nazev", TKXString("beze zmeny"));
  record.ReadFromRegistry(HKEY_CURRENT_USER, "Software\\Taxaro\\Nic");
  EXPECT_EQ(record.GetString("Nazev"), "beze zmeny");
  TKXDataClassObject empty;
  empty.WriteToRegistry(HKEY_CURRENT_USER, "Software\\Taxaro\\Prazdny");
  EXPECT_FALSE(KeyExists("Software\\Taxaro\\Prazdny"));
}

}  // namespace
