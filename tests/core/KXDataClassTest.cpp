/*
 * Pins down how a TKXDataClass lays out records, finds its rows and registers itself by name. Each
 * test builds a DataItem table closed by an empty row; the constructor writes the computed offsets
 * back into that table, and lookups return pointers into it, so the tests read offsets and compare
 * addresses on their own arrays. Those arrays must therefore outlive the class. Registration goes
 * into a registry shared by the whole process and is undone by the destructor, so scopes decide
 * which names are visible. The last tests repeat lookups with reused text and reused class
 * addresses, where a remembered result could be stale.
 */
#include "core/data/KXDataClass.h"

#include "core/data/KXContainer.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXRecentRows.h"
#include "core/errors/KXException.h"
#include "tests/support/DataItemRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace {

// A row's offset names the single byte in front of its value, so the value starts at offset + 1,
// and that address is what has to be aligned. For an array the alignment comes from the element
// type, kept as a number in sub.
bool IsAligned(const DataItem& row) {
  const std::uint8_t type = row.type == dtArray ? std::uint8_t(row.sub.Number()) : row.type;
  return (row.offset + 1) % kxdata::ValueAlign(type) == 0;
}

// The bool has its lead byte at 0 and its value at 1, so the next free byte is 2. The double needs
// offset + 1 to be a multiple of 8, which gives offset 7 and value bytes 8 to 15. The string slot
// then takes offset 23 and bytes 24 to 31, which makes the size 32.
TEST(KXDataClassLayout, BoolDoubleStringPadsEachValueToItsAlignment) {
  DataItem rows[] = {ItemRow("B", dtBool), ItemRow("D", dtDouble), ItemRow("S", dtString), {}};
  const TKXDataClass dataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(rows[0].offset, 0);
  EXPECT_EQ(rows[1].offset, 7);
  EXPECT_EQ(rows[2].offset, 23);
  EXPECT_EQ(dataClass.GetSize(), 32u);
  EXPECT_EQ(dataClass.GetCount(), 3u);
}

TEST(KXDataClassLayout, EveryTypeAfterAByteIsAlignedAndTakesItsWidth) {
  for (std::uint8_t type = dtBool; type <= dtQword; ++type) {
    // An array row also needs an element type and a count, and it is sized by stride, so the width
    // formula below does not apply to it.
    if (type == dtArray) continue;
    DataItem rows[] = {ItemRow("A", dtByte), ItemRow("X", type), {}};
    const TKXDataClass dataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
    EXPECT_TRUE(IsAligned(rows[1])) << int(type);
    // The byte row fills bytes 0 and 1, so an offset of 2 or more shows that the rows do not
    // overlap.
    EXPECT_GT(rows[1].offset, rows[0].offset + 1) << int(type);
    // The record ends right after the last value, without padding at the tail.
    EXPECT_EQ(dataClass.GetSize(), std::uint32_t(rows[1].offset) + 1 + kxdata::ValueWidth(type)) << int(type);
  }
}

TEST(KXDataClassLayout, PointerSlotsTakeEightBytes) {
  for (std::uint8_t type : {dtString, dtRichText, dtExpression, dtTemplate, dtPointer, dtList, dtDataObject, dtBasic,
                            dtFile, dtBundle, dtDataLink, dtBookCode})
    EXPECT_EQ(kxdata::ValueWidth(type), 8u) << int(type);
}

// Each element has its own lead byte, just like a plain row. One byte plus a double is 9, rounded
// up to a stride of 16 so that the following element is aligned too.
TEST(KXDataClassLayout, ArrayElementsFollowAtAnAlignedStride) {
  DataItem rows[] = {ItemRow("B", dtBool), ItemRow("Pole", dtArray, dtDouble, 7), {}};
  const TKXDataClass dataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  const std::uint32_t stride = kxdata::ArrayStride(dtDouble);
  EXPECT_EQ(stride, 16u);
  EXPECT_TRUE(IsAligned(rows[1]));
  EXPECT_EQ(dataClass.GetSize(), std::uint32_t(rows[1].offset) + 7 * stride);

  TKXDataClassObject record(&const_cast<TKXDataClass&>(dataClass));
  const auto* element3 = static_cast<unsigned char*>(record.ElementValue(rows[1], 3));
  // With the array at offset 7, element 3 has its lead byte at 7 + 48 = 55 and its value at 56, a
  // multiple of 8. Element numbers count from 0.
  EXPECT_EQ(element3 - record.GetBuffer(), rows[1].offset + 3 * 16 + 1);
  // An aligned offset is not enough by itself: the record's buffer has to start on a suitable
  // boundary as well.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(element3) % alignof(double), 0u);
}

// The unknown row gets an offset but does not advance the layout, so the row after it shares
// offset 2. That last byte row fills bytes 2 and 3, giving size 4.
TEST(KXDataClassLayout, UnknownCodeReservesNothing) {
  DataItem rows[] = {ItemRow("A", dtByte), ItemRow("X", 31), ItemRow("C", dtByte), {}};
  const TKXDataClass dataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(rows[1].offset, 2);
  EXPECT_EQ(rows[2].offset, 2);
  EXPECT_EQ(dataClass.GetSize(), 4u);
}

// The first row of a name wins the lookup, and the count leaves the second out. The layout still
// covers both: values at 4 and 12, each four bytes long, end at 16.
TEST(KXDataClassLayout, DuplicateRowIsInvisibleButKeepsItsBytes) {
  DataItem rows[] = {ItemRow("A", dtDword), ItemRow("A", dtDword), {}};
  const TKXDataClass dataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(dataClass.GetCount(), 1u);
  EXPECT_EQ(dataClass.GetItem("A"), &rows[0]);
  EXPECT_EQ(dataClass.GetSize(), 16u);
}

TEST(KXDataClassLayout, EmptyTableGivesARegisteredClassWithoutItems) {
  // A table with nothing but its end row still counts as a table, so the class registers. With a
  // null table the constructor would not do so, as the import test shows.
  DataItem rows[] = {{}};
  const TKXDataClass dataClass("DC_T_CLASS_EMPTY", 3, rows, 0, nullptr, nullptr, true);
  EXPECT_EQ(dataClass.GetCount(), 0u);
  EXPECT_EQ(dataClass.GetSize(), 0u);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_EMPTY"), &dataClass);
}

TEST(KXDataClassItems, LookupByNameAndIndex) {
  DataItem rows[] = {ItemRow("Nazev", dtString), ItemRow("Cena", dtDouble), {}};
  const TKXDataClass dataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(dataClass.GetItem("Cena"), &rows[1]);
  // Names are matched with their case.
  EXPECT_EQ(dataClass.GetItem("cena"), nullptr);
  // The cast selects the overload for text, where null is a valid argument that finds nothing.
  EXPECT_EQ(dataClass.GetItem(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(dataClass.GetItem(0u), &rows[0]);
  // Indexes run from 0 to the count less one, so 2 is the first one out of range.
  EXPECT_EQ(dataClass.GetItem(2u), nullptr);
}

// Kinds 1 to 3 map to bits 0 to 2: kinds 1 and 3 give 0x01 + 0x04 = 0x05. Kind 4 leaves the flag
// as it was, and kind 0 tests false even with all bits set.
TEST(KXDataClassItems, FlagHelpersSetAndTestOneBitByKind) {
  std::uint8_t flag = 0;
  SetItemFlag(flag, 1, true);
  SetItemFlag(flag, 3, true);
  SetItemFlag(flag, 4, true);
  EXPECT_EQ(flag, 0x05);
  SetItemFlag(flag, 1, false);
  EXPECT_EQ(flag, 0x04);
  EXPECT_TRUE(GetItemFlag(flag, 3));
  EXPECT_FALSE(GetItemFlag(flag, 2));
  EXPECT_FALSE(GetItemFlag(0xFF, 0));
}

TEST(KXDataClassItems, RunTimeRowsAreOwnedAndUnstored) {
  TKXDataClass dataClass(nullptr, 0, nullptr, 0, nullptr, nullptr, false);
  std::string name = "Pole";
  dataClass.InsertItem(name.c_str(), dtArray, int(dtWord), 3);
  // Overwriting the caller's string shows that the class keeps its own copy of the name; a kept
  // pointer would no longer match "Pole".
  name = "changed";
  const DataItem* row = dataClass.GetItem("Pole");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->stored, 0);
  EXPECT_EQ(row->sub.Number(), std::uint32_t(dtWord));
  EXPECT_EQ(row->count, 3);
  // A row added at run time is laid out by the same stride rule as one from a table, and the class
  // size grows with it.
  EXPECT_EQ(dataClass.GetSize(), std::uint32_t(row->offset) + 3 * kxdata::ArrayStride(dtWord));
}

// A record's buffer is laid out for the rows known when it was made, so a new row is refused with
// an exception while a record lives. Destroying the record lifts the refusal.
TEST(KXDataClassItems, RowsCannotBeAddedWhileRecordsExist) {
  TKXDataClass dataClass(nullptr, 0, nullptr, 0, nullptr, nullptr, false);
  dataClass.InsertItem("A", dtDword, nullptr, 0);
  auto record = std::make_unique<TKXDataClassObject>(&dataClass);
  EXPECT_THROW(dataClass.InsertItem("B", dtDword, nullptr, 0), EKXException);
  record.reset();
  EXPECT_NO_THROW(dataClass.InsertItem("B", dtDword, nullptr, 0));
}

// The order of the members matters: each table precedes the class built on it, and element
// precedes the root rows that point to it. Destruction runs in reverse, so both classes leave the
// registry before their tables go, and the next test can register the same names again.
class KXDataClassPaths : public testing::Test {
 protected:
  DataItem elementRows[3] = {ItemRow("Nazev", dtString), ItemRow("Pole", dtArray, dtByte, 4), {}};
  TKXDataClass element{"DC_T_CLASS_ELEMENT", 1, elementRows, 0, nullptr, nullptr, true};
  DataItem rootRows[5] = {ItemRow("Polozky", dtList, &element), ItemRow("Klient", dtDataObject, &element),
                          ItemRow("Odkaz", dtDataLink, nullptr), ItemRow("Cena", dtDouble), {}};
  TKXDataClass root{"DC_T_CLASS_ROOT", 1, rootRows, 0, nullptr, nullptr, true};
};

// The walk needs only classes, no records: a list or data object row leads on to its sub-class,
// and "%" or "#7" stands for a list element. A path that stops at the element gives null, because
// an element has no row of its own.
TEST_F(KXDataClassPaths, GetItemExFollowsSubClasses) {
  const struct {
    const char* path;
    // A plain row such as Cena ends the walk and the rest of the path is ignored, whereas a link
    // without a sub-class gives null when the path goes on. An index into an array gives the
    // array's row, even "#9" on an array of 4.
    const DataItem* row;
  } cases[] = {
      {"Cena", &rootRows[3]},
      {"Cena.anything", &rootRows[3]},
      {"Polozky", &rootRows[0]},
      {"Polozky.%.Nazev", &elementRows[0]},
      {"Polozky.#7.Nazev", &elementRows[0]},
      {"Polozky.%", nullptr},
      {"Klient.Nazev", &elementRows[0]},
      {"Klient.Pole.#9", &elementRows[1]},
      {"Odkaz.Nazev", nullptr},
      {"Chybi.Nazev", nullptr},
      {"%", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(root.GetItemEx(c.path, 3), c.row) << c.path;
}

TEST_F(KXDataClassPaths, SubTypesAreCheckedAgainstTheRegistries) {
  // This row carries a null class pointer. A list is incorrect without a class, while a data
  // object row with null is accepted.
  const DataItem unregistered = ItemRow("X", dtList, static_cast<TKXDataClass*>(nullptr));
  const struct {
    DataItem row;
    // Array element types must be known codes, so 31 and 0 fail. A bundle names its class as text,
    // which must be one that can be found. Types without a sub-type pass.
    bool correct;
  } cases[] = {
      {ItemRow("L", dtList, &element), true},
      {unregistered, false},
      {ItemRow("D", dtDataObject, nullptr), true},
      {ItemRow("A", dtArray, dtDouble, 2), true},
      {ItemRow("A", dtArray, 31, 2), false},
      {ItemRow("A", dtArray, 0, 2), false},
      {ItemRow("B", dtBundle, "TKXList"), true},
      {ItemRow("B", dtBundle, "TNeniTrida"), false},
      {ItemRow("S", dtString), true},
  };
  for (const auto& c : cases) EXPECT_EQ(TKXDataClass::IsCorrectSubType(&c.row), c.correct) << c.row.name;
}

// The first registration keeps the name. The second class's destructor must not remove the entry
// by name alone, or it would take the first class out with it.
TEST(KXDataClassRegistry, SecondClassOfANameIsRefusedAndItsDestructionKeepsTheFirst) {
  DataItem firstRows[] = {ItemRow("A", dtByte), {}};
  DataItem secondRows[] = {ItemRow("B", dtByte), {}};
  TKXDataClass first("DC_T_CLASS_TWICE", 1, firstRows, 0, nullptr, nullptr, true);
  {
    TKXDataClass second("DC_T_CLASS_TWICE", 2, secondRows, 0, nullptr, nullptr, true);
    EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_TWICE"), &first);
  }
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_TWICE"), &first);
  EXPECT_TRUE(TKXDataClass::IsRegistredDC(&first));
}

// A lookup tries the exact name first and falls back to the alias only when nothing is registered
// under it. The inner scope registers the aliased name itself, which then takes precedence.
TEST(KXDataClassRegistry, AliasesStandInForRenamedClasses) {
  DataItem podlaziRows[] = {ItemRow("A", dtByte), {}};
  const TKXDataClass podlazi("DC_PODLAZI", 1, podlaziRows, 0, nullptr, nullptr, true);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_PODLAZI_VECNA"), &podlazi);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_HB_KONSTRUKCE"), nullptr);
  {
    DataItem vecnaRows[] = {ItemRow("B", dtByte), {}};
    const TKXDataClass vecna("DC_PODLAZI_VECNA", 1, vecnaRows, 0, nullptr, nullptr, true);
    EXPECT_EQ(TKXDataClass::FindDataClass("DC_PODLAZI_VECNA"), &vecna);
  }
  EXPECT_EQ(TKXDataClass::FindDataClass(static_cast<const char*>(nullptr)), nullptr);
}

TEST(KXDataClassRegistry, UnregisteredAndUndeclaredClassesStayOut) {
  DataItem rows[] = {ItemRow("A", dtByte), {}};
  const TKXDataClass hidden("DC_T_CLASS_HIDDEN", 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_HIDDEN"), nullptr);
  // A default-constructed class has neither name nor rows until Declare supplies them and, with
  // the last argument true, registers it.
  TKXDataClass later;
  EXPECT_EQ(later.GetName(), nullptr);
  DataItem laterRows[] = {ItemRow("B", dtWord), {}};
  later.Declare("DC_T_CLASS_LATER", 4, laterRows, 0, nullptr, nullptr, true);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_LATER"), &later);
  EXPECT_EQ(later.GetVersion(), 4);
}

TEST(KXDataClassRegistry, ImportRegistersClassesNotYetKnown) {
  // A class without a table is not registered by its constructor.
  TKXDataClass imported("DC_T_CLASS_IMPORTED", 1, nullptr, 0, nullptr, nullptr, true);
  // The false flag is remembered by the class, so a later import leaves it out too.
  TKXDataClass refused("DC_T_CLASS_REFUSED", 1, nullptr, 0, nullptr, nullptr, false);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_IMPORTED"), nullptr);
  // Declared after both classes, the container is destroyed before the objects it points to.
  TKXContainerN<TKXDataClass> container;
  container.Insert(imported.GetName(), &imported);
  container.Insert(refused.GetName(), &refused);
  TKXDataClass::ImportClasses(container);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_IMPORTED"), &imported);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_REFUSED"), nullptr);
}

TEST(KXDataClassRegistry, LastClassTakesTheRegistryWithIt) {
  // The count of 1 and the missing registry at the end hold only if no other class is registered
  // in the process, so the test steps aside otherwise.
  if (TKXDataClass::HasRegistry()) GTEST_SKIP() << "classes of the program are registered";
  {
    DataItem rows[] = {ItemRow("A", dtByte), {}};
    const TKXDataClass only("DC_T_CLASS_ONLY", 1, rows, 0, nullptr, nullptr, true);
    EXPECT_TRUE(TKXDataClass::HasRegistry());
    EXPECT_EQ(TKXDataClass::GetRegisteredCount(), 1u);
  }
  EXPECT_FALSE(TKXDataClass::HasRegistry());
  DataItem rows[] = {ItemRow("A", dtByte), {}};
  // Registering after the registry has gone must create it again.
  const TKXDataClass next("DC_T_CLASS_NEXT", 1, rows, 0, nullptr, nullptr, true);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_T_CLASS_NEXT"), &next);
}

}  // namespace

namespace {

// Lookups repeated through the same text find what the text names at the time: the same
// buffer holding another name, a name looked up in another class, and a class made anew
// where a gone one lay.
TEST(KXDataClassItems, RepeatedLookupsFindWhatTheTextNamesNow) {
  DataItem rows[] = {ItemRow("Cena", dtDouble), ItemRow("Plocha", dtDouble), ItemRow("Cenik", dtString), {}};
  const TKXDataClass prices(nullptr, 1, rows, 0, nullptr, nullptr, false);
  char buffer[] = "Cena";
  // The second round asks with the same address and text, so it also covers an answer taken from
  // an earlier lookup.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(prices.GetItem(std::string_view(buffer)), &rows[0]);
  // Four bytes include the terminator, so the buffer now reads "Cen" at an unchanged address.
  std::memcpy(buffer, "Cen", 4);
  EXPECT_EQ(prices.GetItem(std::string_view(buffer)), nullptr);
  std::memcpy(buffer, "Plo", 4);
  EXPECT_EQ(prices.GetItem(std::string_view(buffer)), nullptr);
  EXPECT_EQ(prices.GetItem(std::string_view(buffer, 2)), nullptr);
  char longer[] = "Cenik";
  // The view's length limits the name, not the terminator: four characters of "Cenik" are "Ceni",
  // which no row has. The repeat after the full name was found shows that this hit does not answer
  // for the shorter view.
  EXPECT_EQ(prices.GetItem(std::string_view(longer, 4)), nullptr) << "Ceni";
  EXPECT_EQ(prices.GetItem(std::string_view(longer)), &rows[2]);
  EXPECT_EQ(prices.GetItem(std::string_view(longer, 4)), nullptr);
  char path[] = "Cena.Plocha";
  EXPECT_EQ(prices.GetItem(std::string_view(path, 4)), &rows[0]) << "the path's first component";
  EXPECT_EQ(prices.GetItem(std::string_view(path)), nullptr);
  EXPECT_EQ(prices.GetItem(std::string_view(path, 4)), &rows[0]);

  DataItem otherRows[] = {ItemRow("Plocha", dtDword), ItemRow("Cena", dtDword), {}};
  const TKXDataClass areas(nullptr, 1, otherRows, 0, nullptr, nullptr, false);
  const char* name = "Cena";
  EXPECT_EQ(prices.GetItem(name), &rows[0]);
  // The pointer is the same for both classes, so an answer remembered by text alone would return a
  // row of prices here.
  EXPECT_EQ(areas.GetItem(name), &otherRows[1]);
  EXPECT_EQ(prices.GetItem(name), &rows[0]);

  // Building both classes in one buffer guarantees the same address. Placement new leaves
  // destruction to the explicit calls, and the first class must be destroyed before the second is
  // built over it.
  alignas(TKXDataClass) unsigned char place[sizeof(TKXDataClass)];
  auto* first = new (place) TKXDataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(first->GetItem(name), &rows[0]);
  first->~TKXDataClass();
  auto* second = new (place) TKXDataClass(nullptr, 1, otherRows, 0, nullptr, nullptr, false);
  EXPECT_EQ(second->GetItem(name), &otherRows[1]) << "a class in the place of a gone one";
  second->~TKXDataClass();
}

// A path's first component is found anew whenever the text at the same place or the class
// has changed since the last lookup, also between lookups of whole names and of paths.
TEST(KXDataClassItems, PathLookupsFindTheFirstComponentTheTextHoldsNow) {
  DataItem rows[] = {ItemRow("Cena", dtDouble), ItemRow("Plocha", dtDouble), ItemRow("Cenik", dtString), {}};
  TKXDataClass prices(nullptr, 1, rows, 0, nullptr, nullptr, false);
  char path[16] = "Cena.Plocha";
  struct Case {
    const char* text;
    const DataItem* row;
    std::size_t length;
  };
  // Neighbouring cases differ by little at the same address: "Cenaa" runs on past a name just
  // found, "Cen.a" puts the dot one character earlier. A text without a dot is its own first
  // component, "Cena." leads with "Cena", and an empty first component finds nothing.
  const Case cases[] = {
      {"Cena.Plocha", &rows[0], 4}, {"Cena.Plocha", &rows[0], 4}, {"Cenik", &rows[2], 5}, {"Cena", &rows[0], 4},
      {"Cenaa", nullptr, 0},        {"Cen.a", nullptr, 0},        {"Cena.", &rows[0], 4}, {"Plocha", &rows[1], 6},
      {".Cena", nullptr, 0},        {"", nullptr, 0},             {"Cena", &rows[0], 4},
  };
  for (const Case& c : cases) {
    std::strcpy(path, c.text);
    std::size_t length = 0;
    EXPECT_EQ(prices.GetLeadingItem(path, length), c.row) << c.text;
    // The length is checked only when a row was found; the zeros in the table for misses are not
    // compared.
    if (c.row) EXPECT_EQ(length, c.length) << c.text;
  }
  std::strcpy(path, "Cena.Plocha");
  std::size_t length = 0;
  EXPECT_EQ(prices.GetLeadingItem(path, length), &rows[0]);
  EXPECT_EQ(prices.GetItem(std::string_view(path)), nullptr) << "the whole path is no name";
  EXPECT_EQ(prices.GetItem(std::string_view(path, 4)), &rows[0]);
  EXPECT_EQ(prices.GetLeadingItem(nullptr, length), nullptr);

  // A name with a dot is a row's name only when looked up whole: as a path it leads with the
  // part before the dot.
  prices.InsertItem("Cena.Plocha", dtDword, DataSub(), 0);
  const DataItem* dotted = prices.GetItem(std::string_view("Cena.Plocha"));
  ASSERT_NE(dotted, nullptr);
  // The row's own name serves as the text, looked up whole, then as a path, then whole again. Both
  // kinds of lookup see one address but must give different rows, so neither may reuse the other's
  // answer.
  EXPECT_EQ(prices.GetItem(std::string_view(dotted->name)), dotted);
  EXPECT_EQ(prices.GetLeadingItem(dotted->name, length), &rows[0]);
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(prices.GetItem(std::string_view(dotted->name)), dotted);

  DataItem otherRows[] = {ItemRow("Plocha", dtDword), ItemRow("Cena", dtDword), {}};
  const TKXDataClass areas(nullptr, 1, otherRows, 0, nullptr, nullptr, false);
  const char* item = "Cena.Plocha";
  EXPECT_EQ(prices.GetLeadingItem(item, length), &rows[0]);
  // Cena is the second row in areas and the first in prices, so going back and forth shows which
  // class answered.
  EXPECT_EQ(areas.GetLeadingItem(item, length), &otherRows[1]);
  EXPECT_EQ(prices.GetLeadingItem(item, length), &rows[0]);

  alignas(TKXDataClass) unsigned char place[sizeof(TKXDataClass)];
  auto* first = new (place) TKXDataClass(nullptr, 1, rows, 0, nullptr, nullptr, false);
  EXPECT_EQ(first->GetLeadingItem(item, length), &rows[0]);
  first->~TKXDataClass();
  auto* second = new (place) TKXDataClass(nullptr, 1, otherRows, 0, nullptr, nullptr, false);
  EXPECT_EQ(second->GetLeadingItem(item, length), &otherRows[1]) << "a class in the place of a gone one";
  second->~TKXDataClass();
}

// Only text that cannot change is found again without a look at its name: the program's
// literals, never a buffer on the stack or on the heap.
TEST(KXDataClassItems, OnlyTheProgramsLiteralsCountAsConstantText) {
  // Storage that lasts for the whole run is not the criterion: this table and the writable array
  // below are both static, but only the const one counts as constant.
  static const char constantTable[] = "Cena";
  char onStack[] = "Cena";
  const auto onHeap = std::make_unique<char[]>(8);
  static char writable[] = "Cena";
  EXPECT_TRUE(kxrecentrows::IsProgramConstant("Cena.Plocha"));
  EXPECT_TRUE(kxrecentrows::IsProgramConstant(constantTable));
  EXPECT_FALSE(kxrecentrows::IsProgramConstant(onStack));
  EXPECT_FALSE(kxrecentrows::IsProgramConstant(onHeap.get()));
  EXPECT_FALSE(kxrecentrows::IsProgramConstant(writable));
}

}  // namespace
