#pragma once

class TKXDataClass;

// The records of the expert's journal ("Znalecký deník") and of its client database.

// One journal entry.
extern TKXDataClass DC_DENIK;
// One client.
extern TKXDataClass DC_OBJEDNATEL;
// One operation of a tax register.
extern TKXDataClass DC_EVIDENCE;
// The store's record: the journal, its filtered view, the clients and the tax register.
extern TKXDataClass DC_ZNALECKY_DENIK;
// What a saved appraisal offers the journal: its number, client, property, methodology and
// date; an entry takes the items of the same names.
extern TKXDataClass DC_DENIK_ODHAD;

// Declares and registers the classes; DC_ADRESA must be registered first. A further call does
// nothing.
void RegisterJournalDataClasses();
// Takes them out of the class registry again, at shut-down.
void UnregisterJournalDataClasses();
