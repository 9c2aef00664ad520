/*
 * Lays out the stored items of the identification record, of a title deed and of the link between
 * a building and a parcel, and declares their classes. Each row ties an item name to a type and,
 * for a list, to the class of its elements, so code that reads or writes these records by key
 * depends on both. The identification holds deeds; a deed holds its owners, buildings, parcels,
 * units, building rights and sections. This group is declared last because its lists hold classes
 * of the earlier groups.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "appraisal/identification/records/TitleDeedTables.h"

// The identification record and its title deeds.
TKXDataClass DC_LV;
TKXDataClass DC_LV_VAZBA;
TKXDataClass DC_LISTY_VLASTNICTVI;

namespace {

using namespace titledeed;

// "Id" is a number in a deed, while DC_LV_PS_POZEMEK and others hold a string under the same key,
// so one getter does not suit both. The location items have the same names and types as in
// listyVlastnictviItems because SetDefaultLocation fills either record; rename or retype them in
// both tables together. Sections B1, C and D share one element class, while D1 and E have their
// own.
DataItem lvItems[] = {
    Saved("Id", dtDword),
    Saved("Idx", dtDword),
    Saved("IdKN", dtString),
    Saved("Nazev", dtString),
    Saved("Stat", dtString),
    Saved("Kraj", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("Cast obce", dtString),
    Saved("Statut obce", dtByte),
    Saved("KU", dtDword),
    Saved("LV", dtString),
    Saved("KU code", dtDword),
    Saved("Obec code", dtDword),
    Saved("Okres code", dtString),
    Saved("Kraj code", dtString),
    Saved("Adresa code", dtDword),
    Saved("Kod pracoviste", dtDword),
    Saved("Pocet obyvatel", dtDword),
    Saved("Demograficky vyvoj", dtDword),
    Saved("Demograficky vyvoj txt", dtString),
    Saved("Kraj TXT", dtString),
    Saved("Okres TXT", dtString),
    Saved("Obec TXT", dtString),
    Saved("KU TXT", dtString),
    Saved("Ulice", dtString),
    Saved("UliceNonExist", dtBool),
    Saved("Cislo orientacni", dtString),
    Saved("PSC", dtString),
    Saved("Vyhotoveni", dtString),
    Saved("Ciselne rady", dtString),
    Saved("Koeficient K5", dtDouble),
    Saved("Index K5", dtByte),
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
    Saved("IsValidated", dtBool),
    Saved("Vlastnici", dtList, &DC_LV_VLASTNIK),
    Saved("Stavby", dtList, &DC_LV_STAVBA),
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    Saved("Jednotky", dtList, &DC_LV_JEDNOTKA),
    Saved("Prava stavby", dtList, &DC_LV_PRAVO_STAVBY),
    Saved("IsNeregistrovane", dtBool),
    Saved("Neregistrovane", dtList, &DC_LV_NEREGISTROVANA_NEMOVITOST),
    Saved("Sekce B1", dtList, &DC_LV_JINA_PRAVA),
    Saved("Sekce C", dtList, &DC_LV_JINA_PRAVA),
    Saved("Sekce D", dtList, &DC_LV_JINA_PRAVA),
    Saved("Sekce D1", dtList, &DC_LV_UPOZORNENI),
    Saved("Sekce E", dtList, &DC_LV_NABYVACI_TITUL),
    Saved("IsUsedLV", dtBool),
    Saved("IsFromXML", dtBool),
    EndOfTable(),
};

// Holds two numbers and no sub-objects, so a link owns neither the building nor the parcel it
// names.
DataItem lvVazbaItems[] = {
    Saved("IdxStavba", dtDword),
    Saved("IdxParcela", dtDword),
    EndOfTable(),
};

// Two deed lists of the same class stand side by side, the second under the "BS" name, and the
// unregistered items are split likewise; code that walks one list does not meet the records of the
// other. Unregistered items can also sit in a deed's own "Neregistrovane" list.
DataItem listyVlastnictviItems[] = {
    Saved("Id", dtDword),
    Saved("Identifikace mode", dtByte),
    Saved("LV mode", dtByte),
    Saved("LV mode FOM", dtByte),
    Saved("LV form type", dtByte),
    Saved("Last LV ID", dtDword),
    Saved("Last LV Index", dtDword),
    Saved("Nazev", dtString),
    Saved("Stat", dtString),
    Saved("Kraj", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("Cast obce", dtString),
    Saved("Statut obce", dtByte),
    Saved("KU", dtDword),
    Saved("KU code", dtDword),
    Saved("Obec code", dtDword),
    Saved("Okres code", dtString),
    Saved("Kraj code", dtString),
    Saved("Adresa code", dtDword),
    Saved("GPS lat", dtDouble),
    Saved("GPS lon", dtDouble),
    Saved("Pocet obyvatel", dtDword),
    Saved("Demograficky vyvoj", dtDword),
    Saved("Demograficky vyvoj txt", dtString),
    Saved("Kraj TXT", dtString),
    Saved("Okres TXT", dtString),
    Saved("Obec TXT", dtString),
    Saved("KU TXT", dtString),
    Saved("Ulice", dtString),
    Saved("UliceNonExist", dtBool),
    Saved("Cislo orientacni", dtString),
    Saved("PSC", dtString),
    Saved("Listy vlastnictvi", dtList, &DC_LV),
    Saved("Listy vlastnictvi BS", dtList, &DC_LV),
    Saved("Vazby", dtList, &DC_LV_VAZBA),
    Saved("IsValidated", dtBool),
    Saved("IsNeregistrovane", dtBool),
    Saved("Neregistrovane", dtList, &DC_LV_NEREGISTROVANA_NEMOVITOST),
    Saved("IsNeregistrovane BS", dtBool),
    Saved("Neregistrovane BS", dtList, &DC_LV_NEREGISTROVANA_NEMOVITOST),
    Saved("IsZmenyVKN", dtBool),
    Saved("IsBudouciIdentifikace", dtBool),
    EndOfTable(),
};

}  // namespace

void titledeed::DeclareDeedClasses() {
  // DC_LV and DC_LV_VAZBA must precede DC_LISTY_VLASTNICTVI, whose lists hold both. The link class
  // gets no initialiser, so whoever creates a link sets both of its numbers.
  DC_LV.Declare("DC_LV", 1, lvItems, 0, InitLv, nullptr, true);
  DC_LV_VAZBA.Declare("DC_LV_VAZBA", 1, lvVazbaItems, 0, nullptr, nullptr, true);
  DC_LISTY_VLASTNICTVI.Declare("DC_LISTY_VLASTNICTVI", 1, listyVlastnictviItems, 0, InitListyVlastnictvi, nullptr,
                               true);
}
