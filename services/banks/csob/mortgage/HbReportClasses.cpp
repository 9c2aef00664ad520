/*
 * Lays out the records that the mortgage report prints and gives new ones their starting values.
 * The tables of the title page and its buildings are assembled at run time from the row groups
 * common to the banks, the title page with this bank's own rows in between, while the supervision
 * and the protocol number have fixed tables. HbReportDeclarations builds the assembled tables once
 * and returns declarations that point into them.
 */
#include "services/banks/csob/mortgage/HbReportClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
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

// The sequence of the Add calls is the sequence of the table, with the bank's own rows placed
// between the common groups. "Items" is the list of valued buildings and refers to their class by
// address.
std::vector<DataItem> HbTitlePageRows() {
  return TBankTitlePageRows()
      .Add({
          RunTime("IsPosudek", dtBool),
          RunTime("Cislo odhadu txt", dtString),
          RunTime("Typ nemovitosti txt", dtString),
          RunTime("Typ oceneni txt", dtString),
          RunTime("Pobocka txt", dtString),
          RunTime("Pocet souboru", dtDword),
          RunTime("Cislo bytove jednotky", dtString),
          RunTime("Cislo popisne", dtString),
          RunTime("CislaParcel zastavenych", dtString),
      })
      .Add(BankTitlePageShareRows())
      .Add({RunTime("LVAll", dtString)})
      .Add(BankTitlePagePartyRows())
      .Add(BankTitlePageBuildingRows())
      .Add({RunTime("Druh stavby txt", dtString), RunTime("Druh stavby BS txt", dtString)})
      .Add(BankTitlePageUnitRows())
      .Add({
          RunTime("Seznam rizik", dtString),
          RunTime("Nutnost pojisteni", dtString),
          RunTime("Posouzeni nakladu", dtDouble),
      })
      .Add(BankTitlePageLandPriceRows())
      .Add(BankTitlePageEndRows())
      .Add({
          RunTime("Items", dtList, &DC_TITULNI_ITEM_HB_V),
          RunTime("CPCETxt", dtString),
          RunTime("IsSameLV", dtBool),
      })
      .Rows();
}

// Texts and flags worked out for printing stand beside "S", which takes a copy of the stored
// supervision. The risks are bytes and not dtBool because FillHbSupervision gives them three
// states: 1, 0 and empty.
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

// Holds the one text that HbProtocolNumberReportData puts together.
DataItem protokolHbVItems[] = {
    RunTime("Cislo protokolu HB", dtString),
    EndOfTable(),
};

// A building of the title page holds copies of its current and future state's cost data and
// results.
void InitHbTitleItem(TKXDataObject* object) { CreateSubRecords(object, {"DS", "DB", "SS", "BS"}); }

// "Zhotovitel" is not among the rows written out in HbTitlePageRows, so it has to come from one of
// the common groups; dropping that group would leave this call without its item.
void InitHbTitle(TKXDataObject* object) { CreateSubRecords(object, {"Zhotovitel"}); }

// Every risk starts unanswered.
void InitHbSupervisionReport(TKXDataObject* object) {
  // The names are those of the byte items in supervizeHbVItems. FillHbSupervision later replaces
  // each of these starting values with the answer to print.
  SetBytes(object,
           {"Nedoreseny pristup", "Vecne bremeno", "Predkupni pravo", "Ostatni omezeni", "Prirodni rizika",
            "Ostatni rizika", "Riziko hluk", "Riziko znecisteni", "Socialni riziko", "Cizi pozemek", "Zanik stavby",
            "Zaplavova oblast"},
           0);
  // FillHbSupervision returns before writing anything when "S" is missing, so the sub-record has
  // to exist from the start.
  CreateSubRecords(object, {"S"});
}

}  // namespace

// None of the four classes has a converter, since their records are built anew for each run.
HbClassDeclarations HbReportDeclarations() {
  // The declarations keep bare pointers from data(), so both vectors are static and must not grow
  // or be reassigned afterwards. They also have to stand above the array, whose initialiser reads
  // them.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, true});
  static std::vector<DataItem> titleRows = HbTitlePageRows();
  static const HbClassDeclaration declarations[] = {
      {&DC_TITULNI_ITEM_HB_V, "DC_TITULNI_ITEM_HB_V", 0, titleItemRows.data(), InitHbTitleItem, nullptr},
      {&DC_TITULNI_HB_V, "DC_TITULNI_HB_V", 0, titleRows.data(), InitHbTitle, nullptr},
      {&DC_PROTOKOL_HB_V, "DC_PROTOKOL_HB_V", 0, protokolHbVItems, nullptr, nullptr},
      {&DC_SUPERVIZE_HB_V, "DC_SUPERVIZE_HB_V", 0, supervizeHbVItems, InitHbSupervisionReport, nullptr},
  };
  return declarations;
}
