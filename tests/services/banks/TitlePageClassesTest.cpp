/*
 * Compares the registered data classes of five title pages and four item records with one table of
 * expected layouts, then creates records of those classes and checks their defaults and what they
 * write. The item names are built from string macros that the pages share, so a row shows mainly
 * where its page departs from the others. The same table drives the layout check and the write
 * checks, which means that a class added to it is covered by both. The last test covers names that
 * a page does not have.
 */
#include "services/banks/air/AirTitleClasses.h"
#include "services/banks/equa/EqTitleClasses.h"
#include "services/banks/oberbank/ObTitleClasses.h"
#include "services/banks/partners/PartnersTitleClasses.h"
#include "services/banks/userdefined/UdTitleClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

namespace {

// Names are separated by bars, and adjacent literals join into one string. The list holds 21
// names, the item count given in the four item rows below, and has no bar at its end because
// nothing follows it.
#define TITLE_ITEM_ROWS                                                                                                \
  "Zahlavi|CpCj|SPodil 1|SPodil 2|IsSS|IsBS|DS|DB|SS|BS|Dispozice txt|Dispozice BS txt|Podlazi jednotky|"            \
  "Orientace txt|Orientace BS txt|Vytapeni txt|Vytapeni BS txt|Konstrukce txt|Konstrukce BS txt|Pozemek|"           \
  "Rozestavenost"

// The pieces for the head end with a bar so that another piece can follow directly; a missing bar
// would melt two names into one.
#define TITLE_HEAD_PARTIES                                                                                             \
  "Nazev dokumentu|Cislo odhadu txt|Typ nemovitosti txt|Typ oceneni txt|Nazev nemovitosti|Adresa nemovitosti|"      \
  "Stavby|Pozemky|Objednatel jmeno|Objednatel adresa|Klient jmeno|Klient adresa|"

#define TITLE_HEAD_APPRAISER                                                                                           \
  "Zhotovitel|Zhotovitel jmeno|Zhotovitel adresa|Pocet stran priloh|Mesto6pad|Katastralni udaje|Vlastnici S|"       \
  "Vlastnici P|Konstrukce|Konstrukce BS|Pocet obyvatel|Demograficky vyvoj txt|Vytapeni txt|"

// IsOstatni is left out of this piece because DC_TITULNI_UD_V has the five flags here but not that
// one; the other pages add it themselves.
#define TITLE_HEAD_KINDS "IsRD|IsChata|IsGaraz|IsByt|IsNebyt|"

#define TITLE_HEAD TITLE_HEAD_PARTIES "Banker jmeno|" TITLE_HEAD_APPRAISER TITLE_HEAD_KINDS "IsOstatni|Prodejnost txt|"

// The part that the Air and EQ pages have in common. It ends with a bar because both pages put one
// more name after it, "Odhadce ICO" or "Is2022".
#define AIR_EQ_TAIL                                                                                                    \
  "Cislo bytove jednotky|Parcelni cisla txt|Cislo popisne|LVAll|CPAll|SPodil 1|SPodil 2|OCJ SS|OCJ BS|JC Poz S|"    \
  "JC Poz B|IsAddGaraz|"

// Closes a list, hence no bar at the end.
#define TITLE_TOTALS "Items|PG|PPC|ZPC"

// The first number of names to check is the item count, and it must agree with the names of the
// row. For DC_TITULNI_UD_V that is 12 + 13 + 5 + 1 = 31; for DC_TITULNI_OB_V it is 12 + 1 + 13 + 5
// + 2 + 4 = 37. Adding an item to a shared macro therefore changes the count of every row that
// uses it.
const DataClassLayout kTitlePageLayouts[] = {
    {&DC_TITULNI_ITEM_OB_V, "DC_TITULNI_ITEM_OB_V", 0, 21, 2, true, false, TITLE_ITEM_ROWS},
    {&DC_TITULNI_OB_V, "DC_TITULNI_OB_V", 0, 37, 0, true, false, TITLE_HEAD TITLE_TOTALS},
    {&DC_TITULNI_UD_V, "DC_TITULNI_UD_V", 0, 31, 0, true, false,
     TITLE_HEAD_PARTIES TITLE_HEAD_APPRAISER TITLE_HEAD_KINDS "Prodejnost txt"},
    {&DC_TITULNI_ITEM_PARTNERS_V, "DC_TITULNI_ITEM_PARTNERS_V", 0, 21, 2, true, false, TITLE_ITEM_ROWS},
    {&DC_TITULNI_PARTNERS_V, "DC_TITULNI_PARTNERS_V", 0, 46, 0, true, false,
     TITLE_HEAD_PARTIES TITLE_HEAD_APPRAISER TITLE_HEAD_KINDS
     "IsOstatni|Prodejnost txt|Forma uzivani txt|Forma uzivani BS txt|Cast obce txt|Konstrukce txt|"
     "VlastnicPodilCitatel|VlastnicPodilJmenovatel|LVAll|Cislo bytove jednotky|Cislo popisne|"
     "CislaParcel zastavenych|" TITLE_TOTALS},
    {&DC_TITULNI_ITEM_AIR_V, "DC_TITULNI_ITEM_AIR_V", 0, 21, 2, true, false, TITLE_ITEM_ROWS},
    {&DC_TITULNI_Air_V, "DC_TITULNI_Air_V", 0, 54, 0, true, false,
     TITLE_HEAD_PARTIES "Banker jmeno|" TITLE_HEAD_APPRAISER "Vytapeni BS txt|Konstrukce BS txt|" TITLE_HEAD_KINDS
                        "IsOstatni|Prodejnost txt|AirRizika|IsAirRizika|" AIR_EQ_TAIL "Odhadce ICO|" TITLE_TOTALS},
    {&DC_TITULNI_ITEM_EQ_V, "DC_TITULNI_ITEM_EQ_V", 0, 21, 2, true, false, TITLE_ITEM_ROWS},
    {&DC_TITULNI_EQ_V, "DC_TITULNI_EQ_V", 0, 55, 0, true, false,
     TITLE_HEAD_PARTIES "Banker jmeno|" TITLE_HEAD_APPRAISER "Vytapeni BS txt|Konstrukce txt|Konstrukce BS txt|"
                        TITLE_HEAD_KINDS "IsOstatni|Prodejnost txt|EQRizika|IsEQRizika|" AIR_EQ_TAIL
                        "Is2022|" TITLE_TOTALS},
};

TEST(TitlePageClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kTitlePageLayouts);
  // A sample of what the name lists cannot show: the type of an item and, for records and lists,
  // the class of what it holds. The lists named Items are checked per page, since each must hold
  // the item class of its own page and the four item classes have the same names in them.
  const ItemShape shapes[] = {
      {&DC_TITULNI_ITEM_OB_V, "SPodil 1", dtQword, nullptr, false},
      {&DC_TITULNI_ITEM_OB_V, "DS", dtDataObject, &DC_VECNA_THU, false},
      {&DC_TITULNI_ITEM_PARTNERS_V, "BS", dtDataObject, &DC_VECNA_THU_V, false},
      {&DC_TITULNI_ITEM_AIR_V, "Pozemek", dtDouble, nullptr, true},
      {&DC_TITULNI_ITEM_EQ_V, "Rozestavenost", dtDouble, nullptr, true},
      {&DC_TITULNI_OB_V, "Zhotovitel", dtDataObject, &DC_ADRESA, false},
      {&DC_TITULNI_OB_V, "Katastralni udaje", dtList, &DC_STRING_LIST, false},
      {&DC_TITULNI_OB_V, "Items", dtList, &DC_TITULNI_ITEM_OB_V, false},
      {&DC_TITULNI_OB_V, "PG", dtDword, nullptr, false},
      {&DC_TITULNI_UD_V, "Pocet stran priloh", dtDword, nullptr, false},
      {&DC_TITULNI_PARTNERS_V, "VlastnicPodilJmenovatel", dtQword, nullptr, false},
      {&DC_TITULNI_PARTNERS_V, "Items", dtList, &DC_TITULNI_ITEM_PARTNERS_V, false},
      {&DC_TITULNI_Air_V, "AirRizika", dtRichText, nullptr, false},
      {&DC_TITULNI_Air_V, "OCJ SS", dtDouble, nullptr, false},
      {&DC_TITULNI_Air_V, "Items", dtList, &DC_TITULNI_ITEM_AIR_V, false},
      {&DC_TITULNI_EQ_V, "EQRizika", dtRichText, nullptr, false},
      {&DC_TITULNI_EQ_V, "Is2022", dtBool, nullptr, false},
      {&DC_TITULNI_EQ_V, "Items", dtList, &DC_TITULNI_ITEM_EQ_V, false},
  };
  ExpectItemShapes(shapes);
}

TEST(TitlePageClasses, NewRecordsHoldTheirSubRecordsAndWriteOnlyTheStoredItems) {
  for (TKXDataClass* itemClass :
       {&DC_TITULNI_ITEM_OB_V, &DC_TITULNI_ITEM_PARTNERS_V, &DC_TITULNI_ITEM_AIR_V, &DC_TITULNI_ITEM_EQ_V}) {
    // The checks sit in loops over classes, so the trace adds the class name to a failure that
    // would otherwise not tell which class broke.
    SCOPED_TRACE(itemClass->GetName());
    TKXDataClassObject item(itemClass);
    // The four sub-records exist as soon as the item is created, and they are of two classes: DS
    // and DB of one, SS and BS of the other. Swapping the classes would go unnoticed by a check
    // for mere presence.
    for (const char* sub : {"DS", "DB"})
      EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(item.GetDataObject(sub))->GetDataClass(), &DC_VECNA_THU) << sub;
    for (const char* sub : {"SS", "BS"})
      EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(item.GetDataObject(sub))->GetDataClass(), &DC_VECNA_THU_V) << sub;
  }
  for (TKXDataClass* pageClass :
       {&DC_TITULNI_OB_V, &DC_TITULNI_UD_V, &DC_TITULNI_PARTNERS_V, &DC_TITULNI_Air_V, &DC_TITULNI_EQ_V}) {
    SCOPED_TRACE(pageClass->GetName());
    TKXDataClassObject page(pageClass);
    EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(page.GetDataObject("Zhotovitel"))->GetDataClass(), &DC_ADRESA);
    EXPECT_EQ(page.GetString("Nazev nemovitosti"), "");
  }
  // Runs over the whole table, items and pages alike, so a new row gets both write checks without
  // further code.
  for (const DataClassLayout& layout : kTitlePageLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

TEST(TitlePageClasses, AnItemThePageLacksIsNeitherWrittenNorFound) {
  TKXDataClassObject page(&DC_TITULNI_UD_V);
  // Declared before the first path that cannot be resolved and alive to the end of the test, so
  // the two writes and the two reads below all happen under it.
  const ExpectUnresolvedRecordPaths unresolved;
  // Writing to an item the class lacks must not throw and must not create it: reading it back
  // gives the empty string, and false for the flag.
  page.SetString("Banker jmeno", "Jan Novak");
  page.SetBool("IsOstatni", true);
  EXPECT_EQ(page.GetString("Banker jmeno"), "");
  EXPECT_FALSE(page.GetBool("IsOstatni"));
  // Asked directly, a class answers with a null pointer for a name it lacks. The last two lines
  // pin the names that tell the Air and EQ tails apart.
  EXPECT_EQ(DC_TITULNI_UD_V.GetItem("Items"), nullptr);
  EXPECT_EQ(DC_TITULNI_Air_V.GetItem("Is2022"), nullptr);
  EXPECT_EQ(DC_TITULNI_EQ_V.GetItem("Odhadce ICO"), nullptr);
}

}  // namespace
