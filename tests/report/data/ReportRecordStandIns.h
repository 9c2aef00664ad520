/*
 * Lets report builders be tested on records declared here. Each class object is paired with an
 * item table closed by EndOfTable and, where a record needs starting values or sub-records, with
 * an initialiser. DeclareReportRecordStandIns binds these to the class names, after which
 * ReportRecord finds a class by name and returns a new record of it. The objects are inline
 * variables, so all test files of an executable share one object per class. The item names are the
 * contract with the builders, which address items by text.
 */
#pragma once

// Small classes in place of the report's own records, which the report function registry
// declares: each holds the items the builders under test write.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "tests/support/DataClassTesting.h"

#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"

#include <limits>
#include <memory>

namespace reportdatatest {

using kxrows::EndOfTable;
using kxrows::RunTime;

// Stands for an empty number, as distinct from a real 0.0. Test for it with std::isnan, since a
// comparison with == is false even against itself.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A new record of the list's element class appended to the owner's list.
inline TKXDataClassObject& AppendRecord(TKXDataObject& owner, const char* list) {
  // The class comes from the owner's list, so the record fits whatever list is named. The
  // reference is taken before release, after which the unique_ptr is null; it stays good as long
  // as the list keeps the record.
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// Holds the running totals themselves, so it has to outlast a whole series of start, add and reset
// calls. Typ is a plain byte and can therefore also hold a number that matches no recapitulation
// type.
inline TKXDataClass recapitulationRecord;
inline DataItem recapitulationItems[] = {
    RunTime("IsRekapitulaceCM", dtBool),  RunTime("IsRekapitulaceCMN", dtBool), RunTime("IsRekapitulaceCO", dtBool),
    RunTime("IsRekapitulaceCON", dtBool), RunTime("IsRekapitulaceCN", dtBool),  RunTime("IsRekapitulaceCC", dtBool),
    RunTime("Nadpis", dtString),          RunTime("Popisek", dtString),         RunTime("Typ", dtByte),
    RunTime("CenaItem", dtDouble),        RunTime("CenaSection", dtDouble),     RunTime("CenaCelkem", dtDouble),
    RunTime("CenaBO", dtDouble),          RunTime("CenaVO", dtDouble),          RunTime("CenaCBO", dtDouble),
    RunTime("CenaCVO", dtDouble),         EndOfTable(),
};

// Has no initialiser, so unlike the coefficient and cost rows nothing here marks its numbers as
// empty beforehand.
inline TKXDataClass landRecord;
inline DataItem landItems[] = {
    RunTime("PH Index", dtDouble), RunTime("PH BPEJ", dtDouble), RunTime("VH HRRE", dtDouble),
    RunTime("Plocha", dtDouble),   RunTime("OC", dtDouble),      EndOfTable(),
};

inline TKXDataClass propertyInformationRecord;
inline DataItem propertyInformationItems[] = {
    RunTime("Nem ulice", dtString),  RunTime("Nem mesto", dtString), RunTime("Region txt", dtString),
    RunTime("Okres txt", dtString),  RunTime("Obec txt", dtString),  RunTime("KU txt", dtString),
    RunTime("UCena SPoz", dtDouble), RunTime("ZC text", dtString),   RunTime("ZC cena", dtDouble),
    RunTime("ZC koef", dtDouble),    EndOfTable(),
};

inline TKXDataClass usualPriceRecord;
inline DataItem usualPriceItems[] = {RunTime("JOC", dtDouble), EndOfTable()};

inline TKXDataClass unitYieldRecord;
inline DataItem unitYieldItems[] = {
    RunTime("IsVynos", dtBool),     RunTime("VynosByty", dtBool), RunTime("VynosNebyty", dtBool),
    RunTime("VynosGaraze", dtBool), EndOfTable(),
};

// Mixes whole-number items with doubles and one text; only the doubles can hold NaN, so only they
// are covered by the initialiser.
inline TKXDataClass coefficientRow;
inline DataItem coefficientRowItems[] = {
    RunTime("VOD", dtInt32), RunTime("VDO", dtInt32), RunTime("VK", dtDouble), RunTime("POD", dtInt32),
    RunTime("PDO", dtInt32), RunTime("PK", dtDouble), RunTime("O", dtString),  RunTime("OK", dtDouble),
    EndOfTable(),
};
// Starting at NaN shows which coefficients a builder left alone: an untouched one reads as NaN,
// whereas one written as zero reads as 0.0.
inline void InitCoefficientRow(TKXDataObject* row) {
  for (const char* item : {"VK", "PK", "OK"}) row->SetDouble(item, std::numeric_limits<double>::quiet_NaN());
}

// Both lists take the same row class, so rows of either start with the empty coefficients set by
// InitCoefficientRow.
inline TKXDataClass coefficientTables;
inline DataItem coefficientTablesItems[] = {
    RunTime("KoeficientyByty", dtList, &coefficientRow),
    RunTime("KoeficientyNebyty", dtList, &coefficientRow),
    EndOfTable(),
};

// One flat table for the findings report under every methodology tested, so a given report may
// fill only part of it. The bank twin tests compare a selection of these items as text, which
// makes a changed name or type here show up there.
inline TKXDataClass findingsRecord;
inline DataItem findingsItems[] = {
    RunTime("IsBS", dtBool), RunTime("SD", dtBool), RunTime("ZS", dtBool), RunTime("RS", dtBool),
    RunTime("IsESG_HS", dtBool), RunTime("IsESG_RB", dtBool), RunTime("IsESG_HB", dtBool),
    RunTime("IsPanelPronajem", dtBool), RunTime("IsPanelPronajemPopis", dtBool),
    RunTime("IsPanelPravoStavby", dtBool), RunTime("IsAnalyzaOceneni", dtBool),
    RunTime("IsKatastralniSpecifikace", dtBool), RunTime("IsCelkovyPopis", dtBool),
    RunTime("IsPridatneSpoluvlastnictvi", dtBool), RunTime("IsOverovatPristupovePozemky", dtBool),
    RunTime("Poloha v obci txt", dtString), RunTime("Poloha vzhledem k uzivani txt", dtString),
    RunTime("Dostupnost autem txt", dtString), RunTime("Dostupnost pesky txt", dtString),
    RunTime("Technicky stav txt", dtString), RunTime("Technicky stav J txt", dtString),
    RunTime("Energeticky prukaz txt", dtString), RunTime("Energeticky prukaz J txt", dtString),
    RunTime("Is Energeticky prukaz", dtBool), RunTime("IsNon Energeticky prukaz", dtBool),
    RunTime("Is Energeticky prukaz J", dtBool), RunTime("IsNon Energeticky prukaz J", dtBool),
    RunTime("Vyhlaska PENB txt", dtString), RunTime("Hlavni zdroj energie txt", dtString),
    RunTime("Duvod nezajisteni txt", dtString), RunTime("IsReferencniEnergie", dtBool),
    RunTime("IsVykonZdroju", dtBool), RunTime("Dilci rekonstrukce txt", dtString),
    RunTime("Dilci rekonstrukce J txt", dtString), RunTime("IsDilci", dtBool), RunTime("IsRS", dtBool),
    RunTime("IsRF", dtBool), RunTime("IsRO", dtBool), RunTime("IsRI", dtBool), RunTime("Zaskleni txt", dtString),
    RunTime("Pozemky", dtString), RunTime("RizikoPristupu", dtString), RunTime("IsPristupPopis", dtBool),
    RunTime("Pristup k pozemkum", dtByte), RunTime("Pristup k pozemkum BS", dtByte), RunTime("Pripojeno", dtDword),
    RunTime("Pocet podlazi", dtDword), RunTime("Kriterium taxonomie txt", dtString), RunTime("IsRB", dtBool),
    RunTime("IsNeniRok", dtBool), EndOfTable(),
};

// Registered as DC_REKAPITULACE_DEF_V and not to be confused with recapitulationRecord, registered
// as DC_REKAPITULACE_V: this one carries the panel flags and the document kind text, the other the
// headings and totals.
inline TKXDataClass recapitulationReportRecord;
inline DataItem recapitulationReportItems[] = {
    RunTime("IsCenoveUkazatele", dtBool), RunTime("IsKupniCena", dtBool), RunTime("IsPodminkyVhodnosti", dtBool),
    RunTime("IsPozitivaNegativa", dtBool), RunTime("IsVariantyCeny", dtBool), RunTime("IsCenyVEuro", dtBool),
    RunTime("IsRD", dtBool), RunTime("IsKomentarNadpisStandard", dtBool),
    RunTime("IsKomentarNadpisZvlastniPredpoklady", dtBool), RunTime("IsKomentarNadpisVhodnostZastavy", dtBool),
    RunTime("IsPodminkyVhodnostiEditor", dtBool), RunTime("Druh dokladu txt", dtString), EndOfTable(),
};

// The analysis and deed records are cut down to the flags needed; a builder that comes to write a
// further item needs it added to the table first.
inline TKXDataClass analysisReportRecord;
inline DataItem analysisReportItems[] = {RunTime("IsAnalyzaNajemneho", dtBool), EndOfTable()};

inline TKXDataClass deedReportRecord;
inline DataItem deedReportItems[] = {RunTime("IsLVSimpleJednotka", dtBool), RunTime("IsLVObsah", dtBool),
                                     EndOfTable()};


// The rows are declared as saved items, unlike the run-time items of the table that lists them.
inline TKXDataClass constructionRow;
inline DataItem constructionRowItems[] = {
    kxrows::Saved("Konstrukce", dtByte),      kxrows::Saved("Název konstrukce", dtString),
    kxrows::Saved("Popis", dtString),         kxrows::Saved("PopisF", dtString),
    kxrows::Saved("Rozestavenost", dtDouble), kxrows::Saved("Bouraci_prace", dtDouble),
    EndOfTable(),
};
// These two start as real numbers, not as NaN like the cost column's items, so a row whose builder
// writes neither reads as 100 and 0.
inline void InitConstructionRow(TKXDataObject* row) {
  row->SetDouble("Rozestavenost", 100.0);
  row->SetDouble("Bouraci_prace", 0.0);
}
// Rozestavenost occurs twice, once in each row and once here for the table as a whole. The 100 set
// by InitConstructionRow applies to the rows only; this one has no starting value of its own.
inline TKXDataClass constructionTable;
inline DataItem constructionTableItems[] = {
    RunTime("IsVecnaCurrent", dtBool), RunTime("IsVecnaSimpleFuture", dtBool), RunTime("IsVecnaFullFuture", dtBool),
    RunTime("Konstrukce", dtList, &constructionRow), RunTime("Rozestavenost", dtDouble), EndOfTable(),
};

// One column of the cost table; the table holds two of them, built from this same class.
inline TKXDataClass costColumn;
inline DataItem costColumnItems[] = {
    RunTime("HS_ZP", dtDouble),   RunTime("HS_OP", dtDouble),         RunTime("HS_PPC", dtDouble),
    RunTime("HS_JCS", dtDouble),  RunTime("HS_JCena", dtDouble),      RunTime("HS_Rozestavenost", dtDouble),
    RunTime("HS_RCS", dtDouble),  RunTime("HS_RCB", dtDouble),        RunTime("HS_Stari", dtWord),
    RunTime("HS_Dalsi zivotnost", dtWord), RunTime("HS_Opotrebeni", dtDouble), RunTime("HS_VHS", dtDouble),
    RunTime("HS_VHB", dtDouble),  RunTime("HS_Pozemek", dtDouble),
    // One of the items taken over from the cost method's results.
    RunTime("PPC", dtDouble),     EndOfTable(),
};
// Twelve doubles start empty, so a value the builder skipped can be told from a computed zero.
// HS_Stari and HS_Dalsi zivotnost are words, which have no NaN, and PPC is left out as well, so a
// test must not expect NaN from these three. A new HS_ double in the table needs adding to this
// list too.
inline void InitCostColumn(TKXDataObject* column) {
  for (const char* item : {"HS_ZP", "HS_OP", "HS_PPC", "HS_JCS", "HS_JCena", "HS_Rozestavenost", "HS_RCS", "HS_RCB",
                           "HS_Opotrebeni", "HS_VHS", "HS_VHB", "HS_Pozemek"})
    column->SetDouble(item, kNoValue);
}
inline TKXDataClass costTable;
inline DataItem costTableItems[] = {
    kxrows::Saved("SS", dtDataObject, &costColumn), kxrows::Saved("BS", dtDataObject, &costColumn), EndOfTable(),
};
// Creates both columns with the table, so a builder can write into SS or BS at once. Each column
// gets its empty values from its own class's initialiser.
inline void InitCostTable(TKXDataObject* table) {
  table->CreateDataObject("SS", TKXDataObject::kNoIndex);
  table->CreateDataObject("BS", TKXDataObject::kNoIndex);
}

// The lists use the program's own DC_VECNA_OSTATNI for their elements, so a row here has the full
// set of items. AppendRecord works on either list, since it asks the owner for the element class.
inline TKXDataClass otherStructuresTable;
inline DataItem otherStructuresTableItems[] = {
    kxrows::Saved("OSList SS", dtList, &DC_VECNA_OSTATNI), kxrows::Saved("OSList BS", dtList, &DC_VECNA_OSTATNI),
    kxrows::Saved("VHP SS", dtDouble), kxrows::Saved("VHP BS", dtDouble), EndOfTable(),
};

// DS and DB are of the class that the review fixture's cost slot takes as its data, SS and BS of
// the class it takes as its result, so inputs and results sit side by side in one record.
inline TKXDataClass buildingReport;
inline DataItem buildingReportItems[] = {
    kxrows::Saved("IsSS", dtBool), kxrows::Saved("IsBS", dtBool),
    kxrows::Saved("DS", dtDataObject, &DC_VECNA_THU), kxrows::Saved("DB", dtDataObject, &DC_VECNA_THU),
    kxrows::Saved("SS", dtDataObject, &DC_VECNA_THU_V), kxrows::Saved("BS", dtDataObject, &DC_VECNA_THU_V),
    kxrows::Saved("Pozemek", dtDouble), kxrows::Saved("Rozestavenost", dtDouble), EndOfTable(),
};
// All four sub-records exist from the start, whatever IsSS and IsBS say, so their mere presence
// tells nothing about which state is reported.
inline void InitBuildingReport(TKXDataObject* report) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) report->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

// Repeats the eight items of buildingReport under the same names and types, so code that goes by
// item name can work on either record; the texts and shares are extra. Keep the common names alike
// when changing one of the two.
inline TKXDataClass titleItemRecord;
inline DataItem titleItemItems[] = {
    RunTime("Zahlavi", dtString), RunTime("CpCj", dtString), RunTime("SPodil 1", dtQword), RunTime("SPodil 2", dtQword),
    RunTime("IsSS", dtBool), RunTime("IsBS", dtBool),
    RunTime("DS", dtDataObject, &DC_VECNA_THU), RunTime("DB", dtDataObject, &DC_VECNA_THU),
    RunTime("SS", dtDataObject, &DC_VECNA_THU_V), RunTime("BS", dtDataObject, &DC_VECNA_THU_V),
    RunTime("Dispozice txt", dtString), RunTime("Dispozice BS txt", dtString), RunTime("Podlazi jednotky", dtString),
    RunTime("Orientace txt", dtString), RunTime("Orientace BS txt", dtString), RunTime("Vytapeni txt", dtString),
    RunTime("Vytapeni BS txt", dtString), RunTime("Konstrukce txt", dtString), RunTime("Konstrukce BS txt", dtString),
    kxrows::Saved("Pozemek", dtDouble), kxrows::Saved("Rozestavenost", dtDouble), EndOfTable(),
};
// Creates the same four sub-records as InitBuildingReport, here for each row of the title page's
// Items list.
inline void InitTitleItem(TKXDataObject* item) {
  for (const char* sub : {"DS", "DB", "SS", "BS"}) item->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

// Items lists titleItemRecord rows, so every row brings its own four sub-records. The owners and
// the cadastral data are lists of DC_STRING_LIST, one of the program's own classes, as is the
// address class of Zhotovitel.
inline TKXDataClass titlePageRecord;
inline DataItem titlePageItems[] = {
    RunTime("Cislo odhadu txt", dtString), RunTime("Typ nemovitosti txt", dtString),
    RunTime("Typ oceneni txt", dtString), RunTime("Nazev nemovitosti", dtString),
    RunTime("Adresa nemovitosti", dtString), RunTime("Stavby", dtString), RunTime("Pozemky", dtString),
    RunTime("Objednatel jmeno", dtString), RunTime("Objednatel adresa", dtString), RunTime("Klient jmeno", dtString),
    RunTime("Klient adresa", dtString), RunTime("Zhotovitel", dtDataObject, &DC_ADRESA),
    RunTime("Zhotovitel jmeno", dtString), RunTime("Zhotovitel adresa", dtString), RunTime("Vystavitel KL", dtString),
    RunTime("Pocet stran priloh", dtDword), RunTime("Mesto6pad", dtString),
    RunTime("Katastralni udaje", dtList, &DC_STRING_LIST), RunTime("Vlastnici S", dtList, &DC_STRING_LIST),
    RunTime("Vlastnici P", dtList, &DC_STRING_LIST), RunTime("Konstrukce", dtDword),
    RunTime("Konstrukce BS", dtDword), RunTime("Pocet obyvatel", dtDword), RunTime("Demograficky vyvoj txt", dtString),
    RunTime("Vytapeni txt", dtString), RunTime("IsRD", dtBool), RunTime("IsChata", dtBool),
    RunTime("IsOstatni", dtBool), RunTime("IsGaraz", dtBool), RunTime("IsByt", dtBool), RunTime("IsNebyt", dtBool),
    RunTime("Prodejnost txt", dtString), RunTime("IsGPS", dtBool), RunTime("GPS coord", dtString),
    RunTime("Forma uzivani txt", dtString), RunTime("Forma uzivani BS txt", dtString),
    RunTime("Items", dtList, &titleItemRecord), RunTime("PG", dtDword), RunTime("PPC", dtDouble),
    RunTime("ZPC", dtDouble), EndOfTable(),
};
// Zhotovitel is the page's only single sub-record and so the only item to create here; without it
// a builder would find no address record to write into.
inline void InitTitlePage(TKXDataObject* page) { page->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex); }

// Declares the class with its initialiser unless the program's own is registered.
inline void DeclareInitialisedStandIn(TKXDataClass& standIn, const char* name, DataItem* items,
                                      TKXDataInitFunction init) {
  if (!TKXDataClass::FindDataClass(name)) standIn.Declare(name, 0, items, 0, init, nullptr, true);
}

// Once per test executable.
inline void DeclareReportRecordStandIns() {
  DeclareStandIn(recapitulationRecord, "DC_REKAPITULACE_V", recapitulationItems);
  DeclareStandIn(landRecord, "DC_REKAPITULACE_PUDA", landItems);
  DeclareStandIn(propertyInformationRecord, "DC_NEMOVITOST_INF", propertyInformationItems);
  DeclareStandIn(usualPriceRecord, "DC_HS_PREPARE_JOC", usualPriceItems);
  DeclareStandIn(unitYieldRecord, "DC_HS_PJVYNOS", unitYieldItems);
  DeclareInitialisedStandIn(coefficientRow, "DC_HS_PREPARE_KOEFICIENTY_ITEM", coefficientRowItems, InitCoefficientRow);
  DeclareStandIn(coefficientTables, "DC_HS_PREPARE_KOEFICIENTY", coefficientTablesItems);
  DeclareStandIn(findingsRecord, "DC_NALEZ_V", findingsItems);
  DeclareStandIn(recapitulationReportRecord, "DC_REKAPITULACE_DEF_V", recapitulationReportItems);
  DeclareStandIn(analysisReportRecord, "DC_ANALYZA_V", analysisReportItems);
  DeclareStandIn(deedReportRecord, "DC_LV_V", deedReportItems);
  DeclareInitialisedStandIn(constructionRow, "DC_HS_KONSTRUKCE_ITEM", constructionRowItems, InitConstructionRow);
  DeclareStandIn(constructionTable, "DC_HS_KONSTRUKCE", constructionTableItems);
  DeclareInitialisedStandIn(costColumn, "DC_PREPARE_TABLE_ITEM", costColumnItems, InitCostColumn);
  DeclareInitialisedStandIn(costTable, "DC_HS_PREPARE_TABLE", costTableItems, InitCostTable);
  DeclareStandIn(otherStructuresTable, "DC_HS_PREPARE_DATA_VHO", otherStructuresTableItems);
  DeclareInitialisedStandIn(buildingReport, "DC_PREPARE_DATA_REPORT", buildingReportItems, InitBuildingReport);
  DeclareInitialisedStandIn(titleItemRecord, "DC_TITULNI_ITEM_HS_V", titleItemItems, InitTitleItem);
  DeclareInitialisedStandIn(titlePageRecord, "DC_TITULNI_HS_V", titlePageItems, InitTitlePage);
}

// A new record of the report's class of that name, stand-in or not.
inline TKXDataClassObject ReportRecord(const char* className) {
  // Declaring first lets a test use this without any suite set-up, as the recapitulation totals
  // test does for a plain member.
  DeclareReportRecordStandIns();
  // The name must be registered by now, either by the list above or by the program; FindDataClass
  // yields null for an unknown one, and the record would then have no class. The record is
  // returned by value and belongs to the caller.
  return TKXDataClassObject(TKXDataClass::FindDataClass(className));
}

}  // namespace reportdatatest
