#include "core/data/KXItemKey.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataEmptyObject.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"
#include "tests/support/DataItemRows.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <iterator>
#include <new>

namespace {

// Three classes that hold the same names at other places, one of them a nested record's class.
struct ItemKeyClasses {
  DataItem partRows[3] = {ItemRow("Plocha", dtDouble), ItemRow("Cena", dtDouble), {}};
  TKXDataClass part{nullptr, 1, partRows, 0, nullptr, nullptr, false};
  DataItem otherRows[5] = {ItemRow("Kod", dtByte), ItemRow("Druh", dtDword), ItemRow("Popis", dtString),
                           ItemRow("Cena", dtDouble), {}};
  TKXDataClass other{nullptr, 1, otherRows, 0, nullptr, nullptr, false};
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
  // Keys and names are compared on items that some of the records lack, too.
  const ExpectUnresolvedRecordPaths unresolved;
  ItemKeyClasses classes;
  TKXDataClassObject whole(&classes.whole);
  whole.CreateDataObject("Cast", TKXDataObject::kNoIndex);
  TKXDataClassObject part(&classes.part);
  TKXDataClassObject other(&classes.other);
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
  other.SetDouble("Cena", 17.0);
  other.SetString("Popis", "Plot");

  TKXDataObject* const records[] = {&whole, &part,  &whole, &empty, whole.GetDataObject("Cast"), &part,
                                    &other, &whole, &other, &part,  &other};
  for (const char* name : {"Cena", "Plocha", "Hotovo", "Druh", "Kod", "Popis", "OP", "Body", "Cast.Cena", "Chybi",
                           "Prvky"}) {
    TKXItemKey key(name);
    for (int round = 0; round < 2; ++round) {
      for (TKXDataObject* record : records) {
        SCOPED_TRACE(testing::Message() << name << " in a record of " << (record == &whole ? "the whole" : "another"));
        EXPECT_EQ(&key.GetDouble(*record), &record->GetDouble(name));
        EXPECT_EQ(&key.GetBool(*record), &record->GetBool(name));
        EXPECT_EQ(&key.GetByte(*record), &record->GetByte(name));
        EXPECT_EQ(&key.GetWord(*record), &record->GetWord(name));
        EXPECT_EQ(&key.GetDword(*record), &record->GetDword(name));
        EXPECT_EQ(&key.GetString(*record), &record->GetString(name));
        EXPECT_EQ(&key.GetExpression(*record), &record->GetExpression(name));
        EXPECT_EQ(&key.GetList(*record), &record->GetList(name));
        EXPECT_EQ(&key.GetBundle(*record), &record->GetBundle(name));
        const TKXKeyedRecord keyed(*record);
        EXPECT_EQ(&key.GetDouble(keyed), &record->GetDouble(name));
        EXPECT_EQ(&key.GetBool(keyed), &record->GetBool(name));
        EXPECT_EQ(&key.GetString(keyed), &record->GetString(name));
      }
    }
  }

  TKXItemKey price("Cena");
  for (TKXDataObject* record : records) price.SetDouble(*record, 5.0);
  EXPECT_EQ(whole.GetDouble("Cena"), 5.0);
  EXPECT_EQ(part.GetDouble("Cena"), 5.0);
  EXPECT_EQ(other.GetDouble("Cena"), 5.0);
  EXPECT_EQ(whole.GetDouble("Cast.Cena"), 5.0);
  EXPECT_EQ(part.GetDouble("Plocha"), 12.0) << "the other class's item at the whole's place";

  // The sub-record an item holds and the type a record's item has, for sub-records, numbers,
  // lists, rows a name alone does not reach and names a class lacks.
  for (const char* name : {"Cast", "Cena", "Prvky", "Body", "Popis", "Cast.Cena", "Chybi"}) {
    TKXItemKey key(name);
    for (int round = 0; round < 2; ++round) {
      for (TKXDataObject* record : records) {
        SCOPED_TRACE(testing::Message() << name << " in a record of " << (record == &whole ? "the whole" : "another"));
        EXPECT_EQ(&key.GetDataObject(*record), &record->GetDataObject(name));
        EXPECT_EQ(key.TestData(*record), record->TestData(name));
      }
    }
  }
  EXPECT_EQ(TKXItemKey("Cast").GetDataObject(whole), whole.GetDataObject("Cast"));
  EXPECT_NE(whole.GetDataObject("Cast"), nullptr);
  EXPECT_EQ(TKXItemKey("Cena").TestData(whole), dtDouble);
  EXPECT_EQ(TKXItemKey("Chybi").TestData(whole), 0);

}

// The keys of names written in the code write where the setters by name write, in records of
// classes that lay their items out in other orders or lack them, taken in turn.
TEST(KXItemKey, KeysOfWrittenNamesWriteWhereTheSettersByNameWrite) {
  // Keys and names are compared on items that some of the records lack, too.
  const ExpectUnresolvedRecordPaths unresolved;
  DataItem forwardRows[] = {ItemRow("Hotovo", dtBool), ItemRow("Druh", dtByte),    ItemRow("Patro", dtWord),
                            ItemRow("Kod", dtDword),   ItemRow("Cena", dtDouble), ItemRow("Popis", dtString), {}};
  DataItem backwardRows[] = {ItemRow("Popis", dtString), ItemRow("Cena", dtDouble), ItemRow("Kod", dtDword),
                             ItemRow("Patro", dtWord),   ItemRow("Druh", dtByte),   ItemRow("Hotovo", dtBool), {}};
  DataItem priceRows[] = {ItemRow("Cena", dtDouble), {}};
  TKXDataClass forward(nullptr, 1, forwardRows, 0, nullptr, nullptr, false);
  TKXDataClass backward(nullptr, 1, backwardRows, 0, nullptr, nullptr, false);
  TKXDataClass prices(nullptr, 1, priceRows, 0, nullptr, nullptr, false);
  TKXDataClassObject a(&forward), b(&backward), c(&prices), d(&forward);
  c.SetDouble("Cena", 1.0);
  TKXDataObject* const records[] = {&a, &b, &c, &d, &c, &b, &a};
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < std::size(records); ++i) {
      TKXDataObject* record = records[i];
      const bool complete = record != &c;
      const double price = 10.0 * round + (record == &b ? 1 : record == &d ? 2 : 0);
      ItemKey<"Hotovo">().SetBool(*record, round % 2 == 1);
      ItemKey<"Druh">().SetByte(*record, std::uint8_t(round + 1));
      ItemKey<"Patro">().SetWord(*record, std::uint16_t(300 + round));
      ItemKey<"Kod">().SetDword(*record, 70000u + round);
      ItemKey<"Cena">().SetDouble(*record, price);
      if (round == 2) ItemKey<"Popis">().SetString(*record, TKXString("Plot"));
      else if (round == 0) ItemKey<"Popis">().SetString(*record, AnsiString("Plot"));
      else ItemKey<"Popis">().SetString(*record, "Zed");
      SCOPED_TRACE(testing::Message() << "round " << round << ", record " << i);
      EXPECT_EQ(record->GetDouble("Cena"), price);
      EXPECT_EQ(&ItemKey<"Cena">().GetDouble(*record), &record->GetDouble("Cena"));
      if (!complete) continue;
      EXPECT_EQ(record->GetBool("Hotovo"), round % 2 == 1);
      EXPECT_EQ(record->GetByte("Druh"), round + 1);
      EXPECT_EQ(record->GetWord("Patro"), 300 + round);
      EXPECT_EQ(record->GetDword("Kod"), 70000u + round);
      EXPECT_STREQ(record->GetString("Popis").c_str(), round == 1 ? "Zed" : "Plot");
      EXPECT_EQ(&ItemKey<"Patro">().GetWord(*record), &record->GetWord("Patro"));
    }
  }
}

// The key of a sub-record's item answers what the path of both names answers: in records whose
// sub-record lies at other places, whose sub-record was never made, whose item of that name is
// a list or a number rather than a sub-record, and in a record that is no class's record.
TEST(KXItemKey, PathKeysAnswerWhatThePathAnswers) {
  // Keys and names are compared on items that some of the records lack, too.
  const ExpectUnresolvedRecordPaths unresolved;
  DataItem roomRows[] = {ItemRow("Plocha", dtDouble), {}};
  TKXDataClass room(nullptr, 1, roomRows, 0, nullptr, nullptr, false);
  DataItem partRows[] = {ItemRow("Druh", dtByte),    ItemRow("Patro", dtWord),
                         ItemRow("Kod", dtDword),    ItemRow("Hotovo", dtBool),
                         ItemRow("Popis", dtString), ItemRow("Mistnosti", dtList, &room),
                         {}};
  TKXDataClass part(nullptr, 1, partRows, 0, nullptr, nullptr, false);
  DataItem firstRows[] = {ItemRow("Cast", dtDataObject, &part), {}};
  DataItem secondRows[] = {ItemRow("Cena", dtDouble), ItemRow("Cast", dtDataObject, &part), {}};
  DataItem listRows[] = {ItemRow("Cast", dtList, &part), {}};
  DataItem numberRows[] = {ItemRow("Cast", dtDword), {}};
  TKXDataClass first(nullptr, 1, firstRows, 0, nullptr, nullptr, false);
  TKXDataClass second(nullptr, 1, secondRows, 0, nullptr, nullptr, false);
  TKXDataClass listed(nullptr, 1, listRows, 0, nullptr, nullptr, false);
  TKXDataClass numbered(nullptr, 1, numberRows, 0, nullptr, nullptr, false);
  TKXDataClassObject a(&first), b(&second), unmade(&first), list(&listed), number(&numbered);
  TKXDataEmptyObject empty;
  a.CreateDataObject("Cast", TKXDataObject::kNoIndex);
  b.CreateDataObject("Cast", TKXDataObject::kNoIndex);
  a.SetDword("Cast.Kod", 11);
  b.SetDword("Cast.Kod", 22);
  b.SetString("Cast.Popis", "Sklep");
  number.SetDword("Cast", 5);
  TKXDataObject* const records[] = {&a, &b, &unmade, &a, &list, &number, &empty, &b, &a};
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < std::size(records); ++i) {
      TKXDataObject& record = *records[i];
      SCOPED_TRACE(testing::Message() << "record " << i);
      EXPECT_EQ(&(ItemPath<"Cast", "Druh">().GetByte(record)), &record.GetByte("Cast.Druh"));
      EXPECT_EQ(&(ItemPath<"Cast", "Patro">().GetWord(record)), &record.GetWord("Cast.Patro"));
      EXPECT_EQ(&(ItemPath<"Cast", "Kod">().GetDword(record)), &record.GetDword("Cast.Kod"));
      EXPECT_EQ(&(ItemPath<"Cast", "Hotovo">().GetBool(record)), &record.GetBool("Cast.Hotovo"));
      EXPECT_EQ(&(ItemPath<"Cast", "Popis">().GetString(record)), &record.GetString("Cast.Popis"));
      EXPECT_EQ(&(ItemPath<"Cast", "Mistnosti">().GetList(record)), &record.GetList("Cast.Mistnosti"));
    }
  }
  EXPECT_EQ((ItemPath<"Cast", "Kod">().GetDword(b)), 22u);
  EXPECT_STREQ((ItemPath<"Cast", "Popis">().GetString(b).c_str()), "Sklep");
  EXPECT_NE((ItemPath<"Cast", "Mistnosti">().GetList(b)), nullptr);
}

// A key that found its row in a class that is gone finds the row anew in a class made where
// the gone one lay, with the name at another place.
TEST(KXItemKey, FindsTheRowAnewInAClassMadeWhereAGoneOneLay) {
  DataItem firstRows[] = {ItemRow("Cena", dtDouble), {}};
  DataItem secondRows[] = {ItemRow("Plocha", dtDouble), ItemRow("Druh", dtByte), ItemRow("Cena", dtDouble), {}};
  alignas(TKXDataClass) unsigned char place[sizeof(TKXDataClass)];
  TKXItemKey price("Cena");

  DataItem stableRows[] = {ItemRow("Druh", dtByte), ItemRow("Cena", dtDouble), {}};
  TKXDataClass stable(nullptr, 1, stableRows, 0, nullptr, nullptr, false);
  TKXDataClassObject kept(&stable);
  kept.SetDouble("Cena", 5.0);

  auto* first = new (place) TKXDataClass(nullptr, 1, firstRows, 0, nullptr, nullptr, false);
  {
    TKXDataClassObject record(first);
    record.SetDouble("Cena", 10.0);
    EXPECT_EQ(price.GetDouble(record), 10.0);
    EXPECT_EQ(price.GetDouble(kept), 5.0) << "both classes kept";
    EXPECT_EQ(price.GetDouble(record), 10.0);
  }
  first->~TKXDataClass();
  EXPECT_EQ(price.GetDouble(kept), 5.0);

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
  // Keys and names are compared on items that some of the records lack, too.
  const ExpectUnresolvedRecordPaths unresolved;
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
