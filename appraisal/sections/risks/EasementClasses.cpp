/*
 * Lays out three data classes as item tables: an easement, the lines its lists hold, and a
 * separate record made of run-time items. RegisterEasementDataClasses ties each table to its class
 * and hands over the function that presets a new object. The tables, the preset functions and the
 * Declare calls have to agree: an item is set by the name and type its table row gives it.
 */
#include "appraisal/sections/risks/EasementClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <initializer_list>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_VECNA_BREMENA_ITEM;
TKXDataClass DC_VECNA_BREMENA;
TKXDataClass DC_VECNA_BREMENA_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The lists "O Najem", "S Najem" and "O Cena" all take this one class, so an item added or changed
// here affects the lines of all three.
DataItem easementItemItems[] = {
    Saved("Jmeno", dtString),
    Saved("KCena", dtDouble),
    Saved("ICena", dtDouble),
    Saved("Vymera", dtDouble),
    Saved("JCena", dtDouble),
    Saved("Procento", dtDouble),
    EndOfTable(),
};

// "Druh doba" is the kind of term: for life (0), for "Doba" years (1) or indefinite (2); the
// price before the adjustment is kept in "Vychozi cena".
DataItem bremenaItems[] = {
    Saved("Druh", dtByte),
    Saved("Druh doba", dtByte),
    Saved("Typ", dtByte),
    Saved("O Najem", dtList, &DC_VECNA_BREMENA_ITEM),
    Saved("S Najem", dtList, &DC_VECNA_BREMENA_ITEM),
    Saved("O Cena", dtList, &DC_VECNA_BREMENA_ITEM),
    Saved("Doba trvání"_cp, dtByte),
    Saved("Počet let"_cp, dtWord),
    Saved("Omezeni", dtByte),
    Saved("KCena", dtDouble),
    Saved("Vymera", dtDouble),
    Saved("JCena", dtDouble),
    Saved("KCena S", dtDouble),
    Saved("Vymera S", dtDouble),
    Saved("JCena S", dtDouble),
    Saved("Kapitalizace", dtDouble),
    Saved("Uzitek", dtDouble),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("IsBremeno", dtBool),
    Saved("Doba", dtByte),
    Saved("Vychozi cena", dtDouble),
    EndOfTable(),
};

// Every row here is made with RunTime, where the two tables above use Saved.
DataItem bremenaVItems[] = {
    RunTime("Druh bremene text", dtString),
    RunTime("Is dozivoti", dtBool),
    RunTime("Is VB1", dtBool),
    RunTime("Is VB2", dtBool),
    RunTime("Is VB3", dtBool),
    RunTime("Is VB4", dtBool),
    RunTime("Is VB5", dtBool),
    RunTime("Is VB6", dtBool),
    RunTime("Is SO", dtBool),
    RunTime("Is SS", dtBool),
    RunTime("Is O1", dtBool),
    RunTime("Is O2", dtBool),
    RunTime("Is max", dtBool),
    RunTime("Doba trvani bremene", dtByte),
    RunTime("Orig cena", dtDouble),
    RunTime("Is negative", dtBool),
    RunTime("SO cena", dtDouble),
    RunTime("SS cena", dtDouble),
    RunTime("Rocni uzitek", dtDouble),
    RunTime("Bremeno", dtDouble),
    RunTime("USED VPODIL", dtBool),
    RunTime("MCena", dtDouble),
    RunTime("Cena", dtDouble),
    EndOfTable(),
};

// NaN marks a number as not filled in, which keeps it apart from an entered zero. Only items
// declared dtDouble belong in the list.
void SetNotFilledIn(TKXDataObject* object, std::initializer_list<const char*> items) {
  for (const char* item : items) object->SetDouble(item, KX_NaN);
}

void EasementItemDefaults(TKXDataObject* object) {
  SetNotFilledIn(object, {"Vymera", "JCena", "KCena"});
  // Held in per cent, so 3.4 and not 0.034.
  object->SetDouble("Procento", 3.4);
}

// Five years capitalised at 3.4 %, the land fully restricted.
void EasementDefaults(TKXDataObject* object) {
  SetNotFilledIn(object, {"JCena", "KCena", "Vymera S", "JCena S", "KCena S"});
  for (const char* item : {"Typ", "Druh", "Druh doba"}) object->SetByte(item, 0);
  object->SetByte("Omezeni", 100);
  object->SetByte("Doba trvání"_cp, 0);
  // This item is declared dtWord, hence SetWord among the byte setters.
  object->SetWord("Počet let"_cp, 5);
  object->SetDouble("Kapitalizace", 3.4);
  // The ownership share is created together with the easement, which is why its class has to be
  // registered before this function first runs.
  object->CreateDataObject("VPodil", TKXDataObject::kNoIndex);
}

}  // namespace

void RegisterEasementDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // The line class goes first because the lists in bremenaItems refer to it.
  DC_VECNA_BREMENA_ITEM.Declare("DC_VECNA_BREMENA_ITEM", 0, easementItemItems, 0, EasementItemDefaults, nullptr, true);
  DC_VECNA_BREMENA.Declare("DC_VECNA_BREMENA", 0, bremenaItems, 0, EasementDefaults, nullptr, true);
  // No preset function is passed, so this class brings no starting values of its own.
  DC_VECNA_BREMENA_V.Declare("DC_VECNA_BREMENA_V", 0, bremenaVItems, 0, nullptr, nullptr, true);
}
