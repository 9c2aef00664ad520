/*
 * Exercises records whose layout comes from a TKXDataClass: values are reached by text path, such
 * as Seznam.#0.Nazev, and carry flag bytes that steer copying and ownership. The tests follow a
 * record from its initial values through assignment, change of class, growth, purging and
 * streaming, and count live probe objects to see who releases what. The fixture's classes outlive
 * the records made in a test body. The last tests cover the empty object, whose instances answer
 * from shared values.
 */
#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataEmptyObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXRecordStartImage.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataItemRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A Basic object that counts how many of its kind are alive.
class TDataProbe : public TKXBasic {
 public:
  static _class_description* class_desc;
  static int alive;
  // Registers the probe under its class name with one function that makes an empty instance and
  // one that copies, so code knowing only the name or the base type can create probes. SetUp calls
  // it before every test, so registering the same name again has to work.
  static void RegisterClass() {
    class_desc = TKXClass::RegistryClass(
        "TDataProbe", "TKXBasic", [] { return static_cast<TKXBasic*>(new TDataProbe); },
        [](const TKXBasic* source) {
          // Copies through the key constructor, because the implicit copy constructor would not
          // raise alive and the counts would end too low.
          return static_cast<TKXBasic*>(new TDataProbe(static_cast<const TDataProbe*>(source)->key));
        });
  }

  explicit TDataProbe(std::int32_t k = 0) : key(k) { ++alive; }
  ~TDataProbe() override { --alive; }

  _class_description* _get_class_desc() const override { return class_desc; }
  void Write(TStream* stream) override { ::Write(stream, key); }
  void Read(TStream* stream) override { ::Read(stream, key); }
  void BasicAssign(TKXBasic* source) override { key = static_cast<TDataProbe*>(source)->key; }

  std::int32_t key;
};

_class_description* TDataProbe::class_desc = nullptr;
int TDataProbe::alive = 0;

int initCalls = 0;

// Leaves values that a new record does not have by itself: a scalar double starts at 0.0, not NaN,
// and a text starts empty. NaN in Cena or vychozi in Nazev therefore shows that the function ran.
void InitWithCena(TKXDataObject* record) {
  ++initCalls;
  record->SetDouble("Cena", KX_NaN);
  record->SetString("Nazev", TKXString("vychozi"));
}

class KXDataRecords : public testing::Test {
 protected:
  void SetUp() override {
    TDataProbe::RegisterClass();
    initCalls = 0;
  }

  // An empty row closes each table, as the class is passed no count of the rows. The table stands
  // before its class because members are initialized in the order of declaration.
  DataItem itemRows[3] = {ItemRow("Nazev", dtString), ItemRow("Cena", dtDouble), {}};
  TKXDataClass item{"DC_T_REC_ITEM", 1, itemRows, 0, InitWithCena, nullptr, true};
  // Shares Nazev with item but declares Cena as dtInt32 instead of dtDouble, so a transfer between
  // the two classes has one row that matches and one that doesn't.
  DataItem otherRows[3] = {ItemRow("Nazev", dtString), ItemRow("Cena", dtInt32), {}};
  TKXDataClass other{"DC_T_REC_OTHER", 1, otherRows, 0, nullptr, nullptr, true};
  DataItem allRows[21] = {
      ItemRow("Bool", dtBool),          ItemRow("Byte", dtByte),          ItemRow("Word", dtWord),
      ItemRow("Dword", dtDword),        ItemRow("Qword", dtQword),        ItemRow("Int8", dtInt8),
      ItemRow("Int16", dtInt16),        ItemRow("Int32", dtInt32),        ItemRow("Int64", dtInt64),
      ItemRow("Double", dtDouble),      ItemRow("String", dtString),      ItemRow("Rich", dtRichText),
      ItemRow("Vzorec", dtExpression),  ItemRow("Soubor", dtFile),        ItemRow("Seznam", dtList, &item),
      ItemRow("Balik", dtBundle, "TDataProbe"), ItemRow("Objekt", dtDataObject, &item), ItemRow("Zaklad", dtBasic),
      ItemRow("Pole", dtArray, dtDouble, 3), ItemRow("Texty", dtArray, dtString, 2), {}};
  TKXDataClass all{"DC_T_REC_ALL", 1, allRows, 0, nullptr, nullptr, true};
};

// An unset integer holds a reserved value rather than zero: the largest one for unsigned types, as
// 0xFF for a byte, and for signed types -128 in dtInt8, -32768 in dtInt16 and named constants in
// the wider ones. A scalar double starts at 0.0, while doubles in an array start as NaN.
TEST_F(KXDataRecords, NewRecordsStartEmptyWithInitialFlags) {
  TKXDataClassObject record(&all);
  EXPECT_FALSE(record.GetBool("Bool"));
  EXPECT_EQ(record.GetByte("Byte"), 0xFF);
  EXPECT_EQ(record.GetWord("Word"), 0xFFFF);
  EXPECT_EQ(record.GetDword("Dword"), 0xFFFFFFFFu);
  EXPECT_EQ(record.GetQword("Qword"), ~0ull);
  EXPECT_EQ(record.GetInt8("Int8"), -128);
  EXPECT_EQ(record.GetInt16("Int16"), -32768);
  EXPECT_EQ(record.GetInt32("Int32"), kEmptyInt32);
  EXPECT_EQ(record.GetInt64("Int64"), kEmptyInt64);
  EXPECT_EQ(record.GetDouble("Double"), 0.0);
  EXPECT_TRUE(std::isnan(record.GetDouble("Pole.#2")));
  EXPECT_TRUE(record.GetString("String").IsEmpty());
  EXPECT_TRUE(record.GetString("Texty.#1").IsEmpty());
  EXPECT_TRUE(record.GetRichText("Rich")->IsEmpty());
  EXPECT_EQ(record.GetList("Seznam")->GetCount(), 0);
  EXPECT_EQ(record.GetDataObject("Objekt"), nullptr);
  EXPECT_EQ(record.GetBasic("Zaklad"), nullptr);
  EXPECT_TRUE(record.GetFile("Soubor")->IsEmpty());
  std::uint8_t requested = 0;
  for (const char* path : {"Bool", "String", "Seznam", "Pole.#0", "Pole.#2", "Zaklad"})
    EXPECT_EQ(*record.GetFlagData(path, requested, 0xFFFF), kItemFlagInitial) << path;
}

// Records of one class start alike, the later ones as the first, but each makes the objects
// its items hold for itself: a text, rich text, expression, file, list or bundle of one is never
// another's.
TEST_F(KXDataRecords, EachNewRecordStartsAsTheFirstWithObjectsOfItsOwn) {
  auto first = std::make_unique<TKXDataClassObject>(&all);
  TKXDataClassObject second(&all);
  TKXDataClassObject third(&all);
  for (TKXDataClassObject* record : {&second, &third}) {
    EXPECT_EQ(record->GetByte("Byte"), 0xFF);
    EXPECT_EQ(record->GetInt16("Int16"), -32768);
    EXPECT_EQ(record->GetDouble("Double"), 0.0);
    EXPECT_TRUE(std::isnan(record->GetDouble("Pole.#0")));
    EXPECT_TRUE(std::isnan(record->GetDouble("Pole.#2")));
    EXPECT_EQ(record->GetDataObject("Objekt"), nullptr);
    EXPECT_EQ(record->GetBasic("Zaklad"), nullptr);
    std::uint8_t requested = 0;
    for (const char* path : {"Bool", "Qword", "String", "Seznam", "Balik", "Pole.#0", "Pole.#2", "Texty.#1", "Zaklad"})
      EXPECT_EQ(*record->GetFlagData(path, requested, 0xFFFF), kItemFlagInitial) << path;
  }
  const struct {
    const char* path;
    std::uint8_t type;
  } objects[] = {{"String", dtString}, {"Rich", dtRichText}, {"Vzorec", dtExpression}, {"Soubor", dtFile},
                 {"Seznam", dtList},   {"Balik", dtBundle},  {"Texty.#0", dtString},   {"Texty.#1", dtString}};
  for (const auto& object : objects) {
    std::uint8_t requested = object.type;
    void* inFirst = first->GetData(object.path, requested, 0xFFFF);
    void* inSecond = second.GetData(object.path, requested, 0xFFFF);
    ASSERT_NE(inFirst, nullptr) << object.path;
    ASSERT_NE(inSecond, nullptr) << object.path;
    // Reads the pointer stored in the slot. Comparing slot addresses would prove nothing, as the
    // slots of two records differ even when they point to one shared object.
    EXPECT_NE(*static_cast<void**>(inFirst), nullptr) << object.path;
    EXPECT_NE(*static_cast<void**>(inFirst), *static_cast<void**>(inSecond)) << object.path;
  }
  first->SetString("Texty.#1", TKXString("jen prvni"));
  first.reset();
  EXPECT_TRUE(second.GetString("Texty.#1").IsEmpty());
  EXPECT_EQ(second.GetList("Seznam")->GetCount(), 0);
}

// A record's texts and expressions are made together with it: their values hold while the
// record grows, changes class, is copied, reset and read again, and a rich text or file that a
// caller puts into its slot in place of the record's own is still released with the record.
TEST_F(KXDataRecords, TextsAndExpressionsMadeWithTheRecordHoldThroughEveryChangeOfIt) {
  const std::string longText(200, 'x');
  DataItem ownRows[4] = {ItemRow("Nazev", dtString), ItemRow("Vzorec", dtExpression), ItemRow("Rich", dtRichText), {}};
  TKXDataClass own("DC_T_REC_OWN_OBJECTS", 1, ownRows, 0, nullptr, nullptr, true);
  auto record = std::make_unique<TKXDataClassObject>(&own);
  record->SetString("Nazev", TKXString(longText.c_str()));
  record->SetExpression("Vzorec", TKXExpression("12.5*8+3.25"));
  // GetRichText returns the slot itself by reference, so the caller deletes the record's object
  // before storing another; the record then owns the new one.
  delete record->GetRichText("Rich");
  record->GetRichText("Rich") = new TWPRtfStorage;
  // Twenty added rows enlarge the record, and the values set before must survive. Adding rows is
  // allowed only while no other record uses the class, so copy is made afterwards.
  for (int i = 0; i < 20; ++i) record->InsertItem(("Pridany " + std::to_string(i)).c_str(), dtString, nullptr, 0);
  record->SetString("Pridany 19", TKXString("pridany"));
  EXPECT_EQ(record->GetString("Nazev"), longText.c_str());
  EXPECT_EQ(record->GetExpression("Vzorec"), "12.5*8+3.25");

  TKXDataClassObject copy(record.get());
  EXPECT_EQ(copy.GetString("Nazev"), longText.c_str());
  EXPECT_EQ(copy.GetString("Pridany 19"), "pridany");

  // The two rows stand in the opposite order here, so the values have to be found by name and type
  // and not by position.
  DataItem switchedRows[3] = {ItemRow("Vzorec", dtExpression), ItemRow("Nazev", dtString), {}};
  TKXDataClass switched("DC_T_REC_SWITCHED", 1, switchedRows, 0, nullptr, nullptr, true);
  record->SetDataClass(&switched);
  EXPECT_EQ(record->GetString("Nazev"), longText.c_str());
  EXPECT_EQ(record->GetExpression("Vzorec"), "12.5*8+3.25");

  TMemoryStream stream;
  record->Write(&stream);
  // Assigning null puts the record back to a new record's values, so the texts checked after Read
  // can come only from the stream.
  record->Assign(nullptr);
  EXPECT_TRUE(record->GetString("Nazev").IsEmpty());
  stream.SetPosition(0);
  record->Read(&stream);
  EXPECT_EQ(record->GetString("Nazev"), longText.c_str());
  EXPECT_EQ(record->GetExpression("Vzorec"), "12.5*8+3.25");
  record.reset();
}

// Purging a record walks only the rows its class's start buffer lists as holding objects:
// every row whose value a record releases is among them, and no row of numbers, pointers or
// Basic objects (which the record releases as objects it made).
TEST_F(KXDataRecords, TheRowsAPurgeReleasesAreExactlyThoseHoldingObjects) {
  TKXDataClassObject record(&all);
  std::vector<std::string> held;
  for (const DataItem* row : all.StartImage().HeldRows()) held.emplace_back(row->name);
  // Objekt is listed although it starts as null, because it may hold a record later. Pole is left
  // out since its doubles need no release, while Texty counts because its elements are texts.
  EXPECT_EQ(held, (std::vector<std::string>{"String", "Rich", "Vzorec", "Soubor", "Seznam", "Balik", "Objekt", "Texty"}));
  // MadeStartImage answers with a buffer that already exists, without making one. Adding a row
  // discards the buffer, since it no longer matches the rows of the class.
  EXPECT_EQ(all.MadeStartImage(), &all.StartImage());
  record.InsertItem("Pridany", dtString, nullptr, 0);
  EXPECT_EQ(all.MadeStartImage(), nullptr);
}

// A row added to a class whose earlier records are gone starts in the next record with its
// initial value and flag, and the rows before it keep theirs.
TEST_F(KXDataRecords, RowAddedAfterEarlierRecordsStartsInTheNextRecord) {
  DataItem rows[3] = {ItemRow("Pocet", dtWord), ItemRow("Popis", dtString), {}};
  TKXDataClass grown("DC_T_REC_GROWN", 1, rows, 0, nullptr, nullptr, true);
  {
    // Makes the class prepare start values for its two rows, and is gone before more are added. If
    // the class kept using those values unchanged, the three new rows would begin in the next
    // record without their own.
    TKXDataClassObject before(&grown);
    EXPECT_EQ(before.GetWord("Pocet"), 0xFFFF);
  }
  grown.InsertItem("Cislo", dtDword, DataSub(), 0);
  grown.InsertItem("Poznamka", dtString, DataSub(), 0);
  grown.InsertItem("Hodnoty", dtArray, DataSub(int(dtDouble)), 2);
  TKXDataClassObject after(&grown);
  EXPECT_EQ(after.GetWord("Pocet"), 0xFFFF);
  EXPECT_EQ(after.GetDword("Cislo"), 0xFFFFFFFFu);
  EXPECT_TRUE(std::isnan(after.GetDouble("Hodnoty.#1")));
  after.SetString("Poznamka", TKXString("nova"));
  EXPECT_EQ(after.GetString("Poznamka"), "nova");
  EXPECT_TRUE(after.GetString("Popis").IsEmpty());
  std::uint8_t requested = 0;
  for (const char* path : {"Pocet", "Cislo", "Poznamka", "Hodnoty.#0", "Hodnoty.#1"})
    EXPECT_EQ(*after.GetFlagData(path, requested, 0xFFFF), kItemFlagInitial) << path;
}

TEST_F(KXDataRecords, InitFunctionRunsForNewRecordsButNotForCopies) {
  TKXDataClassObject record(&item);
  EXPECT_EQ(initCalls, 1);
  EXPECT_TRUE(std::isnan(record.GetDouble("Cena")));
  record.SetString("Nazev", TKXString("upraveno"));
  // Had the copy run InitWithCena after taking the values, Nazev would read vychozi again and
  // initCalls would be 2.
  const TKXDataClassObject copy(record);
  EXPECT_EQ(initCalls, 1);
  EXPECT_EQ(const_cast<TKXDataClassObject&>(copy).GetString("Nazev"), "upraveno");
  EXPECT_EQ(TKXDataClassObject(static_cast<const TKXDataClassObject*>(nullptr)).GetDataClass(), nullptr);
}

// A record without a class has no rows, so each query falls back: 0xFFFF for the version, 0 for
// TestData and 0xFFFF from GetRichTextDefaultEC. Assigning null to it must be accepted, and
// CreateDCO of null gives null rather than such a record.
TEST_F(KXDataRecords, ObjectWithoutClassAnswersNothing) {
  TKXDataClassObject record;
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_EQ(record.GetVersion(), 0xFFFF);
  EXPECT_EQ(record.TestData("Nazev"), 0);
  EXPECT_EQ(record.GetRichTextDefaultEC("Nazev", 0xFFFF), 0xFFFF);
  record.Assign(nullptr);
  EXPECT_EQ(TKXDataClassObject::CreateDCO(nullptr), nullptr);
}

TEST_F(KXDataRecords, PurgeKeepsTheClassAndDropsTheValues) {
  TKXDataClassObject record(&item);
  record.PurgeData();
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_EQ(record.GetDataClass(), &item);
  EXPECT_EQ(record.GetVersion(), 1);
  // Assigning null rebuilds the values the purge dropped. InitWithCena runs again on the way,
  // which is why Nazev is vychozi and not an empty text.
  record.Assign(nullptr);
  EXPECT_FALSE(record.IsEmpty());
  EXPECT_EQ(record.GetString("Nazev"), "vychozi");
}

TEST_F(KXDataRecords, AssignMatchesNamesAndTypes) {
  TKXDataClassObject source(&item);
  source.SetString("Nazev", TKXString("Dum"));
  source.SetDouble("Cena", 5.5);
  TKXDataClassObject target(&other);
  target.SetInt32("Cena", 17);
  // Nazev is dtString in both classes and is copied. Cena is dtDouble in the source and dtInt32 in
  // the target, so 5.5 is neither copied nor converted and 17 stays.
  target.Assign(&source);
  EXPECT_EQ(target.GetString("Nazev"), "Dum");
  EXPECT_EQ(target.GetInt32("Cena"), 17);
}

TEST_F(KXDataRecords, AssignTakesTheFlagButKeepsTheValueWhenBitOneIsClear) {
  TKXDataClassObject source(&item);
  TKXDataClassObject target(&item);
  source.SetString("Nazev", TKXString("novy"));
  target.SetString("Nazev", TKXString("stary"));
  std::uint8_t requested = 0;
  *source.GetFlagData("Nazev", requested, 0xFFFF) = 0x00;
  // The source flag says not to copy the value, so stary stays, but the flag byte itself goes
  // over. From then on the target's item is marked the same way, and would be skipped if this
  // record were assigned onward.
  target.Assign(&source);
  EXPECT_EQ(target.GetString("Nazev"), "stary");
  EXPECT_EQ(*target.GetFlagData("Nazev", requested, 0xFFFF), 0x00);
}

TEST_F(KXDataRecords, AssignCopiesEveryKindOfValue) {
  TKXDataClassObject source(&all);
  source.SetBool("Bool", true);
  source.SetQword("Qword", 0x0102030405060708ull);
  source.SetString("String", TKXString("text"));
  source.GetRichText("Rich")->GetRtfText()->SetRtf("{\\rtf1 r}");
  source.SetExpression("Vzorec", TKXExpression("1+2"));
  source.GetFile("Soubor")->ChangeName("a.txt");
  source.SetDouble("Pole.#1", 2.5);
  source.SetString("Texty.#1", TKXString("druhy"));
  // Objekt is null in a new record, so it must be created before a path can lead through it to
  // Nazev.
  source.CreateDataObject("Objekt", 0xFFFF);
  source.SetString("Objekt.Nazev", TKXString("pod"));
  source.SetBasic("Zaklad", new TDataProbe(9));
  TKXDataClassObject target(&all);
  target.Assign(&source);
  EXPECT_TRUE(target.GetBool("Bool"));
  EXPECT_EQ(target.GetQword("Qword"), 0x0102030405060708ull);
  EXPECT_EQ(target.GetString("String"), "text");
  EXPECT_EQ(target.GetRichText("Rich")->GetRtfText()->GetRtf(), "{\\rtf1 r}");
  EXPECT_EQ(target.GetExpression("Vzorec"), "1+2");
  EXPECT_EQ(target.GetFile("Soubor")->FileName(), "a.txt");
  EXPECT_EQ(target.GetDouble("Pole.#1"), 2.5);
  EXPECT_EQ(target.GetString("Texty.#1"), "druhy");
  EXPECT_EQ(target.GetString("Objekt.Nazev"), "pod");
  EXPECT_NE(target.GetDataObject("Objekt"), source.GetDataObject("Objekt"));
  ASSERT_NE(target.GetBasic("Zaklad"), nullptr);
  EXPECT_NE(target.GetBasic("Zaklad"), source.GetBasic("Zaklad"));
  EXPECT_EQ(static_cast<TDataProbe*>(target.GetBasic("Zaklad"))->key, 9);
  // SetBasic does not hand over ownership, so source will not release this probe and the test
  // must. The copy in target was made by the record and is released with it.
  delete source.GetBasic("Zaklad");
}

TEST_F(KXDataRecords, AssignLeavesTheTargetsOwnershipBitAlone) {
  // A list on the stack that the target may fill but must never delete. Declared first, it also
  // outlives the target that points to it.
  TKXList foreign;
  TKXDataClassObject target(&all);
  delete target.GetList("Seznam");
  target.SetList("Seznam", &foreign);
  std::uint8_t requested = 0;
  *target.GetFlagData("Seznam", requested, 0xFFFF) |= kItemFlagNotOwned;
  TKXDataClassObject source(&all);
  source.GetList("Seznam")->Insert(new TKXDataClassObject(&item));
  target.Assign(&source);
  // The other flag bits come from the source while the not-owned bit stays; without it the target
  // would delete a stack object on destruction. Assign fills the list already in the slot, so the
  // new element lands in foreign.
  EXPECT_EQ(*target.GetFlagData("Seznam", requested, 0xFFFF), kItemFlagInitial | kItemFlagNotOwned);
  EXPECT_EQ(foreign.GetCount(), 1);
}

TEST_F(KXDataRecords, AssignOfListsShortensOrGrowsTheTarget) {
  const struct {
    int sourceCount;
    int targetCount;
  } cases[] = {{5, 7}, {5, 2}, {0, 3}, {3, 3}};
  for (const auto& c : cases) {
    TKXDataClassObject source(&all);
    TKXDataClassObject target(&all);
    for (int i = 0; i < c.sourceCount; ++i) {
      // Elements of class other, although the list's class is item: Assign carries Nazev over by
      // name, and the target's elements still end up as item records.
      auto* element = new TKXDataClassObject(&other);
      element->SetString("Nazev", TKXString(std::to_string(i).c_str()));
      source.GetList("Seznam")->Insert(element);
    }
    for (int i = 0; i < c.targetCount; ++i) target.GetList("Seznam")->Insert(new TKXDataClassObject(&item));
    target.Assign(&source);
    TKXList* list = target.GetList("Seznam");
    ASSERT_EQ(list->GetCount(), c.sourceCount);
    for (int i = 0; i < c.sourceCount; ++i) {
      EXPECT_EQ(target.GetString("Seznam.%.Nazev", std::uint16_t(i)), std::to_string(i));
      EXPECT_EQ(static_cast<TKXDataClassObject*>(list->GetItem(std::uint16_t(i)))->GetDataClass(), &item);
    }
  }
}

TEST_F(KXDataRecords, AssignOfBundlesCopiesByClassName) {
  TKXDataClassObject source(&all);
  TKXDataClassObject target(&all);
  source.GetBundle("Balik")->Insert(new TDataProbe(1));
  source.GetBundle("Balik")->Insert(new TDataProbe(2));
  target.GetBundle("Balik")->Insert(new TDataProbe(7));
  target.Assign(&source);
  TKXList* bundle = target.GetBundle("Balik");
  ASSERT_EQ(bundle->GetCount(), 2);
  EXPECT_EQ(static_cast<TDataProbe*>(bundle->GetItem(0))->key, 1);
  EXPECT_EQ(static_cast<TDataProbe*>(bundle->GetItem(1))->key, 2);
}

// A record of which the predicate holds makes any record of its class that it is assigned to,
// whatever that one was assigned before, write the same bytes; one change that Assign would
// not carry over, or would carry over only as a copy of an object, makes it false.
TEST_F(KXDataRecords, AWholeAssignmentIsToldApartFromOneThatLeavesSomethingBehind) {
  // Declared outside the loop because the list in one case only refers to it, so it has to outlive
  // that list.
  TKXDataClassObject referenced(&item);
  const auto flag = [](TKXDataClassObject& record, const char* path) -> std::uint8_t& {
    std::uint8_t requested = 0;
    return *record.GetFlagData(path, requested, 0xFFFF);
  };
  using FlagOf = std::uint8_t& (*)(TKXDataClassObject&, const char*);
  const struct {
    const char* label;
    // The case lambdas capture nothing so that they convert to plain function pointers. The flag
    // helper therefore arrives as an argument, and +flag at the call turns it into a pointer as
    // well.
    void (*change)(TKXDataClassObject& record, TKXDataClassObject& referenced, FlagOf flag);
    bool whole;
  } cases[] = {
      {"values of every kind", [](TKXDataClassObject&, TKXDataClassObject&, FlagOf) {}, true},
      {"an item not marked to be copied",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf flag) { flag(record, "Dword") = kItemFlagDefault; },
       false},
      {"an item not owned",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf flag) { flag(record, "Double") |= kItemFlagNotOwned; },
       false},
      {"a sub-record's item not marked to be copied",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf flag) { flag(record, "Objekt.Cena") = 0; }, false},
      {"a list element's item not marked to be copied",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf flag) { flag(record, "Seznam.#0.Nazev") = 0; },
       false},
      {"a later text array element's flag changed",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf flag) { flag(record, "Texty.#1") = kItemFlagAssigned; },
       false},
      {"a list element of another class",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf) {
         record.GetList("Seznam")->Insert(new TKXDataClassObject(nullptr));
       },
       false},
      {"a list element only referenced",
       [](TKXDataClassObject& record, TKXDataClassObject& other, FlagOf) { record.GetList("Seznam")->InsertRef(&other); },
       false},
      {"a bundle element",
       [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf) { record.GetBundle("Balik")->Insert(new TDataProbe(3)); },
       false},
      {"a Basic object", [](TKXDataClassObject& record, TKXDataClassObject&, FlagOf) { record.SetBasic("Zaklad", new TDataProbe(4)); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case starts from the same values, for which the predicate holds as the first case
    // shows, so a false answer comes from the one change alone.
    TKXDataClassObject source(&all);
    source.SetDword("Dword", 7);
    source.SetDouble("Double", 2.5);
    source.SetString("String", TKXString("text"));
    source.SetExpression("Vzorec", TKXExpression("1+2"));
    source.SetDouble("Pole.#2", 4.5);
    source.SetString("Texty.#1", TKXString("druhy"));
    source.CreateDataObject("Objekt", 0xFFFF);
    source.SetDouble("Objekt.Cena", 3.0);
    source.GetList("Seznam")->Insert(new TKXDataClassObject(&item));
    source.SetString("Seznam.#0.Nazev", TKXString("prvni"));
    c.change(source, referenced, +flag);
    EXPECT_EQ(source.IsAssignedWhole(), c.whole);
    if (c.whole) {
      // Gives the target leftovers that differ from the source: three list elements against one,
      // another Dword, and a sub-record with another name. Equal bytes after the second Assign
      // mean that none of them got through.
      TKXDataClassObject earlier(&all);
      earlier.SetDword("Dword", 9);
      for (int i = 0; i < 3; ++i) earlier.GetList("Seznam")->Insert(new TKXDataClassObject(&item));
      earlier.SetString("Seznam.#1.Nazev", TKXString("jiny"));
      earlier.CreateDataObject("Objekt", 0xFFFF);
      earlier.SetString("Objekt.Nazev", TKXString("jiny"));
      TKXDataClassObject target(&all);
      target.Assign(&earlier);
      target.Assign(&source);
      TMemoryStream written;
      TMemoryStream expected;
      target.Write(&written);
      source.Write(&expected);
      EXPECT_TRUE(written.Bytes() == expected.Bytes());
    }
    // A probe stored with SetBasic stays the caller's, so source will not release it.
    if (c.label == std::string("a Basic object")) delete source.GetBasic("Zaklad");
  }
}

TEST_F(KXDataRecords, BasicObjectsTheCallerPutInStayTheCallers) {
  const int before = TDataProbe::alive;
  TDataProbe mine(3);
  {
    TKXDataClassObject record(&all);
    record.SetBasic("Zaklad", &mine);
    TKXDataClassObject source(&all);
    // The source's Zaklad is null, which empties the slot without releasing mine. The probe is
    // then put back so that the record's destruction is tested as well.
    record.Assign(&source);
    EXPECT_EQ(record.GetBasic("Zaklad"), nullptr);
    record.SetBasic("Zaklad", &mine);
  }
  EXPECT_EQ(TDataProbe::alive, before + 1);
}

TEST_F(KXDataRecords, BasicObjectsTheRecordCopiedAreReleasedWithIt) {
  const int before = TDataProbe::alive;
  TDataProbe held(4);
  {
    TKXDataClassObject source(&all);
    source.SetBasic("Zaklad", &held);
    TKXDataClassObject target(&all);
    target.Assign(&source);
    // Assigning twice must leave one copy, not two: held plus one copy gives before + 2, where a
    // leaked first copy would give before + 3.
    target.Assign(&source);
    EXPECT_EQ(TDataProbe::alive, before + 2);
  }
  EXPECT_EQ(TDataProbe::alive, before + 1);
}

TEST_F(KXDataRecords, ACopiedBasicThatWasReplacedIsLeftToTheCaller) {
  TDataProbe held(4);
  TDataProbe mine(5);
  TKXBasic* made = nullptr;
  {
    TKXDataClassObject source(&all);
    source.SetBasic("Zaklad", &held);
    TKXDataClassObject target(&all);
    target.Assign(&source);
    made = target.GetBasic("Zaklad");
    // Replacing the copy ends the record's claim to it: destroying target releases neither made
    // nor mine. So made is fetched before this call and deleted by the test.
    target.SetBasic("Zaklad", &mine);
  }
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(static_cast<TDataProbe*>(made)->key, 4);
  delete made;
}

TEST_F(KXDataRecords, SetDataClassKeepsMatchingValuesOverTheInitFunction) {
  TKXDataClassObject record(&other);
  record.SetString("Nazev", TKXString("zachovano"));
  record.SetInt32("Cena", 5);
  // The new class's init function sets vychozi and NaN, but values whose name and type match win
  // over it. Nazev keeps zachovano; the dtInt32 value 5 finds no row of its type named Cena in
  // item, so NaN remains.
  record.SetDataClass(&item);
  EXPECT_EQ(record.GetDataClass(), &item);
  EXPECT_EQ(record.GetString("Nazev"), "zachovano");
  EXPECT_TRUE(std::isnan(record.GetDouble("Cena")));
  EXPECT_EQ(initCalls, 1);
  record.SetDataClass(&item);
  EXPECT_EQ(record.GetString("Nazev"), "zachovano");
  record.SetDataClass(nullptr);
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_EQ(record.GetDataClass(), nullptr);
}

TEST_F(KXDataRecords, SetDataClassRenamedItemLosesItsValue) {
  DataItem renamedRows[3] = {ItemRow("Jmeno", dtString), ItemRow("Cena", dtInt32), {}};
  TKXDataClass renamed("DC_T_REC_RENAMED", 1, renamedRows, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&other);
  record.SetString("Nazev", TKXString("ztraceno"));
  record.SetInt32("Cena", 8);
  TKXDataClassObject model(&renamed);
  // Takes the class from another record, not its values. The text in Nazev finds no row of that
  // name and is dropped, while Cena matches in name and type and keeps 8.
  record.SetDataClass(&model);
  EXPECT_TRUE(record.GetString("Jmeno").IsEmpty());
  EXPECT_EQ(record.GetInt32("Cena"), 8);
}

TEST_F(KXDataRecords, InsertItemGrowsOnlyARecordThatHasItsClassAlone) {
  TKXDataClass own(nullptr, 0, nullptr, 0, nullptr, nullptr, false);
  own.InsertItem("A", dtString, nullptr, 0);
  TKXDataClassObject record(&own);
  record.SetString("A", TKXString("zustava"));
  for (int i = 0; i < 40; ++i) record.InsertItem(("N" + std::to_string(i)).c_str(), dtDouble, nullptr, 0);
  EXPECT_EQ(record.GetString("A"), "zustava");
  EXPECT_EQ(record.GetDouble("N39"), 0.0);
  record.SetDouble("N39", 1.5);
  EXPECT_EQ(record.GetDouble("N39"), 1.5);
  TKXDataClassObject second(&own);
  // Two records now use the class, and growing it would leave second with values for fewer rows
  // than its class has. The refusal must leave the class unchanged, so B is absent from it
  // afterwards.
  EXPECT_THROW(record.InsertItem("B", dtDword, nullptr, 0), EKXException);
  EXPECT_EQ(own.GetItem("B"), nullptr);
}

TEST_F(KXDataRecords, RegisteredFunctionsMakeAndCopyRecords) {
  TKXDataClassObject record(&item);
  record.SetString("Nazev", TKXString("kopie"));
  std::unique_ptr<TKXBasic> copy(record.Duplicate());
  auto* copied = dynamic_cast<TKXDataClassObject*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetString("Nazev"), "kopie");
  EXPECT_EQ(record.GetName(), "TKXDataClassObject");
  std::unique_ptr<TKXBasic> made(TKXClass("TKXDataClassObject").CreateInstance());
  EXPECT_TRUE(static_cast<TKXDataClassObject*>(made.get())->IsEmpty());
  EXPECT_EQ(record.GetInternalData(), static_cast<TKXDataObject*>(&record));
  EXPECT_TRUE(TKXClass(&record).IsParent(TKXClass("TKXDataObject")));
  EXPECT_FALSE(TKXClass("TKXDataBaseObject").IsNull());
}

TEST(KXDataEmptyObject, EveryPathYieldsASharedEmpty) {
  TKXDataEmptyObject* empty = TKXDataEmptyObject::Shared();
  EXPECT_TRUE(empty->IsDataEmptyObject());
  // Any path leads back to the same object, so chained lookups such as a.b and then c.d don't meet
  // null. GetFlagData and GetBasic are exceptions: they return null, and callers still have to
  // check.
  EXPECT_EQ(empty->GetDataObject("cokoli"), empty);
  EXPECT_EQ(empty->GetDataObject("a.b")->GetString("c.d").Length(), 0u);
  EXPECT_EQ(empty->GetDouble("x"), 0.0);
  EXPECT_EQ(empty->GetDword("x"), 0u);
  std::uint8_t requested = 0;
  EXPECT_EQ(empty->GetFlagData("x", requested, 0), nullptr);
  EXPECT_EQ(empty->GetBasic("x"), nullptr);
  EXPECT_EQ(empty->TestData("x"), 0);
  EXPECT_EQ(empty->GetRichTextDefaultEC("x", 0), 0xFFFF);
  EXPECT_EQ(empty->GetList("x")->GetCount(), 0);
  EXPECT_TRUE(empty->GetRichText("x")->IsEmpty());
}

TEST(KXDataEmptyObject, ChangesToItsValuesAreSharedByAllItsUsers) {
  TKXDataEmptyObject own;
  own.GetString("a") = "sdileno";
  EXPECT_EQ(TKXDataEmptyObject::Shared()->GetString("b"), "sdileno");
  // The text lives in storage common to all instances, so leaving it set would show up in later
  // tests.
  own.GetString("a") = "";
}

TEST(KXDataEmptyObject, DestroyingOneClearsTheSharedList) {
  auto* empty = new TKXDataEmptyObject;
  // Goes into the one list shared by all instances, so it is visible through Shared() too.
  // Deleting this instance empties that list even for users who still hold another.
  empty->GetList("x")->Insert(new TKXList);
  EXPECT_EQ(TKXDataEmptyObject::Shared()->GetList("y")->GetCount(), 1);
  delete empty;
  EXPECT_EQ(TKXDataEmptyObject::Shared()->GetList("y")->GetCount(), 0);
}

}  // namespace
