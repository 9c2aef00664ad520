/*
 * Describes the import form's records as field tables and registers them as data classes. Each
 * table lists its fields by name and type and ends with EndOfTable; a list field also points at
 * the class of its rows. RegisterBrowserDataClasses ties each table, and for two classes a
 * function with starting values, to its global class object and then registers the five.
 * UnregisterBrowserDataClasses undoes this in reverse.
 */
#include "services/cadastre/viewer/BrowserDataClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

TKXDataClass DC_BROWSER_DATA;
TKXDataClass DC_POZEMEK_KN;
TKXDataClass DC_POZEMEK_IMPORT;
TKXDataClass DC_POZEMEK_IMPORT_BPEJ;
TKXDataClass DC_VLASTNIK_IMPORT;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// The quoted names are the keys by which the form's filling and map loading reach the values, so a
// renamed field must be renamed there too. List fields hold only the address of the row class, so
// that class may be declared later.
DataItem browserDataItems[] = {
    Saved("KU", dtDword),
    Saved("LV", dtDword),
    Saved("PCKmen", dtDword),
    Saved("PCPoddeleni", dtDword),
    Saved("LoadVlastnici", dtBool),
    Saved("Captcha", dtFile),
    Saved("Captcha str", dtString),
    Saved("Druh kopie KM", dtByte),
    Saved("Ortofoto", dtBool),
    Saved("OrtofotoMapy", dtBool),
    Saved("Druh TM", dtByte),
    Saved("Zoom1", dtByte),
    Saved("Zoom2", dtByte),
    Saved("Popisek1", dtString),
    Saved("Popisek2", dtString),
    Saved("Parcely", dtList, &DC_POZEMEK_KN),
    Saved("Pozemky", dtList, &DC_POZEMEK_IMPORT),
    Saved("Vlastnici", dtList, &DC_VLASTNIK_IMPORT),
    EndOfTable(),
};

DataItem parcelKnItems[] = {
    Saved("Nacist", dtBool),
    Saved("IdKN", dtString),
    Saved("PC", dtString),
    Saved("Nazev", dtString),
    Saved("Vymera", dtDword),
    Saved("KU code", dtDword),
    Saved("KU txt", dtString),
    EndOfTable(),
};

DataItem parcelImportItems[] = {
    Saved("Typ", dtDword),
    Saved("Used", dtBool),
    Saved("Vymera", dtDouble),
    Saved("PC", dtString),
    Saved("Druh", dtString),
    Saved("BPEJ", dtList, &DC_POZEMEK_IMPORT_BPEJ),
    EndOfTable(),
};

DataItem parcelImportBpejItems[] = {
    Saved("Vymera", dtDouble),
    Saved("BPEJ", dtDword),
    EndOfTable(),
};

DataItem ownerImportItems[] = {
    Saved("Vlastnik str", dtString),
    Saved("Vlastnik SJM1 str", dtString),
    Saved("Vlastnik SJM2 str", dtString),
    Saved("Podil str", dtString),
    Saved("Podil 1", dtInt64),
    Saved("Podil 2", dtInt64),
    Saved("Is SJM", dtBool),
    EndOfTable(),
};

// Starting values of a new form record. The copy kind starts as kMapOfParcel, so a load with
// nothing changed asks for the single parcel in "PCKmen" and "PCPoddeleni"; those two and "KU" are
// set by FillBrowserData.
void InitBrowserData(TKXDataObject* object) {
  object->SetBool("LoadVlastnici", false);
  object->SetByte("Druh kopie KM", kMapOfParcel);
  object->SetBool("Ortofoto", false);
  object->SetBool("OrtofotoMapy", false);
  object->SetByte("Druh TM", 1);
  object->SetByte("Zoom1", 16);
  object->SetByte("Zoom2", 13);
  object->SetString("Popisek1", "");
  object->SetString("Popisek2", "");
}

void InitParcelImport(TKXDataObject* object) {
  object->SetBool("Used", true);
  object->SetDword("Typ", 0);
}

// Row classes stand before the classes whose tables point at them: DC_POZEMEK_IMPORT_BPEJ before
// DC_POZEMEK_IMPORT, and DC_BROWSER_DATA last. Keep this order when adding a class.
TKXDataClass* const kBrowserDataClasses[] = {&DC_POZEMEK_KN, &DC_POZEMEK_IMPORT_BPEJ, &DC_POZEMEK_IMPORT,
                                             &DC_VLASTNIK_IMPORT, &DC_BROWSER_DATA};

}  // namespace

void RegisterBrowserDataClasses() {
  DC_POZEMEK_KN.Declare("DC_POZEMEK_KN", 0, parcelKnItems, 0, nullptr, nullptr, true);
  DC_POZEMEK_IMPORT_BPEJ.Declare("DC_POZEMEK_IMPORT_BPEJ", 0, parcelImportBpejItems, 0, nullptr, nullptr, true);
  DC_POZEMEK_IMPORT.Declare("DC_POZEMEK_IMPORT", 0, parcelImportItems, 0, InitParcelImport, nullptr, true);
  DC_VLASTNIK_IMPORT.Declare("DC_VLASTNIK_IMPORT", 0, ownerImportItems, 0, nullptr, nullptr, true);
  DC_BROWSER_DATA.Declare("DC_BROWSER_DATA", 0, browserDataItems, 0, InitBrowserData, nullptr, true);
  // The check skips a class that is already registered, so a repeated call does not register it
  // twice.
  for (TKXDataClass* dataClass : kBrowserDataClasses)
    if (!TKXDataClass::IsRegistredDC(dataClass)) TKXDataClass::RegisterDataClass(dataClass);
}

void UnregisterBrowserDataClasses() {
  // Walks backwards, so a class that refers to others goes before its row classes.
  for (auto it = std::rbegin(kBrowserDataClasses); it != std::rend(kBrowserDataClasses); ++it)
    if (TKXDataClass::IsRegistredDC(*it)) TKXDataClass::UnRegisterDataClass(*it);
}
