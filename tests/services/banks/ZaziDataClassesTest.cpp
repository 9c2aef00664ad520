/*
 * Holds the layout of the record classes behind the ZAZI export: item order, item types, the
 * classes of nested records and the values a new record starts with. The classes are global
 * objects shared by the tests, registered once before the first of them. The last test takes them
 * out of the registry and has to put them back, since code that runs later may look them up.
 */
#include "services/banks/lb/ZaziDataClasses.h"

#include "core/TaxaroVersion.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/CommonRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ZaziDataClassesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterZaziDataClasses(); }
};

TEST_F(ZaziDataClassesTest, TheExportRecordHoldsItsItemsInOrder) {
  // The count is asserted first, so a shifted or missing item is reported here before the cases
  // read by index.
  ASSERT_EQ(DC_ZAZI_XML_EXPORT.GetCount(), 76u);
  struct Case {
    std::uint32_t index;
    const char* name;
    std::uint8_t type;
    // Class of the nested record or of the list's rows; null for a plain value.
    TKXDataClass* sub;
  };
  // A sample spread over the record, which is enough to notice an insertion: one item added near
  // the start moves the later cases to other indexes.
  const Case cases[] = {
      {0, "XSD verze", dtString, nullptr},          {3, "Kod odhadu", dtString, nullptr},
      {13, "Pocet obyvatel", dtDword, nullptr},     {14, "Kod KU", dtDword, nullptr},
      {15, "Objednatel", dtDataObject, &DC_ADRESA}, {16, "Vlastnici", dtList, &DC_VLASTNIK},
      {17, "Adresa nemovitosti", dtDataObject, &DC_ADR_XML},
      {30, "Rizika Pravo", dtList, &DC_RIZIKO},     {31, "Rizika Misto povoden", dtByte, nullptr},
      {32, "Rizika Pravo popis", dtRichText, nullptr}, {39, "Rating rizika", dtByte, nullptr},
      {41, "Rok kolaudace", dtWord, nullptr},       {53, "Stavba Opotrebeni", dtDouble, nullptr},
      {72, "Pozemky Pozemek", dtList, &DC_ZAZI_XML_POZEMEK}, {75, "Ostatni stavby", dtDouble, nullptr},
  };
  for (const Case& c : cases) {
    const DataItem* item = DC_ZAZI_XML_EXPORT.GetItem(c.index);
    ASSERT_NE(item, nullptr) << c.index;
    EXPECT_STREQ(item->name, c.name) << c.index;
    EXPECT_EQ(item->type, c.type) << c.name;
    EXPECT_EQ(item->sub.Class(), c.sub) << c.name;
  }
  EXPECT_EQ(DC_ADR_XML.GetCount(), 5u);
  EXPECT_EQ(DC_RIZIKO.GetCount(), 2u);
  EXPECT_EQ(DC_VLASTNIK.GetCount(), 8u);
  EXPECT_EQ(DC_ZAZI_XML_POZEMEK.GetCount(), 4u);
}

TEST_F(ZaziDataClassesTest, NewRecordsStartWithTheirVersionsAndSubRecords) {
  TKXDataClassObject record(&DC_ZAZI_XML_EXPORT);
  EXPECT_EQ(std::string(record.GetString("XSD verze").c_str()), "1.0.6");
  EXPECT_EQ(std::string(record.GetString("TXA verze").c_str()), RunningVersion().ToString());
  // Nested objects exist as soon as the record does, so code filling it can write into them
  // without creating them first.
  EXPECT_NE(record.GetDataObject("Objednatel"), nullptr);
  EXPECT_NE(record.GetDataObject("Adresa nemovitosti"), nullptr);
  EXPECT_TRUE(record.GetString("Cislo odhadu").IsEmpty());
  TKXDataClassObject owner(&DC_VLASTNIK);
  EXPECT_NE(owner.GetDataObject("Adresa"), nullptr);
}

// The lookup by name has to fail for the five classes after unregistering, and afterwards must
// find the same global object again, not a copy.
TEST_F(ZaziDataClassesTest, UnregisteringAndRegisteringAgainRestoresTheRegistry) {
  const char* names[] = {"DC_ADR_XML", "DC_RIZIKO", "DC_VLASTNIK", "DC_ZAZI_XML_POZEMEK", "DC_ZAZI_XML_EXPORT"};
  UnregisterZaziDataClasses();
  for (const char* name : names) EXPECT_EQ(TKXDataClass::FindDataClass(name), nullptr) << name;
  RegisterZaziDataClasses();
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_ZAZI_XML_EXPORT"), &DC_ZAZI_XML_EXPORT);
  for (const char* name : names) EXPECT_NE(TKXDataClass::FindDataClass(name), nullptr) << name;
}

}  // namespace
