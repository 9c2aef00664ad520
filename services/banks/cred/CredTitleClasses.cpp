#include "services/banks/cred/CredTitleClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_CRED_V;
TKXDataClass DC_TITULNI_CRED_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

DataItem credTitleItems[] = {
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
    RunTime("Pocet obyvatel", dtDword),
    RunTime("Demograficky vyvoj txt", dtString),
    RunTime("Prodejnost txt", dtString),
    RunTime("IsRD", dtBool),
    RunTime("IsChata", dtBool),
    RunTime("IsGaraz", dtBool),
    RunTime("IsByt", dtBool),
    RunTime("IsNebyt", dtBool),
    RunTime("Items", dtList, &DC_TITULNI_ITEM_CRED_V),
    EndOfTable(),
};

void CredTitleItemDefaults(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

void CredTitleDefaults(TKXDataObject* title) { title->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex); }

}  // namespace

void RegisterCredTitleClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, true});
  DC_TITULNI_ITEM_CRED_V.Declare("DC_TITULNI_ITEM_CRED_V", 0, titleItemRows.data(), 0, CredTitleItemDefaults, nullptr, true);
  DC_TITULNI_CRED_V.Declare("DC_TITULNI_CRED_V", 0, credTitleItems, 0, CredTitleDefaults, nullptr, true);
}
