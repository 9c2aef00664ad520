/*
 * Describes the records for other rights, notices and acquisition titles, and declares their
 * classes. Rights name their parties through DC_LV_OPRAVNENY, which gathers persons and real
 * estate in one record, while notices reach real estate through their proceedings. Rights, notices
 * and titles share the deed record DC_LV_LISTINA. Persons are owner records from the item group
 * and real estate uses the reference classes, so both groups must be declared first.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "appraisal/identification/records/TitleDeedTables.h"

// The further sections of a title deed as the import reads them: other rights, notices and
// acquisition titles, with their deeds and proceedings.
TKXDataClass DC_LV_OPRAVNENY;
TKXDataClass DC_LV_LISTINA;
TKXDataClass DC_LV_JINA_PRAVA;
TKXDataClass DC_LV_RIZENI;
TKXDataClass DC_LV_UPOZORNENI;
TKXDataClass DC_LV_NABYVACI_TITUL;

namespace {

using namespace titledeed;

// One class serves the entitled and the obliged side of a right, for persons and for real estate
// alike, so which of the five lists are filled depends on the item that holds the record.
DataItem lvOpravnenyItems[] = {
    Saved("Osoby", dtList, &DC_LV_VLASTNIK),
    Saved("Pozemky", dtList, &DC_LV_POZEMEK_TYPE),
    Saved("Stavby", dtList, &DC_LV_STAVBA_TYPE),
    Saved("Jednotky", dtList, &DC_LV_JEDNOTKA_TYPE),
    Saved("PravaStavby", dtList, &DC_LV_PRAVO_STAVBY_TYPE),
    EndOfTable(),
};

DataItem lvListinaItems[] = {
    Saved("Id", dtString),
    Saved("IdRizeni", dtString),
    Saved("Nazev", dtString),
    Saved("PorCisZhot", dtString),
    Saved("Popis", dtString),
    Saved("SmlouvaZeDne", dtString),
    Saved("PravniMoc", dtString),
    Saved("Podani", dtString),
    Saved("Vykonavatelnost", dtString),
    Saved("PodaniZeDne", dtString),
    Saved("Zplatneni", dtString),
    Saved("PraResNazev", dtString),
    EndOfTable(),
};

// The four parties are single sub-objects that InitLvJinaPrava creates with the record, whereas
// the deeds form a list of any length.
DataItem lvJinaPravaItems[] = {
    Saved("Index", dtDword),
    Saved("Id", dtString),
    Saved("NadrizenePravoId", dtString),
    Saved("TypPravnihoVztahu", dtString),
    Saved("PopisPravnihoVztahu", dtString),
    Saved("PoradiKDatu", dtString),
    Saved("TextPrednostnihoPoradi", dtString),
    Saved("OpravnenyProOsobu", dtDataObject, &DC_LV_OPRAVNENY),
    Saved("OpravnenyProNemovitost", dtDataObject, &DC_LV_OPRAVNENY),
    Saved("PovinnyKOsobe", dtDataObject, &DC_LV_OPRAVNENY),
    Saved("PovinnyKNemovitosti", dtDataObject, &DC_LV_OPRAVNENY),
    Saved("Listiny", dtList, &DC_LV_LISTINA),
    EndOfTable(),
};

DataItem lvRizeniItems[] = {
    Saved("DatumPodani", dtString),
    Saved("IdRizeni", dtString),
    Saved("Pozemky", dtList, &DC_LV_POZEMEK_TYPE),
    Saved("Stavby", dtList, &DC_LV_STAVBA_TYPE),
    Saved("Jednotky", dtList, &DC_LV_JEDNOTKA_TYPE),
    Saved("PravaStavby", dtList, &DC_LV_PRAVO_STAVBY_TYPE),
    EndOfTable(),
};

DataItem lvUpozorneniItems[] = {
    Saved("Index", dtDword),
    Saved("Nazev", dtString),
    Saved("SeznamRizeni", dtList, &DC_LV_RIZENI),
    Saved("Listiny", dtList, &DC_LV_LISTINA),
    EndOfTable(),
};

// A title has both a single "Listina", created by InitLvNabyvaciTitul, and a list "Listiny" of the
// same class; filling one does not fill the other.
DataItem lvNabyvaciTitulItems[] = {
    Saved("Index", dtDword),
    Saved("PolVZ", dtString),
    Saved("RizeniE", dtString),
    Saved("Listina", dtDataObject, &DC_LV_LISTINA),
    Saved("IdRizeni", dtString),
    Saved("Opravneni", dtList, &DC_LV_VLASTNIK),
    Saved("Listiny", dtList, &DC_LV_LISTINA),
    EndOfTable(),
};

}  // namespace

// DC_LV_OPRAVNENY and DC_LV_LISTINA precede DC_LV_JINA_PRAVA, and DC_LV_RIZENI precedes
// DC_LV_UPOZORNENI, because the later class holds the earlier.
void titledeed::DeclareSectionClasses() {
  DC_LV_OPRAVNENY.Declare("DC_LV_OPRAVNENY", 0, lvOpravnenyItems, 0, nullptr, nullptr, true);
  DC_LV_LISTINA.Declare("DC_LV_LISTINA", 0, lvListinaItems, 0, nullptr, nullptr, true);
  DC_LV_JINA_PRAVA.Declare("DC_LV_JINA_PRAVA", 0, lvJinaPravaItems, 0, InitLvJinaPrava, nullptr, true);
  DC_LV_RIZENI.Declare("DC_LV_RIZENI", 0, lvRizeniItems, 0, nullptr, nullptr, true);
  DC_LV_UPOZORNENI.Declare("DC_LV_UPOZORNENI", 0, lvUpozorneniItems, 0, nullptr, nullptr, true);
  DC_LV_NABYVACI_TITUL.Declare("DC_LV_NABYVACI_TITUL", 0, lvNabyvaciTitulItems, 0, InitLvNabyvaciTitul, nullptr, true);
}
