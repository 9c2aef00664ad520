/*
 * Describes one record class as a table of named, typed items and hands that table, with a routine
 * that prepares fresh records, to the class object other code refers to. The class object exists
 * from program start but has its items only once the registration has run, so registration must
 * come before the first record of the class is made or read.
 */
#include "services/banks/hs/HsEstimateRecord.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

TKXDataClass DC_HS_ODHAD_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Each row gives an item's name and type, and the rows holding a nested record or a list also name
// the class of what they hold. The rows describe records already stored, so a renamed or retyped
// item would no longer match them. Saved items belong to the stored record, while a RunTime item
// is working data. The unit totals come in three groups by prefix: B and N have the same seven
// columns, G only four, without balcony, cellar and garden.
DataItem hsEstimateItems[] = {
    Saved("Zhotovitel", dtDataObject, &DC_ADRESA),
    Saved("IsHS", dtBool),
    Saved("IsPerolka", dtBool),
    Saved("IsTalvo", dtBool),
    Saved("IsWSPK", dtBool),
    Saved("Typ nemovitosti txt", dtString),
    Saved("Typ oceneni", dtString),
    Saved("Adresa nemovitosti", dtString),
    Saved("Stavby", dtString),
    Saved("Pozemky", dtString),
    Saved("Katastralni udaje", dtList, &DC_STRING_LIST),
    Saved("IsCasti", dtBool),
    Saved("Casti", dtList, &DC_STRING_LIST),
    Saved("Vlastnici S", dtList, &DC_STRING_LIST),
    Saved("Vlastnici P", dtList, &DC_STRING_LIST),
    Saved("Obj jmeno", dtString),
    Saved("Obj adresa", dtString),
    Saved("Zhotovitel jmeno", dtString),
    Saved("Zhotovitel adresa", dtString),
    Saved("Vystavitel KL", dtString),
    Saved("Kraj txt", dtString),
    Saved("Okres txt", dtString),
    Saved("Obec txt", dtString),
    Saved("Ku txt", dtString),
    Saved("Kód KU"_cp, dtDword),
    Saved("Mesto6pad", dtString),
    Saved("Pocet podlazi", dtWord),
    Saved("Čislo odhadce"_cp, dtString),
    Saved("Rok zhotovení"_cp, dtString),
    Saved("Číslo odhadu txt"_cp, dtString),
    Saved("Poloha v obci txt", dtString),
    Saved("Vytapeni txt", dtString),
    Saved("Technicky stav txt", dtString),
    Saved("Technicky stav J txt", dtString),
    Saved("Prukaz txt", dtString),
    Saved("Prodejnost txt", dtString),
    Saved("SD", dtBool),
    Saved("ZS", dtBool),
    Saved("RS", dtBool),
    Saved("IsByt", dtBool),
    Saved("IsSimpleByt", dtBool),
    Saved("IsNebyt", dtBool),
    Saved("IsRD", dtBool),
    Saved("IsChata", dtBool),
    Saved("IsGaraz", dtBool),
    Saved("IsBytovyDum", dtBool),
    Saved("IsKomercni", dtBool),
    Saved("IsPuda", dtBool),
    Saved("IsDeveloperskyProjekt", dtBool),
    Saved("IsStavajiciStav", dtBool),
    Saved("IsNovostavba", dtBool),
    Saved("IsRekonstrukce", dtBool),
    Saved("IsInterni", dtBool),
    Saved("IsReviewInterni", dtBool),
    Saved("IsReviewExterni", dtBool),
    Saved("IsTableKonstrukce", dtBool),
    Saved("IsRozpocetPresent", dtBool),
    Saved("IsSimplePorov", dtBool),
    Saved("IsBytyExtraTable", dtBool),
    Saved("BCount", dtDword),
    Saved("BPlocha", dtDouble),
    Saved("BBalkon", dtDouble),
    Saved("BSklep", dtDouble),
    Saved("BZahrada", dtDouble),
    Saved("BCelkem", dtDouble),
    Saved("BJC", dtDouble),
    Saved("NCount", dtDword),
    Saved("NPlocha", dtDouble),
    Saved("NBalkon", dtDouble),
    Saved("NSklep", dtDouble),
    Saved("NZahrada", dtDouble),
    Saved("NCelkem", dtDouble),
    Saved("NJC", dtDouble),
    Saved("GCount", dtDword),
    Saved("GPlocha", dtDouble),
    Saved("GCelkem", dtDouble),
    Saved("GJC", dtDouble),
    Saved("Počet stran příloh"_cp, dtWord),
    Saved("Auto podklady", dtBool),
    // A working overview that every report builds anew.
    RunTime("Prehled podkladu", dtRichText),
    EndOfTable(),
};

}  // namespace

void InitHsEstimateRecord(TKXDataObject* record) {
  // The name has to match the table's spelling, including the _cp conversion, and SetWord matches
  // its dtWord type.
  record->SetWord("Počet stran příloh"_cp, 0);
  // The nested record is made here so that its fields can be filled without a check for its
  // presence; the lists are not made here.
  record->CreateDataObject("Zhotovitel", TKXDataObject::kNoIndex);
}

void RegisterHsEstimateClass() {
  // The flag lives as long as the program, so callers need not agree on who registers first.
  static bool declared = false;
  if (declared) return;
  declared = true;
  // The table and the preparing routine are passed by address, so both must outlive the class;
  // they have static lifetime.
  DC_HS_ODHAD_V.Declare("DC_HS_ODHAD_V", 0, hsEstimateItems, 0, InitHsEstimateRecord, nullptr, true);
}
