#include "services/banks/titlepages/TitlePageClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"

#include <initializer_list>
#include <vector>

TKXDataClass DC_TITULNI_ITEM_OB_V;
TKXDataClass DC_TITULNI_OB_V;
TKXDataClass DC_TITULNI_UD_V;
TKXDataClass DC_TITULNI_ITEM_PARTNERS_V;
TKXDataClass DC_TITULNI_PARTNERS_V;
TKXDataClass DC_TITULNI_ITEM_AIR_V;
TKXDataClass DC_TITULNI_Air_V;
TKXDataClass DC_TITULNI_ITEM_EQ_V;
TKXDataClass DC_TITULNI_EQ_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// What the pages' heads differ in: the bank contact, the "none of the main kinds" flag, and the
// heating and construction texts of the future state that Air Bank and Equa bank print.
enum class TTitleHeadExtras : std::uint8_t { None, AirFuture, EqFuture };

struct TTitleHeadShape {
  bool banker;
  bool otherKind;
  TTitleHeadExtras extras;
};

void AppendTitleRows(std::vector<DataItem>& rows, std::initializer_list<DataItem> more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

std::vector<DataItem> TitleItemRows() {
  return {
      RunTime("Zahlavi", dtString),
      RunTime("CpCj", dtString),
      RunTime("SPodil 1", dtQword),
      RunTime("SPodil 2", dtQword),
      RunTime("IsSS", dtBool),
      RunTime("IsBS", dtBool),
      RunTime("DS", dtDataObject, &DC_VECNA_THU),
      RunTime("DB", dtDataObject, &DC_VECNA_THU),
      RunTime("SS", dtDataObject, &DC_VECNA_THU_V),
      RunTime("BS", dtDataObject, &DC_VECNA_THU_V),
      RunTime("Dispozice txt", dtString),
      RunTime("Dispozice BS txt", dtString),
      RunTime("Podlazi jednotky", dtString),
      RunTime("Orientace txt", dtString),
      RunTime("Orientace BS txt", dtString),
      RunTime("Vytapeni txt", dtString),
      RunTime("Vytapeni BS txt", dtString),
      RunTime("Konstrukce txt", dtString),
      RunTime("Konstrukce BS txt", dtString),
      Saved("Pozemek", dtDouble),
      Saved("Rozestavenost", dtDouble),
      EndOfTable(),
  };
}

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
  if (shape.extras == TTitleHeadExtras::EqFuture)
    AppendTitleRows(rows, {RunTime("Vytapeni BS txt", dtString), RunTime("Konstrukce txt", dtString),
                           RunTime("Konstrukce BS txt", dtString)});
  if (shape.extras == TTitleHeadExtras::AirFuture)
    AppendTitleRows(rows, {RunTime("Vytapeni BS txt", dtString), RunTime("Konstrukce BS txt", dtString)});
  AppendTitleRows(rows, {
                            RunTime("IsRD", dtBool),
                            RunTime("IsChata", dtBool),
                            RunTime("IsGaraz", dtBool),
                            RunTime("IsByt", dtBool),
                            RunTime("IsNebyt", dtBool),
                        });
  if (shape.otherKind) rows.push_back(RunTime("IsOstatni", dtBool));
  rows.push_back(RunTime("Prodejnost txt", dtString));
  return rows;
}

void AppendBuildingTotalRows(std::vector<DataItem>& rows, TKXDataClass& itemClass) {
  AppendTitleRows(rows, {
                            RunTime("Items", dtList, &itemClass),
                            RunTime("PG", dtDword),
                            RunTime("PPC", dtDouble),
                            RunTime("ZPC", dtDouble),
                            EndOfTable(),
                        });
}

std::vector<DataItem> ObTitleRows() {
  std::vector<DataItem> rows = TitleHeadRows({true, true, TTitleHeadExtras::None});
  AppendBuildingTotalRows(rows, DC_TITULNI_ITEM_OB_V);
  return rows;
}

std::vector<DataItem> UdTitleRows() {
  std::vector<DataItem> rows = TitleHeadRows({false, false, TTitleHeadExtras::None});
  rows.push_back(EndOfTable());
  return rows;
}

std::vector<DataItem> PartnersTitleRows() {
  std::vector<DataItem> rows = TitleHeadRows({false, true, TTitleHeadExtras::None});
  AppendTitleRows(rows, {
                            RunTime("Forma uzivani txt", dtString),
                            RunTime("Forma uzivani BS txt", dtString),
                            RunTime("Cast obce txt", dtString),
                            RunTime("Konstrukce txt", dtString),
                            RunTime("VlastnicPodilCitatel", dtQword),
                            RunTime("VlastnicPodilJmenovatel", dtQword),
                            RunTime("LVAll", dtString),
                            RunTime("Cislo bytove jednotky", dtString),
                            RunTime("Cislo popisne", dtString),
                            RunTime("CislaParcel zastavenych", dtString),
                        });
  AppendBuildingTotalRows(rows, DC_TITULNI_ITEM_PARTNERS_V);
  return rows;
}

// Air Bank's and Equa bank's tails differ in the risk items' names, the appraiser's personal
// number (Air Bank) and the year flag (Equa bank).
std::vector<DataItem> AirEqTitleRows(bool equa, TKXDataClass& itemClass) {
  std::vector<DataItem> rows =
      TitleHeadRows({true, true, equa ? TTitleHeadExtras::EqFuture : TTitleHeadExtras::AirFuture});
  AppendTitleRows(rows, {
                            RunTime(equa ? "EQRizika" : "AirRizika", dtRichText),
                            RunTime(equa ? "IsEQRizika" : "IsAirRizika", dtBool),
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
  rows.push_back(equa ? RunTime("Is2022", dtBool) : RunTime("Odhadce ICO", dtString));
  AppendBuildingTotalRows(rows, itemClass);
  return rows;
}

// The rows of one bank's classes; the classes keep pointers into them for the whole run.
struct TTitleClassRows {
  std::vector<DataItem> item;
  std::vector<DataItem> page;
};

void DeclareTitleClasses(TTitleClassRows& rows, TKXDataClass& itemClass, const char* itemName,
                         TKXDataClass& pageClass, const char* pageName, std::vector<DataItem> (*pageRows)()) {
  rows.item = TitleItemRows();
  itemClass.Declare(itemName, 0, rows.item.data(), 0, InitTitleItemRecord, nullptr, true);
  rows.page = pageRows();
  pageClass.Declare(pageName, 0, rows.page.data(), 0, InitTitleRecord, nullptr, true);
}

std::vector<DataItem> AirTitleRows() { return AirEqTitleRows(false, DC_TITULNI_ITEM_AIR_V); }
std::vector<DataItem> EqTitleRows() { return AirEqTitleRows(true, DC_TITULNI_ITEM_EQ_V); }

}  // namespace

void InitTitleItemRecord(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

void InitTitleRecord(TKXDataObject* page) { page->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex); }

void RegisterObTitleClasses() {
  static TTitleClassRows rows;
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_OB_V, "DC_TITULNI_ITEM_OB_V", DC_TITULNI_OB_V, "DC_TITULNI_OB_V",
                      ObTitleRows);
}

void RegisterUdTitleClass() {
  static std::vector<DataItem> rows;
  if (!rows.empty()) return;
  rows = UdTitleRows();
  DC_TITULNI_UD_V.Declare("DC_TITULNI_UD_V", 0, rows.data(), 0, InitTitleRecord, nullptr, true);
}

void RegisterPartnersTitleClasses() {
  static TTitleClassRows rows;
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_PARTNERS_V, "DC_TITULNI_ITEM_PARTNERS_V", DC_TITULNI_PARTNERS_V,
                      "DC_TITULNI_PARTNERS_V", PartnersTitleRows);
}

void RegisterAirTitleClasses() {
  static TTitleClassRows rows;
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_AIR_V, "DC_TITULNI_ITEM_AIR_V", DC_TITULNI_Air_V, "DC_TITULNI_Air_V",
                      AirTitleRows);
}

void RegisterEqTitleClasses() {
  static TTitleClassRows rows;
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_EQ_V, "DC_TITULNI_ITEM_EQ_V", DC_TITULNI_EQ_V, "DC_TITULNI_EQ_V",
                      EqTitleRows);
}
