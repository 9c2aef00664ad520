/*
 * Checks TKXList with data records as elements: copying them with Assign, and reading them back
 * when their class is no longer known. The fixture supplies one record class and Element builds
 * records of it, which the lists then own. Locals of a test are destroyed before the fixture, so
 * the records go before the class they were built on.
 */
#include "core/data/KXList.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "tests/support/DataItemRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KXListData : public testing::Test {
 protected:
  // The caller must hand the new record to a list, which then destroys it.
  TKXDataClassObject* Element(const char* name) {
    auto* element = new TKXDataClassObject(&item);
    element->SetString("Nazev", TKXString(name));
    return element;
  }

  // Declared before item, which is built from it, because members are initialised in order of
  // declaration.
  DataItem itemRows[2] = {ItemRow("Nazev", dtString), {}};
  TKXDataClass item{"DC_T_LIST_ITEM", 1, itemRows, 0, nullptr, nullptr, true};
};

TEST_F(KXListData, AssignMakesOwnedCopiesOfDataRecords) {
  TKXList source;
  for (const char* name : {"a", "b", "c"}) source.Insert(Element(name));
  TKXList list;
  // This earlier element must be gone after Assign, which replaces the content.
  list.Insert(Element("stary"));
  list.Assign(&source);
  ASSERT_EQ(list.GetCount(), 3);
  for (std::uint16_t i = 0; i < 3; ++i) {
    EXPECT_NE(list.GetItem(i), source.GetItem(i));
    EXPECT_FALSE(list.IsReference(i));
  }
  // Changing the copy must leave the source record at "b".
  static_cast<TKXDataObject*>(list.GetItem(1))->SetString("Nazev", TKXString("zmena"));
  EXPECT_EQ(static_cast<TKXDataObject*>(source.GetItem(1))->GetString("Nazev"), "b");
  EXPECT_EQ(static_cast<TKXDataObject*>(list.GetItem(2))->GetString("Nazev"), "c");
  list.Assign(nullptr);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(KXListData, AssignOfAnElementThatIsNoRecordRaisesAndChangesNothing) {
  TKXList source;
  source.Insert(Element("a"));
  // A list is no data record. The valid "a" before it must not reach the target either.
  source.Insert(new TKXList);
  TKXList list;
  list.Insert(Element("zustava"));
  EXPECT_THROW(list.Assign(&source), EKXException);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(static_cast<TKXDataObject*>(list.GetItem(0))->GetString("Nazev"), "zustava");
}

TEST_F(KXListData, UnknownAwareReadTakesRecordsOfUnknownClasses) {
  TMemoryStream stream;
  {
    // The inner scope ends the life of the class before the stream is read, so its name is unknown
    // by then. The list, declared later, is destroyed first.
    DataItem goneRows[3] = {ItemRow("Nazev", dtString), ItemRow("Kod", dtWord), {}};
    TKXDataClass gone("DC_T_LIST_GONE", 1, goneRows, 0, nullptr, nullptr, true);
    TKXList written;
    auto* record = new TKXDataClassObject(&gone);
    record->SetString("Nazev", TKXString("zmizela"));
    record->SetWord("Kod", 12);
    written.Insert(record);
    written.Insert(Element("znama"));
    written.Write(&stream);
  }
  stream.SetPosition(0);
  TKXList strict;
  EXPECT_THROW(strict.Read(&stream, false), EKXException);
  // The refused read has moved the position, so the stream is rewound.
  stream.SetPosition(0);
  TKXList list;
  list.Read(&stream, true);
  EXPECT_EQ(stream.Remaining(), 0);
  ASSERT_EQ(list.GetCount(), 2);
  auto* first = static_cast<TKXDataClassObject*>(list.GetItem(0));
  // The generic record still gives its values by field name.
  EXPECT_TRUE(first->IsGeneric());
  EXPECT_EQ(first->GetString("Nazev"), "zmizela");
  EXPECT_EQ(first->GetWord("Kod"), 12);
  EXPECT_EQ(static_cast<TKXDataObject*>(list.GetItem(1))->GetString("Nazev"), "znama");
}

TEST_F(KXListData, UnknownAwareReadOfAnotherVersionReadsNothing) {
  TMemoryStream stream;
  ::Write(&stream, std::uint16_t(1));
  stream.SetPosition(0);
  TKXList list;
  list.Insert(Element("a"));
  list.Read(&stream, true);
  // Two bytes are the version number alone, and the list keeps its element.
  EXPECT_EQ(stream.GetPosition(), 2);
  EXPECT_EQ(list.GetCount(), 1);
}

}  // namespace
