/*
 * Pins the BH data classes to tables of expected item names, types and starting values, then
 * proves by a write and a read which values survive storage. The layout table serves two tests:
 * one compares it with the registered classes, the other writes a new record of each class listed.
 * Shapes and starting values are samples, chosen where neighbouring items differ in type or start
 * at something other than zero. The comparing itself is done by the shared data class helpers, so
 * a change to a class is mostly answered here by editing a row.
 */
#include "services/banks/bh/BhDataClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first count of a row is the length of its name list: 7 for DC_SUPERVIZE_BH_V, whose list
// runs from "Nadpis supervize ci CTP" to "Klient jmeno". An item added to a class therefore needs
// its name in the list and a higher count. A class added as a row here also gets the writing
// checks at the end of the file.
const DataClassLayout kBhDataLayouts[] = {
    {&DC_SUPERVIZE_BH, "DC_SUPERVIZE_BH", 0, 60, 50, true, false,
     "Prevzit z odhadu|Kraj TXT|Okres TXT|Obec TXT|KU TXT|Ulice|Cislo orientacni|KU code|Obec code|Okres code|"
     "Kraj code|Vecna hodnota|Reprodukcni hodnota|Porovnavaci hodnota|Vynosova hodnota|Zastava SS|Zastava BS|"
     "Zastava MIN|OC SS|OC BS|OC MIN|Uver|Poplatek|Poplatek kod|Externi odhad|Klient je objednatel|Klient|"
     "Cislo supervize|Vypracoval|Datum prohlidky CTP|Datum supervize|Zpracovatel CTP zkratka|Zivotnost|"
     "Zivotnost manualne|Doba zivotnosti|Bonita|Lokalita|Podil nebytu|JC bytu|Podminky|Poznamky|"
     "Cislo smlouvy XML|Cislo smlouvy TXT|Cislo smlouvy|Cislo odhadu eo|Ucel posouzeni|Ucel posouzeni pozn|"
     "HodnoceniOdhadcu|Kvalita odhadu|Doporucene zatizeni code|Doporucene zatizeni|Ucel uveru str|PP OP text|"
     "Druh short|Rozpocet|Vymera pozemku celkem|Vymera stavby celkem str|Ucel posouzeni str|Bonita str|"
     "Stavba provadena txt"},
    {&DC_SUPERVIZE_BH_V, "DC_SUPERVIZE_BH_V", 0, 7, 0, false, false,
     "Nadpis supervize ci CTP|IsSupervizeCiOstatni|IsSupervizeCenZjisteni|IsCiziOdhad|IsCenovaMapa|"
     "IsCTPciNedoporucZastava|Klient jmeno"},
    {&DC_TITULNI_ITEM_BH_V, "DC_TITULNI_ITEM_BH_V", 0, 18, 2, true, false,
     "Zahlavi|IsSS|IsBS|DS|DB|SS|BS|Dispozice txt|Dispozice BS txt|Podlazi jednotky|Orientace txt|"
     "Orientace BS txt|Vytapeni txt|Vytapeni BS txt|Konstrukce txt|Konstrukce BS txt|Pozemek|Rozestavenost"},
    {&DC_TITULNI_BH_V, "DC_TITULNI_BH_V", 0, 64, 1, true, false,
     "Cislo odhadu txt|Typ nemovitosti txt|Typ oceneni txt|Cislo bytove jednotky|Cislo popisne|"
     "CislaParcel zastavenych|Na pozemku txt|VlastnicPodilCitatel|VlastnicPodilJmenovatel|LVAll|BJAll|CPAll|"
     "Stavby|Pozemky|Objednatel jmeno|Objednatel adresa|Zhotovitel|Zhotovitel jmeno|Zhotovitel adresa|"
     "Cast obce txt|Mesto6pad|Vlastnici S|Vlastnici P|Pocet stran priloh|TXA version|Konstrukce txt|"
     "Konstrukce BS txt|Vytapeni txt|Vytapeni BS txt|Forma uzivani txt|Forma uzivani BS txt|Typy bytu txt|"
     "Typy bytu BS txt|Dispozice txt|Dispozice BS txt|Orientace txt|Orientace BS txt|XPocet bytu|"
     "XPocet bytu BS|XPocet nebytu|XPocet nebytu BS|XPocet stani|XPocet stani BS|Podlazi jednotky|"
     "Technicky stav BS txt|Technicky stav J BS txt|Rok rekonstrukce stavby|Rok rekonstrukce stavby BS|"
     "Rok rekonstrukce jednotky|Rok rekonstrukce jednotky BS|Popis rekonstrukce stavby|"
     "Popis rekonstrukce jednotky|Dispozice jednotek txt|Pocet obyvatel|Demograficky vyvoj txt|Prodejnost txt|"
     "IsRD|IsChata|IsGaraz|IsByt|IsNebyt|TypJednotkyBH|Export LV|Items"},
};

TEST(BhDataClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kBhDataLayouts);
  // Similar names do not mean similar types: "KU code" is a dtDword while "Okres code" is a
  // dtString, so the accessor has to follow the item. For data objects and lists the fourth field
  // gives the class held; plain values have null there.
  const ItemShape shapes[] = {
      {&DC_SUPERVIZE_BH, "KU code", dtDword, nullptr, true},
      {&DC_SUPERVIZE_BH, "Okres code", dtString, nullptr, true},
      {&DC_SUPERVIZE_BH, "Klient", dtDataObject, &DC_ADRESA, true},
      {&DC_SUPERVIZE_BH, "Zivotnost", dtWord, nullptr, true},
      {&DC_SUPERVIZE_BH, "Podil nebytu", dtByte, nullptr, true},
      {&DC_SUPERVIZE_BH, "Kvalita odhadu", dtRichText, nullptr, true},
      {&DC_SUPERVIZE_BH, "Rozpocet", dtDouble, nullptr, false},
      {&DC_TITULNI_ITEM_BH_V, "DB", dtDataObject, &DC_VECNA_THU, false},
      {&DC_TITULNI_ITEM_BH_V, "BS", dtDataObject, &DC_VECNA_THU_V, false},
      {&DC_TITULNI_ITEM_BH_V, "Pozemek", dtDouble, nullptr, true},
      {&DC_TITULNI_BH_V, "VlastnicPodilJmenovatel", dtQword, nullptr, false},
      {&DC_TITULNI_BH_V, "Vlastnici P", dtList, &DC_STRING_LIST, false},
      {&DC_TITULNI_BH_V, "XPocet stani BS", dtWord, nullptr, false},
      {&DC_TITULNI_BH_V, "Export LV", dtList, &DC_LV, true},
      {&DC_TITULNI_BH_V, "Items", dtList, &DC_TITULNI_ITEM_BH_V, false},
  };
  ExpectItemShapes(shapes);
}

// A new record is not all zeros. "Zivotnost" is a dtWord and starts at 0xFFFF, the largest 16-bit
// value, and "Doporucene zatizeni" starts at 80.0, whereas "Uver" starts at a real 0.0. Code that
// tests for zero to find an untouched item would misread the first two.
const InitialValue kBhDataInitialValues[] = {
    {&DC_SUPERVIZE_BH, "Bonita", 1},
    {&DC_SUPERVIZE_BH, "Ucel posouzeni", 0},
    {&DC_SUPERVIZE_BH, "Podil nebytu", 0},
    {&DC_SUPERVIZE_BH, "Poplatek kod", 0},
    {&DC_SUPERVIZE_BH, "Doporucene zatizeni code", 2},
    {&DC_SUPERVIZE_BH, "Doporucene zatizeni", 80.0},
    {&DC_SUPERVIZE_BH, "Lokalita", 255},
    {&DC_SUPERVIZE_BH, "Zivotnost", 0xFFFF},
    {&DC_SUPERVIZE_BH, "Uver", 0.0},
    {&DC_TITULNI_BH_V, "XPocet bytu", 0},
    {&DC_TITULNI_BH_V, "XPocet nebytu BS", 0},
    {&DC_TITULNI_BH_V, "XPocet stani", 0},
    {&DC_TITULNI_BH_V, "XPocet stani BS", 0},
    {&DC_TITULNI_BH_V, "Pocet obyvatel", 0xFFFFFFFFu},
};

// Sub-records exist as soon as their parent does: GetDataObject is called on records just
// constructed, with nothing assigned before, and has to return an object of the expected class.
TEST(BhDataClasses, NewRecordsHoldTheirDefaultsAndSubRecords) {
  ExpectInitialValues(kBhDataInitialValues);
  TKXDataClassObject supervision(&DC_SUPERVIZE_BH);
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(supervision.GetDataObject("Klient"))->GetDataClass(), &DC_ADRESA);
  TKXDataClassObject row(&DC_TITULNI_ITEM_BH_V);
  for (const char* item : {"DS", "DB"})
    EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(row.GetDataObject(item))->GetDataClass(), &DC_VECNA_THU) << item;
  // These two items hold DC_VECNA_THU_V, not the DC_VECNA_THU of the pair above, so a record of
  // one pair cannot stand in for one of the other.
  for (const char* item : {"SS", "BS"})
    EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(row.GetDataObject(item))->GetDataClass(), &DC_VECNA_THU_V) << item;
  TKXDataClassObject title(&DC_TITULNI_BH_V);
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(title.GetDataObject("Zhotovitel"))->GetDataClass(), &DC_ADRESA);
}

// Four items are set and three come back. The client's name is set through a dotted path into the
// sub-record, which shows that nested records are stored with their parent.
TEST(BhDataClasses, ASupervisionIsReadBackWithoutItsReportTexts) {
  TKXDataClassObject supervision(&DC_SUPERVIZE_BH);
  supervision.SetString("Cislo supervize", "S-17");
  supervision.SetDouble("Zastava SS", 2400000.0);
  supervision.SetString("Klient.Jmeno", "Novak");
  // This text is set on purpose and must come back empty: it belongs to the items that are not
  // stored, and has to be built again after reading.
  supervision.SetString("Bonita str", "A");
  TKXDataClassObject reread(&DC_SUPERVIZE_BH);
  RoundTrip(supervision, reread);
  EXPECT_EQ(std::string(reread.GetString("Cislo supervize").c_str()), "S-17");
  EXPECT_EQ(reread.GetDouble("Zastava SS"), 2400000.0);
  EXPECT_EQ(std::string(reread.GetString("Klient.Jmeno").c_str()), "Novak");
  EXPECT_EQ(std::string(reread.GetString("Bonita str").c_str()), "");
  // The values above cover one class; this loop takes new records of every class in the table, so
  // default values are written and compared too. The trace names the class, as the helpers are
  // given only the data class.
  for (const DataClassLayout& layout : kBhDataLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
