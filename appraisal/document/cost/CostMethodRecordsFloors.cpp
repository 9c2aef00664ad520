/*
 * Lays out the records for floors, built-up volumes, areas and the units of area within a floor,
 * and registers their classes. A floor holds a list of DC_JEDNOTKA records, which is the one class
 * here with older layouts to convert. The floor, volume and area classes share one routine that
 * sets their type to 0.
 */
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/cost/CostMethodRecordsDefaults.h"
#include "appraisal/document/cost/CostMethodRecordsTables.h"

namespace {

using namespace costmethod;

// The byte "Typ_vymery" stays beside the wide "Typ_vymery_ex" because ConvertAreaUnit fills the
// wide item from it for version 0 records.
DataItem areaUnitItems[] = {
    Saved("Nazev", dtString),
    Saved("Typ_vymery", dtByte),
    Saved("Typ_vymery_ex", dtDword),
    Saved("Typ_vymery_txt", dtString),
    Saved("Plocha", dtExpression),
    Saved("Plocha Nad", dtDouble),
    Saved("Plocha Pod", dtDouble),
    Saved("Koeficient", dtDouble),
    Saved("Prepoctena_plocha", dtDouble),
    EndOfTable(),
};

DataItem multiItemItems[] = {
    Saved("Name", dtString),
    Saved("Cena", dtDouble),
    Saved("Status", dtInt8),
    Saved("Object", dtBasic),
    EndOfTable(),
};

DataItem floorItems[] = {
    Saved("Idx", dtByte),
    Saved("Nazev", dtString),
    Saved("Plocha", dtExpression),
    Saved("Vyska", dtDouble),
    Saved("Typ", dtByte),
    RunTime("Soucin", dtDouble),
    Saved("JCena", dtDouble),
    Saved("Cena", dtDouble),
    Saved("Pristavba", dtByte),
    RunTime("Is first item", dtBool),
    RunTime("Pristavba str", dtString),
    Saved("PPlocha", dtDouble),
    Saved("UPlocha", dtDouble),
    Saved("Jednotky", dtList, &DC_JEDNOTKA),
    EndOfTable(),
};

DataItem volumeItems[] = {
    Saved("Idx", dtByte),
    Saved("Nazev", dtString),
    Saved("OP", dtExpression),
    Saved("Typ", dtByte),
    Saved("Pristavba", dtByte),
    RunTime("Is first item", dtBool),
    RunTime("Typ str", dtString),
    RunTime("Pristavba str", dtString),
    EndOfTable(),
};

DataItem areaItems[] = {
    Saved("Typ", dtByte),
    Saved("Nazev", dtString),
    Saved("Plocha", dtExpression),
    EndOfTable(),
};

// Has the rows of floorItems and adds "Uzitna_plocha"; a change to a shared row usually concerns
// both tables.
DataItem costFloorItems[] = {
    Saved("Typ", dtByte),
    Saved("Idx", dtByte),
    Saved("Nazev", dtString),
    Saved("Plocha", dtExpression),
    Saved("Uzitna_plocha", dtExpression),
    Saved("Vyska", dtDouble),
    RunTime("Soucin", dtDouble),
    Saved("JCena", dtDouble),
    Saved("Cena", dtDouble),
    Saved("Pristavba", dtByte),
    RunTime("Is first item", dtBool),
    RunTime("Pristavba str", dtString),
    Saved("PPlocha", dtDouble),
    Saved("UPlocha", dtDouble),
    Saved("Jednotky", dtList, &DC_JEDNOTKA),
    EndOfTable(),
};

}  // namespace

namespace costmethod {

void DeclareAreaClasses() {
  // Version 2 holds the wide area kind as a double word. A byte 3 becomes 3 there, read from
  // "Typ_vymery" in version 0 and from "Typ_vymery_ex" in version 1.
  DC_JEDNOTKA.Declare("DC_JEDNOTKA", 2, areaUnitItems, 0, InitAreaUnit, ConvertAreaUnit, true);
  DC_MULTI_ITEM.Declare("DC_MULTI_ITEM", 0, multiItemItems, 0, nullptr, nullptr, true);
  DC_PODLAZI.Declare("DC_PODLAZI", 0, floorItems, 0, InitTypeZero, nullptr, true);
  DC_OP.Declare("DC_OP", 0, volumeItems, 0, InitTypeZero, nullptr, true);
  DC_PLOCHA.Declare("DC_PLOCHA", 0, areaItems, 0, InitTypeZero, nullptr, true);
}

// Declared apart from the other floor classes so that it can take its own place in the
// registration order.
void DeclareCostFloorClass() {
  DC_PODLAZI_VECNA.Declare("DC_PODLAZI_VECNA", 0, costFloorItems, 0, InitTypeZero, nullptr, true);
}

}  // namespace costmethod
