#include "core/data/KXItemKey.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataEmptyObject.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"
#include "tests/support/DataItemRows.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Two classes that hold the same names at other places, one of them a nested record's class.
struct ItemKeyClasses {
  DataItem partRows[3] = {ItemRow("Plocha", dtDouble), ItemRow("Cena", dtDouble), {}};
  TKXDataClass part{nullptr, 1, partRows, 0, nullptr, nullptr, false};
  DataItem wholeRows[10] = {ItemRow("Cena", dtDouble),      ItemRow("Hotovo", dtBool),
                            ItemRow("Druh", dtByte),        ItemRow("Kod", dtDword),
                            ItemRow("Popis", dtString),     ItemRow("OP", dtExpression),
                            ItemRow("Body", dtArray, DataSub(int(dtDouble)), 3),
                            ItemRow("Cast", dtDataObject, &part), ItemRow("Prvky", dtList, &part),
                            {}};
  TKXDataClass whole{nullptr, 1, wholeRows, 0, nullptr, nullptr, false};
};

// A key answers for every record exactly what the record's getter by name answers, and writes
// where the setter by name writes, whatever the records' classes in turn: the same name at
// another place of another class, a name the class lacks, a row a name alone does not reach
// (an Array), a path of two names, and a record that is no class's record.
TEST(KXItemKey, AnswersWhatTheLookupByNameAnswersInRecordsOfAnyClassInTurn) {
  ItemKeyClasses classes;
  TKXDataClassObject whole(&classes.whole);
  whole.CreateDataObject("Cast", TKXDataObject::kNoIndex);
  TKXDataClassObject part(&classes.part);
  TKXDataEmptyObject empty;
  whole.SetDouble("Cena", 1250.5);
  whole.SetBool("Hotovo", true);
  whole.SetByte("Druh", 7);
  whole.SetDword("Kod", 4242);
  whole.SetString("Popis", "Dlazba");
  whole.SetExpression("OP", TKXExpression("2*3"));
  whole.SetDouble("Body", 3.5, 1);
  whole.SetDouble("Cast.Cena", 80.25);
  part.SetDouble("Cena", 99.0);
  part.SetDouble("Plocha", 12.0);

  TKXDataObject* const records[] = {&whole, &part, &whole, &empty, whole.GetDataObject("Cast"), &part, &whole};
  for (const char* name : {"Cena", "Plocha", "Hotovo", "Druh", "Kod", "Popis", "OP", "Body", "Cast.Cena", "Chybi",
                           "Prvky"}) {
    TKXItemKey key(name);
    for (int round = 0; round < 2; ++round) {
      for (TKXDataObject* record : records) {
        SCOPED_TRACE(testing::Message() << name << " in a record of " << (record == &whole ? "the whole" : "another"));
        EXPECT_EQ(&key.GetDouble(*record), &record->GetDouble(name));
        EXPECT_EQ(&key.GetBool(*record), &record->GetBool(name));
        EXPECT_EQ(&key.GetByte(*record), &record->GetByte(name));
        EXPECT_EQ(&key.GetDword(*record), &record->GetDword(name));
        EXPECT_EQ(&key.GetString(*record), &record->GetString(name));
        EXPECT_EQ(&key.GetExpression(*record), &record->GetExpression(name));
        EXPECT_EQ(&key.GetList(*record), &record->GetList(name));
      }
    }
  }

  TKXItemKey price("Cena");
  for (TKXDataObject* record : records) price.SetDouble(*record, 5.0);
  EXPECT_EQ(whole.GetDouble("Cena"), 5.0);
  EXPECT_EQ(part.GetDouble("Cena"), 5.0);
  EXPECT_EQ(whole.GetDouble("Cast.Cena"), 5.0);
  EXPECT_EQ(part.GetDouble("Plocha"), 12.0) << "the other class's item at the whole's place";
}

// A key that found its row in a class that is gone finds the row anew in a class made where
// the gone one lay, with the name at another place.
TEST(KXItemKey, FindsTheRowAnewInAClassMadeWhereAGoneOneLay) {
  DataItem firstRows[] = {ItemRow("Cena", dtDouble), {}};
  DataItem secondRows[] = {ItemRow("Plocha", dtDouble), ItemRow("Druh", dtByte), ItemRow("Cena", dtDouble), {}};
  alignas(TKXDataClass) unsigned char place[sizeof(TKXDataClass)];
  TKXItemKey price("Cena");

  auto* first = new (place) TKXDataClass(nullptr, 1, firstRows, 0, nullptr, nullptr, false);
  {
    TKXDataClassObject record(first);
    record.SetDouble("Cena", 10.0);
    EXPECT_EQ(price.GetDouble(record), 10.0);
  }
  first->~TKXDataClass();

  auto* second = new (place) TKXDataClass(nullptr, 1, secondRows, 0, nullptr, nullptr, false);
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(place));
  {
    TKXDataClassObject record(second);
    record.SetDouble("Plocha", 1.0);
    record.SetDouble("Cena", 20.0);
    EXPECT_EQ(price.GetDouble(record), 20.0) << "the row of the class now in the gone one's place";
    price.SetDouble(record, 30.0);
    EXPECT_EQ(record.GetDouble("Cena"), 30.0);
    EXPECT_EQ(record.GetDouble("Plocha"), 1.0);
  }
  second->~TKXDataClass();
}

// A name the class lacked when the key first asked is found once the class has a row of it.
TEST(KXItemKey, FindsARowAddedToTheClassAfterItsFirstAnswer) {
  DataItem rows[] = {ItemRow("Cena", dtDouble), {}};
  TKXDataClass prices(nullptr, 1, rows, 0, nullptr, nullptr, false);
  TKXItemKey area("Plocha");
  {
    TKXDataClassObject record(&prices);
    EXPECT_EQ(&area.GetDouble(record), &record.GetDouble("Plocha")) << "the shared answer of a missing item";
  }
  prices.InsertItem("Plocha", dtDouble, DataSub(), 0);
  TKXDataClassObject record(&prices);
  record.SetDouble("Plocha", 64.5);
  EXPECT_EQ(area.GetDouble(record), 64.5);
  EXPECT_EQ(&area.GetDouble(record), &record.GetDouble("Plocha"));
}

}  // namespace
