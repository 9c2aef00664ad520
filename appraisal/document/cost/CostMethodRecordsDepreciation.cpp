/*
 * Lays out the depreciation and ownership share records and registers their classes. Each table
 * lists the items of one record with their types and marks them as saved or run-time. The two
 * declaring functions then tie a table to its class, together with a version number, a routine for
 * starting values and, where an older layout exists, a conversion. Inputs and computed results are
 * kept in separate classes, the result classes having run-time rows only.
 */
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/cost/CostMethodRecordsDefaults.h"
#include "appraisal/document/cost/CostMethodRecordsTables.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

using namespace costmethod;

// InitDepreciation writes the first two items as bytes, so their names and types must change
// together with it.
DataItem depreciationItems[] = {
    Saved("Opotrebeni typ", dtByte),
    Saved("Opotrebeni met", dtByte),
    Saved("Stari", dtWord),
    Saved("Rok", dtString),
    Saved("Rok v", dtWord),
    Saved("Dalsi zivotnost", dtWord),
    Saved("Celkova zivotnost", dtWord),
    Saved("Konstr dlouhe ziv", dtDouble),
    Saved("Opotrebeni", dtDouble),
    RunTime("Vychozi cena", dtDouble),
    RunTime("Priloha opot", dtByte),
    EndOfTable(),
};

// The third argument of a row is the class of a list's elements, so a row that only adds a
// description passes nullptr there. "Opotrebeni met" is run-time here, though saved in the
// depreciation tables, because InitAnalyticElement gives it the same value in each new element.
DataItem analyticElementItems[] = {
    Saved("Konstrukce", dtByte),
    Saved("Nazev konstrukce", dtString),
    Saved("OP", dtDouble, nullptr, "Objemový podíl konstrukce pro výpočet AMO"_cp),
    Saved("Typ", dtByte),
    RunTime("Image idx", dtInt8),
    Saved("Index", dtByte),
    Saved("Podil", dtDouble, nullptr, "Podíl pro rozdělené konstrukce"_cp),
    Saved("Stari", dtWord),
    Saved("Ziv", dtWord),
    Saved("Celk ziv", dtWord),
    Saved("Opot", dtDouble),
    RunTime("Opotrebeni met", dtByte),
    RunTime("Typ konstrukce", dtString),
    RunTime("UP", dtDouble),
    RunTime("PP", dtDouble),
    RunTime("P", dtDouble),
    RunTime("K", dtDouble),
    RunTime("R", dtDouble),
    RunTime("M", dtDouble),
    RunTime("D", dtDouble),
    RunTime("P1", dtDouble),
    RunTime("P2", dtDouble),
    RunTime("P3", dtDouble),
    RunTime("Item opot", dtDouble),
    RunTime("Is item opot", dtBool),
    EndOfTable(),
};

// Repeats the nine saved rows of depreciationItems with equal names and types, then adds the list
// of elements. InitAnalyticDepreciation relies on that match when it calls InitDepreciation, so a
// change to the shared codes belongs in both tables.
DataItem analyticDepreciationItems[] = {
    Saved("Opotrebeni typ", dtByte),
    Saved("Opotrebeni met", dtByte),
    Saved("Stari", dtWord),
    Saved("Rok", dtString),
    Saved("Rok v", dtWord),
    Saved("Dalsi zivotnost", dtWord),
    Saved("Celkova zivotnost", dtWord),
    Saved("Konstr dlouhe ziv", dtDouble),
    Saved("Opotrebeni", dtDouble),
    Saved("Items", dtList, &DC_ANALYTIKA_ITEM),
    RunTime("Priloha opot", dtByte),
    RunTime("SP", dtDouble, nullptr, "Součet upravených obj. podílů"_cp),
    RunTime("Z opotrebeni", dtDouble),
    RunTime("Is AMO rozest", dtBool),
    RunTime("Vychozi cena", dtDouble),
    EndOfTable(),
};

DataItem depreciationResultItems[] = {
    RunTime("Max OP", dtByte),
    RunTime("Is linearni", dtBool),
    RunTime("Is odhad", dtBool),
    RunTime("Is kvadraticka", dtBool),
    RunTime("Is semikvadraticka", dtBool),
    RunTime("Is kubicka", dtBool),
    RunTime("Is analyticka", dtBool),
    RunTime("Is vetsi", dtBool),
    RunTime("Is omezeno", dtBool),
    RunTime("Is zakladni", dtBool),
    RunTime("VC", dtDouble),
    RunTime("OBP", dtDouble),
    RunTime("OBP celkem", dtDouble),
    RunTime("Zaklad ceny", dtDouble),
    RunTime("Uprava ceny", dtDouble),
    EndOfTable(),
};

// The share is held as two whole numbers and not as a quotient, so a third stays exact as 1 and 3.
DataItem ownershipShareItems[] = {
    Saved("Is vpodil", dtBool),
    Saved("Podil 1", dtQword),
    Saved("Podil 2", dtQword),
    Saved("Vychozi cena", dtDouble),
    EndOfTable(),
};

DataItem ownershipShareResultItems[] = {
    RunTime("Podil V cena", dtDouble),
    RunTime("Podil koef", dtDouble),
    RunTime("Podil U cena", dtDouble),
    EndOfTable(),
};

}  // namespace

namespace costmethod {

void DeclareDepreciationClasses() {
  DC_OPOTREBENI_BASE.Declare("DC_OPOTREBENI_BASE", 0, depreciationItems, 0, InitDepreciation, nullptr, true);
  DC_ANALYTIKA_ITEM.Declare("DC_ANALYTIKA_ITEM", 0, analyticElementItems, 0, InitAnalyticElement, nullptr, true);
  DC_OPOTREBENI_ANALYT.Declare("DC_OPOTREBENI_ANALYT", 0, analyticDepreciationItems, 0, InitAnalyticDepreciation,
                               nullptr, true);
  // Results have no starting values: both the initialising and the converting routine are null.
  DC_OPOTREBENI_ITEM_V.Declare("DC_OPOTREBENI_ITEM_V", 0, depreciationResultItems, 0, nullptr, nullptr, true);
}

void DeclareOwnershipShareClasses() {
  // Version 1 marks the change of the two share numbers from 32 to 64 bits. The copy by name skips
  // items whose type differs, so ConvertOwnershipShare carries them over: a stored 32-bit 3
  // becomes a 64-bit 3. Another change of type would need a new version and its own step there.
  DC_VLASTNICKY_PODIL.Declare("DC_VLASTNICKY_PODIL", 1, ownershipShareItems, 0, InitOwnershipShare,
                              ConvertOwnershipShare, true);
  DC_VLASTNICKY_PODIL_V.Declare("DC_VLASTNICKY_PODIL_V", 0, ownershipShareResultItems, 0, nullptr, nullptr, true);
}

}  // namespace costmethod
