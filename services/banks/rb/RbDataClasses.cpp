#include "services/banks/rb/RbDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_RB_V;
TKXDataClass DC_TITULNI_RB_V;
TKXDataClass DC_SUPERVIZE_RB_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

DataItem rbTitleItems[] = {
    RunTime("Cislo odhadu txt", dtString),
    RunTime("Typ nemovitosti txt", dtString),
    RunTime("Parcelni cisla txt", dtString),
    RunTime("Typ oceneni txt", dtString),
    RunTime("Adresa nemovitosti", dtString),
    RunTime("Cislo bytove jednotky", dtString),
    RunTime("Cislo popisne", dtString),
    RunTime("LVAll", dtString),
    RunTime("BJAll", dtString),
    RunTime("CPAll", dtString),
    RunTime("SPodil 1", dtQword),
    RunTime("SPodil 2", dtQword),
    RunTime("Stavby", dtString),
    RunTime("Pozemky", dtString),
    RunTime("Objednatel jmeno", dtString),
    RunTime("Objednatel adresa", dtString),
    RunTime("Objednatel full", dtString),
    RunTime("Zhotovitel", dtDataObject, &DC_ADRESA),
    RunTime("Zhotovitel jmeno", dtString),
    RunTime("Zhotovitel adresa", dtString),
    RunTime("Cast obce txt", dtString),
    RunTime("Mesto6pad", dtString),
    RunTime("Vlastnici S", dtList, &DC_STRING_LIST),
    RunTime("Vlastnici P", dtList, &DC_STRING_LIST),
    RunTime("Pocet stran priloh", dtDword),
    RunTime("TXA version", dtString),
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
    RunTime("JC Poz S", dtDouble),
    RunTime("JC Poz B", dtDouble),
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
    RunTime("IsBD", dtBool),
    RunTime("IsOstatni", dtBool),
    RunTime("TypOdhadceRB", dtByte),
    RunTime("Typ nemovitosti RB", dtWord),
    RunTime("Items", dtList, &DC_TITULNI_ITEM_RB_V),
    EndOfTable(),
};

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

void RbTitleItemDefaults(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

void RbTitleDefaults(TKXDataObject* title) {
  title->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex);
  title->SetByte("TypOdhadceRB", 1);
}

// A figure the valuation type does not show stays empty, so that a template never prints or
// tests it as a real 0.
void RbSupervisionDefaults(TKXDataObject* supervision) {
  for (const DataItem* item = rbSupervisionItems; item->name; ++item)
    if (item->type == dtDouble) supervision->SetDouble(item->name, KX_NaN);
}

}  // namespace

void RegisterRbDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, false});
  DC_TITULNI_ITEM_RB_V.Declare("DC_TITULNI_ITEM_RB_V", 0, titleItemRows.data(), 0, RbTitleItemDefaults, nullptr, true);
  DC_TITULNI_RB_V.Declare("DC_TITULNI_RB_V", 0, rbTitleItems, 0, RbTitleDefaults, nullptr, true);
  DC_SUPERVIZE_RB_V.Declare("DC_SUPERVIZE_RB_V", 0, rbSupervisionItems, 0, RbSupervisionDefaults, nullptr, true);
}
