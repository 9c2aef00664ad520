#pragma once

#include "core/data/KXDataClass.h"

#include <initializer_list>
#include <span>
#include <vector>

class TKXDataObject;

// The rows that the title-page classes of the banks with a page of their own list alike. Saved
// files and templates find the rows by name and each bank keeps its own order, so a bank strings
// these runs together with its own rows between them. Every row lives only at run time.

// "Cislo odhadu txt", "Typ nemovitosti txt", "Typ oceneni txt", "Cislo bytove jednotky",
// "Cislo popisne".
std::span<const DataItem> BankTitlePageCaseRows();
// "VlastnicPodilCitatel", "VlastnicPodilJmenovatel".
std::span<const DataItem> BankTitlePageShareRows();
// "LVAll", "BJAll", "CPAll".
std::span<const DataItem> BankTitlePageRegisterRows();
// The orderer's rows, then the maker's ("Zhotovitel" and its texts, the place, the owners, the
// attachments and the program's version); a bank may put rows of its own between the two.
std::span<const DataItem> BankTitlePagePartyRows();
std::span<const DataItem> BankTitlePageOrdererRows();
std::span<const DataItem> BankTitlePageMakerRows();
// "JC Poz S", "JC Poz B".
std::span<const DataItem> BankTitlePageLandPriceRows();
// The construction, heating and use texts of both states, then the units': the flats' types,
// layouts and orientation texts, the numbers of flats, other units and parking places, and
// "Podlazi jednotky".
std::span<const DataItem> BankTitlePageBuildingAndUnitRows();
std::span<const DataItem> BankTitlePageBuildingRows();
std::span<const DataItem> BankTitlePageUnitRows();
std::span<const DataItem> BankTitlePageFlatRows();
std::span<const DataItem> BankTitlePageCountRows();
// The page's end before its items: the reconstructions of both states and the units' layout, the
// place's population and saleability ("Pocet obyvatel", "Demograficky vyvoj txt",
// "Prodejnost txt"), and the kinds of property ("IsRD", "IsChata", "IsGaraz", "IsByt", "IsNebyt").
std::span<const DataItem> BankTitlePageEndRows();
std::span<const DataItem> BankTitlePageRebuildRows();
std::span<const DataItem> BankTitlePageMarketRows();
std::span<const DataItem> BankTitlePageKindRows();

// A class's own table, built from runs in the bank's order; each class needs a table of its own,
// whose rows it keeps for the whole run.
class TBankTitlePageRows {
 public:
  TBankTitlePageRows& Add(std::span<const DataItem> run);
  TBankTitlePageRows& Add(std::initializer_list<DataItem> run);
  // The rows, ended by the table's end.
  std::vector<DataItem> Rows() const;

 private:
  std::vector<DataItem> rows_;
};

// The head of the pages that list the built-on parcels and the land before the parties and give
// of the flats only their types and numbers, up to those numbers.
TBankTitlePageRows BankTitlePageParcelHeadRows();

// What a page in the most common order adds: the construction codes ("Konstrukce",
// "Konstrukce BS") and the buildings' totals ("PG", "PPC", "ZPC"), and the risks ("RBRizika",
// "IsRBRizika").
struct TBankTitlePageShape {
  bool unitTotals;
  bool risks;
};

// The page in the most common order, whose "Items" names the item class.
std::vector<DataItem> BankTitlePageRows(TBankTitlePageShape shape, TKXDataClass& itemClass);

// What a new record gets, so that copies can be assigned into it at once: an item its "DS",
// "DB", "SS" and "BS", a page its "Zhotovitel".
void CreateBankTitleItemRecords(TKXDataObject* item);
void CreateBankTitlePageRecords(TKXDataObject* page);
