/*
 * Describes the stored fields of one suitability condition and hands them, with the starting
 * values of a new condition, to the class object at registration.
 */
#include "appraisal/document/overview/CollateralSuitability.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

TKXDataClass DC_VHODNOST_ITEM;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// The kind is kept as a Dword although callers pass it as a byte, so it is read and written with
// GetDword and SetDword.
DataItem vhodnostItemItems[] = {
    Saved("Zastava", dtByte),
    Saved("Druh podminky", dtDword),
    Saved("Pristupove pozemky", dtString),
    Saved("Katastralni uzemi", dtString),
    Saved("Specifikace budovy", dtString),
    Saved("Specifikace rozporu", dtString),
    Saved("Specifikace nemovitosti 6", dtString),
    Saved("Specifikace nemovitosti 7", dtString),
    Saved("Specifikace osoby", dtString),
    Saved("Specifikace osoby nasledne", dtString),
    Saved("Datum smlouvy", dtString),
    Saved("Inzenyrske site", dtString),
    Saved("Nazev podminky", dtString),
    Saved("Navrh zneni", dtRichText),
    Saved("Finalni zneni", dtRichText),
    Saved("Vyse pojistne castky", dtDouble),
    Saved("Vyse pojistne castky nasledne", dtDouble),
    Saved("IsOk", dtBool),
    EndOfTable(),
};

// A kind of 0 would read as skAccess, so an unfilled condition carries kEmptyDword instead. The
// two amounts start as NaN, which keeps "not entered" apart from a real 0.
void InitCondition(TKXDataObject* object) {
  object->SetDword("Druh podminky", kEmptyDword);
  object->SetDouble("Vyse pojistne castky", KX_NaN);
  object->SetDouble("Vyse pojistne castky nasledne", KX_NaN);
  object->SetBool("IsOk", false);
}

}  // namespace

void RegisterSuitabilityClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_VHODNOST_ITEM.Declare("DC_VHODNOST_ITEM", 0, vhodnostItemItems, 0, InitCondition, nullptr, true);
}
