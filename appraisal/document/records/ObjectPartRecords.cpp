/*
 * Defines the records for the objects being valued and for the parts they belong to, with two
 * helper records that live only at run time. An object is not nested in its part but names it by
 * number in "Part index", which starts with all bits set for an object outside any part. A part
 * does embed its address (DC_ADRESA) and its yield record (DC_VA_T3K), and InitPart creates both.
 * RegisterReviewDataClasses first resolves the classes that the part's table knows only by name,
 * then declares the four classes once.
 */
#include "appraisal/document/records/ObjectPartRecords.h"

#include "core/data/KXDataItemRows.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartDefaults.h"
#include "appraisal/document/records/SubClassBinding.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_OBJ_TMP;
TKXDataClass DC_VA_T3K;
TKXDataClass DC_PART;
TKXDataClass DC_OBJECT;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// Every row is a run-time row, so nothing of this record is saved. InitObjTmp switches "Tisk
// popis" on and starts both counters at 1, but leaves "Object" and "Method" for the user of the
// record to set.
DataItem objTmpItems[] = {
    RunTime("Object", dtBasic),
    RunTime("Method", dtBasic),
    RunTime("Tisk popis", dtBool),
    RunTime("idx", dtByte),
    RunTime("index", dtByte),
    RunTime("StavSB", dtString),
    EndOfTable(),
};

// The part's "Vynos" holds this record, also as a run-time item, so the yield figures are not
// saved with the part. The class has no function for initial values.
DataItem vaT3kItems[] = {
    RunTime("VM_ROCNI_NAJEMNE", dtDouble),
    RunTime("VM_KAPITALIZACE", dtDouble),
    RunTime("VM_DAN_Z_NEMOVITOSTI", dtDouble),
    RunTime("VM_POJISTNE_NEMOVITOSTI", dtDouble),
    RunTime("VM_PROCENTO", dtDouble),
    RunTime("VM_ODPISY", dtDouble),
    RunTime("VM_UDRZBA", dtDouble),
    RunTime("VM_SPRAVA", dtDouble),
    RunTime("VM_NAJEMNE_Z_POZEMKU", dtDouble),
    RunTime("VM_DRUH_KAP", dtByte),
    EndOfTable(),
};

// The title-deed lists name their classes, which the identification registers (see
// BindSubClassesByName).
DataItem partItems[] = {
    Saved("Id", dtDword),
    Saved("IdKN", dtString),
    Saved("Název"_cp, dtString),
    Saved("Poznámka"_cp, dtString),
    Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    Saved("Část obce"_cp, dtString),
    Saved("Koeficient K5", dtDouble),
    Saved("Index K5", dtByte),
    Saved("Stat", dtString),
    Saved("Region", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("Obec pn", dtString),
    Saved("Statut obce", dtByte),
    Saved("KU", dtDword),
    Saved("KU pn", dtString),
    Saved("LV", dtString),
    Saved("Kód KU"_cp, dtDword),
    Saved("Kód obce"_cp, dtDword),
    Saved("Kód okres"_cp, dtString),
    Saved("Kód region"_cp, dtString),
    Saved("Korekce KP", dtDouble),
    Saved("Počet obyvatel"_cp, dtDword),
    Saved("Prirazka ZP", dtByte),
    Saved("Auto cena STP", dtByte),
    Saved("Is prirazka ZP", dtBool),
    Saved("Is auto STP", dtBool),
    Saved("Is VPodil", dtBool),
    Saved("Podil 1", dtQword),
    Saved("Podil 2", dtQword),
    Saved("Kraj TXT", dtString),
    Saved("Okres TXT", dtString),
    Saved("Obec TXT", dtString),
    Saved("KU TXT", dtString),
    Saved("Used Horni zakon", dtBool),
    Saved("Cena ZPoz", dtDouble),
    Saved("Cena SPoz", dtDouble),
    Saved("Is satelit", dtBool),
    Saved("Datum započtení"_cp, dtString),
    Saved("Obvyklá cena SS"_cp, dtDouble),
    Saved("Obvyklá cena BS"_cp, dtDouble),
    Saved("LVStavba", dtString),
    Saved("LVPozemek", dtString),
    Saved("IdLVStavba", dtString),
    Saved("IdLVPozemek", dtString),
    Saved("LVIdxStavba", dtDword),
    Saved("LVIdxPozemek", dtDword),
    Saved("SPodilS 1", dtDword),
    Saved("SPodilS 2", dtDword),
    Saved("SPodilP 1", dtDword),
    Saved("SPodilP 2", dtDword),
    Saved("DttoLV", dtBool),
    Saved("DttoPodil", dtBool),
    RunTime("IsValidated", dtBool),
    Saved("Vlastnici", dtList, "DC_LV_VLASTNIK"),
    Saved("Stavby", dtList, "DC_LV_STAVBA"),
    Saved("Pozemky", dtList, "DC_LV_POZEMEK"),
    Saved("Jednotky", dtList, "DC_LV_JEDNOTKA"),
    Saved("Ulice", dtString),
    Saved("ČO"_cp, dtString),
    RunTime("Is vynos", dtBool),
    RunTime("Vynos", dtDataObject, &DC_VA_T3K),
    RunTime("Cena part", dtDouble),
    EndOfTable(),
};

// "Part index" is saved, but the method and variant indexes are run-time items that InitObject
// starts at 65535, so a chosen index does not survive saving. InitObject finds its items by key,
// and those keys spell out the names used here: a renamed row needs the same change there.
DataItem objectItems[] = {
    Saved("Name", dtString, nullptr, "Název objektu"_cp),
    Saved("Description", dtRichText, nullptr, "Popis objektu"),
    Saved("Part index", dtDword, nullptr, "Identifikátor části do které objekt patří"_cp),
    RunTime("Method index", dtWord, nullptr, "Index do seznamu možných metod ocenění objektu"_cp),
    RunTime("Variant index", dtWord, nullptr, "Index do seznamu možných variant metody"_cp),
    Saved("Section id", dtString, nullptr, "Identifikátor sekce do které objekt patří"_cp),
    Saved("Methods", dtBundle, "TKXMethod", "Pole použitých metod <TKXMethod>"_cp),
    Saved("Is used", dtBool, nullptr, "Metoda je použitá v ocenění"_cp),
    RunTime("Is active", dtBool, nullptr, "Příznak, že objekt je během výpočtu aktivní"_cp),
    Saved("UID", dtDword, nullptr, "Unikátní identifikátor objektu v odhadu"_cp),
    Saved("Ext Data", dtDword, nullptr, "Další pomocná data"_cp),
    EndOfTable(),
};

void DeclareObjectPartClasses() {
  using namespace objectpart;
  DC_OBJ_TMP.Declare("DC_OBJ_TMP", 0, objTmpItems, 0, InitObjTmp, nullptr, true);
  DC_VA_T3K.Declare("DC_VA_T3K", 0, vaT3kItems, 0, nullptr, nullptr, true);
  // Version 0 kept the share under the same names, "Podil 1" and "Podil 2", but as 32-bit numbers,
  // so ConvertPart looks at the stored row's type before it widens a value. DC_VA_T3K comes before
  // this class, and DC_ADRESA has to be declared by RegisterCommonDataClasses, since a new part
  // creates a record of each.
  DC_PART.Declare("DC_PART", 1, partItems, 0, InitPart, ConvertPart, true);
  DC_OBJECT.Declare("DC_OBJECT", 0, objectItems, 0, InitObject, nullptr, true);
}

}  // namespace

void RegisterReviewDataClasses() {
  static bool declared = false;
  // Stands before the check on purpose: the four title-deed lists name classes that the
  // identification registers, perhaps after the first call. A further call then still takes up
  // those classes, although it declares nothing again.
  BindSubClassesByName(partItems);
  if (declared) return;
  declared = true;
  DeclareObjectPartClasses();
}
