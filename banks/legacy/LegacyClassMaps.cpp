// The class maps of the eight sets of older methodologies with the renaming rows of their field
// maps. A class-map row without a field map finds its items by name alone.
#include "banks/legacy/LegacyClassMaps.h"

#include "document/cost/CostMethodRecords.h"
#include "document/records/AllBankRecords.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/CommonRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "methods/comparison/MarketComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// End mark that closes the field maps. A class-map row keeps just a pointer to the first field
// row, so the table's length is lost and the null names are the one sign of its end. A new table
// without this row would be read past its last element, and a row added after it would not be
// reached.
constexpr LegacyFieldMapRow kFieldMapEnd = {nullptr, nullptr, 0};

// The old sub-record of a building's additional data is read into the building's own object.
constexpr LegacyFieldMapRow kAdditionalHsIntoObject = {"AdditionalHS", "", 22};

// Title deeds.
const LegacyFieldMapRow kSpLvFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"Podil 1", "SPodilS 1", 4},
    {"Podil 2", "SPodilS 2", 4},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};
// Each set keeps a table of its own even where the rows agree, as these do with the SP ones. A row
// can so be changed for one set without touching the others, but a correction meant for all sets
// has to be made in each table.
const LegacyFieldMapRow kMbLvFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"Podil 1", "SPodilS 1", 4},
    {"Podil 2", "SPodilS 2", 4},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};
// "Region" and "Kód region" are two different old items: the first fills "Kraj", the second "Kraj
// code". Neither row replaces the other.
const LegacyFieldMapRow kBhLvFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"Podil 1", "SPodilS 1", 4},
    {"Podil 2", "SPodilS 2", 4},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};
// No rows for "Podil 1" and "Podil 2" here, so the shares of this set's deeds are not renamed to
// "SPodilS 1" and "SPodilS 2" as they are in the SP, MB, BH, RF and BW tables.
const LegacyFieldMapRow kCkLvFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};
// Names with Czech letters carry _cp so that their bytes are CP1250; without it the literal would
// hold the compiler's own encoding and would not equal a CP1250 name. Plain ASCII names such as
// "Region" have the same bytes either way and need no suffix.
const LegacyFieldMapRow kRfLvFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"Podil 1", "SPodilS 1", 4},
    {"Podil 2", "SPodilS 2", 4},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};
// Serves the single DC_LV records. The deed list taken from the root record has the same region
// and code rows in kBwDeedListFields, so a change to one of them has to be considered in both
// places.
const LegacyFieldMapRow kBwLvFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"Podil 1", "SPodilS 1", 4},
    {"Podil 2", "SPodilS 2", 4},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};
// "Region" stands twice; the first row wins.
const LegacyFieldMapRow kGvLvFields[] = {
    {"Region", "Kraj", 2}, {"Podil 1", "SPodilS 1", 4}, {"Podil 2", "SPodilS 2", 4}, {"ČO"_cp, "Cislo orientacni", 9},
    {"KU", "KU code", 4},  {"Obce", "Obec code", 4},    {"Okres", "Okres code", 9},  {"Region", "Kraj code", 9},
    kFieldMapEnd,
};
// Belongs to the old class DC_PART, which in the HB set is what becomes a current DC_LV. The rows
// therefore match those of the other sets' DC_LV tables, for example "Podil 1" to "SPodilS 1".
const LegacyFieldMapRow kHbPartFields[] = {
    {"Region", "Kraj", 2},
    {"Kód KU"_cp, "KU code", 4},
    {"Kód obce"_cp, "Obec code", 4},
    {"Kód okres"_cp, "Okres code", 9},
    {"Kód region"_cp, "Kraj code", 9},
    {"Podil 1", "SPodilS 1", 4},
    {"Podil 2", "SPodilS 2", 4},
    {"ČO"_cp, "Cislo orientacni", 9},
    kFieldMapEnd,
};

// The identification of the root record.
#define TAXARO_LEGACY_DEED_LIST_ROWS                     \
  {"Multi LV", "LV mode", 2},                            \
  {"", "LV form type", 2},                               \
  {"ČO"_cp, "Cislo orientacni", 9},                      \
  {"Region", "Kraj", 2},                                 \
  {"Kód KU"_cp, "KU code", 4},                           \
  {"Kód obce"_cp, "Obec code", 4},                       \
  {"Kód okres"_cp, "Okres code", 9},                     \
  {"Kód region"_cp, "Kraj code", 9}
// The macro ends without a comma, so every use supplies one before whatever follows. Here it
// expands to eight renaming rows and then the end mark.
const LegacyFieldMapRow kSpDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
// Attached to DC_HB_ODHAD, which plays the part in the HB set that DC_REVIEW_DATA plays in the
// other sets.
const LegacyFieldMapRow kHbDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
// The shares "Podil 1" and "Podil 2" have no row in the deed lists; they are renamed in the tables
// of the single deeds.
const LegacyFieldMapRow kMbDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
const LegacyFieldMapRow kBhDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
const LegacyFieldMapRow kCkDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
const LegacyFieldMapRow kRfDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
// The one deed list with a row beyond the shared ones: the old "LV" becomes "Nazev". It stands
// after the macro, so if a shared row ever got the same old name, that earlier row would win.
const LegacyFieldMapRow kBwDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, {"LV", "Nazev", 9}, kFieldMapEnd};
// This set's root record spells the codes "Kód KU", "Kód obce" and "Kód okres", while its single
// deeds in kGvLvFields say "KU", "Obce" and "Okres". The two tables are therefore not
// interchangeable although they lead to the same current names.
const LegacyFieldMapRow kGvDeedListFields[] = {TAXARO_LEGACY_DEED_LIST_ROWS, kFieldMapEnd};
#undef TAXARO_LEGACY_DEED_LIST_ROWS

// Recapitulations.
const LegacyFieldMapRow kSpRecapFields[] = {{"Zduvodneni ceny", "Zduvodneni ceny KOM", 11}, kFieldMapEnd};
// Used for DC_REKAPITULACE records alone. The "Rekapitulace" part of this set's root record has no
// field map, so "Zduvodneni ceny" keeps its name there.
const LegacyFieldMapRow kCkRecapFields[] = {{"Zduvodneni ceny", "Zduvodneni ceny KOM", 11}, kFieldMapEnd};
const LegacyFieldMapRow kRfRecapFields[] = {{"Zduvodneni ceny", "Zduvodneni ceny KOM", 11}, kFieldMapEnd};
// The BW set renames in both sources of a recapitulation: this table serves the DC_REKAPITULACE
// records, kBwRootRecapFields the part that comes from the root record.
const LegacyFieldMapRow kBwRecapFields[] = {{"Zduvodneni ceny", "Zduvodneni ceny KOM", 11}, kFieldMapEnd};
// In the BH set only the part from the root record has renamings; the row for DC_REKAPITULACE
// records has none. Old and new names share little, "Vyhodnoceni titulu" becoming "Vyhodnoceni
// kupni ceny", so a pair cannot be worked out from the spelling.
const LegacyFieldMapRow kBhRootRecapFields[] = {
    {"Vyhodnoceni titulu", "Vyhodnoceni kupni ceny", 11},
    {"Podminky vhodnosti", "Vyhodnoceni zastavy", 11},
    kFieldMapEnd,
};
// The risks described in "Popis rizik" go to the recapitulation's "Slabe stranky TXT", not to
// DC_RIZIKA, which has a class-map row of its own for the root record.
const LegacyFieldMapRow kBwRootRecapFields[] = {
    {"Popis pozitiv", "Silne stranky TXT", 11},
    {"Popis rizik", "Slabe stranky TXT", 11},
    kFieldMapEnd,
};

// Title pages.
const LegacyFieldMapRow kSpTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    {"Cislo uveru", "HS Cislo uveru", 9},
    {"Cena odhadu", "HS Cena odhadu", 8},
    {"Kontakt", "HS Kontakt", 22},
    kFieldMapEnd,
};
// Only the inspection date and the title picture are renamed here. "Cislo uveru" and "Cena
// odhadu", which SP, BW and HB send to names beginning with "HS", have no row in this set.
const LegacyFieldMapRow kMbTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    kFieldMapEnd,
};
// The current title page holds the fields of several banks side by side and tells them apart by a
// prefix, here "BH". The prefix belongs to the current name only; the old record says plain "Cislo
// smlouvy".
const LegacyFieldMapRow kBhTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    {"Cislo smlouvy", "BH Cislo smlouvy", 9},
    kFieldMapEnd,
};
// "Kategorie hodnoty" occurs in this set's title page alone and lands under the "CKOM" prefix.
const LegacyFieldMapRow kCkTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    {"Kategorie hodnoty", "CKOM Kategorie hodnoty", 4},
    kFieldMapEnd,
};
// "Kontakt" goes to "HS Kontakt" as in the SP set, so a prefix does not mean that a field belongs
// to one set only. The branch, on the other hand, has its own "RB Pobocka".
const LegacyFieldMapRow kRfTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    {"Kontakt", "HS Kontakt", 22},
    {"Pobočka TXT"_cp, "RB Pobocka", 9},
    kFieldMapEnd,
};
// The old "Pobočka" leads to "LB Pobocka" here but to "HB Pobocka" in the HB set. A row copied
// between the title tables without changing its target would fill another bank's field.
const LegacyFieldMapRow kBwTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    {"Cislo uveru", "HS Cislo uveru", 9},
    {"Cena odhadu", "HS Cena odhadu", 8},
    {"Pobočka"_cp, "LB Pobocka", 4},
    kFieldMapEnd,
};
const LegacyFieldMapRow kGvTitleFields[] = {
    {"Datum zaměření"_cp, "Datum prohlidky", 9},
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    kFieldMapEnd,
};
// Two old names, "Typ odhadu" and "Vypracovat jako", lead to the single current field "Typ
// dokumentu". Of the title tables this is the one without a row for "Datum zaměření".
const LegacyFieldMapRow kHbTitleFields[] = {
    {"Titulní obrázek"_cp, "Titulni obrazek 1", 25},
    {"Cislo uveru", "HS Cislo uveru", 9},
    {"Cena odhadu", "HS Cena odhadu", 8},
    {"Obchodní zástupce"_cp, "HB Obchodni zastupce", 22},
    {"Email", "HB Email", 9},
    {"INEX", "HB INEX", 1},
    {"Pobočka"_cp, "HB Pobocka", 28},
    {"ID Workflow", "HB ID Workflow", 9},
    {"Typ odhadu", "Typ dokumentu", 2},
    {"Vypracovat jako", "Typ dokumentu", 2},
    kFieldMapEnd,
};

// Findings.
const LegacyFieldMapRow kSpFindingsFields[] = {
    {"Situace 1", "Mistopis TXT", 11},
    {"EnergetickyPrukaz", "Energeticky prukaz", 4},
    kFieldMapEnd,
};
// Two old items named as dates go to current fields named as years: "Datum rekonstrukce" to the
// partial reconstruction and "Datum zmeny" to the complete one. Swapping the two rows would
// exchange the years without any error at compile time.
const LegacyFieldMapRow kMbFindingsFields[] = {
    {"Situace 1", "Mistopis TXT", 11},
    {"EnergetickyPrukaz", "Energeticky prukaz", 4},
    {"Datum rekonstrukce", "Rok dilci rekonstrukce", 3},
    {"Datum zmeny", "Rok celkove rekonstrukce", 3},
    kFieldMapEnd,
};
// There is no row for "EnergetickyPrukaz" here, while SP, MB, CK, RF and BW rename it to
// "Energeticky prukaz".
const LegacyFieldMapRow kBhFindingsFields[] = {{"Situace 1", "Mistopis TXT", 11}, kFieldMapEnd};
const LegacyFieldMapRow kCkFindingsFields[] = {
    {"Situace 1", "Mistopis TXT", 11},
    {"EnergetickyPrukaz", "Energeticky prukaz", 4},
    kFieldMapEnd,
};
const LegacyFieldMapRow kRfFindingsFields[] = {
    {"Situace 1", "Mistopis TXT", 11},
    {"EnergetickyPrukaz", "Energeticky prukaz", 4},
    kFieldMapEnd,
};
// The location text is called "Popis" in this set and "Situace 1" in SP, MB, BH, CK and RF; both
// end in "Mistopis TXT". "Celkovy popis TXT" is filled from "Poznámky" instead, so the names that
// look alike are not the ones that belong together.
const LegacyFieldMapRow kBwFindingsFields[] = {
    {"EnergetickyPrukaz", "Energeticky prukaz", 4},
    {"Popis", "Mistopis TXT", 11},
    {"Poznámky"_cp, "Celkovy popis TXT", 11},
    {"Majetkoprávní vztah"_cp, "Majetkopravni vztah TXT", 11},
    kFieldMapEnd,
};
// The GV set has two old sources of findings: this table serves the "Nalez" part of the root
// record, kGvFindingsFields the separate DC_NALEZ records. A renaming that should hold for both
// needs a row in each.
const LegacyFieldMapRow kGvRootFindingsFields[] = {{"Pristupne pozemky", "Pristupove pozemky", 21}, kFieldMapEnd};
const LegacyFieldMapRow kGvFindingsFields[] = {{"Pristupne pozemky", "Pristupove pozemky", 21}, kFieldMapEnd};
// Coded items lose the word "kód" on the way, as "Poloha v obci kód" becomes "Poloha v obci". The
// two accessibility items part: "DostupnostPesky" feeds the common "Druh dopravy", while
// "DostupnostAutem" goes to a field with the "OBS" prefix. As in BW, "Popis" supplies the location
// text.
const LegacyFieldMapRow kHbFindingsFields[] = {
    {"Majetkoprávní vztah"_cp, "Majetkopravni vztah TXT", 11},
    {"Popis", "Mistopis TXT", 11},
    {"DostupnostPesky", "Druh dopravy", 2},
    {"DostupnostAutem", "OBS Druh dopravy autem", 2},
    {"Poloha v obci kód"_cp, "Poloha v obci", 4},
    {"Přístup ze silnice"_cp, "Druh pristupu", 4},
    {"Okolí nemovitosti kód"_cp, "OBS Okoli nemovitosti", 2},
    {"Nemovitost pronajata", "OBS Nemovitost pronajata", 2},
    {"RPZ", "OBS RPZ", 9},
    kFieldMapEnd,
};

// Market comparison.
const LegacyFieldMapRow kSpComparisonFields[] = {{"IsJCenaManual", "IsManualHodnota", 1}, kFieldMapEnd};
// Adds the unit price to the manual flag that SP also renames: "Prumerna JC" becomes "JCena", the
// same target that BH and RF reach from "PHAVG JC".
const LegacyFieldMapRow kHbComparisonFields[] = {
    {"IsJCenaManual", "IsManualHodnota", 1},
    {"Prumerna JC", "JCena", 8},
    kFieldMapEnd,
};
// One old name is the beginning of the other, so they have to be compared whole: "PHAVG" is the
// compared value and "PHAVG JC" its unit price. Matching by the beginning alone would send both to
// "Porovnavaci hodnota".
const LegacyFieldMapRow kBhComparisonFields[] = {
    {"PHAVG", "Porovnavaci hodnota", 8},
    {"PHAVG JC", "JCena", 8},
    kFieldMapEnd,
};
const LegacyFieldMapRow kRfComparisonFields[] = {
    {"PHAVG", "Porovnavaci hodnota", 8},
    {"PHAVG JC", "JCena", 8},
    kFieldMapEnd,
};
// This set takes the average unit price from "Prumerna JC" like HB, but has no row for the manual
// flag "IsJCenaManual".
const LegacyFieldMapRow kBwComparisonFields[] = {{"Prumerna JC", "JCena", 8}, kFieldMapEnd};

// Buildings: the old building records and the cost method's record of the current model.
const LegacyFieldMapRow kSpBuildingFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
// Used for the old class "DC VECNA THU", kSpBuildingFields for DC_BUDOVA_A_HALA. Both classes
// become DC_VECNA_THU, so the two tables have to agree if a building is to get the same field
// names from either record.
const LegacyFieldMapRow kSpCostFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
// The additional data of this set hang under "AdditionalHB", so the row is written out instead of
// using kAdditionalHsIntoObject, which names "AdditionalHS". With the shared constant the
// sub-record would not be found under its old name.
const LegacyFieldMapRow kHbBuildingFields[] = {
    {"Jedn_cena", "Jednotkova cena", 8},
    {"IdStavbaLV", "IdxStavbaLV", 4},
    {"AdditionalHB", "", 22},
    kFieldMapEnd,
};
// "IdStavbaLV" and "IdxStavbaLV" differ by a single letter; without the row the building's
// reference to its deed entry would keep the old name.
const LegacyFieldMapRow kHbCostFields[] = {
    {"Jedn_cena", "Jednotkova cena", 8},
    {"IdStavbaLV", "IdxStavbaLV", 4},
    {"AdditionalHB", "", 22},
    kFieldMapEnd,
};
// "SelTyp txt" leads to "Typ bytu", and so does "Dispozice jednotek" in kMbAdditionalFields. As
// the additional data are read into the building's own object, the two old items share one field
// of the same record.
const LegacyFieldMapRow kMbBuildingFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
const LegacyFieldMapRow kMbCostFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
const LegacyFieldMapRow kBhBuildingFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
// The row for the additional data is needed here as well as in kBhBuildingFields, because each
// table is looked up for its own old class and neither falls back on the other.
const LegacyFieldMapRow kBhCostFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
const LegacyFieldMapRow kCkBuildingFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
const LegacyFieldMapRow kCkCostFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
// The RF building records use short names, such as "NP" for "Pocet NP" and "Garaz" for "IsGStani".
// "Typ domku" means "Typ" here, whereas the additional data of other sets send the same old name
// to "Typ bytu" or "Typ bytu1 kod". "Jedn_cena" has no row.
const LegacyFieldMapRow kRfBuildingFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Typ domku", "Typ", 4},
    {"Garaz", "IsGStani", 1},
    {"NP", "Pocet NP", 3},
    {"PP", "Pocet PP", 3},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
const LegacyFieldMapRow kRfCostFields[] = {
    {"SelTyp txt", "Typ bytu", 4},
    {"Typ domku", "Typ", 4},
    {"Garaz", "IsGStani", 1},
    {"NP", "Pocet NP", 3},
    {"PP", "Pocet PP", 3},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
// No row for "SelTyp txt" in this set; "Typ bytu" is reached through "Dispozice jednotek" in the
// additional data.
const LegacyFieldMapRow kBwBuildingFields[] = {
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
const LegacyFieldMapRow kBwCostFields[] = {
    {"Jedn_cena", "Jednotkova cena", 8},
    kAdditionalHsIntoObject,
    kFieldMapEnd,
};
// The general methodologies' cost records of every kind share their map.
const LegacyFieldMapRow kGvCostFields[] = {{"Jedn_cena", "Jednotkova cena", 8}, kFieldMapEnd};

// The buildings' additional data.
const LegacyFieldMapRow kSpAdditionalFields[] = {
    {"SelTyp domku", "Typ bytu1 kod", 4},
    {"Typ domku", "Typ bytu", 4},
    {"SelTyp domku2", "Typ bytu2 kod", 4},
    {"SelTyp domku3", "Typ bytu3 kod", 4},
    {"Garáže"_cp, "IsGStani", 1},
    {"Dispozice jednotek", "Typ bytu", 4},
    kFieldMapEnd,
};
// The garage flag sits in the additional data here, as "Garáže". Since that sub-record is read
// into the building, "IsGStani" ends up on the building itself, where the RF records also put
// their "Garaz".
const LegacyFieldMapRow kMbAdditionalFields[] = {
    {"SelTyp domku", "Typ bytu1 kod", 4},
    {"Garáže"_cp, "IsGStani", 1},
    {"Dispozice jednotek", "Typ bytu", 4},
    kFieldMapEnd,
};
// "Typ domku", "Typ domku2" and "Typ domku3" hold codes in this set and fill "Typ bytu1 kod" to
// "Typ bytu3 kod". In SP the codes come from the "SelTyp" names and "Typ domku" goes to "Typ
// bytu", so these rows must not be carried over between the two tables. "SelTyp domku" shares its
// target with "Typ domku".
const LegacyFieldMapRow kBhAdditionalFields[] = {
    {"SelTyp domku", "Typ bytu1 kod", 4},
    {"Garáže"_cp, "IsGStani", 1},
    {"Dispozice jednotek", "Typ bytu", 4},
    {"Typ domku", "Typ bytu1 kod", 4},
    {"Typ domku2", "Typ bytu2 kod", 4},
    {"Typ domku3", "Typ bytu3 kod", 4},
    kFieldMapEnd,
};
// As in BH, "Typ domku" is sent to "Typ bytu1 kod", but there is no second or third type and no
// "SelTyp domku" row.
const LegacyFieldMapRow kCkAdditionalFields[] = {
    {"Garáže"_cp, "IsGStani", 1},
    {"Dispozice jednotek", "Typ bytu", 4},
    {"Typ domku", "Typ bytu1 kod", 4},
    kFieldMapEnd,
};
const LegacyFieldMapRow kRfAdditionalFields[] = {
    {"SelTyp domku", "Typ bytu1 kod", 4},
    {"Garáže"_cp, "IsGStani", 1},
    {"Dispozice jednotek", "Typ bytu", 4},
    kFieldMapEnd,
};
// The two items ending in "kód" go to fields without that word: "Vytápění kód" to "Vytapeni" and
// "Typ konstrukce kód" to "Konstrukcni charakteristika".
const LegacyFieldMapRow kBwAdditionalFields[] = {
    {"SelTyp domku", "Typ bytu1 kod", 4},
    {"Garáže"_cp, "IsGStani", 1},
    {"Dispozice jednotek", "Typ bytu", 4},
    {"Vytápění kód"_cp, "Vytapeni", 4},
    {"Typ konstrukce kód"_cp, "Konstrukcni charakteristika", 4},
    kFieldMapEnd,
};
// Items without a common counterpart keep their wording and gain the prefix "OBS"; where the
// wording has Czech letters, the current name needs _cp too, as in "OBS Počet PP podlaží". The
// reconstruction items come twice, once for the building and once for the unit, for example "Druh
// rekonstrukce" and "Druh rekonstrukce J", so the two groups must not be mixed.
const LegacyFieldMapRow kHbAdditionalFields[] = {
    {"OP celkem", "Obestaveny prostor", 8},
    {"ZP celkem", "Zapocitatelna plocha", 8},
    {"UP celkem", "Zastavena plocha", 8},
    {"Vytápění kód"_cp, "Vytapeni", 4},
    {"Typ konstrukce kód"_cp, "Konstrukcni charakteristika", 4},
    {"Garáže"_cp, "IsGStani", 1},
    {"Počet PP podlaží"_cp, "OBS Počet PP podlaží"_cp, 3},
    {"Počet NP podlaží"_cp, "OBS Počet NP podlaží"_cp, 3},
    {"Stav stavby", "OBS Stav stavby", 2},
    {"Druh rekonstrukce", "OBS Druh rekonstrukce", 4},
    {"Rekonstrukce stavby", "OBS Rekonstrukce stavby", 4},
    {"Rekonstrukce stavby rok", "OBS Rekonstrukce stavby rok", 3},
    {"Dílčí rekonstrukce rok"_cp, "OBS Dílčí rekonstrukce rok"_cp, 3},
    {"Stav jednotky", "OBS Stav jednotky", 2},
    {"Druh rekonstrukce J", "OBS Druh rekonstrukce J", 4},
    {"Rekonstrukce jednotky", "OBS Rekonstrukce jednotky", 4},
    {"Rekonstrukce jednotky rok", "OBS Rekonstrukce jednotky rok", 3},
    {"Dílčí rekonstrukce jednotky rok"_cp, "OBS Dílčí rekonstrukce jednotky rok"_cp, 3},
    {"Dispozice jednotek", "Typ bytu", 4},
    kFieldMapEnd,
};

// Yield.
const LegacyFieldMapRow kSpYieldFields[] = {{"Proc pronajmuti", "Procento pronajmuti", 8}, kFieldMapEnd};
// The same single renaming serves the DC_VYNOSOVA_TRH records of SP, MB, BH, CK, RF and BW. HB has
// an old yield class and table of its own, and GV reads its yield records without a field map.
const LegacyFieldMapRow kMbYieldFields[] = {{"Proc pronajmuti", "Procento pronajmuti", 8}, kFieldMapEnd};
const LegacyFieldMapRow kBhYieldFields[] = {{"Proc pronajmuti", "Procento pronajmuti", 8}, kFieldMapEnd};
const LegacyFieldMapRow kCkYieldFields[] = {{"Proc pronajmuti", "Procento pronajmuti", 8}, kFieldMapEnd};
const LegacyFieldMapRow kRfYieldFields[] = {{"Proc pronajmuti", "Procento pronajmuti", 8}, kFieldMapEnd};
const LegacyFieldMapRow kBwYieldFields[] = {{"Proc pronajmuti", "Procento pronajmuti", 8}, kFieldMapEnd};
// The names shift in meaning and need care: "Roční nájem m2" is the unit price "JCena", "Roční
// nájem" the value "Hodnota", and "Najem" is the monthly rent. The yearly and monthly amounts
// would be confused if "Roční nájem" were matched to "Najem" by its look.
const LegacyFieldMapRow kHbYieldItemFields[] = {
    {"Plocha", "Vymera", 8},
    {"Měsíční nájem"_cp, "Najem", 8},
    {"Roční nájem m2"_cp, "JCena", 8},
    {"Roční nájem"_cp, "Hodnota", 8},
    kFieldMapEnd,
};
// Three old names begin with "Výnos" or "Hrubý výnos" yet go to different fields: "Výnos" is the
// profit "Zisk", "Hrubý výnos" the income "Prijmy celkem", and "Hrubý výnos celkem" the total
// "Vynosy celkem". The result "Výnosová hodnota" becomes "Cena", and "Kapitalizace" becomes the
// rate "Urok".
const LegacyFieldMapRow kHbYieldFields[] = {
    {"Hrubý výnos"_cp, "Prijmy celkem", 8},
    {"Hrubý výnos celkem"_cp, "Vynosy celkem", 8},
    {"Výnos"_cp, "Zisk", 8},
    {"Daň"_cp, "Dan H", 8},
    {"Pojištění cena"_cp, "Pojisteni H", 8},
    {"Údržba"_cp, "Udrzba H", 8},
    {"Ostatní výdaje"_cp, "Ostatni H", 8},
    {"Kapitalizace", "Urok", 8},
    {"Výdaje celkem"_cp, "Naklady celkem", 8},
    {"Výnosová hodnota"_cp, "Cena", 8},
    kFieldMapEnd,
};

// Inspection protocols.
const LegacyFieldMapRow kSpProtocolFields[] = {
    {"Datum prohlídky"_cp, "Datum prohlidky P", 9},
    {"Stavební povolení"_cp, "Zahajeni stavby", 9},
    {"Stavba pokračuje"_cp, "Stavba plynule pokracuje", 2},
    {"Stavba zkolaudována"_cp, "Dokonceni stavby", 9},
    {"Stav odpovídá nákladům"_cp, "Stavba odpovida nakladum", 2},
    {"Stav odpovídá nákladům popis"_cp, "Stavba odpovida nakladum txt", 9},
    {"Číslo smlouvy"_cp, "Cislo uverove smlouvy", 9},
    kFieldMapEnd,
};
// Rows common to the HB and MB protocols. "Stavba zkolaudována" is the consent "Souhlas s
// uzivanim" here, and the completion comes from "Datum dokončení"; in kSpProtocolFields the same
// old name fills "Dokonceni stavby" directly. The last row has no comma after it, so each use adds
// one.
#define TAXARO_LEGACY_HB_PROTOCOL_ROWS                         \
  {"Datum prohlídky"_cp, "Datum prohlidky P", 9},               \
  {"Stavba pokračuje"_cp, "Stavba plynule pokracuje", 2},       \
  {"Email", "HB Email", 9},                                     \
  {"INEX", "HB INEX", 1},                                       \
  {"ID Workflow", "HB ID Workflow", 9},                         \
  {"Datum vyhotovení"_cp, "Datum vyhotoveni P", 9},             \
  {"Datum zahájení"_cp, "Zahajeni stavby", 9},                  \
  {"Datum dokončení"_cp, "Dokonceni stavby", 9},                \
  {"Stavba zkolaudována"_cp, "Souhlas s uzivanim", 2},          \
  {"Klientské číslo"_cp, "HB Klientske cislo", 9}
// Ten shared rows and the end mark, with nothing of the set's own.
const LegacyFieldMapRow kHbProtocolFields[] = {TAXARO_LEGACY_HB_PROTOCOL_ROWS, kFieldMapEnd};
// MB adds who was present at the inspection. The current name ends in "P", as do "Datum prohlidky
// P" and "Datum vyhotoveni P" among the shared rows.
const LegacyFieldMapRow kMbProtocolFields[] = {
    TAXARO_LEGACY_HB_PROTOCOL_ROWS, {"Za pritomnosti", "Za pritomnosti P", 9}, kFieldMapEnd};
#undef TAXARO_LEGACY_HB_PROTOCOL_ROWS

// Equipment, parcels and the rest of the HB and BH sets.
const LegacyFieldMapRow kBhEquipmentFields[] = {{"Název konstrukce"_cp, "Popis", 9}, kFieldMapEnd};
// The BH set has two old equipment classes, DC_VYBAVENI_ITEM for this table and
// DC_VECNA_VYBAVENI_ITEM for kBhEquipmentFields. Both become DC_VECNA_VYBAVENI_ITEM and call the
// text "Název konstrukce".
const LegacyFieldMapRow kBhOldEquipmentFields[] = {{"Název konstrukce"_cp, "Popis", 9}, kFieldMapEnd};
// Applies to DC_HB_POZEMEK only; the set's DC_POZEMKY_PM records also become DC_POZEMEK but have
// no field map. "Celková cena" and "Celková cena B" are separate prices, each with its own target.
const LegacyFieldMapRow kBhParcelFields[] = {
    {"Celková cena"_cp, "Cena", 8},
    {"Celková cena B"_cp, "Cena B", 8},
    kFieldMapEnd,
};
// Renames a sub-record of the root itself, so "Supervize" is kept under a name marked for this
// bank.
const LegacyFieldMapRow kBhRootFields[] = {{"Supervize", "SupervizeBH", 22}, kFieldMapEnd};
// Used for DC_POZEMKY_SIM alone among the land classes of the GV set.
const LegacyFieldMapRow kGvComparisonLandFields[] = {{"Srov_pozemky", "Porov_pozemky", 21}, kFieldMapEnd};
// The old "Místopis a rizika" becomes the root's "Nalez". The sub-record's own class is translated
// separately, by the DC_HB_NALEZ row and kHbFindingsFields.
const LegacyFieldMapRow kHbRootFields[] = {{"Místopis a rizika"_cp, "Nalez", 22}, kFieldMapEnd};
// Accessory buildings become DC_VECNA_OSTATNI. The coded name "NázevCode" supplies the kind "Druh
// stavby", while "Typ" supplies "Typ stavby"; the reproduction price ends in the short "RC".
const LegacyFieldMapRow kHbAccessoryFields[] = {
    {"Typ", "Typ stavby", 4},
    {"NázevCode"_cp, "Druh stavby", 4},
    {"Parcelní číslo"_cp, "PC", 9},
    {"Reprodukční cena"_cp, "RC", 8},
    kFieldMapEnd,
};
// The nine utility and access flags stand twice, first plain and then with the ending "BS", and
// both the prefix "OBS" and the ending are kept apart: "Vodovod BS" becomes "OBS Vodovod BS".
// Dropping the ending in a row would write the second variant's flag over the first.
// "Příslušenství" goes to "Ostatni stavby".
const LegacyFieldMapRow kHbLandValuationFields[] = {
    {"Popis pozemku", "Popis", 11},
    {"Příslušenství"_cp, "Ostatni stavby", 21},
    {"Elektřina"_cp, "OBS Elektřina"_cp, 1},
    {"Vodovod", "OBS Vodovod", 1},
    {"Vodovod vlastní"_cp, "OBS Vodovod vlastní"_cp, 1},
    {"Kanalizace", "OBS Kanalizace", 1},
    {"Kanalizace vlastní"_cp, "OBS Kanalizace vlastní"_cp, 1},
    {"Plynovod", "OBS Plynovod", 1},
    {"Plynovod vlastní"_cp, "OBS Plynovod vlastní"_cp, 1},
    {"Přístup"_cp, "OBS Přístup"_cp, 1},
    {"Kabel", "OBS Kabel", 1},
    {"Elektřina BS"_cp, "OBS Elektřina BS"_cp, 1},
    {"Vodovod BS", "OBS Vodovod BS", 1},
    {"Vodovod vlastní BS"_cp, "OBS Vodovod vlastní BS"_cp, 1},
    {"Kanalizace BS", "OBS Kanalizace BS", 1},
    {"Kanalizace vlastní BS"_cp, "OBS Kanalizace vlastní BS"_cp, 1},
    {"Plynovod BS", "OBS Plynovod BS", 1},
    {"Plynovod vlastní BS"_cp, "OBS Plynovod vlastní BS"_cp, 1},
    {"Přístup BS"_cp, "OBS Přístup BS"_cp, 1},
    {"Kabel BS", "OBS Kabel BS", 1},
    kFieldMapEnd,
};
// Names marked "stávající" lead to fields ending in "SS" and those marked "budoucí" to "BS";
// values such as "VH pozemku" without a mark belong to "SS". One renaming must not feed another:
// "Zdůvodnění obvyklé ceny" becomes "Zduvodneni ceny", which is itself the old name of a row
// leading to "Zduvodneni ceny KOM". Applied twice, the first text would end up in the second one's
// field.
const LegacyFieldMapRow kHbRecapFields[] = {
    {"KCDatum", "Kupni cena ze dne", 9},
    {"KCDruhDokladu", "Druh dokladu", 28},
    {"KCCena", "Kupni cena", 8},
    {"Varianta cena stávající"_cp, "Obvykla cena SS var", 8},
    {"Varianta cena budoucí"_cp, "Obvykla cena BS var", 8},
    {"Minimální cena budoucí"_cp, "Obvykla cena min", 8},
    {"Poznámka stávající varianta"_cp, "Poznamka stavajici var", 9},
    {"Poznámka budoucí varianta"_cp, "Poznamka budouci var", 9},
    {"Poznámka budoucí minimální"_cp, "Poznamka budouci min", 9},
    {"Zdůvodnění obvyklé ceny"_cp, "Zduvodneni ceny", 11},
    {"Obvyklá cena stávající"_cp, "Obvykla cena SS", 8},
    {"Obvyklá cena budoucí"_cp, "Obvykla cena BS", 8},
    {"Zduvodneni ceny", "Zduvodneni ceny KOM", 11},
    {"Věcná hodnota"_cp, "Vecna celkem SS", 8},
    {"VH stavby", "Vecna stav SS", 8},
    {"VH ostatní"_cp, "Vecna prisl SS", 8},
    {"VH pozemku", "Vecna poz SS", 8},
    {"Reprodukční hodnota"_cp, "Reprodukcni stavby SS", 8},
    {"Reprodukční hodnota ostatní"_cp, "Reprodukcni ostatni SS", 8},
    {"Věcná hodnota budoucí"_cp, "Vecna celkem BS", 8},
    {"VH stavby budoucí"_cp, "Vecna stav BS", 8},
    {"VH ostatní budoucí"_cp, "Vecna prisl BS", 8},
    {"VH pozemku budoucí"_cp, "Vecna poz BS", 8},
    {"Reprodukční hodnota budoucí"_cp, "Reprodukcni stavby BS", 8},
    {"Reprodukční hodnota ostatní budoucí"_cp, "Reprodukcni ostatni BS", 8},
    {"Výnosová hodnota"_cp, "Vynosova SS", 8},
    {"Výnosová hodnota budoucí"_cp, "Vynosova BS", 8},
    {"Porovnávací hodnota"_cp, "Porovnavaci SS", 8},
    {"Porovnávací hodnota budoucí"_cp, "Porovnavaci BS", 8},
    {"Obchodovatelnost", "Prodejnost", 4},
    kFieldMapEnd,
};
// Items of the HB root that go to DC_OBSOLETE. Their current names drop the Czech letters, so
// unlike "OBS Přístup" they need no _cp. "Výnosová metoda F" gets the ending "BS", which keeps it
// apart from the plain "OBS Vynosova metoda".
const LegacyFieldMapRow kHbObsoleteFields[] = {
    {"Ocenění pozemku"_cp, "OBS Oceneni pozemku", 22},
    {"Is Výnosová metoda"_cp, "OBS Is Vynosova metoda", 1},
    {"Výnosová metoda"_cp, "OBS Vynosova metoda", 22},
    {"Výnosová metoda F"_cp, "OBS Vynosova metoda BS", 22},
    kFieldMapEnd,
};

// The class maps end with this row of nulls for the same reason as the field maps: their users see
// no length. It differs from an ordinary row by the null class name, since a null field map alone
// is common in valid rows.
constexpr LegacyClassMapRow kClassMapEnd = {nullptr, nullptr, nullptr, nullptr};

}  // namespace

// A row gives the old class, the part of it that is meant, the current class and the field map.
// One old class can feed several current ones: DC_REVIEW_DATA has seven rows here, the root itself
// and six named parts. Traced once: an old DC_LV record stays DC_LV, and its item "Kód KU" becomes
// "KU code" through kSpLvFields. "DC VECNA THU" is spelled with spaces, unlike the current class's
// identifier.
const LegacyClassMapRow kSpClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_LV", "", &DC_LV, kSpLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, nullptr},
    {"DC_POZEMKY_PM", "", &DC_POZEMEK, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, kSpRecapFields},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, nullptr},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kSpTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kSpFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kSpDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_VECNA_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, kSpComparisonFields},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kSpBuildingFields},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, kSpYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kSpCostFields},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, kSpAdditionalFields},
    {"DC_HB_PROTOKOLY_ITEM", "", &DC_PROTOKOLY_ITEM, kSpProtocolFields},
    {"DC_UPRAVA", "", &DC_REVIEW_DATA, nullptr},
    kClassMapEnd,
};

// The root class is DC_HB_ODHAD, and its parts are picked by name just as with DC_REVIEW_DATA
// elsewhere. Findings and recapitulation, however, come from classes of their own, DC_HB_NALEZ and
// DC_HB_REKAPITULACE. DC_HB_ADDITIONAL feeds two targets: the building's DC_VECNA_THU and, under
// "Nalez", DC_NALEZ. Files and supporting documents are all turned into DC_PROTOKOLY_ITEM.
const LegacyClassMapRow kHbClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_HB_ODHAD", "Titulni strana", &DC_TITULNI_STRANA, kHbTitleFields},
    {"DC_HB_ODHAD", "", &DC_REVIEW_DATA, kHbRootFields},
    {"DC_HB_ODHAD", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kHbDeedListFields},
    {"DC_PART", "", &DC_LV, kHbPartFields},
    {"DC_HB_NALEZ", "", &DC_NALEZ, kHbFindingsFields},
    {"DC_HB_PRISLUSENSTVI_ITEM", "", &DC_VECNA_OSTATNI, kHbAccessoryFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, nullptr},
    {"DC_HB_OCENENI_POZEMEK", "", &DC_POZEMKY_PM, kHbLandValuationFields},
    {"DC_HB_REKAPITULACE", "", &DC_REKAPITULACE, kHbRecapFields},
    {"DC_HB_ODHAD", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_HB_ODHAD", "Obsolete", &DC_OBSOLETE, kHbObsoleteFields},
    {"DC_HB_ADDITIONAL", "", &DC_VECNA_THU, kHbAdditionalFields},
    {"DC_HB_ADDITIONAL", "Nalez", &DC_NALEZ, nullptr},
    {"DC_VYBAVENI_ITEM", "Vybaveni", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_VECNA_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_HB_VYNOS_ITEM", "", &DC_VYNOS_ITEM, kHbYieldItemFields},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, kHbComparisonFields},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kHbBuildingFields},
    {"DC_HB_VYNOS", "", &DC_VYNOSOVA_TRH, kHbYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kHbCostFields},
    {"DC_JEDNOTKA", "", &DC_JEDNOTKA, nullptr},
    {"DC_POROV_TRH_ITEM", "", &DC_POROV_TRH_ITEM, nullptr},
    {"DC_HB_PROTOKOLY_ITEM", "", &DC_PROTOKOLY_ITEM, kHbProtocolFields},
    {"DC_HB_SOUBOR", "", &DC_PROTOKOLY_ITEM, nullptr},
    {"DC_HB_PODKLAD", "", &DC_PROTOKOLY_ITEM, nullptr},
    {"DC_HB_PODKLADY", "", &DC_PROTOKOLY_ITEM, nullptr},
    kClassMapEnd,
};

// Two old classes end in DC_POROVNAVACI_TRH here, the comparison itself and
// DC_POROV_TXR_RESULT_LIST, and neither has renamings. The protocols use the HB rows with one
// addition.
const LegacyClassMapRow kMbClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_LV", "", &DC_LV, kMbLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, nullptr},
    {"DC_POZEMKY_PM", "", &DC_POZEMEK, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, nullptr},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kMbTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kMbFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kMbDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, nullptr},
    {"DC_POROV_TXR_RESULT_LIST", "", &DC_POROVNAVACI_TRH, nullptr},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kMbBuildingFields},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, kMbYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kMbCostFields},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, kMbAdditionalFields},
    {"DC_HB_PROTOKOLY_ITEM", "", &DC_PROTOKOLY_ITEM, kMbProtocolFields},
    kClassMapEnd,
};

// The recapitulation's field map hangs on the root's "Rekapitulace" row and not on the
// DC_REKAPITULACE row; moving it to the other row would leave the two texts under their old names.
// Protocol items are listed under the name "Protokoly" and read by name alone.
const LegacyClassMapRow kBhClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_LV", "", &DC_LV, kBhLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, kBhParcelFields},
    {"DC_POZEMKY_PM", "", &DC_POZEMEK, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, kBhRootFields},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kBhTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kBhFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kBhDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, kBhRootRecapFields},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_VECNA_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, kBhEquipmentFields},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, kBhOldEquipmentFields},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, kBhComparisonFields},
    {"DC_POROV_TRH_ITEM", "", &DC_POROV_TRH_ITEM, nullptr},
    {"DC_HB_PROTOKOLY_ITEM", "Protokoly", &DC_PROTOKOLY_ITEM, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kBhBuildingFields},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, kBhYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kBhCostFields},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, kBhAdditionalFields},
    kClassMapEnd,
};

// Comparisons, their items and the equipment need no renaming in this set; the differences from SP
// lie in the field maps, above all in the additional data. There is no row for protocols.
const LegacyClassMapRow kCkClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_LV", "", &DC_LV, kCkLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, nullptr},
    {"DC_POZEMKY_PM", "", &DC_POZEMEK, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, kCkRecapFields},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, nullptr},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kCkTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kCkFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kCkDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_VECNA_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, nullptr},
    {"DC_POROV_TRH_ITEM", "", &DC_POROV_TRH_ITEM, nullptr},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kCkBuildingFields},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, kCkYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kCkCostFields},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, kCkAdditionalFields},
    kClassMapEnd,
};

// DC_JEDNOTKA becomes an equipment item, DC_VECNA_VYBAVENI_ITEM, in this set, while HB and BW keep
// it as DC_JEDNOTKA. The row must therefore not be copied from their maps.
const LegacyClassMapRow kRfClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_LV", "", &DC_LV, kRfLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, nullptr},
    {"DC_POZEMKY_PM", "", &DC_POZEMEK, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, kRfRecapFields},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, nullptr},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kRfTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kRfFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kRfDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_HB_PROTOKOLY_ITEM", "Protokoly", &DC_PROTOKOLY_ITEM, nullptr},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_JEDNOTKA", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, kRfComparisonFields},
    {"DC_POROV_TRH_ITEM", "", &DC_POROV_TRH_ITEM, nullptr},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kRfBuildingFields},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, kRfYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kRfCostFields},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, kRfAdditionalFields},
    kClassMapEnd,
};

// Both recapitulation rows have a field map here, each with different names, so swapping them
// would leave "Zduvodneni ceny" and the strengths and weaknesses unrenamed.
const LegacyClassMapRow kBwClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_LV", "", &DC_LV, kBwLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMEK, nullptr},
    {"DC_POZEMKY_PM", "", &DC_POZEMEK, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, kBwRecapFields},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, nullptr},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kBwTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kBwFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kBwDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, kBwRootRecapFields},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, kBwComparisonFields},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kBwBuildingFields},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, kBwYieldFields},
    {"DC VECNA THU", "", &DC_VECNA_THU, kBwCostFields},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, kBwAdditionalFields},
    {"DC_JEDNOTKA", "", &DC_JEDNOTKA, nullptr},
    kClassMapEnd,
};

// The general methodologies gather many old classes into a few: the land classes become
// DC_POZEMKY_PM, not DC_POZEMEK as in most other sets, and constructions of various kinds become
// DC_VECNA_THU with the shared kGvCostFields. DC_UPRAVA is a cost record here but becomes
// DC_REVIEW_DATA in SP. Several classes besides the root lead to DC_OBSOLETE under the name
// "Obsolete", and DC_NALEZ records stand beside the root's "Nalez" part.
const LegacyClassMapRow kGvClassMap[] = {
    {"DC_ADRESA", "", &DC_ADRESA, nullptr},
    {"DC_KLIENT", "Objednatel", &DC_KLIENT, nullptr},
    {"DC_LV", "", &DC_LV, kGvLvFields},
    {"DC_HB_POZEMEK", "", &DC_POZEMKY_PM, nullptr},
    {"DC_POZEMKY_PM", "", &DC_POZEMKY_PM, nullptr},
    {"DC_POZEMKY_TP", "", &DC_POZEMKY_PM, nullptr},
    {"DC_POZEMKY_IM", "", &DC_POZEMKY_PM, nullptr},
    {"DC_POZEMKY_SIM", "", &DC_POZEMKY_PM, kGvComparisonLandFields},
    {"DC_POZEMKY_CM", "", &DC_POZEMKY_PM, nullptr},
    {"DC_POZEMKY", "", &DC_POZEMKY_PM, nullptr},
    {"DC_REKAPITULACE", "", &DC_REKAPITULACE, nullptr},
    {"DC_REKAPITULACE_ITEM", "", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "", &DC_REVIEW_DATA, nullptr},
    {"DC_REVIEW_DATA", "Titulni strana", &DC_TITULNI_STRANA, kGvTitleFields},
    {"DC_REVIEW_DATA", "Nalez", &DC_NALEZ, kGvRootFindingsFields},
    {"DC_NALEZ", "Nalez", &DC_NALEZ, kGvFindingsFields},
    {"DC_REVIEW_DATA", "Rizika", &DC_RIZIKA, nullptr},
    {"DC_REVIEW_DATA", "Listy vlastnictvi", &DC_LISTY_VLASTNICTVI, kGvDeedListFields},
    {"DC_REVIEW_DATA", "Rekapitulace", &DC_REKAPITULACE, nullptr},
    {"DC_REVIEW_DATA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_OBJECT", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_OPOTREBENI_ANALYT", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC VECNA THU", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_VOLNA_METODA", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_BUDOVA_A_HALA", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_POROSTY", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_VYBAVENI_ITEM", "", &DC_VECNA_VYBAVENI_ITEM, nullptr},
    {"DC_POROVNAVACI_TRH", "", &DC_POROVNAVACI_TRH, nullptr},
    {"DC_DOMKY", "", &DC_VECNA_THU, nullptr},
    {"DC_VYNOSOVA_TRH", "", &DC_VYNOSOVA_TRH, nullptr},
    {"DC_VYNOSOVA", "", &DC_VYNOSOVA_TRH, nullptr},
    {"DC_ADDITIONAL", "", &DC_VECNA_THU, nullptr},
    {"DC_HB_PROTOKOLY_ITEM", "", &DC_PROTOKOLY_ITEM, nullptr},
    {"DC_DOMKY", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_ING_STAVBA", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_JINA_STAVBA", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_OPOTREBENI_BASE", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_STUDNA", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_MULTI_ITEM", "Obsolete", &DC_OBSOLETE, nullptr},
    {"DC_UPRAVA", "", &DC_VECNA_THU, kGvCostFields},
    {"DC_POVODNOVA_MAPA", "Rizika", &DC_POVODNOVA_MAPA, nullptr},
    kClassMapEnd,
};
