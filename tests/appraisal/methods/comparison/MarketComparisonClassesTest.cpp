/*
 * Checks the record classes behind the market comparison: their items, starting values and what
 * survives being written and read back. The classes nest, with the method's data holding a list of
 * comparables and a comparable holding its own list of coefficients. Registration has to come
 * before any record is created, so it is done once for the whole suite. Results of a computation
 * have a class of their own, which the tests treat as working values beside the stored data.
 */
#include "appraisal/methods/comparison/MarketComparisonClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class MarketComparisonClassesTest : public testing::Test {
 protected:
  // The services' classes come after the first registration, so a second call takes them up.
  static void SetUpTestSuite() { RegisterMarketComparisonClasses(); }
};

TEST_F(MarketComparisonClassesTest, AreRegisteredWithTheirItemsAndRoutines) {
  // The first of the two larger counts is the number of names in the string, for example 5 for the
  // coefficient and 17 for the results. Adding an item to a class therefore means changing both
  // its count and its names here.
  const DataClassLayout layouts[] = {
      {&DC_KOEFICIENT_ITEM, "DC_KOEFICIENT_ITEM", 0, 5, 5, true, false, "Typ|Id|Nazev|Popis|Hodnota"},
      {&DC_POROV_TRH_ITEM, "DC_POROV_TRH_ITEM", 0, 105, 101, true, false,
       "Nazev|Main foto|Main minifoto|Lokalita|Podlazi|Typ stavby|Dispozice|Energeticky prukaz|Hodnoceni|Popis|"
       "Zduvodneni KC|Plocha|Zastavena plocha|Zapocitatelna plocha|Vymera|Plocha zahrady|OP|Cena|JCena|UCena|"
       "Koeficienty|KC|Vymera pozemku|Podlahova plocha|NemovitostId|Nemovitost|Region|Okres|Obec|KU|Kód KU|"
       "NazevKraje|NazevOkresu|NazevObce|NazevKU|Typ nemovitosti|Typ obchodu|Zdroj ceny|Box id|Box name|"
       "Relevance|Foto 1|Foto 2|Foto 3|Foto 4|Foto 5|Foto 6|Private 1|Private 2|Private 3|Private 4|Private 5|"
       "Private 6|GPSLat|GPSLon|GPS|Kupni cena|Obvykla cena|PP bytova|PP nebytova|Pocet PP|Pocet NP|Pocet bytu|"
       "Pocet nebytu|Pocet garazi|Rekonstrukce|Rekonstrukce J|Rok vystavby|Rok rekonstrukce|"
       "Rok dilci rekonstrukce|Konstrukce|Technicky stav|Technicky stav jednotky|Poloha v obci|"
       "Okoli nemovitosti|Vytapeni|Pripojky|Druh dopravy|Ostatni stavby|Rizika|Opotrebeni|Poznamky|"
       "Datum zaznamu|Vyber|KU txt|Realitni portal print|Realitni portal|URL|ID|GPS str|IsValuo|DataValuo|IsDPN|"
       "IsCeMap|DataCemap|DruhValuo|KonstrukceValuo|TechStavValuo|TechStavJednotkyValuo|VytapeniValuo|IsFlat|"
       "Pouzit|FotoSeznam|KC zadany|Tisk koeficientu"_cp},
      {&DC_POROVNAVACI_TRH, "DC_POROVNAVACI_TRH", 0, 44, 40, true, false,
       "RTFPopis|Lokalita|Popis|Dispozice|Podlazi|Typ stavby|Typ srovnani|Plochy automaticky|Plocha|"
       "Zastavena plocha|Vymera|OP|Koeficienty|Seznam|VK1|VK2|Zduvodneni|PHMIN|PHAVG|PHMAX|PHMIN JC|PHAVG JC|"
       "PHMAX JC|Porovnavaci hodnota|Porovnavaci hodnota JC|UpdateKoeficienty|UpdateKoeficienty FR|SJC byty|JCP|JCPN|IsFuture|"
       "Prehled jednotek|Srovnavaci byty|Koef byty velikost|Koef byty podlazi|Koef byty orientace|"
       "Koef nebyty velikost|Koef nebyty podlazi|Koef nebyty orientace|IsManualHodnota|JCena|Cena|IsKzc|JCena zadana"},
      {&DC_POROVNAVACI_TRH_V, "DC_POROVNAVACI_TRH_V", 0, 17, 0, false, false,
       "VymeraJC|Prum_jedn_cena|Compute cena|Cena|IsIndexy|IsZahlavi|IsVariacniKoeficient|IsCenaMinMax|"
       "IsCenaManual|IsCenaCompute|PlochaLabel|IsPorovPouzeSlovne|IsPorovJednotka|IsPorovZP|IsPorovOP|"
       "IsPorovPrime|IsOnlyResult"},
  };
  ExpectDataClassLayouts(layouts);
  // The fourth entry is the class of a list's elements or of a sub-record. The two service classes
  // are given by name, as they are looked up in the registry and not referred to by a variable.
  // The last entry is false for working values such as Vyber, which the round trip below shows to
  // be lost.
  const ItemShape shapes[] = {
      {&DC_POROV_TRH_ITEM, "Koeficienty", dtList, &DC_KOEFICIENT_ITEM, true},
      {&DC_POROV_TRH_ITEM, "Rok vystavby", dtWord, nullptr, true},
      {&DC_POROV_TRH_ITEM, "Okres", dtByte, nullptr, true},
      {&DC_POROV_TRH_ITEM, "Private 6", dtFile, nullptr, true},
      {&DC_POROV_TRH_ITEM, "DataValuo", dtDataObject, "DC_VALUO_DETAIL", true},
      {&DC_POROV_TRH_ITEM, "DataCemap", dtDataObject, "DC_CEMAP_DETAIL", true},
      {&DC_POROV_TRH_ITEM, "Vyber", dtBool, nullptr, false},
      {&DC_POROV_TRH_ITEM, "KU txt", dtString, nullptr, false},
      {&DC_POROV_TRH_ITEM, "Tisk koeficientu", dtBool, nullptr, false},
      {&DC_POROVNAVACI_TRH, "Seznam", dtList, &DC_POROV_TRH_ITEM, true},
      {&DC_POROVNAVACI_TRH, "Prehled jednotek", dtDataLink, nullptr, false},
      {&DC_POROVNAVACI_TRH, "Srovnavaci byty", dtList, &DC_PORCS_SROV_ITEM, true},
      {&DC_POROVNAVACI_TRH, "Koef nebyty orientace", dtList, &DC_PORCS_KOEF_ITEM, true},
      {&DC_POROVNAVACI_TRH, "Typ srovnani", dtByte, nullptr, true},
  };
  ExpectItemShapes(shapes);
}

// The multipliers start at 1, so a comparable without corrections keeps its unit price. The
// variation coefficients start empty, which differs from a computed 0. Vytapeni and Rok vystavby
// start with all their bits set, so code reading a new record must not take them for ordinary
// entries.
const InitialValue kMarketComparisonInitialValues[] = {
    {&DC_KOEFICIENT_ITEM, "Typ", 0},
    {&DC_KOEFICIENT_ITEM, "Hodnota", 1.0},
    {&DC_POROV_TRH_ITEM, "KC", 1.0},
    {&DC_POROV_TRH_ITEM, "Rekonstrukce", 0},
    {&DC_POROV_TRH_ITEM, "Rekonstrukce J", 0},
    {&DC_POROV_TRH_ITEM, "Pripojky", 0},
    {&DC_POROV_TRH_ITEM, "Rizika", 0},
    {&DC_POROV_TRH_ITEM, "Ostatni stavby", 0},
    {&DC_POROV_TRH_ITEM, "Druh dopravy", 0},
    {&DC_POROV_TRH_ITEM, "Pouzit", 1},
    {&DC_POROV_TRH_ITEM, "Vytapeni", 0xFFFFFFFFu},
    {&DC_POROV_TRH_ITEM, "Rok vystavby", 0xFFFF},
    {&DC_POROVNAVACI_TRH, "Plochy automaticky", 1},
    {&DC_POROVNAVACI_TRH, "Typ srovnani", 0},
    {&DC_POROVNAVACI_TRH, "VK1", KX_NaN},
    {&DC_POROVNAVACI_TRH, "VK2", KX_NaN},
    {&DC_POROVNAVACI_TRH, "UpdateKoeficienty", 1},
    {&DC_POROVNAVACI_TRH, "UpdateKoeficienty FR", 1},
    {&DC_POROVNAVACI_TRH, "Porovnavaci hodnota", 0.0},
};

TEST_F(MarketComparisonClassesTest, NewRecordsHoldTheirDefaultsAndSubRecords) {
  ExpectInitialValues(kMarketComparisonInitialValues);
  TKXDataClassObject comparable(&DC_POROV_TRH_ITEM);
  EXPECT_EQ(std::string(comparable.GetString("Box name").c_str()), "Lokální"_cp);
  // Sub-records exist as soon as the comparable is constructed, and their class is compared by
  // address. That works because a class has a single registered object, the same one that the
  // lookup by name returns.
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(comparable.GetDataObject("Nemovitost"))->GetDataClass(), &DC_ADRESA);
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(comparable.GetDataObject("DataValuo"))->GetDataClass(),
            TKXDataClass::FindDataClass("DC_VALUO_DETAIL"));
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(comparable.GetDataObject("DataCemap"))->GetDataClass(),
            TKXDataClass::FindDataClass("DC_CEMAP_DETAIL"));
  TKXDataClassObject data(&DC_POROVNAVACI_TRH);
  // A data link, in contrast, starts as null and has to be pointed at a record by the code that
  // uses it.
  EXPECT_EQ(data.GetDataObject("Prehled jednotek"), nullptr);
}

TEST_F(MarketComparisonClassesTest, TheMethodsDataIsReadBackWithoutItsWorkingValues) {
  TKXDataClassObject data(&DC_POROVNAVACI_TRH);
  data.SetByte("Typ srovnani", 2);
  // Values are set at three depths: in the method, in its lists, and in a coefficient inside a
  // comparable. A break in the nesting would thus show at the level where it occurs.
  Append(data, "Koeficienty").SetString("Id", "K1");
  TKXDataClassObject& comparable = Append(data, "Seznam");
  comparable.SetDouble("Cena", 4200000.0);
  // Set to true, the opposite of what is expected after reading, so the check below proves that
  // the flag was not stored.
  comparable.SetBool("Vyber", true);
  Append(comparable, "Koeficienty").SetDouble("Hodnota", 0.95);
  TKXDataClassObject reread(&DC_POROVNAVACI_TRH);
  // The target is a separate new record, so whatever it holds afterwards came from the written
  // data or from its defaults.
  RoundTrip(data, reread);
  EXPECT_EQ(reread.GetByte("Typ srovnani"), 2);
  EXPECT_EQ(std::string(Element(reread, "Koeficienty", 0).GetString("Id").c_str()), "K1");
  TKXDataClassObject& comparableRead = Element(reread, "Seznam", 0);
  EXPECT_EQ(comparableRead.GetDouble("Cena"), 4200000.0);
  EXPECT_FALSE(comparableRead.GetBool("Vyber"));
  // Exact equality is intended: the number has to come back as the same double, not merely a close
  // one.
  EXPECT_EQ(Element(comparableRead, "Koeficienty", 0).GetDouble("Hodnota"), 0.95);
  // Covers untouched records as well, including the results class. A default that changed on
  // reading would make the second writing differ from the first.
  for (TKXDataClass* dataClass : {&DC_KOEFICIENT_ITEM, &DC_POROV_TRH_ITEM, &DC_POROVNAVACI_TRH, &DC_POROVNAVACI_TRH_V})
    ExpectNewRecordWrittenAgainByteForByte(*dataClass);
}

}  // namespace
