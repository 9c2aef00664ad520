/*
 * Declares the data classes that report templates read their prepared values from, and makes the
 * few shared objects that go with them. Each class is a table of named, typed items, and one
 * registration table ties class, name, items and initialiser together. Registration walks that
 * table forwards, declaring or re-registering each class and making a shared object right after
 * the class it belongs to. Unregistration walks it backwards and drops each shared object before
 * its class. Readers reach the shared objects through one struct of plain pointers, which are set
 * only between the two calls.
 */
#include "report/functions/ReportPrepClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/functions/BankFlagItems.h"

#include <memory>
#include <vector>

// Defined in registration order.
TKXDataClass DC_TEMPLATE_NAME;
TKXDataClass DC_TITULNI_STRANA_V;
TKXDataClass DC_REKAPITULACE_V;
TKXDataClass DC_REKAPITULACE_PUDA;
TKXDataClass DC_NEMOVITOST_INF;
TKXDataClass DC_HS_KONSTRUKCE_ITEM;
TKXDataClass DC_HS_KONSTRUKCE;
TKXDataClass DC_PREPARE_TABLE_ITEM;
TKXDataClass DC_HS_PREPARE_TABLE;
TKXDataClass DC_HS_PREPARE_DATA_VHO;
TKXDataClass DC_PREPARE_DATA_REPORT;
TKXDataClass DC_HS_PREPARE_JOC;
TKXDataClass DC_HS_PJVYNOS;
TKXDataClass DC_HS_PREPARE_KOEFICIENTY_ITEM;
TKXDataClass DC_HS_PREPARE_KOEFICIENTY;
// The one class here whose items are put together at run time; the others are declared from the
// fixed tables below.
TKXDataClass DC_INIT_V;
TKXDataClass DC_TITULNI_ITEM_HS_V;
TKXDataClass DC_TITULNI_HS_V;
TKXDataClass DC_NALEZ_V;
TKXDataClass DC_REKAPITULACE_DEF_V;
TKXDataClass DC_ANALYZA_V;
TKXDataClass DC_LV_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Every fixed table handed straight to Declare closes with an EndOfTable row. New items go before
// that row.
DataItem templateNameItems[] = {
    RunTime("template", dtString, nullptr, "Jméno výstupní šablony"_cp),
    EndOfTable(),
};

// Names with Czech letters go through _cp and plain ones do not, so a look-up has to pass the same
// bytes. In Windows-1250 "é" is the single byte E9, while in UTF-8 it is C3 A9, and the two
// spellings would not match.
DataItem titulniStranaVItems[] = {
    RunTime("Znalec Jméno"_cp, dtString),      RunTime("Znalec Adresa", dtString),
    RunTime("Objednatel Jméno"_cp, dtString),  RunTime("Objednatel Adresa", dtString),
    RunTime("Zákon"_cp, dtString),             RunTime("Město a Datum"_cp, dtString),
    EndOfTable(),
};

// One shared object of this class serves the recapitulations, so a value written for one stays
// readable until it is overwritten. Prices come at three levels (item, section, total), and the
// pairs CenaBO/CenaVO and CenaCBO/CenaCVO hold the same price without and with the deduction for
// wear.
DataItem rekapitulaceVItems[] = {
    RunTime("IsRekapitulaceCM", dtBool),
    RunTime("IsRekapitulaceCMN", dtBool),
    RunTime("IsRekapitulaceCO", dtBool),
    RunTime("IsRekapitulaceCON", dtBool),
    RunTime("IsRekapitulaceCN", dtBool),
    RunTime("IsRekapitulaceCC", dtBool),
    RunTime("Nadpis", dtString, nullptr, "Nadpis rekapitulace nastavený podle druhu rekapitulace"_cp),
    RunTime("Popisek", dtString),
    RunTime("Typ", dtByte),
    RunTime("CenaItem", dtDouble, nullptr, "Cena jednotlivé položky"_cp),
    RunTime("CenaSection", dtDouble, nullptr, "Cena skupiny objektů"_cp),
    RunTime("CenaCelkem", dtDouble, nullptr, "Výsledná cena pro tuto rekapitulaci"_cp),
    RunTime("CenaBO", dtDouble, nullptr, "Cena položky bez odpočtu opotřebení"_cp),
    RunTime("CenaVO", dtDouble, nullptr, "Cena položky včetně odpočtu opotřebení"_cp),
    RunTime("CenaCBO", dtDouble, nullptr, "Celková cena bez odpočtu opotřebení"_cp),
    RunTime("CenaCVO", dtDouble, nullptr, "Celková cena včetně opotřebení"_cp),
    EndOfTable(),
};

// Five plain doubles with no initialiser in the registration table, so nothing here presets them
// to KX_NaN as is done for DC_PREPARE_TABLE_ITEM.
DataItem rekapitulacePudaItems[] = {
    RunTime("PH Index", dtDouble), RunTime("PH BPEJ", dtDouble), RunTime("VH HRRE", dtDouble),
    RunTime("Plocha", dtDouble),   RunTime("OC", dtDouble),      EndOfTable(),
};

// The "ZC" values are split by type: "ZC text" is a string, while "ZC cena" and "ZC koef" are
// doubles and must be read and written as such.
DataItem nemovitostInfItems[] = {
    RunTime("Nem ulice", dtString),  RunTime("Nem mesto", dtString), RunTime("Region txt", dtString),
    RunTime("Okres txt", dtString),  RunTime("Obec txt", dtString),  RunTime("KU txt", dtString),
    RunTime("UCena SPoz", dtDouble), RunTime("ZC text", dtString),   RunTime("ZC cena", dtDouble),
    RunTime("ZC koef", dtDouble),    EndOfTable(),
};

// A row of the "Konstrukce" list in DC_HS_KONSTRUKCE. "Popis" and "PopisF" keep the present and
// the future wording side by side, so one row serves both states.
DataItem hsKonstrukceItemItems[] = {
    Saved("Konstrukce", dtByte, nullptr, "Identifikátor konstrukce"_cp),
    Saved("Název konstrukce"_cp, dtString, nullptr, "Název konstrukce"_cp),
    Saved("Popis", dtString, nullptr, "Popis provedení konstrukce"_cp),
    Saved("PopisF", dtString, nullptr, "Popis provedení konstrukce v budoucím stavu"_cp),
    Saved("Rozestavenost", dtDouble, nullptr, "Hodnota rozestavěnosti konstrukce"_cp),
    Saved("Bouraci_prace", dtDouble, nullptr, "Bourací práce"_cp),
    EndOfTable(),
};

// "Konstrukce" is a list of rows here but a byte inside each row, and "Rozestavenost" exists at
// both levels. Code moving between the record and its rows has to keep track of which one it
// holds.
DataItem hsKonstrukceItems[] = {
    RunTime("IsVecnaCurrent", dtBool),
    RunTime("IsVecnaSimpleFuture", dtBool),
    RunTime("IsVecnaFullFuture", dtBool),
    RunTime("Konstrukce", dtList, &DC_HS_KONSTRUKCE_ITEM),
    RunTime("Rozestavenost", dtDouble),
    EndOfTable(),
};

// The double items of prepareTableItemItems, which InitPrepareTableItem walks to preset them. A
// double added to that table must be added here too, or it misses the KX_NaN preset; a name listed
// here must exist there as dtDouble.
constexpr const char* kPrepareTableDoubles[] = {"HS_ZP",  "HS_OP",  "HS_PPC", "HS_JCS", "HS_JCena", "HS_Rozestavenost",
                                                "HS_RCS", "HS_RCB", "HS_Opotrebeni", "HS_VHS", "HS_VHB", "HS_Pozemek"};

// Of the 14 items, 12 are doubles listed in kPrepareTableDoubles. "HS_Stari" and "HS_Dalsi
// zivotnost" are words, which cannot hold KX_NaN, and so are left out of that list.
DataItem prepareTableItemItems[] = {
    RunTime("HS_ZP", dtDouble),         RunTime("HS_OP", dtDouble),
    RunTime("HS_PPC", dtDouble),        RunTime("HS_JCS", dtDouble),
    RunTime("HS_JCena", dtDouble),      RunTime("HS_Rozestavenost", dtDouble),
    RunTime("HS_RCS", dtDouble),        RunTime("HS_RCB", dtDouble),
    RunTime("HS_Stari", dtWord),        RunTime("HS_Dalsi zivotnost", dtWord),
    RunTime("HS_Opotrebeni", dtDouble), RunTime("HS_VHS", dtDouble),
    RunTime("HS_VHB", dtDouble),        RunTime("HS_Pozemek", dtDouble),
    EndOfTable(),
};

// "SS" and "BS" are DC_PREPARE_TABLE_ITEM records here, while the same names in
// prepareDataReportItems and titulniItemHsVItems stand for DC_VECNA_THU_V records.
DataItem hsPrepareTableItems[] = {
    Saved("SS", dtDataObject, &DC_PREPARE_TABLE_ITEM),
    Saved("BS", dtDataObject, &DC_PREPARE_TABLE_ITEM),
    EndOfTable(),
};

// The two lists take DC_VECNA_OSTATNI rows, a class that is not registered by the table below.
// Each "SS" value has its "BS" counterpart of the same type.
DataItem hsPrepareDataVhoItems[] = {
    Saved("OSList SS", dtList, &DC_VECNA_OSTATNI), Saved("OSList BS", dtList, &DC_VECNA_OSTATNI),
    Saved("VHP SS", dtDouble),                     Saved("VHP BS", dtDouble),
    EndOfTable(),
};

// InitValuedRecords creates "DS", "DB", "SS" and "BS" by name, so these four must stay declared as
// dtDataObject. The flags "IsSS" and "IsBS" are separate items: the sub-records are created
// whatever the flags say.
DataItem prepareDataReportItems[] = {
    Saved("IsSS", dtBool),
    Saved("IsBS", dtBool),
    Saved("DS", dtDataObject, &DC_VECNA_THU),
    Saved("DB", dtDataObject, &DC_VECNA_THU),
    Saved("SS", dtDataObject, &DC_VECNA_THU_V),
    Saved("BS", dtDataObject, &DC_VECNA_THU_V),
    Saved("Pozemek", dtDouble),
    Saved("Rozestavenost", dtDouble),
    EndOfTable(),
};

// A record around a single double, which gets no preset from the registration table.
DataItem hsPrepareJocItems[] = {
    Saved("JOC", dtDouble),
    EndOfTable(),
};

DataItem hsPjVynosItems[] = {
    Saved("IsVynos", dtBool),     Saved("VynosByty", dtBool), Saved("VynosNebyty", dtBool),
    Saved("VynosGaraze", dtBool), EndOfTable(),
};

// InitKoeficientyItem presets the coefficients "VK", "PK" and "OK" by name. The four whole-number
// items and the text "O" are not touched by it.
DataItem hsPrepareKoeficientyItemItems[] = {
    Saved("VOD", dtInt32), Saved("VDO", dtInt32), Saved("VK", dtDouble), Saved("POD", dtInt32), Saved("PDO", dtInt32),
    Saved("PK", dtDouble), Saved("O", dtString),  Saved("OK", dtDouble), EndOfTable(),
};

// Both lists share one row class, so a change to DC_HS_PREPARE_KOEFICIENTY_ITEM affects
// "KoeficientyByty" and "KoeficientyNebyty" alike.
DataItem hsPrepareKoeficientyItems[] = {
    Saved("KoeficientyByty", dtList, &DC_HS_PREPARE_KOEFICIENTY_ITEM),
    Saved("KoeficientyNebyty", dtList, &DC_HS_PREPARE_KOEFICIENTY_ITEM),
    EndOfTable(),
};

// The flags record's own items; the flags the banks name are declared among them in the places
// the banks state.
const DataItem initVItems[] = {
    Saved("IsPOST", dtBool),
    Saved("IsStavajici", dtBool),
    Saved("IsNovostavba", dtBool),
    Saved("IsRekonstrukce", dtBool),
    Saved("IsStavba", dtBool),
    Saved("IsStavbaOrAreal", dtBool),
    Saved("IsJednotka", dtBool),
    Saved("IsJednotkaOrBD", dtBool),
    Saved("IsPozemek", dtBool),
    Saved("IsPravoStavby", dtBool),
    Saved("IsTypPodilu", dtBool),
    Saved("IsRezidencniNemovitost", dtBool),
    Saved("IsAreal", dtBool),
    Saved("IsPuda", dtBool),
    Saved("IsPudaNew", dtBool),
    Saved("IsDeveloperskyProjekt", dtBool),
    Saved("IsDeveloperskyProjektRD", dtBool),
    Saved("IsDeveloperskyProjektBD", dtBool),
    Saved("IsSkupinaBytu", dtBool),
    Saved("IsBytovyDum", dtBool),
    Saved("IsSkupina", dtBool),
    Saved("IsRentRoll", dtBool),
    Saved("IsZapocitatelnePlochy", dtBool),
    Saved("IsPrintKoncese", dtBool),
    Saved("$OC", dtString),
    Saved("$OCS", dtString),
    Saved("$oc", dtString),
    Saved("$ocou", dtString),
    Saved("$ocle", dtString),
    Saved("$ocych", dtString),
    Saved("TypDokumentu1ps", dtString),
    Saved("TypDokumentu2ps", dtString),
    Saved("TypDokumentu1pp", dtString),
    Saved("IsSamoProt", dtBool),
    Saved("IsMaCasti", dtBool),
    Saved("PrehledJednotek", dtBool),
    Saved("PrehledJednotekBS", dtBool),
};

// A row of the "Items" list in DC_TITULNI_HS_V. It shares InitValuedRecords with
// DC_PREPARE_DATA_REPORT, so its four sub-records must keep the same names as there. "Pozemek" and
// "Rozestavenost" are declared Saved, unlike the other rows of this table.
DataItem titulniItemHsVItems[] = {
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

// "Konstrukce" is a dtDword here, although DC_HS_KONSTRUKCE uses the same name for a list.
// "Zhotovitel" is the only sub-record and is created by InitTitulniHs, while the flat texts
// "Zhotovitel jmeno" and "Zhotovitel adresa" are items of their own that must be filled
// separately.
DataItem titulniHsVItems[] = {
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
    RunTime("Zhotovitel", dtDataObject, &DC_ADRESA),
    RunTime("Zhotovitel jmeno", dtString),
    RunTime("Zhotovitel adresa", dtString),
    RunTime("Vystavitel KL", dtString),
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
    RunTime("IsRD", dtBool),
    RunTime("IsChata", dtBool),
    RunTime("IsOstatni", dtBool),
    RunTime("IsGaraz", dtBool),
    RunTime("IsByt", dtBool),
    RunTime("IsNebyt", dtBool),
    RunTime("Prodejnost txt", dtString),
    RunTime("IsGPS", dtBool),
    RunTime("GPS coord", dtString),
    RunTime("Forma uzivani txt", dtString),
    RunTime("Forma uzivani BS txt", dtString),
    RunTime("Items", dtList, &DC_TITULNI_ITEM_HS_V),
    RunTime("PG", dtDword),
    RunTime("PPC", dtDouble),
    RunTime("ZPC", dtDouble),
    EndOfTable(),
};

// Opposites such as "Is Energeticky prukaz" and "IsNon Energeticky prukaz" are independent items,
// and the table does not derive one from the other, so code filling the record has to set both.
// Names match to the letter: "RS" and "IsRS" are two different flags.
DataItem nalezVItems[] = {
    RunTime("IsBS", dtBool),
    RunTime("SD", dtBool),
    RunTime("ZS", dtBool),
    RunTime("RS", dtBool),
    RunTime("IsESG_HS", dtBool),
    RunTime("IsESG_RB", dtBool),
    RunTime("IsESG_HB", dtBool),
    RunTime("IsPanelPronajem", dtBool),
    RunTime("IsPanelPronajemPopis", dtBool),
    RunTime("IsPanelPravoStavby", dtBool),
    RunTime("IsAnalyzaOceneni", dtBool),
    RunTime("IsKatastralniSpecifikace", dtBool),
    RunTime("IsCelkovyPopis", dtBool),
    RunTime("IsPridatneSpoluvlastnictvi", dtBool),
    RunTime("IsOverovatPristupovePozemky", dtBool),
    RunTime("Poloha v obci txt", dtString),
    RunTime("Poloha vzhledem k uzivani txt", dtString),
    RunTime("Dostupnost autem txt", dtString),
    RunTime("Dostupnost pesky txt", dtString),
    RunTime("Technicky stav txt", dtString),
    RunTime("Technicky stav J txt", dtString),
    RunTime("Energeticky prukaz txt", dtString),
    RunTime("Energeticky prukaz J txt", dtString),
    RunTime("Is Energeticky prukaz", dtBool),
    RunTime("IsNon Energeticky prukaz", dtBool),
    RunTime("Is Energeticky prukaz J", dtBool),
    RunTime("IsNon Energeticky prukaz J", dtBool),
    RunTime("Vyhlaska PENB txt", dtString),
    RunTime("Hlavni zdroj energie txt", dtString),
    RunTime("Duvod nezajisteni txt", dtString),
    RunTime("IsReferencniEnergie", dtBool),
    RunTime("IsVykonZdroju", dtBool),
    RunTime("Dilci rekonstrukce txt", dtString),
    RunTime("Dilci rekonstrukce J txt", dtString),
    RunTime("IsDilci", dtBool),
    RunTime("IsRS", dtBool),
    RunTime("IsRF", dtBool),
    RunTime("IsRO", dtBool),
    RunTime("IsRI", dtBool),
    RunTime("Zaskleni txt", dtString),
    RunTime("Pozemky", dtString),
    RunTime("RizikoPristupu", dtString),
    RunTime("IsPristupPopis", dtBool),
    RunTime("Pristup k pozemkum", dtByte),
    RunTime("Pristup k pozemkum BS", dtByte),
    RunTime("Pripojeno", dtDword),
    RunTime("Pocet podlazi", dtDword),
    RunTime("Kriterium taxonomie txt", dtString),
    RunTime("IsRB", dtBool),
    RunTime("IsNeniRok", dtBool),
    EndOfTable(),
};

// "IsRD" is declared here as well as in titulniHsVItems. Each record holds its own copy, so
// setting one leaves the other unchanged.
DataItem rekapitulaceDefVItems[] = {
    RunTime("IsCenoveUkazatele", dtBool),
    RunTime("IsKupniCena", dtBool),
    RunTime("IsPodminkyVhodnosti", dtBool),
    RunTime("IsPozitivaNegativa", dtBool),
    RunTime("IsVariantyCeny", dtBool),
    RunTime("IsCenyVEuro", dtBool),
    RunTime("IsRD", dtBool),
    RunTime("IsKomentarNadpisStandard", dtBool),
    RunTime("IsKomentarNadpisZvlastniPredpoklady", dtBool),
    RunTime("IsKomentarNadpisVhodnostZastavy", dtBool),
    RunTime("IsPodminkyVhodnostiEditor", dtBool),
    RunTime("Druh dokladu txt", dtString),
    EndOfTable(),
};

DataItem analyzaVItems[] = {
    RunTime("IsAnalyzaNajemneho", dtBool),
    EndOfTable(),
};

DataItem lvVItems[] = {
    RunTime("IsLVSimpleJednotka", dtBool),
    RunTime("IsLVObsah", dtBool),
    EndOfTable(),
};

// Gives a construction row its starting values. Both names must exist as doubles in
// hsKonstrukceItemItems.
void InitKonstrukceItem(TKXDataObject* object) {
  // The row starts at 100 rather than 0, so one that nobody edits reads as 100.
  object->SetDouble("Rozestavenost", 100.0);
  object->SetDouble("Bouraci_prace", 0.0);
}

// Presets to KX_NaN instead of 0, so that a value nobody filled in can be told apart from a real
// zero.
void InitPrepareTableItem(TKXDataObject* object) {
  for (const char* item : kPrepareTableDoubles) object->SetDouble(item, KX_NaN);
}

// Creates the named sub-records of an object so that code filling it finds them in place. Each
// name has to be a dtDataObject item of the object's class.
void CreateSubRecords(TKXDataObject* object, std::initializer_list<const char*> items) {
  // These items hold a single record and not a list, hence kNoIndex in place of a position.
  for (const char* item : items) object->CreateDataObject(item, TKXDataObject::kNoIndex);
}

void InitPrepareTable(TKXDataObject* object) { CreateSubRecords(object, {"SS", "BS"}); }

// Shared by DC_PREPARE_DATA_REPORT and DC_TITULNI_ITEM_HS_V. Renaming or removing one of the four
// items in either table means splitting this initialiser.
void InitValuedRecords(TKXDataObject* object) { CreateSubRecords(object, {"DS", "DB", "SS", "BS"}); }

// Only the coefficients get the "not filled in" mark; the bounds beside them are dtInt32, which
// has no such value.
void InitKoeficientyItem(TKXDataObject* object) {
  for (const char* item : {"VK", "PK", "OK"}) object->SetDouble(item, KX_NaN);
}

void InitTitulniHs(TKXDataObject* object) { CreateSubRecords(object, {"Zhotovitel"}); }

// The flags record's items as declared, kept for as long as the class is.
std::vector<DataItem> declaredInitVItems;

// Builds the item table of DC_INIT_V. initVItems has no EndOfTable row, unlike the other tables,
// so it goes through FlagItemsWithBanks and is not given to Declare directly.
DataItem* DeclaredInitVItems() {
  // Assigning replaces the vector's contents and can move its storage, which would leave an
  // earlier pointer from data() dangling. RegisterPrepClass therefore calls this only when it
  // declares the class, not when it registers it again.
  declaredInitVItems = FlagItemsWithBanks(initVItems);
  return declaredInitVItems.data();
}

// One row of the registration table. A row supplies either items or makeItems; when makeItems is
// set, items is ignored.
struct TReportPrepClass {
  TKXDataClass* dataClass;
  const char* name;
  DataItem* items;
  // Handed to Declare as the initialiser of the class's objects; null where the class needs no
  // presets or sub-records.
  TKXDataInitFunction init;
  // Makes the items when the class is declared; null: the items above.
  DataItem* (*makeItems)() = nullptr;
};

// The order matters: a row class stands before the class that lists it, for example
// DC_TITULNI_ITEM_HS_V before DC_TITULNI_HS_V, and unregistration relies on the reverse order. A
// new class needs its row here as well as its definition above.
const TReportPrepClass kReportPrepClasses[] = {
    {&DC_TEMPLATE_NAME, "DC_TEMPLATE_NAME", templateNameItems, nullptr},
    {&DC_TITULNI_STRANA_V, "DC_TITULNI_STRANA_V", titulniStranaVItems, nullptr},
    {&DC_REKAPITULACE_V, "DC_REKAPITULACE_V", rekapitulaceVItems, nullptr},
    {&DC_REKAPITULACE_PUDA, "DC_REKAPITULACE_PUDA", rekapitulacePudaItems, nullptr},
    {&DC_NEMOVITOST_INF, "DC_NEMOVITOST_INF", nemovitostInfItems, nullptr},
    {&DC_HS_KONSTRUKCE_ITEM, "DC_HS_KONSTRUKCE_ITEM", hsKonstrukceItemItems, InitKonstrukceItem},
    {&DC_HS_KONSTRUKCE, "DC_HS_KONSTRUKCE", hsKonstrukceItems, nullptr},
    {&DC_PREPARE_TABLE_ITEM, "DC_PREPARE_TABLE_ITEM", prepareTableItemItems, InitPrepareTableItem},
    {&DC_HS_PREPARE_TABLE, "DC_HS_PREPARE_TABLE", hsPrepareTableItems, InitPrepareTable},
    {&DC_HS_PREPARE_DATA_VHO, "DC_HS_PREPARE_DATA_VHO", hsPrepareDataVhoItems, nullptr},
    {&DC_PREPARE_DATA_REPORT, "DC_PREPARE_DATA_REPORT", prepareDataReportItems, InitValuedRecords},
    {&DC_HS_PREPARE_JOC, "DC_HS_PREPARE_JOC", hsPrepareJocItems, nullptr},
    {&DC_HS_PJVYNOS, "DC_HS_PJVYNOS", hsPjVynosItems, nullptr},
    {&DC_HS_PREPARE_KOEFICIENTY_ITEM, "DC_HS_PREPARE_KOEFICIENTY_ITEM", hsPrepareKoeficientyItemItems,
     InitKoeficientyItem},
    {&DC_HS_PREPARE_KOEFICIENTY, "DC_HS_PREPARE_KOEFICIENTY", hsPrepareKoeficientyItems, nullptr},
    {&DC_INIT_V, "DC_INIT_V", nullptr, nullptr, DeclaredInitVItems},
    {&DC_TITULNI_ITEM_HS_V, "DC_TITULNI_ITEM_HS_V", titulniItemHsVItems, InitValuedRecords},
    {&DC_TITULNI_HS_V, "DC_TITULNI_HS_V", titulniHsVItems, InitTitulniHs},
    {&DC_NALEZ_V, "DC_NALEZ_V", nalezVItems, nullptr},
    {&DC_REKAPITULACE_DEF_V, "DC_REKAPITULACE_DEF_V", rekapitulaceDefVItems, nullptr},
    {&DC_ANALYZA_V, "DC_ANALYZA_V", analyzaVItems, nullptr},
    {&DC_LV_V, "DC_LV_V", lvVItems, nullptr},
};

// The shared objects, owned here between registration and unregistration.
struct TOwnedStatics {
  std::unique_ptr<TKXString> resultText;
  // Made of DC_CASTI, which is not in kReportPrepClasses, so its lifetime is handled outside the
  // loop over the classes.
  std::unique_ptr<TKXDataClassObject> currentPart;
  std::unique_ptr<TKXDataClassObject> templateName;
  std::unique_ptr<TKXDataClassObject> titlePage;
  std::unique_ptr<TKXDataClassObject> recapitulation;
};

// Made by the registration and released by the unregistration; a run that never unregisters
// leaves them to the end of the process rather than outliving the classes they are made of.
TOwnedStatics* reportPrepOwned = nullptr;
// Plain pointers into reportPrepOwned, owning nothing. They start as null and return to null on
// unregistration.
TReportPrepStatics reportPrepStatics{};

// Brings one class into use, by either of two routes: a first declaration, or a renewed
// registration of a class that has been declared before.
void RegisterPrepClass(const TReportPrepClass& entry) {
  // A name shows that the class has already been declared, so its items are not declared a second
  // time.
  if (entry.dataClass->GetName()) {
    TKXDataClass::RegisterDataClass(entry.dataClass);
    // This route does not run makeItems again, so bank flags have to be added to the existing
    // class instead. In the present table this concerns DC_INIT_V alone.
    if (entry.makeItems) AddBankFlagItems(*entry.dataClass);
  } else {
    // For DC_ANALYZA_V this passes analyzaVItems; for DC_INIT_V, whose items pointer is null, it
    // passes the table returned by DeclaredInitVItems.
    entry.dataClass->Declare(entry.name, 0, entry.makeItems ? entry.makeItems() : entry.items, 0, entry.init, nullptr,
                             true);
  }
}

// The shared object made right after its class.
void MakeStaticAfter(const TKXDataClass* dataClass) {
  // Just three classes have a shared object; for any other class the function does nothing. A
  // branch added here needs its twin in ReleaseStaticAfter.
  if (dataClass == &DC_TEMPLATE_NAME) {
    reportPrepOwned->templateName = std::make_unique<TKXDataClassObject>(&DC_TEMPLATE_NAME);
    reportPrepStatics.templateName = reportPrepOwned->templateName.get();
  } else if (dataClass == &DC_TITULNI_STRANA_V) {
    reportPrepOwned->titlePage = std::make_unique<TKXDataClassObject>(&DC_TITULNI_STRANA_V);
    reportPrepStatics.titlePage = reportPrepOwned->titlePage.get();
  } else if (dataClass == &DC_REKAPITULACE_V) {
    reportPrepOwned->recapitulation = std::make_unique<TKXDataClassObject>(&DC_REKAPITULACE_V);
    reportPrepStatics.recapitulation = reportPrepOwned->recapitulation.get();
  }
}

// Counterpart of MakeStaticAfter, called just before the class is unregistered, so that no shared
// object outlives the class it is made of.
void ReleaseStaticAfter(const TKXDataClass* dataClass) {
  if (dataClass == &DC_TEMPLATE_NAME) {
    // The public pointer is cleared before the object is destroyed, so ReportPrepStatics never
    // shows an address that has already been freed.
    reportPrepStatics.templateName = nullptr;
    reportPrepOwned->templateName.reset();
  } else if (dataClass == &DC_TITULNI_STRANA_V) {
    reportPrepStatics.titlePage = nullptr;
    reportPrepOwned->titlePage.reset();
  } else if (dataClass == &DC_REKAPITULACE_V) {
    reportPrepStatics.recapitulation = nullptr;
    reportPrepOwned->recapitulation.reset();
  }
}

}  // namespace

// Returns the live struct, not a snapshot. Its pointers are null before registration and after
// unregistration, so callers should fetch them when needed and not keep them across an
// unregistration.
const TReportPrepStatics& ReportPrepStatics() { return reportPrepStatics; }

void RegisterReportPrepClasses() {
  // A repeated call does nothing. Otherwise the first TOwnedStatics would leak and pointers
  // already handed out would no longer match the current ones.
  if (reportPrepOwned) return;
  reportPrepOwned = new TOwnedStatics;
  // Comes before the classes because it is a plain string and depends on none of them.
  reportPrepOwned->resultText = std::make_unique<TKXString>();
  reportPrepStatics.resultText = reportPrepOwned->resultText.get();
  // DC_CASTI is not declared by this registration, so it has to be ready before this function is
  // called.
  reportPrepOwned->currentPart = std::make_unique<TKXDataClassObject>(&DC_CASTI);
  reportPrepStatics.currentPart = reportPrepOwned->currentPart.get();
  for (const TReportPrepClass& entry : kReportPrepClasses) {
    RegisterPrepClass(entry);
    // Has to follow RegisterPrepClass, because the object is built from the class that was just
    // registered.
    MakeStaticAfter(entry.dataClass);
  }
}

void UnregisterReportPrepClasses() {
  // Covers a call without a prior registration as well as a second call in a row.
  if (!reportPrepOwned) return;
  // Backwards, so that a class holding a list or sub-record of another goes first:
  // DC_HS_PREPARE_TABLE is unregistered before DC_PREPARE_TABLE_ITEM.
  for (auto entry = std::rbegin(kReportPrepClasses); entry != std::rend(kReportPrepClasses); ++entry) {
    ReleaseStaticAfter(entry->dataClass);
    TKXDataClass::UnRegisterDataClass(entry->dataClass);
  }
  // Only the object is released here; DC_CASTI itself stays registered, as it was not registered
  // by this code.
  reportPrepStatics.currentPart = nullptr;
  reportPrepOwned->currentPart.reset();
  reportPrepStatics.resultText = nullptr;
  // Frees the result text, the one shared object still held at this point; the others have already
  // been reset.
  delete reportPrepOwned;
  // Lets RegisterReportPrepClasses run again, since it takes a non-null pointer to mean that
  // everything is in place.
  reportPrepOwned = nullptr;
}
