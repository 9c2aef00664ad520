/*
 * Describes the rent roll to the data layer and fixes the names of its space categories, flags and
 * summaries. The name arrays are the shared key: the item tables take their names from them by
 * index, and the init routines loop over them to fill new records. A new rent roll creates its
 * four summaries at once, and each summary starts with its categories marked as empty.
 * Registration connects the tables and init routines to the class objects, so it has to run before
 * a rent roll is created.
 */
#include "appraisal/sections/RentRollClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

#include <initializer_list>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_RENT_ROLL_ITEM;
TKXDataClass DC_SOUHRN_ITEM;
TKXDataClass DC_RENT_ROLL;
TKXDataClass DC_RENT_ROLL_V;

// Each string is also an item name of DC_SOUHRN_ITEM. The item tables index these arrays by hand
// from 0 to 10, so a new category needs a larger count, a name, a flag and a row in both tables.
// With the count raised and a name left out, the last pointer would be null.
const char* const RentRollCategories[kRentRollCategoryCount] = {
    "Kancelare", "Maloobchod", "Sklady",           "Byty",  "Vyroba", "Logistika", "Ostatni", "Hotel", "Parkovani vnitrni",
    "Parkovani vnejsi", "Ostatni jednotky"};
// The position links a flag to its category: index 3 is "Byty" above and "IsByty" here. Reordering
// one array alone would attach the flags to the wrong categories.
const char* const RentRollCategoryFlags[kRentRollCategoryCount] = {
    "IsKancelare", "IsMaloobchod", "IsSklady", "IsByty", "IsVyroba", "IsLogistika", "IsOstatni", "IsHotel",
    "IsParkovaniVnitrni", "IsParkovaniVnejsi", "IsOstatniJednotky"};
// Each name must match a dtDataObject row of the rent roll's item table, because InitRentRoll
// creates the nested records by these names.
const char* const RentRollSummaries[4] = {"RentRoll plochy", "RentRoll vynosy", "Vynosovka plochy",
                                          "Vynosovka vynosy"};

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// One lease: the tenant, the leased area and its type, the current and the market rents, the
// break and expiry dates with their weighted terms, the turnover and the currency.
DataItem rentRollItemItems[] = {
    Saved("Najemce", dtString),
    Saved("Typ plochy", dtString),
    Saved("Typ plochy Selection", dtDword),
    Saved("Typ plochy Secondary", dtString),
    Saved("Typ plochy code", dtDword),
    Saved("Najem mesic JKS", dtDouble),
    Saved("Najem mesic JC", dtDouble),
    Saved("Pronajem plocha", dtDouble),
    Saved("Pronajem plocha KS", dtDouble),
    Saved("Najem mesic", dtDouble),
    Saved("Efektivni najem", dtDouble),
    Saved("Najem rok", dtDouble),
    Saved("Ukonceni najmu NT", dtString),
    Saved("WAULB", dtDouble),
    Saved("Ukonceni najmu ST", dtString),
    Saved("WAULT", dtDouble),
    Saved("Trzni najem JC", dtDouble),
    Saved("Trzni najem", dtDouble),
    Saved("Mena", dtString),
    Saved("Efektivni najem TO", dtDouble),
    Saved("Obrat", dtDouble),
    Saved("Ciste prijmy", dtDouble),
    Saved("Datum preruseni", dtString),
    Saved("Typ meny", dtString),
    Saved("Vylouceni", dtString),
    EndOfTable(),
};

// One figure per space category.
DataItem souhrnItems[] = {
    Saved(RentRollCategories[0], dtDouble), Saved(RentRollCategories[1], dtDouble),  Saved(RentRollCategories[2], dtDouble),
    Saved(RentRollCategories[3], dtDouble), Saved(RentRollCategories[4], dtDouble),  Saved(RentRollCategories[5], dtDouble),
    Saved(RentRollCategories[6], dtDouble), Saved(RentRollCategories[7], dtDouble),  Saved(RentRollCategories[8], dtDouble),
    Saved(RentRollCategories[9], dtDouble), Saved(RentRollCategories[10], dtDouble), EndOfTable(),
};

// The sums "ANM" to "TNY" are over the rows entered by hand; the totals over the summaries.
DataItem rentRollItems[] = {
    Saved("IsUsed", dtBool),
    Saved("NajemTabulka", dtList, &DC_RENT_ROLL_ITEM),
    Saved("NajemTabulkaManual", dtList, &DC_RENT_ROLL_ITEM),
    Saved("RentRoll plochy", dtDataObject, &DC_SOUHRN_ITEM),
    Saved("RentRoll vynosy", dtDataObject, &DC_SOUHRN_ITEM),
    Saved("Vynosovka plochy", dtDataObject, &DC_SOUHRN_ITEM),
    Saved("Vynosovka vynosy", dtDataObject, &DC_SOUHRN_ITEM),
    Saved("RP celkem", dtDouble),
    Saved("RV celkem", dtDouble),
    Saved("VP celkem", dtDouble),
    Saved("VV celkem", dtDouble),
    Saved("Description", dtRichText),
    Saved("ANM", dtDouble),
    Saved("ANY", dtDouble),
    Saved("PP", dtDouble),
    Saved("PJ", dtDouble),
    Saved("TNY", dtDouble),
    Saved("Kod meny", dtString),
    Saved("Kurz meny", dtDouble),
    Saved("Datum kurzu", dtString),
    Saved("Zdroj kurzu", dtDword),
    Saved("Conversion description", dtString),
    EndOfTable(),
};

// The report view holds flags only. It is declared without an init routine, so whoever fills the
// view should set each flag, including those of absent categories.
DataItem rentRollVItems[] = {
    Saved(RentRollCategoryFlags[0], dtBool), Saved(RentRollCategoryFlags[1], dtBool),
    Saved(RentRollCategoryFlags[2], dtBool), Saved(RentRollCategoryFlags[3], dtBool),
    Saved(RentRollCategoryFlags[4], dtBool), Saved(RentRollCategoryFlags[5], dtBool),
    Saved(RentRollCategoryFlags[6], dtBool), Saved(RentRollCategoryFlags[7], dtBool),
    Saved(RentRollCategoryFlags[8], dtBool), Saved(RentRollCategoryFlags[9], dtBool),
    Saved(RentRollCategoryFlags[10], dtBool), EndOfTable(),
};

// A category that nobody filled counts as absent.
void InitSouhrn(TKXDataObject* object) {
  // The empty marker keeps "nothing entered" apart from an entered 0, so code that adds up the
  // categories has to test for it first.
  for (const char* category : RentRollCategories) object->SetDouble(category, KX_NaN);
}

void InitRentRoll(TKXDataObject* object) {
  // The nested summaries are made together with the rent roll, so a new record has all four in
  // place before any figure is written to them.
  for (const char* summary : RentRollSummaries) object->CreateDataObject(summary, TKXDataObject::kNoIndex);
  object->SetString("Kod meny", "CZK");
  // The rate of 1 belongs to the "CZK" default above: 1500 stays 1500 until another currency is
  // chosen. The code and the rate should be changed together.
  object->SetDouble("Kurz meny", 1.0);
  object->SetDword("Zdroj kurzu", 0);
  object->SetBool("IsUsed", false);
}

}  // namespace

void RegisterRentRollClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_RENT_ROLL_ITEM.Declare("DC_RENT_ROLL_ITEM", 0, rentRollItemItems, 0, nullptr, nullptr, true);
  // The summary class precedes DC_RENT_ROLL, whose item table points to it and whose init routine
  // creates four records of it.
  DC_SOUHRN_ITEM.Declare("DC_SOUHRN_ITEM", 0, souhrnItems, 0, InitSouhrn, nullptr, true);
  DC_RENT_ROLL.Declare("DC_RENT_ROLL", 0, rentRollItems, 0, InitRentRoll, nullptr, true);
  DC_RENT_ROLL_V.Declare("DC_RENT_ROLL_V", 0, rentRollVItems, 0, nullptr, nullptr, true);
}
