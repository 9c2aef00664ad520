/*
 * Holds the title page's rows in static tables and hands them out as spans, so that a bank can
 * string whole runs or parts of them into its own order. The finer runs are cut out of the larger
 * tables by position, with the row constants as cutting points. TBankTitlePageRows copies the
 * chosen runs into one vector, and its Rows() gives them back with the end row added; no span
 * carries an end row itself. Two further functions create the sub-records a new item or page
 * needs.
 */
#include "services/banks/common/BankTitlePageRows.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"

namespace {

using kxrows::RunTime;

const DataItem bankPageCaseRows[] = {
    RunTime("Cislo odhadu txt", dtString),      RunTime("Typ nemovitosti txt", dtString),
    RunTime("Typ oceneni txt", dtString),       RunTime("Cislo bytove jednotky", dtString),
    RunTime("Cislo popisne", dtString),
};

const DataItem bankPageShareRows[] = {
    RunTime("VlastnicPodilCitatel", dtQword),
    RunTime("VlastnicPodilJmenovatel", dtQword),
};

const DataItem bankPageRegisterRows[] = {
    RunTime("LVAll", dtString),
    RunTime("BJAll", dtString),
    RunTime("CPAll", dtString),
};

// Cuts the party rows after "Objednatel adresa". A row added before "Zhotovitel" has to raise this
// number, or the maker's run would begin one row too early.
constexpr std::size_t kOrdererRows = 4;
const DataItem bankPagePartyRows[] = {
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
};

const DataItem bankPageLandPriceRows[] = {
    RunTime("JC Poz S", dtDouble),
    RunTime("JC Poz B", dtDouble),
};

// The building and unit rows are cut as 6 + 6 + 6, which leaves the 19th, "Podlazi jednotky",
// outside the flats' and the counts' runs but inside the units' run. A text and its " BS" twin
// stand side by side, so a new pair raises its run's number by 2.
constexpr std::size_t kBuildingRows = 6;
constexpr std::size_t kFlatRows = 6;
constexpr std::size_t kCountRows = 6;
const DataItem bankPageBuildingAndUnitRows[] = {
    RunTime("Konstrukce txt", dtString),      RunTime("Konstrukce BS txt", dtString),
    RunTime("Vytapeni txt", dtString),        RunTime("Vytapeni BS txt", dtString),
    RunTime("Forma uzivani txt", dtString),   RunTime("Forma uzivani BS txt", dtString),
    RunTime("Typy bytu txt", dtString),       RunTime("Typy bytu BS txt", dtString),
    RunTime("Dispozice txt", dtString),       RunTime("Dispozice BS txt", dtString),
    RunTime("Orientace txt", dtString),       RunTime("Orientace BS txt", dtString),
    RunTime("Pocet bytu", dtDword),           RunTime("Pocet bytu BS", dtDword),
    RunTime("Pocet nebytu", dtDword),         RunTime("Pocet nebytu BS", dtDword),
    RunTime("Pocet stani", dtWord),           RunTime("Pocet stani BS", dtWord),
    RunTime("Podlazi jednotky", dtString),
};

// Of the 15 end rows, 7 tell of reconstruction and layout and 3 of the place and saleability; the
// 5 left are the kind flags, whose run goes to the table's end and needs no number.
constexpr std::size_t kRebuildRows = 7;
constexpr std::size_t kMarketRows = 3;
const DataItem bankPageEndRows[] = {
    RunTime("Rok rekonstrukce stavby", dtString),
    RunTime("Rok rekonstrukce stavby BS", dtString),
    RunTime("Rok rekonstrukce jednotky", dtString),
    RunTime("Rok rekonstrukce jednotky BS", dtString),
    RunTime("Popis rekonstrukce stavby", dtString),
    RunTime("Popis rekonstrukce jednotky", dtString),
    RunTime("Dispozice jednotek txt", dtString),
    RunTime("Pocet obyvatel", dtDword),
    RunTime("Demograficky vyvoj txt", dtString),
    RunTime("Prodejnost txt", dtString),
    RunTime("IsRD", dtBool),
    RunTime("IsChata", dtBool),
    RunTime("IsGaraz", dtBool),
    RunTime("IsByt", dtBool),
    RunTime("IsNebyt", dtBool),
};

}  // namespace

std::span<const DataItem> BankTitlePageCaseRows() { return bankPageCaseRows; }
std::span<const DataItem> BankTitlePageShareRows() { return bankPageShareRows; }
std::span<const DataItem> BankTitlePageRegisterRows() { return bankPageRegisterRows; }
std::span<const DataItem> BankTitlePagePartyRows() { return bankPagePartyRows; }
std::span<const DataItem> BankTitlePageOrdererRows() { return BankTitlePagePartyRows().first(kOrdererRows); }
std::span<const DataItem> BankTitlePageMakerRows() { return BankTitlePagePartyRows().subspan(kOrdererRows); }
std::span<const DataItem> BankTitlePageLandPriceRows() { return bankPageLandPriceRows; }
std::span<const DataItem> BankTitlePageBuildingAndUnitRows() { return bankPageBuildingAndUnitRows; }
std::span<const DataItem> BankTitlePageBuildingRows() { return BankTitlePageBuildingAndUnitRows().first(kBuildingRows); }
std::span<const DataItem> BankTitlePageUnitRows() { return BankTitlePageBuildingAndUnitRows().subspan(kBuildingRows); }
std::span<const DataItem> BankTitlePageFlatRows() { return BankTitlePageUnitRows().first(kFlatRows); }
// Starts 6 rows into the units' run, which is 12 into the whole table, and takes 6: "Pocet bytu"
// to "Pocet stani BS".
std::span<const DataItem> BankTitlePageCountRows() { return BankTitlePageUnitRows().subspan(kFlatRows, kCountRows); }
std::span<const DataItem> BankTitlePageEndRows() { return bankPageEndRows; }
std::span<const DataItem> BankTitlePageRebuildRows() { return BankTitlePageEndRows().first(kRebuildRows); }
std::span<const DataItem> BankTitlePageMarketRows() { return BankTitlePageEndRows().subspan(kRebuildRows, kMarketRows); }
std::span<const DataItem> BankTitlePageKindRows() { return BankTitlePageEndRows().subspan(kRebuildRows + kMarketRows); }

// The order of the calls becomes the order of the table; returning the builder lets them be
// chained.
TBankTitlePageRows& TBankTitlePageRows::Add(std::span<const DataItem> run) {
  rows_.insert(rows_.end(), run.begin(), run.end());
  return *this;
}

// Takes rows written in place. They are copied, since the list's elements do not outlive the
// calling expression.
TBankTitlePageRows& TBankTitlePageRows::Add(std::initializer_list<DataItem> run) {
  rows_.insert(rows_.end(), run.begin(), run.end());
  return *this;
}

// Works on a copy, so the builder itself never gets an end row and can take more runs afterwards.
std::vector<DataItem> TBankTitlePageRows::Rows() const {
  std::vector<DataItem> rows = rows_;
  rows.push_back(kxrows::EndOfTable());
  return rows;
}

// Comes to 31 rows and returns the builder still open, for the bank to add its own rows before it
// calls Rows(). "LVAll" and the two "Typy bytu" rows are written out singly, because their full
// runs would bring "BJAll" and "CPAll", or the layouts and orientation, along.
TBankTitlePageRows BankTitlePageParcelHeadRows() {
  TBankTitlePageRows rows;
  rows.Add(BankTitlePageCaseRows())
      .Add({RunTime("CislaParcel zastavenych", dtString)})
      .Add(BankTitlePageShareRows())
      .Add({RunTime("LVAll", dtString), RunTime("Na pozemku txt", dtString)})
      .Add(BankTitlePagePartyRows())
      .Add({RunTime("Typy bytu txt", dtString), RunTime("Typy bytu BS txt", dtString)})
      .Add(BankTitlePageCountRows());
  return rows;
}

// Without options the page has 61 rows; unitTotals adds 5 and risks 2, so with both and the end
// row the table has 69.
std::vector<DataItem> BankTitlePageRows(TBankTitlePageShape shape, TKXDataClass& itemClass) {
  TBankTitlePageRows rows;
  rows.Add(BankTitlePageCaseRows())
      .Add(BankTitlePageRegisterRows())
      .Add(BankTitlePageShareRows())
      .Add(BankTitlePagePartyRows())
      .Add(BankTitlePageLandPriceRows())
      .Add({RunTime("Na pozemku txt", dtString)})
      .Add(BankTitlePageBuildingAndUnitRows())
      .Add(BankTitlePageRebuildRows());
  if (shape.unitTotals) rows.Add({RunTime("Konstrukce", dtDword), RunTime("Konstrukce BS", dtDword)});
  // The "Items" row keeps the address of the item class, so that class must live as long as the
  // table.
  rows.Add(BankTitlePageMarketRows()).Add(BankTitlePageKindRows()).Add({RunTime("Items", dtList, &itemClass)});
  if (shape.unitTotals) rows.Add({RunTime("PG", dtDword), RunTime("PPC", dtDouble), RunTime("ZPC", dtDouble)});
  if (shape.risks) rows.Add({RunTime("RBRizika", dtRichText), RunTime("IsRBRizika", dtBool)});
  return rows.Rows();
}

void CreateBankTitleItemRecords(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

// FillBankContractorFrom copies the expert only into a "Zhotovitel" that exists already.
void CreateBankTitlePageRecords(TKXDataObject* page) { page->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex); }
