#include "services/banks/units/UnitDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"

#include <initializer_list>

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

void AppendUnitRows(std::vector<DataItem>& rows, std::initializer_list<DataItem> more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

std::vector<DataItem> UnitTitlePageRows(TUnitRecordShape shape, TKXDataClass& itemClass) {
  std::vector<DataItem> rows{
      RunTime("Cislo odhadu txt", dtString),
      RunTime("Typ nemovitosti txt", dtString),
      RunTime("Typ oceneni txt", dtString),
      RunTime("Cislo bytove jednotky", dtString),
      RunTime("Cislo popisne", dtString),
      RunTime("LVAll", dtString),
      RunTime("BJAll", dtString),
      RunTime("CPAll", dtString),
      RunTime("VlastnicPodilCitatel", dtQword),
      RunTime("VlastnicPodilJmenovatel", dtQword),
      RunTime("Stavby", dtString),
      RunTime("Pozemky", dtString),
      RunTime("Objednatel jmeno", dtString),
      RunTime("Objednatel adresa", dtString),
      RunTime("Zhotovitel", dtDataObject, &DC_ADRESA),
      RunTime("Zhotovitel jmeno", dtString),
      RunTime("Zhotovitel adresa", dtString),
      RunTime("Cast obce txt", dtString),
      RunTime("Mesto6pad", dtString),
      RunTime("Vlastnici S", dtList, &DC_STRING_LIST),
      RunTime("Vlastnici P", dtList, &DC_STRING_LIST),
      RunTime("Pocet stran priloh", dtDword),
      RunTime("TXA version", dtString),
      RunTime("JC Poz S", dtDouble),
      RunTime("JC Poz B", dtDouble),
      RunTime("Na pozemku txt", dtString),
      RunTime("Konstrukce txt", dtString),
      RunTime("Konstrukce BS txt", dtString),
      RunTime("Vytapeni txt", dtString),
      RunTime("Vytapeni BS txt", dtString),
      RunTime("Forma uzivani txt", dtString),
      RunTime("Forma uzivani BS txt", dtString),
      RunTime("Typy bytu txt", dtString),
      RunTime("Typy bytu BS txt", dtString),
      RunTime("Dispozice txt", dtString),
      RunTime("Dispozice BS txt", dtString),
      RunTime("Orientace txt", dtString),
      RunTime("Orientace BS txt", dtString),
      RunTime("Pocet bytu", dtDword),
      RunTime("Pocet bytu BS", dtDword),
      RunTime("Pocet nebytu", dtDword),
      RunTime("Pocet nebytu BS", dtDword),
      RunTime("Pocet stani", dtWord),
      RunTime("Pocet stani BS", dtWord),
      RunTime("Podlazi jednotky", dtString),
      RunTime("Rok rekonstrukce stavby", dtString),
      RunTime("Rok rekonstrukce stavby BS", dtString),
      RunTime("Rok rekonstrukce jednotky", dtString),
      RunTime("Rok rekonstrukce jednotky BS", dtString),
      RunTime("Popis rekonstrukce stavby", dtString),
      RunTime("Popis rekonstrukce jednotky", dtString),
      RunTime("Dispozice jednotek txt", dtString),
  };
  if (shape.unitTotals) AppendUnitRows(rows, {RunTime("Konstrukce", dtDword), RunTime("Konstrukce BS", dtDword)});
  AppendUnitRows(rows, {
                           RunTime("Pocet obyvatel", dtDword),
                           RunTime("Demograficky vyvoj txt", dtString),
                           RunTime("Prodejnost txt", dtString),
                           RunTime("IsRD", dtBool),
                           RunTime("IsChata", dtBool),
                           RunTime("IsGaraz", dtBool),
                           RunTime("IsByt", dtBool),
                           RunTime("IsNebyt", dtBool),
                           RunTime("Items", dtList, &itemClass),
                       });
  if (shape.unitTotals)
    AppendUnitRows(rows, {RunTime("PG", dtDword), RunTime("PPC", dtDouble), RunTime("ZPC", dtDouble)});
  if (shape.risks) AppendUnitRows(rows, {RunTime("RBRizika", dtRichText), RunTime("IsRBRizika", dtBool)});
  rows.push_back(EndOfTable());
  return rows;
}

}  // namespace

void DeclareUnitClasses(TUnitRecordRows& rows, TUnitRecordShape shape, TKXDataClass& itemClass, const char* itemName,
                        TKXDataInitFunction initItem, TKXDataClass& pageClass, const char* pageName,
                        TKXDataInitFunction initPage) {
  rows.item = BankTitleItemRows({shape.unitTotals, true});
  itemClass.Declare(itemName, 0, rows.item.data(), 0, initItem, nullptr, true);
  rows.page = UnitTitlePageRows(shape, itemClass);
  pageClass.Declare(pageName, 0, rows.page.data(), 0, initPage, nullptr, true);
}

void CreateUnitItemRecords(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

void CreateUnitPageRecords(TKXDataObject* page) { page->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex); }
