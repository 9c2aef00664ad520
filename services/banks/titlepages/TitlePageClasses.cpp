/*
 * Assembles the row tables that define the title-page records and declares the classes over them.
 * A page table grows from the head, through the rows of its own, to the building totals, which
 * also close it, so that last step has to come last. DeclareTitleClasses receives the page's table
 * as a function, stores the result in the caller's rows and hands the classes raw pointers to it.
 * The optional head rows decide which items the filling steps find in a record.
 */
#include "services/banks/titlepages/TitlePageClasses.h"

#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/common/BankTitleItemRows.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/records/CommonRecords.h"

#include <initializer_list>

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

}  // namespace

// The items are copied into the vector, so a braced list written in the call may end with it.
void AppendTitleRows(std::vector<DataItem>& rows, std::initializer_list<DataItem> more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

// The result carries no end marker; the caller adds its own rows and then closes the table. With
// no banker, no other kind and no extras it has 31 rows.
std::vector<DataItem> TitleHeadRows(TTitleHeadShape shape) {
  std::vector<DataItem> rows{
      RunTime("Nazev dokumentu", dtString),
      RunTime("Cislo odhadu txt", dtString),
      RunTime("Typ nemovitosti txt", dtString),
      RunTime("Typ oceneni txt", dtString),
      RunTime("Nazev nemovitosti", dtString),
      RunTime("Adresa nemovitosti", dtString),
      RunTime("Stavby", dtString),
      RunTime("Pozemky", dtString),
      RunTime("Objednatel jmeno", dtString),
      RunTime("Objednatel adresa", dtString),
      RunTime("Klient jmeno", dtString),
      RunTime("Klient adresa", dtString),
  };
  // FillTitleParties tests for this row with HasItem and skips the bank contact on a page declared
  // without it.
  if (shape.banker) rows.push_back(RunTime("Banker jmeno", dtString));
  AppendTitleRows(rows, {
                            RunTime("Zhotovitel", dtDataObject, &DC_ADRESA),
                            RunTime("Zhotovitel jmeno", dtString),
                            RunTime("Zhotovitel adresa", dtString),
                            RunTime("Pocet stran priloh", dtDword),
                            RunTime("Mesto6pad", dtString),
                            RunTime("Katastralni udaje", dtList, &DC_STRING_LIST),
                            RunTime("Vlastnici S", dtList, &DC_STRING_LIST),
                            RunTime("Vlastnici P", dtList, &DC_STRING_LIST),
                            RunTime("Konstrukce", dtDword),
                            RunTime("Konstrukce BS", dtDword),
                            RunTime("Pocet obyvatel", dtDword),
                            RunTime("Demograficky vyvoj txt", dtString),
                            RunTime("Vytapeni txt", dtString),
                        });
  // The two tests exclude each other: ConstructionAndFuture adds three rows, Future two of those
  // three, and None nothing.
  if (shape.extras == TTitleHeadExtras::ConstructionAndFuture)
    AppendTitleRows(rows, {RunTime("Vytapeni BS txt", dtString), RunTime("Konstrukce txt", dtString),
                           RunTime("Konstrukce BS txt", dtString)});
  if (shape.extras == TTitleHeadExtras::Future)
    AppendTitleRows(rows, {RunTime("Vytapeni BS txt", dtString), RunTime("Konstrukce BS txt", dtString)});
  AppendTitleRows(rows, {
                            RunTime("IsRD", dtBool),
                            RunTime("IsChata", dtBool),
                            RunTime("IsGaraz", dtBool),
                            RunTime("IsByt", dtBool),
                            RunTime("IsNebyt", dtBool),
                        });
  // FillTitleLocationAndKind sets this flag only where the row was declared.
  if (shape.otherKind) rows.push_back(RunTime("IsOstatni", dtBool));
  rows.push_back(RunTime("Prodejnost txt", dtString));
  return rows;
}

// The end marker goes in with the totals, so a row added to the vector after this call would stand
// behind the end of the table. The "Items" row takes the address of itemClass, so that object has
// to outlive the table.
void AppendBuildingTotalRows(std::vector<DataItem>& rows, TKXDataClass& itemClass) {
  AppendTitleRows(rows, {
                            RunTime("Items", dtList, &itemClass),
                            RunTime("PG", dtDword),
                            RunTime("PPC", dtDouble),
                            RunTime("ZPC", dtDouble),
                            EndOfTable(),
                        });
}

void DeclareTitleClasses(TTitleClassRows& rows, TKXDataClass& itemClass, const char* itemName,
                         TKXDataClass& pageClass, const char* pageName, std::vector<DataItem> (*pageRows)()) {
  // The vector is filled before data() is taken, and it must not be refilled or grown afterwards:
  // a reallocation would leave the declared class pointing at freed rows.
  rows.item = BankTitleItemRows({true, true});
  itemClass.Declare(itemName, 0, rows.item.data(), 0, CreateBankTitleItemRecords, nullptr, true);
  // pageRows is a plain function without parameters, so it cannot be handed itemClass; it has to
  // name the bank's item class itself in its "Items" row, and that should be the class declared
  // just above.
  rows.page = pageRows();
  pageClass.Declare(pageName, 0, rows.page.data(), 0, CreateBankTitlePageRecords, nullptr, true);
}


// With the extras Future the table has 35 head rows, 14 described rows, the bank's item and 5
// closing entries, 55 in all with the end marker; ConstructionAndFuture makes it 56.
std::vector<DataItem> DescribedTitleRows(TTitleHeadExtras extras, const char* riskText, const char* riskFlag,
                                       const DataItem& bankItem, TKXDataClass& itemClass) {
  std::vector<DataItem> rows = TitleHeadRows({true, true, extras});
  // riskText and riskFlag are item names, not contents, so the code that fills the page has to
  // write under the same two names.
  AppendTitleRows(rows, {
                            RunTime(riskText, dtRichText),
                            RunTime(riskFlag, dtBool),
                            RunTime("Cislo bytove jednotky", dtString),
                            RunTime("Parcelni cisla txt", dtString),
                            RunTime("Cislo popisne", dtString),
                            RunTime("LVAll", dtString),
                            RunTime("CPAll", dtString),
                            RunTime("SPodil 1", dtQword),
                            RunTime("SPodil 2", dtQword),
                            RunTime("OCJ SS", dtDouble),
                            RunTime("OCJ BS", dtDouble),
                            RunTime("JC Poz S", dtDouble),
                            RunTime("JC Poz B", dtDouble),
                            RunTime("IsAddGaraz", dtBool),
                        });
  // The bank's item has to go in before the totals, since they end the table.
  rows.push_back(bankItem);
  AppendBuildingTotalRows(rows, itemClass);
  return rows;
}
