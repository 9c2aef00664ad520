/*
 * Writes unit-overview and yield records to bytes, reads them into new records and compares. Two
 * tests run new records through a table of classes; the filled records check chosen values and
 * that run-time items fall back to their starting values. The remaining tests concern versions:
 * StoredOverview builds a version 0 overview, reading converts it, and its unit numbers are
 * compared with a table of cases. A current overview must keep its numbers, and a record of a
 * newer version must be refused. The fixture registers the classes once per suite, before a record
 * can be made from them.
 */
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "UnitComparisonYieldRecordsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The two new-record tests walk this table, so a class missing here gets neither check. The order
// is that of the layout table in the layout tests.
TKXDataClass* const kUnitYieldClasses[] = {
    &DC_PREHLED_JEDNOTEK_ITEM, &DC_PORCS_SROV_ITEM, &DC_PREHLED_JEDNOTEK_TYP, &DC_PREHLED_JEDNOTEK_TYP_N,
    &DC_PREHLED_JEDNOTEK,      &DC_PORCS_KOEF_ITEM, &DC_VYNOS_ITEM,           &DC_ANALYZA,
    &DC_VYNOSOVA_TRH,          &DC_VYNOSOVA_TRH_V,
};

// The mark for a unit without a number or without a reference, shortened to keep the case table
// readable.
constexpr std::uint32_t kEmpty = kEmptyDword;

using UnitYieldStreamTest = UnitYieldRecordsTest;

// Holds even for DC_VYNOSOVA_TRH_V, whose layout has 43 items and none stored.
TEST_F(UnitYieldStreamTest, AWrittenRecordHoldsExactlyTheStoredItems) {
  for (TKXDataClass* dataClass : kUnitYieldClasses) ExpectNewRecordWritesOnlyStoredItems(*dataClass);
}

// Uses new records, so it covers the starting values of each class; the tests with filled records
// cover chosen values.
TEST_F(UnitYieldStreamTest, EveryNewRecordIsWrittenAgainByteForByte) {
  for (TKXDataClass* dataClass : kUnitYieldClasses) ExpectNewRecordWrittenAgainByteForByte(*dataClass);
}

// Puts an element into each list that the overview uses for units, types and buildings, since the
// element class differs from list to list and has to be restored on reading.
TEST_F(UnitYieldStreamTest, FilledOverviewComesBackWithItsUnitsTypesAndBuildings) {
  TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
  overview.SetDouble("Koef byt sklep", 0.5);
  // Set away from what the reread record is expected to hold at the start only where that matters:
  // a run-time item such as "IsPrehledAny" is set to true here so that reading false at the end
  // proves it was not carried over.
  overview.SetBool("Ve vice objektech", true);
  overview.SetDouble("SBZapPlocha", 412.75);
  overview.SetDword("Base index", 40);
  overview.SetBool("IsPrehledAny", true);
  TKXDataClassObject& flat = Append(overview, "Byty");
  flat.SetString("Cislo", "12/3");
  flat.SetString("Kategorie", "2+kk");
  // A negative floor shows that the signed 8-bit item keeps its sign; read as unsigned it would
  // come back as 255.
  flat.SetInt8("Podlazi", -1);
  flat.SetDouble("Plocha", 54.2);
  flat.SetDword("Idx jednotka", 1);
  // The flat refers to number 3, which the garage appended below carries as its own "Idx
  // jednotka".
  flat.SetDword("Ref jednotka", 3);
  flat.SetString("Typ prostoru txt", "Byt");
  flat.SetString("TxtOrientace", "jih"_cp);
  Append(overview, "Garaze").SetDword("Idx jednotka", 3);
  Append(overview, "Nebyty").SetString("Objekt", "Dům A"_cp);
  TKXDataClassObject& flatType = Append(overview, "Typy bytu");
  flatType.SetString("Nazev", "Byty 2+kk");
  // A list inside an element of a list: the comparable sits in the type, and the type in the
  // overview, so reading has to descend two levels.
  TKXDataClassObject& comparable = Append(flatType, "Jednotky");
  comparable.SetString("Lokalita", "Brno-střed"_cp);
  comparable.SetDouble("K3", 0.95);
  Append(overview, "Typy nebytu").SetDouble("Naklady P", 18.0);
  // These two lists take elements of DC_VECNA_THU from the cost-method records, so those have to
  // be registered as well.
  Append(overview, "Jednotky").SetString("Objekt", "Bytový dům"_cp);
  Append(overview, "Jednotky KN").SetDword("Typ", 14);

  TKXDataClassObject reread(&DC_PREHLED_JEDNOTEK);
  RoundTrip(overview, reread);
  // The doubles are compared exactly, without a tolerance, because storing must not change a
  // value, not even one such as 0.95 that binary cannot hold exactly.
  EXPECT_EQ(reread.GetDouble("Koef byt sklep"), 0.5);
  EXPECT_TRUE(reread.GetBool("Ve vice objektech"));
  EXPECT_EQ(reread.GetDouble("SBZapPlocha"), 412.75);
  EXPECT_EQ(reread.GetDword("Base index"), 40u);
  TKXDataClassObject& flatRead = Element(reread, "Byty", 0);
  EXPECT_STREQ(flatRead.GetString("Cislo").c_str(), "12/3");
  EXPECT_EQ(flatRead.GetInt8("Podlazi"), -1);
  EXPECT_EQ(flatRead.GetDword("Ref jednotka"), 3u);
  // Both sides use the _cp literal, so the comparison is between the same encoded bytes.
  EXPECT_STREQ(flatRead.GetString("TxtOrientace").c_str(), "jih"_cp);
  EXPECT_EQ(Element(reread, "Garaze", 0).GetDword("Idx jednotka"), 3u);
  EXPECT_STREQ(Element(reread, "Nebyty", 0).GetString("Objekt").c_str(), "Dům A"_cp);
  TKXDataClassObject& typeRead = Element(reread, "Typy bytu", 0);
  // Flat types and non-residential types have the same items, so only the class pointer shows that
  // each list made elements of its own class.
  EXPECT_EQ(typeRead.GetDataClass(), &DC_PREHLED_JEDNOTEK_TYP);
  EXPECT_STREQ(Element(typeRead, "Jednotky", 0).GetString("Lokalita").c_str(), "Brno-střed"_cp);
  EXPECT_EQ(Element(typeRead, "Jednotky", 0).GetDouble("K3"), 0.95);
  TKXDataClassObject& nonResidentialType = Element(reread, "Typy nebytu", 0);
  EXPECT_EQ(nonResidentialType.GetDataClass(), &DC_PREHLED_JEDNOTEK_TYP_N);
  // Never set above, so 21.0 is the value a new non-residential type starts with.
  EXPECT_EQ(nonResidentialType.GetDouble("DPH"), 21.0);
  EXPECT_EQ(Element(reread, "Jednotky", 0).GetDataClass(), &DC_VECNA_THU);
  EXPECT_EQ(Element(reread, "Jednotky KN", 0).GetDword("Typ"), 14u);
  // Run-time values start again from the new record's.
  EXPECT_FALSE(reread.GetBool("IsPrehledAny"));
  EXPECT_STREQ(flatRead.GetString("Typ prostoru txt").c_str(), "");
}

// Covers the yield record with its income, profit and coefficient lists, and a link to an overview
// that must not be written with it.
TEST_F(UnitYieldStreamTest, FilledYieldRecordComesBackWithoutItsRunTimeItemsAndLink) {
  TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
  TKXDataClassObject yield(&DC_VYNOSOVA_TRH);
  yield.SetByte("Druh", 2);
  yield.SetDouble("Udrzba P", 1.5);
  yield.SetByte("Udrzba D", 1);
  yield.SetString("Trzni rizika txt", "Nízká likvidita"_cp);
  yield.SetDword("MK rating lokality code", 4);
  yield.SetWord("Rok vystavby", 1998);
  yield.SetDword("Granularity", 2);
  yield.SetBool("IsProgres", true);
  yield.SetBool("IsZbyvajiciEkonZivotnostERSTE", true);
  // The overview is declared before the yield record and is therefore destroyed after it, so the
  // link stays valid for the record's whole life.
  yield.SetDataObject("Prehled jednotek", &overview);
  TKXDataClassObject& rent = Append(yield, "Vynosy");
  rent.SetDword("Typ", 1000);
  rent.SetString("Typ str", "Kanceláře"_cp);
  rent.SetDouble("Vymera", 120.0);
  rent.SetDouble("JCena", 2400.0);
  rent.SetBool("Take", true);
  rent.SetString("HeaderDesc", "1. NP");
  TKXDataClassObject& profit = Append(yield, "Zisky");
  profit.SetExpression("Vynosy", TKXExpression("1200000"));
  // Given as a sum so that the check below can compare its evaluated result: 350000 + 25000 =
  // 375000.
  profit.SetExpression("Naklady", TKXExpression("350000+25000"));
  TKXDataClassObject& step = Append(yield, "Koef byty velikost");
  step.SetString("Nazev", "do 40 m2");
  // A negative lower bound checks the sign of the 32-bit item.
  step.SetInt32("Od", -5);
  step.SetInt32("Do", 40);
  step.SetDouble("Hodnota", 1.1);
  // Looks at what was written, not only at what is read: the link must be absent from the written
  // items, which a null link after reading would not prove by itself.
  TKXDataClassObject written = WrittenItems(yield);
  EXPECT_EQ(written.GetDataClass()->GetItem("Prehled jednotek"), nullptr);

  TKXDataClassObject reread(&DC_VYNOSOVA_TRH);
  RoundTrip(yield, reread);
  EXPECT_EQ(reread.GetByte("Druh"), 2);
  EXPECT_EQ(reread.GetByte("Udrzba D"), 1);
  EXPECT_STREQ(reread.GetString("Trzni rizika txt").c_str(), "Nízká likvidita"_cp);
  EXPECT_EQ(reread.GetDword("MK rating lokality code"), 4u);
  EXPECT_EQ(reread.GetWord("Rok vystavby"), 1998);
  EXPECT_EQ(reread.GetDword("Granularity"), 2u);
  TKXDataClassObject& rentRead = Element(reread, "Vynosy", 0);
  EXPECT_EQ(rentRead.GetDword("Typ"), 1000u);
  EXPECT_STREQ(rentRead.GetString("Typ str").c_str(), "Kanceláře"_cp);
  EXPECT_TRUE(rentRead.GetBool("Take"));
  // "Najem" was never set and is NaN in a new item. NaN is unequal to itself, so isnan is needed;
  // EXPECT_EQ would fail even for a correct value.
  EXPECT_TRUE(std::isnan(rentRead.GetDouble("Najem")));
  EXPECT_EQ(double(Element(reread, "Zisky", 0).GetExpression("Naklady")), 375000.0);
  TKXDataClassObject& stepRead = Element(reread, "Koef byty velikost", 0);
  EXPECT_EQ(stepRead.GetInt32("Od"), -5);
  EXPECT_EQ(stepRead.GetDouble("Hodnota"), 1.1);
  // Run-time values start again from the new record's.
  EXPECT_EQ(reread.GetDataObject("Prehled jednotek"), nullptr);
  EXPECT_FALSE(reread.GetBool("IsProgres"));
  EXPECT_FALSE(reread.GetBool("IsZbyvajiciEkonZivotnostERSTE"));
  EXPECT_STREQ(rentRead.GetString("HeaderDesc").c_str(), "");
}

// Fills two of the lists and two of the usual rents, and leaves the others as a new record has
// them.
TEST_F(UnitYieldStreamTest, FilledAnalysisComesBackByteForByte) {
  TKXDataClassObject analysis(&DC_ANALYZA);
  analysis.SetDouble("Obvykle najemne kancelar", 2650.0);
  analysis.SetDouble("Obvykle najemne ostatni jednotky", 900.0);
  TKXDataClassObject& comparable = Append(analysis, "Vynosy kancelar");
  comparable.SetString("Nazev", "Kanceláře Vinohrady"_cp);
  comparable.SetDouble("JCena", 2700.0);
  Append(analysis, "Vynosy ostatni jednotky").SetString("Objekt", "Sklad");

  TKXDataClassObject reread(&DC_ANALYZA);
  RoundTrip(analysis, reread);
  EXPECT_EQ(reread.GetDouble("Obvykle najemne kancelar"), 2650.0);
  EXPECT_STREQ(Element(reread, "Vynosy kancelar", 0).GetString("Nazev").c_str(), "Kanceláře Vinohrady"_cp);
  EXPECT_EQ(Element(reread, "Vynosy kancelar", 0).GetDouble("JCena"), 2700.0);
  EXPECT_STREQ(Element(reread, "Vynosy ostatni jednotky", 0).GetString("Objekt").c_str(), "Sklad");
}

// One overview before and after conversion. The rows of the table are filled by position, so the
// order of these fields must match them. Flats and non-residential units list only their new
// numbers, because their references must stay as stored; garages list both.
struct NumberingCase {
  const char* what;
  std::vector<UnitNumbers> flats;
  std::vector<UnitNumbers> garages;
  std::vector<UnitNumbers> nonResidential;
  // Expected "Idx jednotka" of the flats in list order, counted from 1.
  std::vector<std::uint32_t> flatNumbers;
  // Garages keep their stored number in each case; only the reference may change.
  std::vector<UnitNumbers> garagesAfter;
  // Expected numbers of the non-residential units, which continue after the last flat: two flats
  // take 1 and 2, so the next unit is 3.
  std::vector<std::uint32_t> nonResidentialNumbers;
};

// Reads the units' own numbers in list order, so a changed order shows up as a difference too.
std::vector<std::uint32_t> NumbersOf(TKXDataClassObject& overview, const char* list) {
  std::vector<std::uint32_t> numbers;
  // The cast is to a reference, so an element that is no data object throws std::bad_cast and
  // fails the test instead of being skipped.
  for (std::uint16_t i = 0; i < overview.GetList(list)->GetCount(); ++i)
    numbers.push_back(dynamic_cast<TKXDataObject&>(*overview.GetList(list)->GetItem(i)).GetDword("Idx jednotka"));
  return numbers;
}

std::vector<std::uint32_t> ReferencesOf(TKXDataClassObject& overview, const char* list) {
  std::vector<std::uint32_t> references;
  for (std::uint16_t i = 0; i < overview.GetList(list)->GetCount(); ++i)
    references.push_back(dynamic_cast<TKXDataObject&>(*overview.GetList(list)->GetItem(i)).GetDword("Ref jednotka"));
  return references;
}

// The counterpart of NumbersOf for the table's side, so that both sides of a comparison are plain
// vectors of numbers.
std::vector<std::uint32_t> Indexes(const std::vector<UnitNumbers>& units) {
  std::vector<std::uint32_t> numbers;
  for (const UnitNumbers& unit : units) numbers.push_back(unit.index);
  return numbers;
}

std::vector<std::uint32_t> References(const std::vector<UnitNumbers>& units) {
  std::vector<std::uint32_t> references;
  for (const UnitNumbers& unit : units) references.push_back(unit.reference);
  return references;
}

// The old flats refer to garages by the garage's number. Conversion gives flats and
// non-residential units new numbers, and writes the new number of a flat into the garage it refers
// to.
TEST_F(UnitYieldStreamTest, VersionZeroOverviewNumbersItsUnitsAnewAndPointsGaragesAtTheirFlats) {
  // In the first case flat 100 refers to garage 7 and becomes 1, so garage 7 gets reference 1. A
  // reference to no garage changes none, and garage 7 keeps its 3. Of two garages numbered 7 the
  // first is taken. When two flats name one garage the later wins, giving 2. An empty reference
  // must not match an empty number, so that garage keeps its 4. Non-residential units do not point
  // garages at themselves: with no flats, the unit referring to 7 leaves garage 7 without a
  // reference.
  const NumberingCase cases[] = {
      {"flats referring to garages 7 and 9", {{100, 7}, {200, 9}}, {{7, kEmpty}, {9, kEmpty}}, {{300, kEmpty}},
       {1, 2}, {{7, 1}, {9, 2}}, {3}},
      {"garages listed in another order", {{1, 9}, {2, 7}}, {{7, kEmpty}, {9, kEmpty}}, {}, {1, 2},
       {{7, 2}, {9, 1}}, {}},
      {"a reference to no garage", {{5, 8}}, {{7, 3}}, {}, {1}, {{7, 3}}, {}},
      {"two garages with the number", {{5, 7}}, {{7, kEmpty}, {7, kEmpty}}, {}, {1}, {{7, 1}, {7, kEmpty}}, {}},
      {"two flats with one garage", {{1, 7}, {2, 7}}, {{7, kEmpty}}, {}, {1, 2}, {{7, 2}}, {}},
      {"a flat without a garage leaves an unnumbered garage alone", {{5, kEmpty}}, {{kEmpty, 4}}, {}, {1},
       {{kEmpty, 4}}, {}},
      {"no flats", {}, {{7, kEmpty}}, {{10, 7}, {11, kEmpty}}, {}, {{7, kEmpty}}, {1, 2}},
      {"nothing", {}, {}, {}, {}, {}, {}},
  };
  for (const NumberingCase& overview : cases) {
    // Adds the case's description to a failure message, since the expectations below are shared by
    // all rows.
    SCOPED_TRACE(overview.what);
    TKXDataClassObject converted(&DC_PREHLED_JEDNOTEK);
    // The temporary StoredOverview lives until the end of this full expression, so chaining on
    // references to it is valid.
    ReadBack(StoredOverview()
                 .Units("Byty", overview.flats)
                 .Units("Nebyty", overview.nonResidential)
                 .Units("Garaze", overview.garages)
                 .Bytes(),
             converted);
    EXPECT_EQ(NumbersOf(converted, "Byty"), overview.flatNumbers);
    // The flats still hold the garage numbers they were stored with, which stay usable because the
    // garages are not renumbered.
    EXPECT_EQ(ReferencesOf(converted, "Byty"), References(overview.flats));
    EXPECT_EQ(NumbersOf(converted, "Garaze"), Indexes(overview.garagesAfter));
    EXPECT_EQ(ReferencesOf(converted, "Garaze"), References(overview.garagesAfter));
    EXPECT_EQ(NumbersOf(converted, "Nebyty"), overview.nonResidentialNumbers);
    EXPECT_EQ(ReferencesOf(converted, "Nebyty"), References(overview.nonResidential));
  }
}

// Conversion beyond the unit numbers: stored values are taken over by item name, and items the old
// record did not write keep the new overview's values.
TEST_F(UnitYieldStreamTest, VersionZeroOverviewTakesTheRestByNameAndKeepsWhatItLacks) {
  TKXDataClassObject converted(&DC_PREHLED_JEDNOTEK);
  ReadBack(StoredOverview()
               .Double("Koef byt", 0.9)
               .Double("BOC", 4500000.0)
               .Units("Byty", {{100, 7}})
               .Units("Garaze", {{7, kEmpty}})
               .Bytes(),
           converted);
  EXPECT_EQ(converted.GetDataClass(), &DC_PREHLED_JEDNOTEK);
  EXPECT_EQ(converted.GetDouble("Koef byt"), 0.9);
  EXPECT_EQ(converted.GetDouble("BOC"), 4500000.0);
  // Not stored above, so this and the two checks that follow see the starting values of a new
  // overview.
  EXPECT_EQ(converted.GetDouble("Koef garaz"), 0.7);
  EXPECT_EQ(converted.GetDword("Typ seznamu jednotek"), 1u);
  EXPECT_EQ(converted.GetList("Nebyty")->GetCount(), 0);
  TKXDataClassObject& flat = Element(converted, "Byty", 0);
  // The flat was stored with number 100 and the same text in "Cislo". Renumbering touches only
  // "Idx jednotka", so the text remains "100".
  EXPECT_STREQ(flat.GetString("Cislo").c_str(), "100");
  EXPECT_EQ(flat.GetWord("Orientace"), 65534);
  EXPECT_STREQ(Element(converted, "Garaze", 0).GetString("Cislo").c_str(), "7");

  // Written again it is a current overview, read as it is.
  TKXDataClassObject reread(&DC_PREHLED_JEDNOTEK);
  RoundTrip(converted, reread);
}

// The counterpart of the conversion test. Renumbering would turn 12 into 1, point the garage at 1
// and make 40 into 2; in a current overview nothing may move, and the garage's unset reference
// stays empty.
TEST_F(UnitYieldStreamTest, CurrentOverviewKeepsItsNumbers) {
  TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
  TKXDataClassObject& flat = Append(overview, "Byty");
  flat.SetDword("Idx jednotka", 12);
  flat.SetDword("Ref jednotka", 30);
  Append(overview, "Garaze").SetDword("Idx jednotka", 30);
  Append(overview, "Nebyty").SetDword("Idx jednotka", 40);
  TKXDataClassObject reread(&DC_PREHLED_JEDNOTEK);
  ReadBack(Written(overview), reread);
  EXPECT_EQ(NumbersOf(reread, "Byty"), std::vector<std::uint32_t>{12});
  EXPECT_EQ(ReferencesOf(reread, "Garaze"), std::vector<std::uint32_t>{kEmpty});
  EXPECT_EQ(NumbersOf(reread, "Nebyty"), std::vector<std::uint32_t>{40});
}

TEST_F(UnitYieldStreamTest, ConversionGivenNoStoredRecordKeepsTheNewOverview) {
  ExpectConvertingNothingKeepsTheRecord(DC_PREHLED_JEDNOTEK);
}

// Takes one class with a conversion and one at version 0, each stored one version above its own,
// so the test still holds when a class moves to a higher version.
TEST_F(UnitYieldStreamTest, RecordsOfANewerVersionAreRefused) {
  for (TKXDataClass* dataClass : {&DC_PREHLED_JEDNOTEK, &DC_VYNOSOVA_TRH})
    ExpectRefusedAsNewer(StoredRecord(dataClass->GetName(), dataClass->GetVersion() + 1).Double("Urok", 5.0).Bytes(),
                         *dataClass);
}

}  // namespace
