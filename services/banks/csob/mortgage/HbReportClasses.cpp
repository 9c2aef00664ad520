#include "services/banks/csob/mortgage/HbReportClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_HB_V;
TKXDataClass DC_TITULNI_HB_V;
TKXDataClass DC_PROTOKOL_HB_V;
TKXDataClass DC_SUPERVIZE_HB_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;

DataItem titulniHbVItems[] = {
    RunTime("IsPosudek", dtBool),
    RunTime("Cislo odhadu txt", dtString),
    RunTime("Typ nemovitosti txt", dtString),
    RunTime("Typ oceneni txt", dtString),
    RunTime("Pobocka txt", dtString),
    RunTime("Pocet souboru", dtDword),
    RunTime("Cislo bytove jednotky", dtString),
    RunTime("Cislo popisne", dtString),
    RunTime("CislaParcel zastavenych", dtString),
    RunTime("VlastnicPodilCitatel", dtQword),
    RunTime("VlastnicPodilJmenovatel", dtQword),
    RunTime("LVAll", dtString),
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
    RunTime("Konstrukce txt", dtString),
    RunTime("Konstrukce BS txt", dtString),
    RunTime("Vytapeni txt", dtString),
    RunTime("Vytapeni BS txt", dtString),
    RunTime("Forma uzivani txt", dtString),
    RunTime("Forma uzivani BS txt", dtString),
    RunTime("Druh stavby txt", dtString),
    RunTime("Druh stavby BS txt", dtString),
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
    RunTime("Seznam rizik", dtString),
    RunTime("Nutnost pojisteni", dtString),
    RunTime("Posouzeni nakladu", dtDouble),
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
    RunTime("Items", dtList, &DC_TITULNI_ITEM_HB_V),
    RunTime("CPCETxt", dtString),
    RunTime("IsSameLV", dtBool),
    EndOfTable(),
};

DataItem supervizeHbVItems[] = {
    RunTime("Klient txt", dtString),
    RunTime("Typ uveru txt", dtString),
    RunTime("Ucel uveru txt", dtString),
    RunTime("Podil na budove", dtBool),
    RunTime("Podil na pozemku", dtBool),
    RunTime("Is varianta minimalni", dtBool),
    RunTime("Forma uzivani txt", dtString),
    RunTime("Pojisteni proti povodni txt", dtString),
    RunTime("Poznamka povodne a zaplavy", dtString),
    RunTime("RPZ txt", dtString),
    RunTime("Technik", dtString),
    RunTime("Schvalovatel", dtString),
    RunTime("Is posouzeni nakladu", dtBool),
    RunTime("Typ nakladu txt", dtString),
    RunTime("Typ provadeni stavby", dtDword),
    RunTime("Doklad ze dne", dtString),
    RunTime("Doklad ve vysi", dtDouble),
    RunTime("Realnost nakladu", dtDword),
    RunTime("Poznamky k nakladum", dtRichText),
    RunTime("Nedoreseny pristup", dtByte),
    RunTime("Vecne bremeno", dtByte),
    RunTime("Predkupni pravo", dtByte),
    RunTime("Ostatni omezeni", dtByte),
    RunTime("Prirodni rizika", dtByte),
    RunTime("Ostatni rizika", dtByte),
    RunTime("Riziko hluk", dtByte),
    RunTime("Riziko znecisteni", dtByte),
    RunTime("Socialni riziko", dtByte),
    RunTime("Cizi pozemek", dtByte),
    RunTime("Zanik stavby", dtByte),
    RunTime("Zaplavova oblast", dtByte),
    RunTime("Pocet sekci", dtDword),
    RunTime("Typ jednotky txt", dtString),
    RunTime("S", dtDataObject, &DC_SUPERVIZE_HB),
    EndOfTable(),
};

DataItem protokolHbVItems[] = {
    RunTime("Cislo protokolu HB", dtString),
    EndOfTable(),
};

// A building of the title page holds copies of its current and future state's cost data and
// results.
void InitHbTitleItem(TKXDataObject* object) { CreateSubRecords(object, {"DS", "DB", "SS", "BS"}); }

void InitHbTitle(TKXDataObject* object) { CreateSubRecords(object, {"Zhotovitel"}); }

// Every risk starts unanswered.
void InitHbSupervisionReport(TKXDataObject* object) {
  SetBytes(object,
           {"Nedoreseny pristup", "Vecne bremeno", "Predkupni pravo", "Ostatni omezeni", "Prirodni rizika",
            "Ostatni rizika", "Riziko hluk", "Riziko znecisteni", "Socialni riziko", "Cizi pozemek", "Zanik stavby",
            "Zaplavova oblast"},
           0);
  CreateSubRecords(object, {"S"});
}

}  // namespace

HbClassDeclarations HbReportDeclarations() {
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, true});
  static const HbClassDeclaration declarations[] = {
      {&DC_TITULNI_ITEM_HB_V, "DC_TITULNI_ITEM_HB_V", 0, titleItemRows.data(), InitHbTitleItem, nullptr},
      {&DC_TITULNI_HB_V, "DC_TITULNI_HB_V", 0, titulniHbVItems, InitHbTitle, nullptr},
      {&DC_PROTOKOL_HB_V, "DC_PROTOKOL_HB_V", 0, protokolHbVItems, nullptr, nullptr},
      {&DC_SUPERVIZE_HB_V, "DC_SUPERVIZE_HB_V", 0, supervizeHbVItems, InitHbSupervisionReport, nullptr},
  };
  return declarations;
}
