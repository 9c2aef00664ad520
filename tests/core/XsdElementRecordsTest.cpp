/*
 * Checks the static records that describe XML elements, apart from any export. It covers choosing
 * an alternative by key, the numeric codes of the element kinds, the attribute table for code
 * lists and the small data class that carries one bit number. The attribute table must already be
 * filled when the tests begin, since it is read before any set-up call.
 */
#include "core/data/KXDataClassObject.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace XSD;

TEST(XsdElementRecords, ChoiceByValueTakesTheFirstEqualKeyAndNeverTheEnd) {
  // The three arrays have equal content, so the result can only be told apart by address.
  const Element first[] = {{nullptr, ekEnd, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr}};
  const Element second[] = {{nullptr, ekEnd, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr}};
  const Element third[] = {{nullptr, ekEnd, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr}};
  // Key 3 appears twice to show that the earlier row wins; the row with key -1 ends the table.
  const ElementArrayDefs alternatives[] = {{3, first}, {7, second}, {3, third}, {-1, nullptr}};
  EXPECT_EQ(SelectAlternative(alternatives, 3), first);
  EXPECT_EQ(SelectAlternative(alternatives, 7), second);
  EXPECT_EQ(SelectAlternative(alternatives, 5), nullptr);
  EXPECT_EQ(SelectAlternative(alternatives, -1), nullptr);
  EXPECT_EQ(SelectAlternative(nullptr, 3), nullptr);
  // The end row has a non-null content pointer here, so a search that compared keys before
  // checking for the end would return it.
  const ElementArrayDefs endOnly[] = {{-1, first}};
  EXPECT_EQ(SelectAlternative(endOnly, -1), nullptr);
}

TEST(XsdElementRecords, KindCodesAreTheRecordsBytes) {
  EXPECT_EQ(ekComplex, 0);
  EXPECT_EQ(ekEmptyElement, 5);
  EXPECT_EQ(ekCodeList, 9);
  EXPECT_EQ(ekDecimal, 12);
  EXPECT_EQ(ekChoiceByHandler, 14);
  EXPECT_EQ(ekEnd, 15);
}

TEST(XsdElementRecords, CodeListAttributesAreWiredAtStartUp) {
  EXPECT_STREQ(BookCodeAttributes[0].name, "key");
  EXPECT_EQ(BookCodeAttributes[0].restriction, pPosInt);
  EXPECT_EQ(BookCodeAttributes[0].occurrence, occRequired);
  EXPECT_STREQ(BookCodeAttributes[1].name, "cis_p1");
  EXPECT_EQ(BookCodeAttributes[1].restriction, &noRestr);
  EXPECT_EQ(BookCodeAttributes[2].name, nullptr);
  EXPECT_EQ(BookCodeAttributes[2].restriction, &noRestr);
  // A further start-up changes nothing.
  InitXsdDefinitions();
  // The pointer must survive repeated initialisation.
  EXPECT_EQ(BookCodeAttributes[0].restriction, pPosInt);
}

TEST(XsdElementRecords, BitRecordHoldsTheBitNumber) {
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_BOOKCODE"), &DC_BOOKCODE);
  EXPECT_EQ(DC_BOOKCODE.GetVersion(), 0);
  // The typed zero spells out an index; a bare 0 could also convert to a null pointer.
  ASSERT_EQ(DC_BOOKCODE.GetCount(), 1u);
  EXPECT_STREQ(DC_BOOKCODE.GetItem(std::uint32_t(0))->name, "Value");
  EXPECT_EQ(DC_BOOKCODE.GetItem(std::uint32_t(0))->type, dtDword);
  TKXDataClassObject bit{&DC_BOOKCODE};
  bit.SetDword("Value", 4);
  EXPECT_EQ(bit.GetDword("Value"), 4u);
}
