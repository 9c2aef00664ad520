/*
 * Describes the record layouts of the journal store: entry, client, tax register operation, the
 * root that holds their lists, and the appraisal data offered to the journal. Each layout is a
 * table of named, typed rows, paired with an optional function that prepares a new record. The
 * class objects carry no layout until RegisterJournalDataClasses declares them, so that call must
 * come before records of these classes are made.
 */
#include "services/protocols/journal/JournalClasses.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

TKXDataClass DC_DENIK;
TKXDataClass DC_OBJEDNATEL;
TKXDataClass DC_EVIDENCE;
TKXDataClass DC_ZNALECKY_DENIK;
TKXDataClass DC_DENIK_ODHAD;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Other code reaches these fields by name, also through dotted paths such as
// "Objednatel.Prijmeni", so a renamed row breaks its readers without a compile error. The RunTime
// rows at the end supply texts for the journal list's columns.
DataItem denikItems[] = {
    Saved("ID", dtDword),
    Saved("Číslo odhadu"_cp, dtString),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    Saved("Předmět úkonu"_cp, dtString),
    Saved("Datum", dtDword),
    Saved("Metodika", dtDword),
    Saved("Datum zadání"_cp, dtString),
    Saved("Datum dokončení"_cp, dtString),
    Saved("Datum provedení"_cp, dtString),
    Saved("Datum proplacení"_cp, dtString),
    Saved("Předmět ocenění"_cp, dtString),
    Saved("Účtované hodiny"_cp, dtWord),
    Saved("Účtovaná odměna"_cp, dtDouble),
    Saved("Účtované náklady"_cp, dtDouble),
    Saved("Přiznaná odměna"_cp, dtDouble),
    Saved("Přiznané náklady"_cp, dtDouble),
    Saved("Poznámka"_cp, dtString),
    Saved("Soubor", dtFile),
    Saved("Vytisknuto", dtBool),
    Saved("Odesláno"_cp, dtBool),
    Saved("Potvrzeno", dtBool),
    Saved("Zálohováno"_cp, dtBool),
    RunTime("Stav", dtString),
    RunTime("Objednatel string", dtString),
    RunTime("Nemovitost string", dtString),
    RunTime("Metodika string", dtString),
    EndOfTable(),
};

DataItem objednatelItems[] = {
    Saved("ID", dtDword),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    EndOfTable(),
};

DataItem evidenceItems[] = {
    Saved("Typ operace", dtByte),
    Saved("Popis operace", dtString),
    Saved("Adresa", dtDataObject, &DC_ADRESA),
    Saved("Částka"_cp, dtDouble),
    EndOfTable(),
};

// Both journal lists use the same entry class. The window matches their elements by pointer, so
// the filtered list has to refer to the journal's own entries and not to copies.
DataItem znaleckyDenikItems[] = {
    Saved("Deník"_cp, dtList, &DC_DENIK),
    RunTime("Deník filtered"_cp, dtList, &DC_DENIK),
    Saved("Databáze objednatelů"_cp, dtList, &DC_OBJEDNATEL),
    Saved("Daňová evidence"_cp, dtList, &DC_EVIDENCE),
    RunTime("Pokladna", dtDouble),
    RunTime("Banka", dtDouble),
    RunTime("Příjem"_cp, dtDouble),
    RunTime("Výdej"_cp, dtDouble),
    EndOfTable(),
};

// These six rows have the same names and types as their counterparts in the entry table; a change
// to one table should be made in the other too.
DataItem denikOdhadItems[] = {
    Saved("Číslo odhadu"_cp, dtString),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    Saved("Metodika", dtDword),
    Saved("Datum provedení"_cp, dtString),
    Saved("Datum zadání"_cp, dtString),
    EndOfTable(),
};

// The two addresses are created at once so that paths into them work on a new entry, for example
// when the journal is sorted by surname.
void InitJournalEntry(TKXDataObject* object) {
  object->CreateDataObject("Objednatel", TKXDataObject::kNoIndex);
  object->CreateDataObject("Nemovitost", TKXDataObject::kNoIndex);
  object->SetWord("Účtované hodiny"_cp, 0);
  object->SetDword("ID", 0);
  object->SetDword("Metodika", 0);
}

// The picker reads this nested address from a client without a null check, so each client needs
// one.
void InitJournalClient(TKXDataObject* object) { object->CreateDataObject("Objednatel", TKXDataObject::kNoIndex); }

void InitTaxRegisterOperation(TKXDataObject* object) {
  object->SetByte("Typ operace", 0);
  object->CreateDataObject("Adresa", TKXDataObject::kNoIndex);
}

void InitAppraisalForJournal(TKXDataObject* object) {
  object->CreateDataObject("Objednatel", TKXDataObject::kNoIndex);
  object->CreateDataObject("Nemovitost", TKXDataObject::kNoIndex);
}

TKXDataClass* const kJournalClasses[] = {&DC_DENIK, &DC_OBJEDNATEL, &DC_EVIDENCE, &DC_ZNALECKY_DENIK, &DC_DENIK_ODHAD};

}  // namespace

// Declares before registering, so that a class is complete when it is registered. A repeated call
// declares the classes again but skips those already registered. The root has no preparing
// function.
void RegisterJournalDataClasses() {
  DC_DENIK.Declare("DC_DENIK", 0, denikItems, 0, InitJournalEntry, nullptr, true);
  DC_OBJEDNATEL.Declare("DC_OBJEDNATEL", 0, objednatelItems, 0, InitJournalClient, nullptr, true);
  DC_EVIDENCE.Declare("DC_EVIDENCE", 0, evidenceItems, 0, InitTaxRegisterOperation, nullptr, true);
  DC_ZNALECKY_DENIK.Declare("DC_ZNALECKY_DENIK", 0, znaleckyDenikItems, 0, nullptr, nullptr, true);
  DC_DENIK_ODHAD.Declare("DC_DENIK_ODHAD", 0, denikOdhadItems, 0, InitAppraisalForJournal, nullptr, true);
  for (TKXDataClass* dataClass : kJournalClasses)
    if (!TKXDataClass::IsRegistredDC(dataClass)) TKXDataClass::RegisterDataClass(dataClass);
}

// The check lets this run twice, or after only some classes were registered, without removing a
// class that is not there.
void UnregisterJournalDataClasses() {
  for (TKXDataClass* dataClass : kJournalClasses)
    if (TKXDataClass::IsRegistredDC(dataClass)) TKXDataClass::UnRegisterDataClass(dataClass);
}
