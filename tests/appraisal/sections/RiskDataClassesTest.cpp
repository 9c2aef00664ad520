/*
 * Checks the data classes of the risk section: the numbered risk record, the line of a risk list
 * and the view that gathers headings, results and lists. The first test compares layouts and
 * selected item types with what is registered. The second checks the starting values of a line, a
 * write and read of a filled one, and what new records of the three classes write. The view
 * differs from the other two in that its items exist in memory but are not stored.
 */
#include "appraisal/sections/risks/RiskDataClasses.h"

#include "core/data/KXDataClassObject.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

namespace {

// In the view's row the counts are 22 and 0: it has 22 items, of which none is stored. The two
// other classes store each of their items, so both counts agree.
const DataClassLayout kRiskLayouts[] = {
    {&DC_RIZIKO_XML, "DC_RIZIKO_XML", 0, 2, 2, false, false, "RizikoId|Riziko"},
    {&DC_RIZIKA_LIST, "DC_RIZIKA_LIST", 0, 7, 7, true, false, "Val1|String1|Val2|String2|IsVal2|Extend|Poznamka"},
    {&DC_RIZIKA_V, "DC_RIZIKA_V", 0, 22, 0, false, false,
     "IsRatingRizika|IsPovoden|IsZaplavovaZona|IsRiziko|Rizika pravo nadpis|Rizika misto nadpis|"
     "Rizika bremeno nadpis|Rizika stav nadpis|Rizika pravo nadpis popis|Rizika misto nadpis popis|"
     "Rizika bremeno nadpis popis|Rizika stav nadpis popis|Rizika pravo result|Rizika misto result|"
     "Rizika bremeno result|Rizika stav result|Rizika dokumenty result|Rizika pravo seznam|Rizika misto seznam|"
     "Rizika bremeno seznam|Rizika stav seznam|Rizika dokumenty seznam"},
};

TEST(RiskDataClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kRiskLayouts);
  // The last field tells whether the item is stored. It is false for the view's items, including
  // its lists, although their elements are of DC_RIZIKA_LIST, whose own items are stored.
  const ItemShape shapes[] = {
      {&DC_RIZIKO_XML, "RizikoId", dtWord, nullptr, true},
      {&DC_RIZIKO_XML, "Riziko", dtString, nullptr, true},
      {&DC_RIZIKA_LIST, "Val1", dtBool, nullptr, true},
      {&DC_RIZIKA_LIST, "Extend", dtDword, nullptr, true},
      {&DC_RIZIKA_LIST, "Poznamka", dtString, nullptr, true},
      {&DC_RIZIKA_V, "IsRiziko", dtBool, nullptr, false},
      {&DC_RIZIKA_V, "Rizika misto seznam", dtList, &DC_RIZIKA_LIST, false},
      {&DC_RIZIKA_V, "Rizika dokumenty seznam", dtList, &DC_RIZIKA_LIST, false},
      {&DC_RIZIKA_V, "Rizika dokumenty result", dtString, nullptr, false},
  };
  ExpectItemShapes(shapes);
}

TEST(RiskDataClasses, ANewLineStartsWithNothingExtendedAndIsReadBack) {
  const InitialValue initial[] = {{&DC_RIZIKA_LIST, "Extend", 0}, {&DC_RIZIKA_LIST, "Val1", 0}};
  ExpectInitialValues(initial);
  TKXDataClassObject line(&DC_RIZIKA_LIST);
  // Values different from the starting ones are used, so that the read-back can't pass on defaults
  // alone.
  line.SetBool("Val1", true);
  line.SetString("String1", "Plomba");
  line.SetDword("Extend", 1);
  TKXDataClassObject reread(&DC_RIZIKA_LIST);
  RoundTrip(line, reread);
  EXPECT_TRUE(reread.GetBool("Val1"));
  EXPECT_EQ(reread.GetString("String1"), "Plomba");
  EXPECT_EQ(reread.GetDword("Extend"), 1u);
  // For the view this proves that nothing of its 22 items reaches the output; the second check
  // writes a new record, and the bytes must be the same when it is written again.
  for (const DataClassLayout& layout : kRiskLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
