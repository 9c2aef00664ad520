/*
 * Declares the three data classes that hold the RB bank's report figures while a report is made.
 * The title page's rows are put together from the shared bank rows and the bank's own, the
 * supervision's come from a fixed table, and each class gets a callback that fills a new record.
 * RegisterRbDataClasses does the work once and declares the item class first, since the title
 * page's list refers to it.
 */
#include "services/banks/rb/RbDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_RB_V;
TKXDataClass DC_TITULNI_RB_V;
TKXDataClass DC_SUPERVIZE_RB_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

// The bank's own rows stand between the shared groups, so the order of the Add calls is the order
// of the rows. The last row links the Items list to DC_TITULNI_ITEM_RB_V by address.
std::vector<DataItem> RbTitlePageRows() {
  return TBankTitlePageRows()
      .Add({
          RunTime("Cislo odhadu txt", dtString),
          RunTime("Typ nemovitosti txt", dtString),
          RunTime("Parcelni cisla txt", dtString),
          RunTime("Typ oceneni txt", dtString),
          RunTime("Adresa nemovitosti", dtString),
          RunTime("Cislo bytove jednotky", dtString),
          RunTime("Cislo popisne", dtString),
      })
      .Add(BankTitlePageRegisterRows())
      .Add({RunTime("SPodil 1", dtQword), RunTime("SPodil 2", dtQword)})
      .Add(BankTitlePageOrdererRows())
      .Add({RunTime("Objednatel full", dtString)})
      .Add(BankTitlePageMakerRows())
      .Add({
          RunTime("IsAddGaraz", dtBool),
          RunTime("Byt cena SS", dtDouble),
          RunTime("Byt cena BS", dtDouble),
          RunTime("Garaz cena SS", dtDouble),
          RunTime("Garaz cena BS", dtDouble),
          RunTime("OCJ SS", dtDouble),
          RunTime("OCJ BS", dtDouble),
          RunTime("RBRizika", dtRichText),
          RunTime("IsRBRizika", dtBool),
          RunTime("Na pozemku txt", dtString),
          RunTime("CislaParcel zastavenych", dtString),
      })
      .Add(BankTitlePageBuildingAndUnitRows())
      .Add(BankTitlePageLandPriceRows())
      .Add(BankTitlePageEndRows())
      .Add({
          RunTime("IsBD", dtBool),
          RunTime("IsOstatni", dtBool),
          RunTime("TypOdhadceRB", dtByte),
          RunTime("Typ nemovitosti RB", dtWord),
          RunTime("Items", dtList, &DC_TITULNI_ITEM_RB_V),
      })
      .Rows();
}

// The closing row is needed by the defaults below as well: their loop stops at the first row
// without a name.
DataItem rbSupervisionItems[] = {
    RunTime("Vecna celkem SS", dtDouble),
    RunTime("Vecna celkem BS", dtDouble),
    RunTime("Reprodukcni stavby SS", dtDouble),
    RunTime("Reprodukcni stavby BS", dtDouble),
    RunTime("Vecna poz SS", dtDouble),
    RunTime("Vecna poz BS", dtDouble),
    RunTime("Vynosova SS", dtDouble),
    RunTime("Vynosova BS", dtDouble),
    RunTime("Porovnavaci SS", dtDouble),
    RunTime("Porovnavaci BS", dtDouble),
    RunTime("Opotrebeni SS", dtDouble),
    RunTime("Opotrebeni BS", dtDouble),
    RunTime("JCena poz SS", dtDouble),
    RunTime("JCena poz BS", dtDouble),
    RunTime("IsHodnoty", dtBool),
    EndOfTable(),
};

// The shared records are created first, then TypOdhadceRB gets 1 as its starting value in place of
// an unset one.
void RbTitleDefaults(TKXDataObject* title) {
  CreateBankTitlePageRecords(title);
  title->SetByte("TypOdhadceRB", 1);
}

// A figure the valuation type does not show stays empty, so that a template never prints or
// tests it as a real 0.
void RbSupervisionDefaults(TKXDataObject* supervision) {
  // The loop goes by the table's types, so a new dtDouble row starts empty without a change here.
  // IsHodnoty, a dtBool, is passed over.
  for (const DataItem* item = rbSupervisionItems; item->name; ++item)
    if (item->type == dtDouble) supervision->SetDouble(item->name, KX_NaN);
}

}  // namespace

void RegisterRbDataClasses() {
  static bool declared = false;
  if (declared) return;
  // Set before the declarations, so that a call made from inside one of them would return at once
  // and not declare the classes twice.
  declared = true;
  // The row vectors are static because Declare is given a bare pointer to their data. Static
  // storage keeps that pointer good for the rest of the program, and the vectors must not grow or
  // be changed after this.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, false});
  DC_TITULNI_ITEM_RB_V.Declare("DC_TITULNI_ITEM_RB_V", 0, titleItemRows.data(), 0, CreateBankTitleItemRecords, nullptr, true);
  static std::vector<DataItem> titleRows = RbTitlePageRows();
  DC_TITULNI_RB_V.Declare("DC_TITULNI_RB_V", 0, titleRows.data(), 0, RbTitleDefaults, nullptr, true);
  DC_SUPERVIZE_RB_V.Declare("DC_SUPERVIZE_RB_V", 0, rbSupervisionItems, 0, RbSupervisionDefaults, nullptr, true);
}
