/*
 * Compares three further title pages and their item records with a table of expected layouts and
 * then creates records to check sub-records and writing. The three pages share a long run of names
 * held in macros, and differ by the few names that their rows add. The layout check and the write
 * checks go over the same table, so a new row is covered by both.
 */
#include "services/banks/artesa/ArtesaDataClasses.h"
#include "services/banks/investown/InvestownDataClasses.h"
#include "services/banks/zevid/MbDataClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

namespace {

// 17 names, without the heading that comes first in each item row. With the heading alone an item
// has 18, and with "CpCj" and the two share fields as well it has 21.
#define UNIT_ITEM_TAIL                                                                                                 \
  "IsSS|IsBS|DS|DB|SS|BS|Dispozice txt|Dispozice BS txt|Podlazi jednotky|Orientace txt|Orientace BS txt|"            \
  "Vytapeni txt|Vytapeni BS txt|Konstrukce txt|Konstrukce BS txt|Pozemek|Rozestavenost"

// 52 names, with a bar at the end so that the next piece can follow directly.
#define UNIT_PAGE_HEAD                                                                                                 \
  "Cislo odhadu txt|Typ nemovitosti txt|Typ oceneni txt|Cislo bytove jednotky|Cislo popisne|LVAll|BJAll|CPAll|"      \
  "VlastnicPodilCitatel|VlastnicPodilJmenovatel|Stavby|Pozemky|Objednatel jmeno|Objednatel adresa|Zhotovitel|"     \
  "Zhotovitel jmeno|Zhotovitel adresa|Cast obce txt|Mesto6pad|Vlastnici S|Vlastnici P|Pocet stran priloh|"          \
  "TXA version|JC Poz S|JC Poz B|Na pozemku txt|Konstrukce txt|Konstrukce BS txt|Vytapeni txt|Vytapeni BS txt|"     \
  "Forma uzivani txt|Forma uzivani BS txt|Typy bytu txt|Typy bytu BS txt|Dispozice txt|Dispozice BS txt|"           \
  "Orientace txt|Orientace BS txt|Pocet bytu|Pocet bytu BS|Pocet nebytu|Pocet nebytu BS|Pocet stani|"               \
  "Pocet stani BS|Podlazi jednotky|Rok rekonstrukce stavby|Rok rekonstrukce stavby BS|Rok rekonstrukce jednotky|"   \
  "Rok rekonstrukce jednotky BS|Popis rekonstrukce stavby|Popis rekonstrukce jednotky|Dispozice jednotek txt|"

// Nine names and no bar at the end, because DC_TITULNI_MB_V stops here. Rows that go on after it
// must start their addition with a bar, as in "|RBRizika", or that name would run into "Items".
#define UNIT_PAGE_PLACE "Pocet obyvatel|Demograficky vyvoj txt|Prodejnost txt|IsRD|IsChata|IsGaraz|IsByt|IsNebyt|Items"

// The counts can be checked by adding up the pieces: 52 + 9 = 61 for the MB page, two more for
// ARTESA make 63, and for INVESTOWN 52 + 2 + 9 + 5 = 68. A change to a shared macro has to be
// matched in the count of each row using it.
const DataClassLayout kUnitDataLayouts[] = {
    {&DC_TITULNI_ITEM_ARTESA_V, "DC_TITULNI_ITEM_ARTESA_V", 0, 18, 2, true, false, "Zahlavi|" UNIT_ITEM_TAIL},
    {&DC_TITULNI_ARTESA_V, "DC_TITULNI_ARTESA_V", 0, 63, 0, true, false,
     UNIT_PAGE_HEAD UNIT_PAGE_PLACE "|RBRizika|IsRBRizika"},
    {&DC_TITULNI_ITEM_INVESTOWN_V, "DC_TITULNI_ITEM_INVESTOWN_V", 0, 21, 2, true, false,
     "Zahlavi|CpCj|SPodil 1|SPodil 2|" UNIT_ITEM_TAIL},
    {&DC_TITULNI_INVESTOWN_V, "DC_TITULNI_INVESTOWN_V", 0, 68, 0, true, false,
     UNIT_PAGE_HEAD "Konstrukce|Konstrukce BS|" UNIT_PAGE_PLACE "|PG|PPC|ZPC|RBRizika|IsRBRizika"},
    {&DC_TITULNI_ITEM_MB_V, "DC_TITULNI_ITEM_MB_V", 0, 18, 2, true, false, "Zahlavi|" UNIT_ITEM_TAIL},
    {&DC_TITULNI_MB_V, "DC_TITULNI_MB_V", 0, 61, 0, true, false, UNIT_PAGE_HEAD UNIT_PAGE_PLACE},
};

TEST(UnitDataClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kUnitDataLayouts);
  // Samples the types and the classes of nested records, which the name lists do not show. Note
  // that the Items list of each page must hold that page's own item class, even though the ARTESA
  // and MB items have the same names.
  const ItemShape shapes[] = {
      {&DC_TITULNI_ITEM_ARTESA_V, "DB", dtDataObject, &DC_VECNA_THU, false},
      {&DC_TITULNI_ITEM_ARTESA_V, "BS", dtDataObject, &DC_VECNA_THU_V, false},
      {&DC_TITULNI_ITEM_ARTESA_V, "Pozemek", dtDouble, nullptr, true},
      {&DC_TITULNI_ITEM_INVESTOWN_V, "SPodil 2", dtQword, nullptr, false},
      {&DC_TITULNI_ITEM_INVESTOWN_V, "Rozestavenost", dtDouble, nullptr, true},
      {&DC_TITULNI_ARTESA_V, "Zhotovitel", dtDataObject, &DC_ADRESA, false},
      {&DC_TITULNI_ARTESA_V, "Vlastnici P", dtList, &DC_STRING_LIST, false},
      {&DC_TITULNI_ARTESA_V, "Pocet stani", dtWord, nullptr, false},
      {&DC_TITULNI_ARTESA_V, "Items", dtList, &DC_TITULNI_ITEM_ARTESA_V, false},
      {&DC_TITULNI_ARTESA_V, "RBRizika", dtRichText, nullptr, false},
      {&DC_TITULNI_INVESTOWN_V, "Konstrukce BS", dtDword, nullptr, false},
      {&DC_TITULNI_INVESTOWN_V, "Items", dtList, &DC_TITULNI_ITEM_INVESTOWN_V, false},
      {&DC_TITULNI_INVESTOWN_V, "PG", dtDword, nullptr, false},
      {&DC_TITULNI_INVESTOWN_V, "ZPC", dtDouble, nullptr, false},
      {&DC_TITULNI_MB_V, "Items", dtList, &DC_TITULNI_ITEM_MB_V, false},
  };
  ExpectItemShapes(shapes);
  // The MB page is the one without this item; a null pointer is how a class reports a name it
  // lacks.
  EXPECT_EQ(DC_TITULNI_MB_V.GetItem("RBRizika"), nullptr);
}

TEST(UnitDataClasses, NewRecordsHoldTheirSubRecordsAndWriteOnlyTheStoredItems) {
  for (TKXDataClass* itemClass : {&DC_TITULNI_ITEM_ARTESA_V, &DC_TITULNI_ITEM_INVESTOWN_V, &DC_TITULNI_ITEM_MB_V}) {
    SCOPED_TRACE(itemClass->GetName());
    TKXDataClassObject item(itemClass);
    // A new item already holds these four records. DS and DB are of one class and SS and BS of
    // another, so both pairs are checked by class and not just for presence.
    for (const char* sub : {"DS", "DB"})
      EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(item.GetDataObject(sub))->GetDataClass(), &DC_VECNA_THU) << sub;
    for (const char* sub : {"SS", "BS"})
      EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(item.GetDataObject(sub))->GetDataClass(), &DC_VECNA_THU_V) << sub;
  }
  for (TKXDataClass* pageClass : {&DC_TITULNI_ARTESA_V, &DC_TITULNI_INVESTOWN_V, &DC_TITULNI_MB_V}) {
    SCOPED_TRACE(pageClass->GetName());
    TKXDataClassObject page(pageClass);
    EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(page.GetDataObject("Zhotovitel"))->GetDataClass(), &DC_ADRESA);
  }
  // Items and pages alike are written here, with the class name in the trace so that a failure
  // inside the helpers can be traced to its row.
  for (const DataClassLayout& layout : kUnitDataLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
