/*
 * Pins the data classes of the land comparison: their item lists, defaults and stored form. The
 * suite registers the classes once, then compares the registered layouts with tables, and sends
 * filled records through a write and a read. Records of older and newer versions are built by hand
 * with StoredRecord, because the current classes write only their own version. The layout table
 * serves twice, for the shape check and for the byte-for-byte rewrite of new records.
 */
#include "appraisal/methods/comparison/LandComparisonClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The registration is global to the process, so it runs once for the suite and not before each
// test.
class LandComparisonClassesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterLandComparisonClasses(); }
};

// The first number is the class version, followed by the count of all items and a smaller or equal
// count of those that are stored. In DC_POZEMKY_PM, 53 items less the eighteen OBS marks and
// "Pozemky tmp" leave 34. The names stand in item order, and a list with Czech letters needs the
// _cp suffix to match the code page of the registered names.
const DataClassLayout kLandComparisonLayouts[] = {
    {&DC_POROV_POZEMEK_PM, "DC_POROV_POZEMEK_PM", 1, 54, 54, true, true,
     "Nazev|Popis|PC|Realiz_cena|Vymera|Realiz_jedn_cena|KRC|KMP|KPP|KDD|KMZ|KIV|KVP|KUV|KRC popis|KMP popis|"
     "KPP popis|KDD popis|KMZ popis|KIV popis|KVP popis|KUV popis|Hodnoceni|Zduvodneni KC|Kp|Uprav_jedn_cena|"
     "Vaha|Pouzit|Main foto|Realitni portal|IsDPN|IsValuo|DataValuo|Vymera pozemku|NemovitostId|Nemovitost|"
     "Region|Okres|Obec|KU|Kód KU|NazevKraje|NazevOkresu|NazevObce|NazevKU|Foto 1|Foto 2|Foto 3|Foto 4|"
     "Foto 5|Foto 6|Obvykla cena|Datum zaznamu|FotoSeznam"_cp},
    {&DC_ST, "DC_ST", 0, 19, 10, false, false,
     "Typ|Typ str|Jmeno|Parcela|Rozloha|Jedn cena|Jcena|Item cena|Min|Zastavenost|Srazka|Zbytek|Jcena2|"
     "Item cena1|Item cena2|Is mincena|Is double line|Mcena|Text min cena"},
    {&DC_POZEMEK, "DC_POZEMEK", 1, 23, 23, true, true,
     "Index|Nazev|Parcelni cislo|Katastralni uzemi|CislovaniCode|DruhPozemkuCode|KU|Rozloha|Rozloha celkem|"
     "Jednotkova cena|Jednotkova cena B|Srazka|Cena|Cena B|SPodil|SPodil 1|SPodil 2|Zastaveno|IsValid|"
     "KindOfPart|StavbaJeSoucast|IsPristupovyPozemek|Stav1"},
    {&DC_POZEMKY_PM, "DC_POZEMKY_PM", 0, 53, 34, true, false,
     "Popis|Popis srovnatelne|Pozemky|Pozemky tmp|IsUJC|PJC|UJC|Plocha celkem|Celkova cena|Celkova cena B|"
     "Prumerna cena|Prumerna cena B|Jednotkova cena|Jednotkova cena B|IsPorov|Pozemky ruzne KU|Ostatni stavby|"
     "Ostatni stavby BS|RCO|VHO|RCOB|VHOB|RCJ|RCJB|Porov_pozemky|IsFuture|VK1|VK2|JC orna|JC travni porost|"
     "JC vinice|JC chmelnice|JC sady|JC lesy|JC ostatni|OBS Elektřina|OBS Vodovod|OBS Vodovod vlastní|"
     "OBS Kanalizace|OBS Kanalizace vlastní|OBS Plynovod|OBS Plynovod vlastní|OBS Přístup|OBS Kabel|"
     "OBS Elektřina BS|OBS Vodovod BS|OBS Vodovod vlastní BS|OBS Kanalizace BS|OBS Kanalizace vlastní BS|"
     "OBS Plynovod BS|OBS Plynovod vlastní BS|OBS Přístup BS|OBS Kabel BS"_cp},
    {&DC_POZEMKY_PM_V, "DC_POZEMKY_PM_V", 0, 14, 2, false, false,
     "Vymera|Cena|Cena_bez_kor|Plna cena|Plna cena B|OCK|OCKB|OC|OCB|UsedPorovnani|UsedPorovnaniPopis|IsBezCen|"
     "Is srazka za ZHS|IsFuturePozemky"},
};

// The layouts cover names and counts only; the shapes add the type, the class of a nested record
// or list element, and whether the item is stored. A sample of items is enough here, chosen to
// include references to classes outside this group, such as DC_ADRESA and DC_PC. DC_VALUO_DETAIL
// is given by name instead of by address.
TEST_F(LandComparisonClassesTest, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kLandComparisonLayouts);
  const ItemShape shapes[] = {
      {&DC_POROV_POZEMEK_PM, "DataValuo", dtDataObject, "DC_VALUO_DETAIL", true},
      {&DC_POROV_POZEMEK_PM, "Nemovitost", dtDataObject, &DC_ADRESA, true},
      {&DC_POROV_POZEMEK_PM, "Region", dtByte, nullptr, true},
      {&DC_POROV_POZEMEK_PM, "Foto 6", dtFile, nullptr, true},
      {&DC_POROV_POZEMEK_PM, "FotoSeznam", dtList, &DC_FOTO_ITEM, true},
      {&DC_POZEMEK, "Parcelni cislo", dtDataObject, &DC_PC, true},
      {&DC_POZEMEK, "SPodil 2", dtQword, nullptr, true},
      {&DC_POZEMEK, "KindOfPart", dtByte, nullptr, true},
      {&DC_POZEMEK, "Stav1", dtList, &DC_ST, true},
      {&DC_POZEMKY_PM, "Pozemky tmp", dtList, &DC_POZEMEK, false},
      {&DC_POZEMKY_PM, "Ostatni stavby BS", dtList, &DC_VECNA_OSTATNI, true},
      {&DC_POZEMKY_PM, "Porov_pozemky", dtList, &DC_POROV_POZEMEK_PM, true},
      {&DC_POZEMKY_PM, "OBS Přístup BS"_cp, dtBool, nullptr, false},
      {&DC_POZEMKY_PM_V, "Plna cena B", dtDouble, nullptr, true},
      {&DC_ST, "Srazka", dtByte, nullptr, true},
  };
  ExpectItemShapes(shapes);
}

// Coefficients and weights start at 1.0, while prices that nobody entered start as KX_NaN, which
// keeps "not filled in" apart from a real zero. The share starts as 1/1, a whole parcel, so its
// denominator is not zero in a new record.
const InitialValue kLandComparisonInitialValues[] = {
    {&DC_POROV_POZEMEK_PM, "Realiz_cena", 0.0},
    {&DC_POROV_POZEMEK_PM, "KRC", 1.0},
    {&DC_POROV_POZEMEK_PM, "KUV", 1.0},
    {&DC_POROV_POZEMEK_PM, "Kp", 1.0},
    {&DC_POROV_POZEMEK_PM, "Vaha", 1.0},
    {&DC_POROV_POZEMEK_PM, "Pouzit", 1},
    {&DC_POROV_POZEMEK_PM, "Region", 255},
    {&DC_POZEMEK, "Jednotkova cena", KX_NaN},
    {&DC_POZEMEK, "Jednotkova cena B", KX_NaN},
    {&DC_POZEMEK, "Srazka", KX_NaN},
    {&DC_POZEMEK, "SPodil 1", 1},
    {&DC_POZEMEK, "SPodil 2", 1},
    {&DC_POZEMEK, "KindOfPart", 0},
    {&DC_POZEMEK, "Cena", 0.0},
    {&DC_POZEMKY_PM, "IsPorov", 0},
    {&DC_POZEMKY_PM, "IsUJC", 1},
    {&DC_POZEMKY_PM, "PJC", KX_NaN},
    {&DC_POZEMKY_PM, "UJC", KX_NaN},
    {&DC_POZEMKY_PM, "VK1", 0.0},
};

TEST_F(LandComparisonClassesTest, NewRecordsHoldTheirDefaultsAndSubRecords) {
  ExpectInitialValues(kLandComparisonInitialValues);
  // Nested records must exist as soon as the owner is built, since callers write straight through
  // paths such as "Parcelni cislo.PC". The casts are dereferenced unchecked, so a missing or
  // wrongly typed record stops the test here.
  TKXDataClassObject comparable(&DC_POROV_POZEMEK_PM);
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(comparable.GetDataObject("DataValuo"))->GetDataClass(), TKXDataClass::FindDataClass("DC_VALUO_DETAIL"));
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(comparable.GetDataObject("Nemovitost"))->GetDataClass(), &DC_ADRESA);
  TKXDataClassObject parcel(&DC_POZEMEK);
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(parcel.GetDataObject("Parcelni cislo"))->GetDataClass(), &DC_PC);
}

// Fills one value at each level, the record itself, its list elements and a list inside an
// element, then reads everything into a second, empty record. Unstored items are set on purpose,
// to show that they are lost.
TEST_F(LandComparisonClassesTest, TheMethodsDataIsReadBackAsItWasWritten) {
  TKXDataClassObject data(&DC_POZEMKY_PM);
  TKXDataClassObject& parcel = Append(data, "Pozemky");
  parcel.SetString("Parcelni cislo.PC", "123/4");
  parcel.SetDouble("Rozloha", 812.0);
  parcel.SetQword("SPodil 2", 2);
  Append(parcel, "Stav1").SetString("Text min cena", "min");
  Append(data, "Porov_pozemky").SetDouble("KMP", 0.9);
  data.SetBool("OBS Kabel", true);
  TKXDataClassObject reread(&DC_POZEMKY_PM);
  RoundTrip(data, reread);
  TKXDataClassObject& parcelRead = Element(reread, "Pozemky", 0);
  EXPECT_EQ(std::string(parcelRead.GetString("Parcelni cislo.PC").c_str()), "123/4");
  EXPECT_EQ(parcelRead.GetDouble("Rozloha"), 812.0);
  EXPECT_EQ(parcelRead.GetQword("SPodil 2"), 2u);
  // "Text min cena" is one of the items of DC_ST that are not stored, so "min" comes back as the
  // empty default, though its list element survives.
  EXPECT_EQ(std::string(Element(parcelRead, "Stav1", 0).GetString("Text min cena").c_str()), "");
  EXPECT_EQ(Element(reread, "Porov_pozemky", 0).GetDouble("KMP"), 0.9);
  // The OBS marks are not stored either: true was written, and the new record keeps its default.
  EXPECT_FALSE(reread.GetBool("OBS Kabel"));
  // A default record of each class must give the same bytes after being read and written again,
  // which catches an item whose default does not survive the trip.
  for (const DataClassLayout& layout : kLandComparisonLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

// The first version of a comparable kept every coefficient but the price source's reciprocal;
// an empty or nearly zero coefficient stays as it was.
TEST_F(LandComparisonClassesTest, AFirstVersionComparableTurnsItsCoefficientsOver) {
  // Version 0 triggers the conversion on reading. KMP 0.5 becomes 1 / 0.5 = 2 and KPP 1.25 becomes
  // 0.8, while KRC 0.8 is taken as it is. KDD 0.004 is too close to zero to divide by, and KIV is
  // empty.
  const AnsiString bytes = StoredRecord("DC_POROV_POZEMEK_PM", 0)
                               .Double("KRC", 0.8)
                               .Double("KMP", 0.5)
                               .Double("KPP", 1.25)
                               .Double("KDD", 0.004)
                               .Double("KMZ", -2.0)
                               .Double("KIV", KX_NaN)
                               .String("Nazev", "Parcela")
                               .Bytes();
  TKXDataClassObject comparable(&DC_POROV_POZEMEK_PM);
  ReadBack(bytes, comparable);
  EXPECT_EQ(comparable.GetDouble("KRC"), 0.8);
  EXPECT_EQ(comparable.GetDouble("KMP"), 2.0);
  EXPECT_EQ(comparable.GetDouble("KPP"), 0.8);
  EXPECT_EQ(comparable.GetDouble("KDD"), 0.004);
  // A negative value is turned over too and keeps its sign: 1 / -2 = -0.5. The test for a nearly
  // zero coefficient must therefore go by its size, not by being below a positive limit.
  EXPECT_EQ(comparable.GetDouble("KMZ"), -0.5);
  EXPECT_TRUE(std::isnan(comparable.GetDouble("KIV")));
  // KUV is not in the stored record, so it holds the default of 1, which is its own reciprocal.
  EXPECT_EQ(comparable.GetDouble("KUV"), 1.0);
  EXPECT_EQ(std::string(comparable.GetString("Nazev").c_str()), "Parcela");

  // The same 0.5 stored under version 1 must stay 0.5. Converting again on each load would flip
  // the coefficient back and forth between openings.
  const AnsiString current = StoredRecord("DC_POROV_POZEMEK_PM", 1).Double("KMP", 0.5).Bytes();
  TKXDataClassObject unchanged(&DC_POROV_POZEMEK_PM);
  ReadBack(current, unchanged);
  EXPECT_EQ(unchanged.GetDouble("KMP"), 0.5);
}

// Version 0 stored both halves of the share as Dword and the current class holds them as Qword.
// Without a conversion on reading, the share of 1/3 would fall back to the default 1/1 and the
// parcel would be priced as a whole.
TEST_F(LandComparisonClassesTest, AFirstVersionParcelKeepsItsShareFromThe32BitItems) {
  const AnsiString bytes =
      StoredRecord("DC_POZEMEK", 0).Dword("SPodil 1", 1).Dword("SPodil 2", 3).Double("Rozloha", 500.0).Bytes();
  TKXDataClassObject parcel(&DC_POZEMEK);
  ReadBack(bytes, parcel);
  EXPECT_EQ(parcel.GetQword("SPodil 1"), 1u);
  EXPECT_EQ(parcel.GetQword("SPodil 2"), 3u);
  EXPECT_EQ(parcel.GetDouble("Rozloha"), 500.0);

  // The current version reads the Qword directly; the old path must not touch it.
  const AnsiString newer = StoredRecord("DC_POZEMEK", 1).Qword("SPodil 2", 4).Bytes();
  TKXDataClassObject current(&DC_POZEMEK);
  ReadBack(newer, current);
  EXPECT_EQ(current.GetQword("SPodil 2"), 4u);
}

// The class is at version 1, so 2 is the lowest version it cannot know. Refusing it avoids reading
// items whose meaning may have changed.
TEST_F(LandComparisonClassesTest, AParcelOfANewerVersionIsRefused) {
  ExpectRefusedAsNewer(StoredRecord("DC_POZEMEK", 2).Double("Rozloha", 1.0).Bytes(), DC_POZEMEK);
}

}  // namespace
