/*
 * Compares the mortgage bank's record classes with tables of expected registration order, layouts,
 * item types and default values, then streams records and reads back older stored versions. The
 * first test looks at the process-wide class registry; the later ones build TKXDataClassObject
 * records straight from the class objects. The tables go to shared helpers that do the comparing,
 * while the tests check by hand what depends on the clock, on nested records or on rows of a list.
 * The version numbers in the layout table are the ones the streaming tests below rely on.
 */
#include "services/banks/csob/mortgage/HbProtocolClasses.h"
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"
#include "services/banks/csob/mortgage/HbAppraisalClasses.h"
#include "services/banks/csob/mortgage/HbDataClasses.h"
#include "services/banks/csob/mortgage/HbReportClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Copies the text into a std::string within the same expression, so the result does not depend on
// how long the value returned by GetString lives, and EXPECT_EQ compares contents instead of
// pointers.
std::string HbText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// The thirty classes in the bank's order, each once, one after the other in the registry.
TEST(HbDataClasses, TheThirtyClassesAreRegisteredInTheBanksOrder) {
  // Registration has to come first, because everything below reads the registry and not the class
  // objects themselves.
  RegisterHbDataClasses();
  const std::vector<std::string> expected = {
      "DC_OLIN_KEY",           "DC_SUPERVIZE_HB",         "DC_TITULNI_ITEM_HB_V",
      "DC_TITULNI_HB_V",       "DC_PROTOKOL_HB_V",        "DC_SUPERVIZE_HB_V",
      "DC_HB_KONSTRUKCE_TISK", "DC_HB_POZEMEK",           "DC_HB_OCENENI",
      "DC_HB_OCENENI_BS",      "DC_HB_PRISLUSENSTVI_ITEM", "DC_HB_SOUBOR",
      "DC_HB_PODKLAD",         "DC_HB_PODKLADY",          "DC_HB_OCENENI_POZEMEK",
      "DC_HB_VYNOS_ITEM",      "DC_HB_VYNOS",             "DC_HB_PROTOKOLY_SUBITEM",
      "DC_HB_PROTOKOLY_ITEM",  "DC_HB_JEDNOTKY_ITEM",     "DC_HB_JEDNOTKY",
      "DC_HB_NALEZ",           "DC_HB_NAKLAD_ITEM",       "DC_HB_SN",
      "DC_HB_REKAPITULACE",    "DC_HB_AREAL_ITEM",        "DC_HB_ODHAD",
      "DC_HB_ODHAD_V",         "DC_HB_PROTOKOL_V",        "DC_HB_PROTOKOL_ITEM_EXPORT"};
  // The block is located by the address of its first class, so classes registered earlier by
  // others do not disturb the check. If DC_OLIN_KEY is not registered, first ends at the
  // registered count, the list below stays empty and the comparison fails.
  std::uint32_t first = 0;
  while (first < TKXDataClass::GetRegisteredCount() &&
         TKXDataClass::GetRegisteredClass(first) != &DC_OLIN_KEY)
    ++first;
  std::vector<std::string> registered;
  // The second bound keeps the loop inside the registry when fewer than thirty classes follow; the
  // shorter list then differs from the expected one. Classes registered after the block are not
  // looked at.
  for (std::uint32_t i = first; i < first + expected.size() && i < TKXDataClass::GetRegisteredCount(); ++i)
    registered.push_back(TKXDataClass::GetRegisteredClass(i)->GetName());
  // Whole lists are compared, so a foreign class inside the block or two classes swapped also
  // fails, and the failure output shows both orders.
  EXPECT_EQ(registered, expected);
}

// The third column is the stored version: DC_HB_ODHAD has 2, so the tests below treat 0 and 1 as
// older and 3 as newer. Where the last column lists item names, their number equals the fourth
// column, as with the seven names and the 7 of DC_HB_VYNOS_ITEM. The last flag is true exactly for
// the three classes whose version is above 0. Changing a class's items or version means changing
// its row here too.
const DataClassLayout kHbAppraisalLayouts[] = {
    {&DC_HB_ODHAD, "DC_HB_ODHAD", 2, 88, 88, true, true, nullptr},
    {&DC_HB_NALEZ, "DC_HB_NALEZ", 1, 30, 25, true, true, nullptr},
    {&DC_HB_OCENENI, "DC_HB_OCENENI", 0, 77, 63, true, false, nullptr},
    {&DC_HB_OCENENI_BS, "DC_HB_OCENENI_BS", 0, 96, 0, true, false, nullptr},
    {&DC_HB_OCENENI_POZEMEK, "DC_HB_OCENENI_POZEMEK", 0, 36, 32, false, false, nullptr},
    {&DC_HB_POZEMEK, "DC_HB_POZEMEK", 1, 18, 18, true, true, nullptr},
    {&DC_HB_PRISLUSENSTVI_ITEM, "DC_HB_PRISLUSENSTVI_ITEM", 0, 4, 4, false, false,
     "Název|Popis|Parcelní číslo|Poznámka"_cp},
    {&DC_HB_AREAL_ITEM, "DC_HB_AREAL_ITEM", 0, 4, 3, true, false,
     "Stavba číslo|Stavba na pozemku|Ocenění|Ocenění - budoucí stav"_cp},
    {&DC_HB_VYNOS, "DC_HB_VYNOS", 0, 23, 21, true, false, nullptr},
    {&DC_HB_VYNOS_ITEM, "DC_HB_VYNOS_ITEM", 0, 7, 6, true, false,
     "Index|Název|Podlaží|Plocha|Měsíční nájem|Roční nájem m2|Roční nájem"_cp},
    {&DC_HB_JEDNOTKY, "DC_HB_JEDNOTKY", 0, 4, 3, false, false,
     "Jednotky|Jednotky tisk|Cena celkem stávající|Cena celkem budoucí"_cp},
    {&DC_HB_JEDNOTKY_ITEM, "DC_HB_JEDNOTKY_ITEM", 0, 17, 17, true, false, nullptr},
    {&DC_HB_REKAPITULACE, "DC_HB_REKAPITULACE", 0, 45, 43, true, false, nullptr},
    {&DC_HB_SN, "DC_HB_SN", 0, 5, 5, true, false, "Název|Popis|Cena|Váha|Poznámka"_cp},
    {&DC_HB_NAKLAD_ITEM, "DC_HB_NAKLAD_ITEM", 0, 5, 5, false, false, "Cena|Převodce|Druh dokladu|Datum|Poznámka"_cp},
    {&DC_HB_ODHAD_V, "DC_HB_ODHAD_V", 0, 56, 0, true, false, nullptr},
    {&DC_HB_KONSTRUKCE_TISK, "DC_HB_KONSTRUKCE_TISK", 0, 4, 0, false, false, "Název1|Popis1|Název2|Popis2"_cp},
    {&DC_HB_PROTOKOL_V, "DC_HB_PROTOKOL_V", 0, 10, 0, false, false, nullptr},
    {&DC_TITULNI_HB_V, "DC_TITULNI_HB_V", 0, 69, 0, true, false, nullptr},
    {&DC_TITULNI_ITEM_HB_V, "DC_TITULNI_ITEM_HB_V", 0, 18, 2, true, false, nullptr},
    {&DC_PROTOKOL_HB_V, "DC_PROTOKOL_HB_V", 0, 1, 0, false, false, "Cislo protokolu HB"},
    {&DC_SUPERVIZE_HB_V, "DC_SUPERVIZE_HB_V", 0, 34, 0, true, false, nullptr},
};

// Works in two passes: the layout table checks each listed class as a whole, then the shape rows
// pick single items whose type or nested class matters.
TEST(HbDataClasses, TheAppraisalAndReportRecordsHaveTheirItems) {
  ExpectDataClassLayouts(kHbAppraisalLayouts);
  // Rows of type dtList or dtDataObject name the class of the nested records, the others give
  // nullptr. The final flag agrees with the fifth layout column: DC_HB_ODHAD, with 88 of 88, has
  // only true rows here, DC_HB_ODHAD_V, with 0 of 56, only a false one, and DC_TITULNI_ITEM_HB_V,
  // with 2 of 18, has both.
  const ItemShape shapes[] = {
      {&DC_HB_ODHAD, "Protokoly", dtList, &DC_HB_PROTOKOLY_ITEM, true},
      {&DC_HB_ODHAD, "Místopis a rizika"_cp, dtDataObject, &DC_HB_NALEZ, true},
      {&DC_HB_ODHAD, "Ocenění - budoucí stav"_cp, dtDataObject, &DC_HB_OCENENI, true},
      {&DC_HB_ODHAD, "SPodíl"_cp, dtDataObject, &DC_VLASTNICKY_PODIL, true},
      {&DC_HB_ODHAD, "Typ nemovitosti", dtWord, nullptr, true},
      {&DC_HB_ODHAD, "PDF Supervize", dtFile, nullptr, true},
      {&DC_HB_NALEZ, "RPZ txt", dtString, nullptr, false},
      {&DC_HB_OCENENI, "Konstrukce tisk", dtList, &DC_HB_KONSTRUKCE_TISK, false},
      {&DC_HB_OCENENI, "Zastavěná plocha 1NP"_cp, dtExpression, nullptr, true},
      {&DC_HB_POZEMEK, "SPodil 2", dtQword, nullptr, true},
      {&DC_HB_POZEMEK, "Parcelní číslo"_cp, dtDataObject, &DC_PC, true},
      {&DC_HB_REKAPITULACE, "Srovnatelné nemovitosti"_cp, dtList, &DC_HB_SN, true},
      {&DC_HB_ODHAD_V, "BS", dtDataObject, &DC_HB_OCENENI_BS, false},
      {&DC_TITULNI_ITEM_HB_V, "SS", dtDataObject, &DC_VECNA_THU_V, false},
      {&DC_TITULNI_ITEM_HB_V, "Rozestavenost", dtDouble, nullptr, true},
      {&DC_TITULNI_HB_V, "Items", dtList, &DC_TITULNI_ITEM_HB_V, false},
      {&DC_TITULNI_HB_V, "VlastnicPodilJmenovatel", dtQword, nullptr, false},
      {&DC_SUPERVIZE_HB_V, "S", dtDataObject, &DC_SUPERVIZE_HB, false},
      {&DC_SUPERVIZE_HB_V, "Zaplavova oblast", dtByte, nullptr, false},
      {&DC_SUPERVIZE_HB_V, "Poznamky k nakladum", dtRichText, nullptr, false},
  };
  ExpectItemShapes(shapes);
}

// Values a record must hold straight after construction, before anything is read or set. Rows with
// KX_NaN stand apart, since a NaN is unequal even to itself and cannot be checked by plain
// equality. The values for Obec and Kód KU are expected again by the streaming tests, so a changed
// default has to be changed there as well.
const InitialValue kHbAppraisalInitialValues[] = {
    {&DC_HB_ODHAD, "Stavby na pozemku", 1},
    {&DC_HB_ODHAD, "Typ nemovitosti", 11},
    {&DC_HB_ODHAD, "Typ stavby", 1},
    {&DC_HB_ODHAD, "Vypracovat jako", 1},
    {&DC_HB_ODHAD, "Kraj", 11},
    {&DC_HB_ODHAD, "Okres", 0},
    {&DC_HB_ODHAD, "Obec", 554782},
    {&DC_HB_ODHAD, "Kód KU"_cp, 727121},
    {&DC_HB_ODHAD, "Katastrální území"_cp, 727121},
    {&DC_HB_ODHAD, "Typ odhadu", 1},
    {&DC_HB_NALEZ, "Poloha vzhledem k užívání"_cp, 2},
    {&DC_HB_NALEZ, "Záplavové území"_cp, 0},
    {&DC_HB_NALEZ, "RPZ", 0xFFFFFFFFu},
    {&DC_HB_OCENENI, "Rozestavěnost"_cp, 100.0},
    {&DC_HB_OCENENI, "Počet stání"_cp, 0},
    {&DC_HB_OCENENI_BS, "Podlaží"_cp, 0},
    {&DC_HB_OCENENI_BS, "Výměra celkem"_cp, KX_NaN},
    {&DC_HB_POZEMEK, "Jednotková cena B"_cp, KX_NaN},
    {&DC_HB_POZEMEK, "SPodil 1", 1},
    {&DC_HB_VYNOS, "Ztráta nájemného"_cp, 10.0},
    {&DC_HB_VYNOS, "Kapitalizace", 7.0},
    {&DC_HB_VYNOS_ITEM, "Měsíční nájem"_cp, KX_NaN},
    {&DC_HB_JEDNOTKY_ITEM, "Rozestavěnost"_cp, 100.0},
    {&DC_HB_JEDNOTKY_ITEM, "Spočítat budoucí"_cp, 1},
    {&DC_HB_REKAPITULACE, "Is Porovnávací hodnota auto"_cp, 1},
    {&DC_HB_REKAPITULACE, "Minimální cena budoucí"_cp, KX_NaN},
    {&DC_HB_REKAPITULACE, "Typ provádění stavby"_cp, 0},
    {&DC_HB_SN, "Váha"_cp, 1.0},
    {&DC_SUPERVIZE_HB_V, "Zaplavova oblast", 0},
    {&DC_SUPERVIZE_HB_V, "Nedoreseny pristup", 0},
};

// The table covers the simple values; the rest of the test covers what does not fit in it: the
// date, the nested records and the prefilled list of constructions.
TEST(HbDataClasses, NewRecordsHoldTheirDefaults) {
  using namespace std::chrono;
  // Must be in scope before the record is built, because a new appraisal takes its date from the
  // clock. Noon on 7 March 2026 gives the text 7.3.2026 expected below, without leading zeros.
  const rtl_clock::FixedTime noon(sys_days{2026y / 3 / 7} + 12h);
  ExpectInitialValues(kHbAppraisalInitialValues);
  TKXDataClassObject appraisal(&DC_HB_ODHAD);
  EXPECT_EQ(HbText(appraisal, "Datum vyhotovení"_cp), "7.3.2026");
  // The cast yields null both for an absent sub-record and for one of another C++ type, so either
  // case fails, and the streamed name tells which item it was.
  for (const char* sub : {"Ocenění"_cp, "Ocenění - budoucí stav"_cp, "Ocenění pozemku"_cp, "Objednatel", "Znalec",
                          "VPodil", "SPodíl"_cp, "Výnosová metoda"_cp, "Tabulka jednotek", "Místopis a rizika"_cp,
                          "Podklady", "Rekapitulace", "Parcelní číslo"_cp})
    EXPECT_NE(dynamic_cast<TKXDataClassObject*>(appraisal.GetDataObject(sub)), nullptr) << sub;

  TKXDataClassObject& valuation = *dynamic_cast<TKXDataClassObject*>(appraisal.GetDataObject("Ocenění"_cp));
  // Asserted, not just expected, because the next lines read rows 19 and 2, which exist only if
  // the list was filled.
  ASSERT_EQ(CountOf(valuation, "Konstrukce"), 20);
  EXPECT_EQ(HbText(Element(valuation, "Konstrukce", 19), "Název"_cp), "Venkovní omítky a obklady"_cp);
  // Rows count from zero, so index 19 above is the last of the twenty constructions and index 2
  // here is the third, with a share of 21.5.
  EXPECT_DOUBLE_EQ(Element(valuation, "Konstrukce", 2).GetDouble("Podíl"_cp), 21.5);
  EXPECT_EQ(HbText(valuation, "Převažující užívání"_cp), "bydlení"_cp);
  EXPECT_NE(valuation.GetDataObject("Opotrebeni"), nullptr);

  // The report classes have defaults of their own, apart from the appraisal's: here a fixed name
  // text and the nested BS record.
  TKXDataClassObject report(&DC_HB_ODHAD_V);
  EXPECT_EQ(HbText(report, "Jmeno znalce"), "ČSOB Hypoteční banka"_cp);
  EXPECT_NE(report.GetDataObject("BS"), nullptr);
  TKXDataClassObject title(&DC_TITULNI_ITEM_HB_V);
  for (const char* sub : {"DS", "DB", "SS", "BS"}) EXPECT_NE(title.GetDataObject(sub), nullptr) << sub;
}

// A new appraisal record as the bank's municipality and area default it reads back unchanged.
TEST(HbDataClasses, ANewAppraisalRecordStreamsBackByteForByte) {
  TKXDataClassObject appraisal(&DC_HB_ODHAD);
  TKXDataClassObject reread(&DC_HB_ODHAD);
  RoundTrip(appraisal, reread);
  EXPECT_EQ(reread.GetDword("Obec"), 554782u);
  EXPECT_EQ(reread.GetDword("Kód KU"_cp), 727121u);
  // The classes nested in an appraisal are also written and read on their own, so a difference is
  // reported for the class that causes it and not only for the whole appraisal.
  for (TKXDataClass* dataClass : {&DC_HB_NALEZ, &DC_HB_OCENENI, &DC_HB_POZEMEK, &DC_HB_REKAPITULACE, &DC_HB_VYNOS})
    ExpectNewRecordWrittenAgainByteForByte(*dataClass);
  // Version 3 is one above the class's current 2. Such a record has to be refused as a whole,
  // because its layout is unknown to this code.
  ExpectRefusedAsNewer(StoredRecord("DC_HB_ODHAD", 3).Bytes(), DC_HB_ODHAD);
}

// Older records keep what still matches by name and type; the parcel number once stored as
// text becomes its parts.
TEST(HbDataClasses, OlderRecordsKeepTheirMatchingItems) {
  // Both older versions must give the same result, so the body runs once for each, with a new
  // record every time; nothing read in the first pass can satisfy the second.
  for (const std::uint16_t version : {0, 1}) {
    TKXDataClassObject appraisal(&DC_HB_ODHAD);
    // Obec matches in name and type, so 500496 replaces the default 554782. Kód KU is stored as a
    // double while the item is read as a dword, so the stored 3.5 is dropped and 727121 stays.
    ReadBack(StoredRecord("DC_HB_ODHAD", version)
                 .String("Číslo odhadu"_cp, "HB-2009-17")
                 .Dword("Obec", 500496)
                 .Double("Kód KU"_cp, 3.5)
                 .Bytes(),
             appraisal);
    EXPECT_EQ(HbText(appraisal, "Číslo odhadu"_cp), "HB-2009-17") << version;
    EXPECT_EQ(appraisal.GetDword("Obec"), 500496u);
    EXPECT_EQ(appraisal.GetDword("Kód KU"_cp), 727121u) << "another type keeps the default";
    // The stored record holds no Rekapitulace, so the sub-record made at construction must survive
    // the reading.
    EXPECT_NE(appraisal.GetDataObject("Rekapitulace"), nullptr);
  }

  // Here the change of type is converted, not dropped: the item was text in version 0 and is now a
  // nested DC_PC record. The text 250/3 is split at the slash into Kmen 250 and Poz 3, and PC
  // gives the joined form again.
  TKXDataClassObject parcel(&DC_HB_POZEMEK);
  ReadBack(StoredRecord("DC_HB_POZEMEK", 0)
               .String("Parcelní číslo"_cp, "250/3")
               .Double("Rozloha", 812.0)
               .Bool("Zastavěno"_cp, true)
               .Bytes(),
           parcel);
  TKXDataObject* number = parcel.GetDataObject("Parcelní číslo"_cp);
  // Asserted because the lines below dereference the pointer.
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(HbText(*number, "Kmen"), "250");
  EXPECT_EQ(HbText(*number, "Poz"), "3");
  EXPECT_EQ(HbText(*number, "PC"), "250/3");
  EXPECT_EQ(parcel.GetDouble("Rozloha"), 812.0);
  EXPECT_TRUE(parcel.GetBool("Zastavěno"_cp));
  // SPodil 1 is not among the stored items, so it keeps its initial value of 1.
  EXPECT_EQ(parcel.GetQword("SPodil 1"), 1u);

  TKXDataClassObject findings(&DC_HB_NALEZ);
  ReadBack(StoredRecord("DC_HB_NALEZ", 0)
               .Dword("Počet obyvatel"_cp, 1200)
               .Dword("Záplavové území"_cp, 1)
               .String("Rok poškození"_cp, "2002")
               .Bytes(),
           findings);
  EXPECT_EQ(findings.GetDword("Počet obyvatel"_cp), 1200u);
  EXPECT_EQ(HbText(findings, "Rok poškození"_cp), "2002");
  // The stored value was a dword of 1 and the item is now a byte. Even though 1 would fit, the
  // types differ, so the default 0 stays.
  EXPECT_EQ(findings.GetByte("Záplavové území"_cp), 0) << "its type changed: the default";
  EXPECT_EQ(findings.GetByte("Poloha vzhledem k užívání"_cp), 2);
  ExpectConvertingNothingKeepsTheRecord(DC_HB_ODHAD);
}

}  // namespace
