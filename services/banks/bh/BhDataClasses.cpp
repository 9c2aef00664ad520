/*
 * Defines the layout of the bank's records and the values a new record starts with. Four classes
 * are declared: the supervision's input, the report data of the supervision, one valued object of
 * the title page, and the title page itself. Rows made with Saved belong to the stored document,
 * those made with RunTime are worked out for a report. RegisterBhDataClasses ties each table to
 * its class and, where there is one, to its init routine, and has to run before records of these
 * classes are made.
 */
#include "services/banks/bh/BhDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/bh/XdePackage.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <initializer_list>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_SUPERVIZE_BH;
TKXDataClass DC_SUPERVIZE_BH_V;
// Stands before the page class, whose "Items" list refers to it, and is declared before it too.
TKXDataClass DC_TITULNI_ITEM_BH_V;
TKXDataClass DC_TITULNI_BH_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The texts at the end are filled for the report and never written.
DataItem bhSupervizeItems[] = {
    Saved("Prevzit z odhadu", dtBool),
    Saved("Kraj TXT", dtString),
    Saved("Okres TXT", dtString),
    Saved("Obec TXT", dtString),
    Saved("KU TXT", dtString),
    Saved("Ulice", dtString),
    Saved("Cislo orientacni", dtString),
    Saved("KU code", dtDword),
    Saved("Obec code", dtDword),
    Saved("Okres code", dtString),
    Saved("Kraj code", dtString),
    Saved("Vecna hodnota", dtDouble),
    Saved("Reprodukcni hodnota", dtDouble),
    Saved("Porovnavaci hodnota", dtDouble),
    Saved("Vynosova hodnota", dtDouble),
    Saved("Zastava SS", dtDouble),
    Saved("Zastava BS", dtDouble),
    Saved("Zastava MIN", dtDouble),
    Saved("OC SS", dtDouble),
    Saved("OC BS", dtDouble),
    Saved("OC MIN", dtDouble),
    Saved("Uver", dtDouble),
    Saved("Poplatek", dtDouble),
    Saved("Poplatek kod", dtDword),
    Saved("Externi odhad", dtDouble),
    Saved("Klient je objednatel", dtBool),
    Saved("Klient", dtDataObject, &DC_ADRESA),
    Saved("Cislo supervize", dtString),
    Saved("Vypracoval", dtString),
    Saved("Datum prohlidky CTP", dtString),
    Saved("Datum supervize", dtString),
    RunTime("Zpracovatel CTP zkratka", dtString),
    Saved("Zivotnost", dtWord),
    Saved("Zivotnost manualne", dtBool),
    Saved("Doba zivotnosti", dtWord),
    Saved("Bonita", dtByte),
    Saved("Lokalita", dtByte),
    Saved("Podil nebytu", dtByte),
    Saved("JC bytu", dtDouble),
    Saved("Podminky", dtRichText),
    Saved("Poznamky", dtRichText),
    Saved("Cislo smlouvy XML", dtDword),
    Saved("Cislo smlouvy TXT", dtString),
    Saved("Cislo smlouvy", dtString),
    Saved("Cislo odhadu eo", dtString),
    Saved("Ucel posouzeni", dtByte),
    Saved("Ucel posouzeni pozn", dtString),
    Saved("HodnoceniOdhadcu", dtDword),
    Saved("Kvalita odhadu", dtRichText),
    Saved("Doporucene zatizeni code", dtDword),
    Saved("Doporucene zatizeni", dtDouble),
    RunTime("Ucel uveru str", dtString),
    RunTime("PP OP text", dtString),
    RunTime("Druh short", dtString),
    RunTime("Rozpocet", dtDouble),
    RunTime("Vymera pozemku celkem", dtDouble),
    RunTime("Vymera stavby celkem str", dtString),
    RunTime("Ucel posouzeni str", dtString),
    RunTime("Bonita str", dtString),
    RunTime("Stavba provadena txt", dtString),
    EndOfTable(),
};

// Every row is a run-time one: the record carries flags and texts for the printed supervision, and
// none of it is written with the document.
DataItem bhSupervizeVItems[] = {
    RunTime("Nadpis supervize ci CTP", dtString),
    RunTime("IsSupervizeCiOstatni", dtBool),
    RunTime("IsSupervizeCenZjisteni", dtBool),
    RunTime("IsCiziOdhad", dtBool),
    RunTime("IsCenovaMapa", dtBool),
    RunTime("IsCTPciNedoporucZastava", dtBool),
    RunTime("Klient jmeno", dtString),
    EndOfTable(),
};

// The page, with its own unit counts and condition texts, and the deeds it exports with the record.
std::vector<DataItem> BhTitlePageRows() {
  // The rows come out in the order of the Add calls, with the bank's own rows set between the
  // shared groups. "Export LV" is the one row added here as Saved, because the deeds go out with
  // the record.
  return TBankTitlePageRows()
      .Add(BankTitlePageCaseRows())
      .Add({RunTime("CislaParcel zastavenych", dtString), RunTime("Na pozemku txt", dtString)})
      .Add(BankTitlePageShareRows())
      .Add(BankTitlePageRegisterRows())
      .Add(BankTitlePagePartyRows())
      .Add(BankTitlePageBuildingRows())
      .Add(BankTitlePageFlatRows())
      .Add({
          RunTime("XPocet bytu", dtDword),
          RunTime("XPocet bytu BS", dtDword),
          RunTime("XPocet nebytu", dtDword),
          RunTime("XPocet nebytu BS", dtDword),
          RunTime("XPocet stani", dtWord),
          RunTime("XPocet stani BS", dtWord),
          RunTime("Podlazi jednotky", dtString),
          RunTime("Technicky stav BS txt", dtString),
          RunTime("Technicky stav J BS txt", dtString),
      })
      .Add(BankTitlePageEndRows())
      .Add({
          RunTime("TypJednotkyBH", dtString),
          Saved("Export LV", dtList, &DC_LV),
          RunTime("Items", dtList, &DC_TITULNI_ITEM_BH_V),
      })
      .Rows();
}

// Recommended loading 80 % (code 2), first-class standing.
void InitBhSupervision(TKXDataObject* object) {
  // Each setter has to match the type declared in bhSupervizeItems: "Bonita" is a dtByte row and
  // takes SetByte, "Poplatek kod" a dtDword row and takes SetDword.
  object->SetByte("Bonita", 1);
  object->SetByte("Ucel posouzeni", 0);
  object->SetByte("Podil nebytu", 0);
  object->SetDword("Poplatek kod", 0);
  // The code and the percentage below are two separate rows saying the same thing, so a new
  // default must change both.
  object->SetDword("Doporucene zatizeni code", 2);
  object->SetDouble("Doporucene zatizeni", 80.0);
  // "Klient" is a nested address record; creating it here lets later code write into a new
  // supervision's client without making it first.
  CreateSubRecords(object, {"Klient"});
}

// Makes the four nested records of a valued object, so code filling the item finds them in place.
void InitTitleItem(TKXDataObject* object) { CreateSubRecords(object, {"DS", "DB", "SS", "BS"}); }

void InitTitlePage(TKXDataObject* object) {
  // These four counts are dtDword rows, while the two "XPocet stani" counts below are dtWord rows;
  // hence the loop leaves those out and SetWord handles them.
  for (const char* count : {"XPocet bytu", "XPocet bytu BS", "XPocet nebytu", "XPocet nebytu BS"})
    object->SetDword(count, 0);
  object->SetWord("XPocet stani", 0);
  object->SetWord("XPocet stani BS", 0);
  CreateSubRecords(object, {"Zhotovitel"});
}

}  // namespace

// The supervision classes come first, then the item class and then the page that lists it, the
// same order as the definitions at the top. Keeping the two orders alike is what makes destruction
// at exit run in reverse of registration.
void RegisterBhDataClasses() {
  static bool declared = false;
  if (declared) return;
  // Set before the work starts, so a second call returns at once even if the first one ended in an
  // exception halfway.
  declared = true;
  DC_SUPERVIZE_BH.Declare("DC_SUPERVIZE_BH", 0, bhSupervizeItems, 0, InitBhSupervision, nullptr, true);
  DC_SUPERVIZE_BH_V.Declare("DC_SUPERVIZE_BH_V", 0, bhSupervizeVItems, 0, nullptr, nullptr, true);
  // Declare gets a bare pointer to the rows, so the vector is static: a local one would be freed
  // on return and leave the pointer dangling. For the same reason nothing may be added to it after
  // this call.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, true});
  DC_TITULNI_ITEM_BH_V.Declare("DC_TITULNI_ITEM_BH_V", 0, titleItemRows.data(), 0, InitTitleItem, nullptr, true);
  static std::vector<DataItem> titleRows = BhTitlePageRows();
  DC_TITULNI_BH_V.Declare("DC_TITULNI_BH_V", 0, titleRows.data(), 0, InitTitlePage, nullptr, true);
  // The packages' key windows live for the whole run, built before any package is written or read.
  XdeKeyTable();
}
