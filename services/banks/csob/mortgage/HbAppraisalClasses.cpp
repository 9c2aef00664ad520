/*
 * Describes the records of a mortgage appraisal as data classes: an item table per class and,
 * where needed, a function that fills a fresh record and one that converts an older one.
 * HbAppraisalDeclarations joins these parts row by row for its caller. The saved tree hangs from
 * DC_HB_ODHAD, whose items lead to the valuations, the land, the yield, the units, the findings
 * and the recapitulation. Tables, starting values and converters meet through item names and
 * types, so a change to one has to be followed in the others.
 */
#include "services/banks/csob/mortgage/HbAppraisalClasses.h"

#include "services/banks/csob/mortgage/HbProtocolClasses.h"
#include "services/banks/ParcelNumberText.h"
#include "core/TaxaroVersion.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXStoredRecord.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/ProtocolConstructions.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_HB_KONSTRUKCE_TISK;
// The definitions follow the row order of HbAppraisalDeclarations, and a class stands after the
// classes of this group that its table points to: DC_HB_POZEMEK before DC_HB_OCENENI_POZEMEK, for
// example. A new class needs its definition here and its row there at the same place, or the order
// of destruction no longer mirrors the registration.
TKXDataClass DC_HB_POZEMEK;
TKXDataClass DC_HB_OCENENI;
TKXDataClass DC_HB_OCENENI_BS;
TKXDataClass DC_HB_PRISLUSENSTVI_ITEM;
TKXDataClass DC_HB_OCENENI_POZEMEK;
TKXDataClass DC_HB_VYNOS_ITEM;
TKXDataClass DC_HB_VYNOS;
TKXDataClass DC_HB_JEDNOTKY_ITEM;
TKXDataClass DC_HB_JEDNOTKY;
TKXDataClass DC_HB_NALEZ;
TKXDataClass DC_HB_NAKLAD_ITEM;
TKXDataClass DC_HB_SN;
TKXDataClass DC_HB_REKAPITULACE;
TKXDataClass DC_HB_AREAL_ITEM;
// Destroyed before the part classes above it, which its item table refers to by plain pointers.
TKXDataClass DC_HB_ODHAD;
TKXDataClass DC_HB_ODHAD_V;
TKXDataClass DC_HB_PROTOKOL_V;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The valuations of a building start with the first twenty of the protocol's constructions.
constexpr std::size_t kHbValuationConstructions = 20;

// The tables give the stored layout exactly: the conversion of older appraisals reads these
// records by item name.
DataItem hbKonstrukceTiskItems[] = {
    RunTime("Název1"_cp, dtString),
    RunTime("Popis1", dtString),
    RunTime("Název2"_cp, dtString),
    RunTime("Popis2", dtString),
    EndOfTable(),
};

// "Parcelní číslo" is a DC_PC record here, while the accessory rows further down keep an item of
// the same name as text, so the getter depends on the class. "SPodil 1" and "SPodil 2" are the two
// numbers of a share. Names with accents go through _cp, as the others are the same in every code
// page; a new accented name without it would not match.
DataItem hbPozemekItems[] = {
    Saved("Index", dtDword),
    Saved("Název"_cp, dtString),
    Saved("Parcelní číslo"_cp, dtDataObject, &DC_PC),
    Saved("Katastrální území"_cp, dtString),
    Saved("CislovaniCode", dtDword),
    Saved("KU", dtDword),
    Saved("Rozloha", dtDouble),
    Saved("Rozloha celkem", dtDouble),
    Saved("Jednotková cena"_cp, dtDouble),
    Saved("Jednotková cena B"_cp, dtDouble),
    Saved("Cena", dtDouble),
    Saved("Cena B", dtDouble),
    Saved("SPodil", dtBool),
    Saved("SPodil 1", dtQword),
    Saved("SPodil 2", dtQword),
    Saved("Zastavěno"_cp, dtBool),
    Saved("IsValid", dtBool),
    Saved("KindOfPart", dtByte),
    EndOfTable(),
};

// One class serves the present state and, through a second item of the appraisal, the future one.
// "Opotřebení" is a number and "Opotrebeni" a DC_OPOTREBENI_ANALYT record: two items that differ
// by their accents alone, so a slip in spelling reaches the wrong one. Codes such as "Typ
// jednotky" and "Stav stavby" are Saved bytes, each with a RunTime "txt" partner for its wording.
DataItem hbOceneniItems[] = {
    Saved("Název"_cp, dtString),
    Saved("Popis", dtRichText),
    Saved("Počet PP podlaží"_cp, dtWord),
    Saved("Počet NP podlaží"_cp, dtWord),
    Saved("Počet bytových jednotek"_cp, dtDword),
    Saved("Počet nebytových jednotek"_cp, dtDword),
    Saved("Podíl bytových jednotek"_cp, dtDouble),
    Saved("Podíl nebytových jednotek"_cp, dtDouble),
    Saved("Typy bytových jednotek"_cp, dtString),
    Saved("Zastavěná plocha 1NP"_cp, dtExpression),
    Saved("Celková užitná plocha"_cp, dtExpression),
    Saved("Garáže"_cp, dtBool),
    Saved("Počet stání"_cp, dtWord),
    Saved("Rekonstrukce", dtString),
    Saved("Rekonstrukce rok", dtString),
    Saved("Rekolaudace", dtString),
    Saved("Rekolaudace rok", dtWord),
    Saved("Užívání nemovitosti"_cp, dtByte),
    Saved("Procento užívání nemovitosti"_cp, dtDouble),
    RunTime("Is procento užívání"_cp, dtBool),
    Saved("Druh konstrukce", dtByte),
    Saved("Jiný druh konstrukce"_cp, dtString),
    RunTime("Is jiný druh konstrukce"_cp, dtBool),
    Saved("Vhodnost k trvalému bydlení"_cp, dtByte),
    RunTime("IsNebyty", dtBool),
    Saved("Podlahová plocha nebytových prostor"_cp, dtExpression),
    Saved("Typ jednotky", dtByte),
    RunTime("Typ jednotky txt", dtString),
    Saved("Dispozice jednotek", dtString),
    Saved("Podlaží"_cp, dtByte),
    RunTime("Podlaží txt"_cp, dtString),
    Saved("Orientace", dtString),
    Saved("Vytápění"_cp, dtString),
    Saved("Převažující užívání"_cp, dtString),
    Saved("Popis jednotky", dtString),
    Saved("Jednotková cena"_cp, dtDouble),
    Saved("Jednotková cena balkonů"_cp, dtDouble),
    Saved("Jednotková cena příslušenství"_cp, dtDouble),
    Saved("Jednotková cena celkem"_cp, dtDouble),
    Saved("Popis budovy", dtString),
    Saved("Typ budovy", dtByte),
    RunTime("Typ budovy txt", dtString),
    Saved("Počet sekcí"_cp, dtWord),
    Saved("Výtah"_cp, dtByte),
    Saved("Stáří budovy"_cp, dtWord),
    Saved("Další životnost"_cp, dtWord),
    Saved("Opotřebení"_cp, dtDouble),
    Saved("Opotřebení budovy"_cp, dtDouble),
    Saved("Závady"_cp, dtString),
    Saved("Plocha", dtList, &DC_PODLAZI),
    Saved("Plocha B", dtList, &DC_PODLAZI),
    Saved("Plocha T", dtList, &DC_PODLAZI),
    Saved("Plocha celkem", dtDouble),
    Saved("Plocha J celkem", dtDouble),
    Saved("Plocha B celkem", dtDouble),
    Saved("Plocha T celkem", dtDouble),
    Saved("Obestavěný prostor"_cp, dtList, &DC_OP),
    Saved("Konstrukce", dtList, &DC_HB_KONSTRUKCE),
    RunTime("Konstrukce tisk", dtList, &DC_HB_KONSTRUKCE_TISK),
    RunTime("Popis konstrukcí"_cp, dtString),
    Saved("Opotrebeni", dtDataObject, &DC_OPOTREBENI_ANALYT),
    Saved("Stav stavby", dtByte),
    RunTime("Stav stavby txt", dtString),
    Saved("Stav jednotky", dtByte),
    RunTime("Stav jednotky txt", dtString),
    RunTime("Cena jednotky", dtDouble),
    Saved("IsZávady"_cp, dtBool),
    Saved("IsZávadyJednotky"_cp, dtBool),
    Saved("Závady stavby"_cp, dtRichText),
    Saved("Závady jednotky"_cp, dtRichText),
    Saved("Ocenění nedokončené stavby"_cp, dtBool),
    Saved("Rozestavěnost typ"_cp, dtByte),
    Saved("Rozestavěnost"_cp, dtDouble),
    Saved("Popis nedokončené stavby"_cp, dtRichText),
    RunTime("Obestavěný prostor celkem"_cp, dtDouble),
    RunTime("Reprodukční hodnota"_cp, dtDouble),
    RunTime("Věcná hodnota"_cp, dtDouble),
    EndOfTable(),
};

// The future state for the report, held by DC_HB_ODHAD_V under "BS". The first part repeats names
// and types of hbOceneniItems, without "Popis", "Konstrukce tisk", "Ocenění nedokončené stavby",
// "Reprodukční hodnota" and "Věcná hodnota". From "Název BS" on come items about the land and its
// limits, many of them named as in the land and findings tables. An item added to the saved
// valuation does not appear in this record until it is added here as well.
DataItem hbOceneniBsItems[] = {
    RunTime("Název"_cp, dtString),
    RunTime("Počet PP podlaží"_cp, dtWord),
    RunTime("Počet NP podlaží"_cp, dtWord),
    RunTime("Počet bytových jednotek"_cp, dtDword),
    RunTime("Počet nebytových jednotek"_cp, dtDword),
    RunTime("Podíl bytových jednotek"_cp, dtDouble),
    RunTime("Podíl nebytových jednotek"_cp, dtDouble),
    RunTime("Typy bytových jednotek"_cp, dtString),
    RunTime("Zastavěná plocha 1NP"_cp, dtExpression),
    RunTime("Celková užitná plocha"_cp, dtExpression),
    RunTime("Garáže"_cp, dtBool),
    RunTime("Počet stání"_cp, dtWord),
    RunTime("Rekonstrukce", dtString),
    RunTime("Rekonstrukce rok", dtString),
    RunTime("Rekolaudace", dtString),
    RunTime("Rekolaudace rok", dtWord),
    RunTime("Užívání nemovitosti"_cp, dtByte),
    RunTime("Procento užívání nemovitosti"_cp, dtDouble),
    RunTime("Is procento užívání"_cp, dtBool),
    RunTime("Druh konstrukce", dtByte),
    RunTime("Jiný druh konstrukce"_cp, dtString),
    RunTime("Is jiný druh konstrukce"_cp, dtBool),
    RunTime("Vhodnost k trvalému bydlení"_cp, dtByte),
    RunTime("IsNebyty", dtBool),
    RunTime("Podlahová plocha nebytových prostor"_cp, dtExpression),
    RunTime("Typ jednotky", dtByte),
    RunTime("Typ jednotky txt", dtString),
    RunTime("Dispozice jednotek", dtString),
    RunTime("Podlaží"_cp, dtByte),
    RunTime("Podlaží txt"_cp, dtString),
    RunTime("Orientace", dtString),
    RunTime("Vytápění"_cp, dtString),
    RunTime("Převažující užívání"_cp, dtString),
    RunTime("Popis jednotky", dtString),
    RunTime("Jednotková cena"_cp, dtDouble),
    RunTime("Jednotková cena balkonů"_cp, dtDouble),
    RunTime("Jednotková cena příslušenství"_cp, dtDouble),
    RunTime("Jednotková cena celkem"_cp, dtDouble),
    RunTime("Popis budovy", dtString),
    RunTime("Typ budovy", dtByte),
    RunTime("Typ budovy txt", dtString),
    RunTime("Počet sekcí"_cp, dtWord),
    RunTime("Výtah"_cp, dtByte),
    RunTime("Stáří budovy"_cp, dtWord),
    RunTime("Další životnost"_cp, dtWord),
    RunTime("Opotřebení"_cp, dtDouble),
    RunTime("Opotřebení budovy"_cp, dtDouble),
    RunTime("Závady"_cp, dtString),
    RunTime("Plocha", dtList, &DC_PODLAZI),
    RunTime("Plocha B", dtList, &DC_PODLAZI),
    RunTime("Plocha T", dtList, &DC_PODLAZI),
    RunTime("Plocha celkem", dtDouble),
    RunTime("Plocha J celkem", dtDouble),
    RunTime("Plocha B celkem", dtDouble),
    RunTime("Plocha T celkem", dtDouble),
    RunTime("Obestavěný prostor"_cp, dtList, &DC_OP),
    RunTime("Konstrukce", dtList, &DC_HB_KONSTRUKCE),
    RunTime("Popis konstrukcí"_cp, dtString),
    RunTime("Rozestavěnost"_cp, dtDouble),
    RunTime("Rozestavěnost typ"_cp, dtByte),
    RunTime("Opotrebeni", dtDataObject, &DC_OPOTREBENI_ANALYT),
    RunTime("Stav stavby", dtByte),
    RunTime("Stav stavby txt", dtString),
    RunTime("Stav jednotky", dtByte),
    RunTime("Stav jednotky txt", dtString),
    RunTime("Cena jednotky", dtDouble),
    RunTime("IsZávady"_cp, dtBool),
    RunTime("IsZávadyJednotky"_cp, dtBool),
    RunTime("Závady stavby"_cp, dtRichText),
    RunTime("Závady jednotky"_cp, dtRichText),
    RunTime("Obestavěný prostor celkem"_cp, dtDouble),
    RunTime("Popis nedokončené stavby"_cp, dtRichText),
    RunTime("Název BS"_cp, dtString),
    RunTime("Jednotková cena pozemku"_cp, dtDouble),
    RunTime("Výměra celkem"_cp, dtDouble),
    RunTime("Výměra hlavní"_cp, dtDouble),
    RunTime("Výměra ostatní"_cp, dtDouble),
    RunTime("Elektřina"_cp, dtBool),
    RunTime("Vodovod", dtBool),
    RunTime("Vodovod vlastní"_cp, dtBool),
    RunTime("Kanalizace", dtBool),
    RunTime("Kanalizace vlastní"_cp, dtBool),
    RunTime("Plynovod", dtBool),
    RunTime("Plynovod vlastní"_cp, dtBool),
    RunTime("Přístup"_cp, dtBool),
    RunTime("Užívání pozemku"_cp, dtString),
    RunTime("Územní plán"_cp, dtByte),
    RunTime("Regulační plán"_cp, dtByte),
    RunTime("Územní rozhodnutí"_cp, dtByte),
    RunTime("Stavební povolení"_cp, dtByte),
    RunTime("Is Omezení práv"_cp, dtByte),
    RunTime("Záplavové území"_cp, dtByte),
    RunTime("Rok poškození"_cp, dtString),
    RunTime("Pojištění proti povodni"_cp, dtByte),
    RunTime("Omezení zahrnutá v ceně"_cp, dtByte),
    RunTime("Poznámka omezení zahrnutá v ceně"_cp, dtString),
    EndOfTable(),
};

DataItem hbPrislusenstviItemItems[] = {
    Saved("Název"_cp, dtString),
    Saved("Popis", dtString),
    Saved("Parcelní číslo"_cp, dtString),
    Saved("Poznámka"_cp, dtString),
    EndOfTable(),
};

// Each utility flag from "Elektřina" to "Přístup" exists twice, the second time with " BS" at the
// end of its name for the future state. DC_HB_OCENENI_BS has the same flags without that ending,
// so the names change between the two records. Both parcel lists share DC_HB_POZEMEK, and the
// class has no starting function of its own.
DataItem hbOceneniPozemekItems[] = {
    Saved("Název"_cp, dtString),
    Saved("Popis pozemku", dtRichText),
    Saved("Separator", dtString),
    Saved("Pozemky ruzne KU", dtBool),
    Saved("IsPozemkyPrehled", dtBool),
    Saved("Pozemky", dtList, &DC_HB_POZEMEK),
    Saved("Pozemky ostatní"_cp, dtList, &DC_HB_POZEMEK),
    Saved("Příslušenství"_cp, dtList, &DC_HB_PRISLUSENSTVI_ITEM),
    RunTime("Příslušenství txt"_cp, dtString),
    Saved("Jednotková cena"_cp, dtDouble),
    Saved("Jednotková cena B"_cp, dtDouble),
    RunTime("Celková cena"_cp, dtDouble),
    RunTime("Celková cena B"_cp, dtDouble),
    RunTime("Výměra celkem"_cp, dtDouble),
    Saved("Užívání pozemku"_cp, dtString),
    Saved("Elektřina"_cp, dtBool),
    Saved("Vodovod", dtBool),
    Saved("Vodovod vlastní"_cp, dtBool),
    Saved("Kanalizace", dtBool),
    Saved("Kanalizace vlastní"_cp, dtBool),
    Saved("Plynovod", dtBool),
    Saved("Plynovod vlastní"_cp, dtBool),
    Saved("Přístup"_cp, dtBool),
    Saved("Elektřina BS"_cp, dtBool),
    Saved("Vodovod BS", dtBool),
    Saved("Vodovod vlastní BS"_cp, dtBool),
    Saved("Kanalizace BS", dtBool),
    Saved("Kanalizace vlastní BS"_cp, dtBool),
    Saved("Plynovod BS", dtBool),
    Saved("Plynovod vlastní BS"_cp, dtBool),
    Saved("Přístup BS"_cp, dtBool),
    Saved("Stavebně právní vztah"_cp, dtString),
    Saved("Územní plán"_cp, dtByte),
    Saved("Regulační plán"_cp, dtByte),
    Saved("Územní rozhodnutí"_cp, dtByte),
    Saved("Stavební povolení"_cp, dtByte),
    EndOfTable(),
};

// "Plocha" is a dtExpression and not a double like the rents beside it, so the two kinds of item
// are not interchangeable in code that walks the row.
DataItem hbVynosItemItems[] = {
    RunTime("Index", dtWord),
    Saved("Název"_cp, dtString),
    Saved("Podlaží"_cp, dtString),
    Saved("Plocha", dtExpression),
    Saved("Měsíční nájem"_cp, dtDouble),
    Saved("Roční nájem m2"_cp, dtDouble),
    Saved("Roční nájem"_cp, dtDouble),
    EndOfTable(),
};

// "Výnosy" and "Výnosy tisk" are lists of the same row class, so a row fits either, but just the
// first is Saved. Insurance and depreciation take three items each, a type byte, a figure and a
// price, and InitHbYield starts both type bytes at 0.
DataItem hbVynosItems[] = {
    Saved("Výnosy"_cp, dtList, &DC_HB_VYNOS_ITEM),
    RunTime("Výnosy tisk"_cp, dtList, &DC_HB_VYNOS_ITEM),
    Saved("Hrubý výnos"_cp, dtDouble),
    Saved("Hrubý výnos celkem"_cp, dtDouble),
    Saved("Výnos celkem"_cp, dtDouble),
    Saved("Výnos"_cp, dtDouble),
    Saved("Ztráta nájemného"_cp, dtDouble),
    Saved("Ztráta nájemného Kč"_cp, dtDouble),
    Saved("Daň"_cp, dtDouble),
    Saved("Pojištění typ"_cp, dtByte),
    Saved("Pojištění"_cp, dtDouble),
    Saved("Pojištění cena"_cp, dtDouble),
    Saved("Odpisy typ", dtByte),
    Saved("Odpisy", dtDouble),
    Saved("Odpisy cena", dtDouble),
    Saved("Údržba"_cp, dtDouble),
    Saved("Ostatní výdaje"_cp, dtDouble),
    Saved("Ostatní výdaje popis"_cp, dtString),
    Saved("Kapitalizace", dtDouble),
    RunTime("Výdaje celkem"_cp, dtDouble),
    Saved("Popis", dtRichText),
    Saved("Výnosová hodnota"_cp, dtDouble),
    Saved("Stav", dtByte),
    EndOfTable(),
};

// Area and unit price come in three pairs, for the unit, the balconies and the accessories: "PP
// jednotka" goes with "JC jednotka", and so on. The present and the future price have a flag each,
// "Spočítat stávající" and "Spočítat budoucí".
DataItem hbJednotkyItemItems[] = {
    Saved("Číslo"_cp, dtString),
    Saved("Typ", dtString),
    Saved("Podlaží"_cp, dtString),
    Saved("Materiál"_cp, dtString),
    Saved("PP jednotka", dtExpression),
    Saved("PP balkony", dtExpression),
    Saved("PP příslušenství"_cp, dtExpression),
    Saved("JC jednotka", dtDouble),
    Saved("JC balkony", dtDouble),
    Saved("JC příslušenství"_cp, dtDouble),
    Saved("Obvyklá cena stávající"_cp, dtDouble),
    Saved("Obvyklá cena budoucí"_cp, dtDouble),
    Saved("Nabídková cena"_cp, dtDouble),
    Saved("Poznámka"_cp, dtString),
    Saved("Spočítat stávající"_cp, dtBool),
    Saved("Spočítat budoucí"_cp, dtBool),
    Saved("Rozestavěnost"_cp, dtDouble),
    EndOfTable(),
};

// The two totals are Saved values beside the list, so they have to be renewed when a row changes.
DataItem hbJednotkyItems[] = {
    Saved("Jednotky", dtList, &DC_HB_JEDNOTKY_ITEM),
    RunTime("Jednotky tisk", dtList, &DC_HB_JEDNOTKY_ITEM),
    Saved("Cena celkem stávající"_cp, dtDouble),
    Saved("Cena celkem budoucí"_cp, dtDouble),
    EndOfTable(),
};

// The four encumbrances from "Nedořešený přístup" to "Ostatní omezení" are a flag each, with a
// rich text under the same name plus " popis"; the two names have to be kept in step.
// "Majetkoprávní vztah" follows another pattern: there the plain name is the text and the flag
// carries "Is " in front.
DataItem hbNalezItems[] = {
    Saved("Popis", dtRichText),
    Saved("Počet obyvatel"_cp, dtDword),
    Saved("Poloha vzhledem k užívání"_cp, dtByte),
    Saved("Nemovitost v KN", dtByte),
    Saved("Vznikla věc"_cp, dtByte),
    Saved("Poznámka vztah ke KN"_cp, dtString),
    Saved("Záplavové území"_cp, dtByte),
    Saved("Pojištění proti povodni"_cp, dtByte),
    Saved("Rok poškození"_cp, dtString),
    Saved("RPZ", dtDword),
    Saved("RPZ Key", dtDword),
    Saved("RPZ P1", dtString),
    Saved("Poznámka povodně a záplavy"_cp, dtString),
    Saved("Nedořešený přístup"_cp, dtBool),
    Saved("Věcné břemeno"_cp, dtBool),
    Saved("Předkupní právo"_cp, dtBool),
    Saved("Ostatní omezení"_cp, dtBool),
    Saved("Omezení zahrnutá v ceně"_cp, dtByte),
    Saved("Poznámka omezení zahrnutá v ceně"_cp, dtString),
    Saved("Is Majetkoprávní vztah"_cp, dtBool),
    Saved("Majetkoprávní vztah"_cp, dtRichText),
    Saved("Nedořešený přístup popis"_cp, dtRichText),
    Saved("Věcné břemeno popis"_cp, dtRichText),
    Saved("Předkupní právo popis"_cp, dtRichText),
    Saved("Ostatní omezení popis"_cp, dtRichText),
    RunTime("RPZ txt", dtString),
    RunTime("Is Omezení práv"_cp, dtBool),
    RunTime("Omezení vlastnických práv txt"_cp, dtString),
    RunTime("Pojištění proti povodni txt"_cp, dtString),
    RunTime("Poloha vzhledem k užívání txt"_cp, dtString),
    EndOfTable(),
};

DataItem hbNakladItemItems[] = {
    Saved("Cena", dtDouble),
    Saved("Převodce"_cp, dtString),
    Saved("Druh dokladu", dtString),
    Saved("Datum", dtString),
    Saved("Poznámka"_cp, dtString),
    EndOfTable(),
};

DataItem hbSnItems[] = {
    Saved("Název"_cp, dtString),
    Saved("Popis", dtString),
    Saved("Cena", dtDouble),
    Saved("Váha"_cp, dtDouble),
    Saved("Poznámka"_cp, dtString),
    EndOfTable(),
};

// The cost values exist twice, plain for the present state and with "budoucí" for the future one,
// down to the parts for building, rest and land. "Is porovnávací hodnota" and "Is Porovnávací
// hodnota auto" are two separate flags. "Obchodovatelnost" is a byte, "Obchodovatelnost popis" a
// Saved text and "Obchodovatelnost txt" a RunTime one.
DataItem hbRekapitulaceItems[] = {
    Saved("Věcná hodnota"_cp, dtDouble),
    Saved("VH stavby", dtDouble),
    Saved("VH ostatní"_cp, dtDouble),
    Saved("VH pozemku", dtDouble),
    Saved("Reprodukční hodnota"_cp, dtDouble),
    Saved("Věcná hodnota budoucí"_cp, dtDouble),
    Saved("VH stavby budoucí"_cp, dtDouble),
    Saved("VH ostatní budoucí"_cp, dtDouble),
    Saved("VH pozemku budoucí"_cp, dtDouble),
    Saved("Reprodukční hodnota budoucí"_cp, dtDouble),
    Saved("Výnosová hodnota"_cp, dtDouble),
    Saved("Výnosová hodnota budoucí"_cp, dtDouble),
    Saved("Srovnávací hodnota"_cp, dtDouble),
    Saved("Is porovnávací hodnota"_cp, dtBool),
    Saved("Popis srovnatelných nemovitostí"_cp, dtRichText),
    Saved("Srovnatelné nemovitosti"_cp, dtList, &DC_HB_SN),
    Saved("Is Porovnávací hodnota auto"_cp, dtBool),
    Saved("Porovnávací hodnota"_cp, dtDouble),
    Saved("Zdůvodnění obvyklé ceny"_cp, dtRichText),
    Saved("Obchodovatelnost", dtByte),
    RunTime("Obchodovatelnost txt", dtString),
    Saved("Obchodovatelnost popis", dtString),
    Saved("Is varianta stávající"_cp, dtBool),
    Saved("Is varianta budoucí"_cp, dtBool),
    Saved("Is varianta minimální"_cp, dtBool),
    Saved("Obvyklá cena stávající"_cp, dtDouble),
    Saved("Varianta cena stávající"_cp, dtDouble),
    Saved("Obvyklá cena budoucí"_cp, dtDouble),
    Saved("Varianta cena budoucí"_cp, dtDouble),
    Saved("Minimální cena budoucí"_cp, dtDouble),
    Saved("Poznámka stávající"_cp, dtString),
    Saved("Poznámka stávající varianta"_cp, dtString),
    Saved("Poznámka budoucí"_cp, dtString),
    Saved("Poznámka budoucí varianta"_cp, dtString),
    Saved("Poznámka budoucí minimální"_cp, dtString),
    Saved("Posouzení nákladů"_cp, dtBool),
    Saved("Typ nákladů"_cp, dtByte),
    RunTime("Typ nákladů txt"_cp, dtString),
    Saved("Typ provádění stavby"_cp, dtByte),
    Saved("Doklad ze dne", dtString),
    Saved("Doklad ve výši"_cp, dtDouble),
    Saved("Reálnost nákladů"_cp, dtByte),
    Saved("Poznámky k nákladům"_cp, dtString),
    Saved("Nabývací ceny"_cp, dtBool),
    Saved("Nabývací doklady"_cp, dtList, &DC_HB_NAKLAD_ITEM),
    EndOfTable(),
};

// A building of a complex repeats the pair of valuations that the appraisal itself has, under the
// same two names and with the same class, so code written for one pair can work on the other.
DataItem hbArealItemItems[] = {
    RunTime("Stavba číslo"_cp, dtWord),
    Saved("Stavba na pozemku", dtString),
    Saved("Ocenění"_cp, dtDataObject, &DC_HB_OCENENI),
    Saved("Ocenění - budoucí stav"_cp, dtDataObject, &DC_HB_OCENENI),
    EndOfTable(),
};

// Some choices take three items, a number, a "Key" and a "P1" text, as "Typ stavby" does; changing
// one alone leaves the others describing the old choice. The dates are dtString, not date values.
// The place names ending in "txt" are Saved here, unlike "Typ jednotky txt" of a valuation, so
// they too have to follow a change of their codes.
DataItem hbOdhadItems[] = {
    Saved("Metodika", dtDword),
    Saved("Titulní obrázek"_cp, dtFile),
    Saved("Typ odhadu", dtByte),
    Saved("Typ nemovitosti", dtWord),
    Saved("Typ nemovitosti NemzKey", dtDword),
    Saved("Typ nemovitosti NemzP1", dtString),
    Saved("Typ nemovitosti NemdKey", dtDword),
    Saved("Typ nemovitosti NemdP1", dtString),
    Saved("Taxaro version", dtString),
    Saved("Typ stavby", dtDword),
    Saved("Typ stavby Key", dtDword),
    Saved("Typ stavby P1", dtString),
    Saved("Typ pozemku", dtByte),
    Saved("Typ budovy", dtDword),
    Saved("Typ budovy Key", dtDword),
    Saved("Typ budovy P1", dtString),
    Saved("Vypracovat jako", dtByte),
    Saved("ID Workflow", dtString),
    Saved("Číslo odhadu"_cp, dtString),
    Saved("Číslo služby"_cp, dtString),
    Saved("Pobočka"_cp, dtDword),
    Saved("Pobočka P1"_cp, dtString),
    Saved("Email", dtString),
    Saved("Id odhadce", dtDword),
    Saved("Jméno odhadce"_cp, dtString),
    Saved("Příjmení odhadce"_cp, dtString),
    Saved("Datum započtení"_cp, dtString),
    Saved("Datum započtení dtto"_cp, dtBool),
    Saved("Datum prohlídky"_cp, dtString),
    Saved("Datum vyhotovení"_cp, dtString),
    Saved("Datum vyhotovení dtto"_cp, dtBool),
    Saved("Počet vyhotovení"_cp, dtWord),
    Saved("Číslo jednotky"_cp, dtString),
    Saved("Parcelní číslo"_cp, dtDataObject, &DC_PC),
    Saved("Zastavěné pozemky"_cp, dtString),
    Saved("Nezastavěné pozemky"_cp, dtString),
    Saved("Pozemky PČ"_cp, dtString),
    Saved("Vlastník pozemku dtto"_cp, dtBool),
    Saved("Podíl na budově"_cp, dtBool),
    Saved("Podíl na pozemku"_cp, dtBool),
    Saved("Stavby na pozemku", dtByte),
    Saved("Stavby na pozemku popis", dtString),
    Saved("Část obce"_cp, dtString),
    Saved("LV", dtString),
    Saved("Vlastník stavby"_cp, dtString),
    Saved("Vlastník pozemku"_cp, dtString),
    Saved("Kód KU"_cp, dtDword),
    Saved("Kraj", dtByte),
    Saved("Okres", dtByte),
    Saved("Obec", dtDword),
    Saved("Katastrální úřad"_cp, dtDword),
    Saved("Katastrální pracoviště"_cp, dtDword),
    Saved("Kraj txt", dtString),
    Saved("Okres txt", dtString),
    Saved("Obec txt", dtString),
    Saved("Katastrální území txt"_cp, dtString),
    Saved("Ulice", dtString),
    Saved("ČP"_cp, dtString),
    Saved("ČP nepřiděleno"_cp, dtBool),
    Saved("Typ ČPČE"_cp, dtByte),
    Saved("ČO"_cp, dtString),
    Saved("Katastrální území"_cp, dtDword),
    Saved("Počet obyvatel"_cp, dtDword),
    Saved("Nález"_cp, dtRichText),
    Saved("Budoucí stav"_cp, dtBool),
    Saved("Přístup ze silnice"_cp, dtString),
    Saved("Protokoly", dtList, &DC_HB_PROTOKOLY_ITEM),
    Saved("Protokol cislo", dtString),
    Saved("Místopis a rizika"_cp, dtDataObject, &DC_HB_NALEZ),
    Saved("Ocenění"_cp, dtDataObject, &DC_HB_OCENENI),
    Saved("Ocenění - budoucí stav"_cp, dtDataObject, &DC_HB_OCENENI),
    Saved("Ocenění pozemku"_cp, dtDataObject, &DC_HB_OCENENI_POZEMEK),
    Saved("Objekty", dtList, &DC_HB_AREAL_ITEM),
    Saved("Is Výnosová metoda"_cp, dtBool),
    Saved("Výnosová metoda"_cp, dtDataObject, &DC_HB_VYNOS),
    Saved("Is Přehled jednotek"_cp, dtBool),
    Saved("Tabulka jednotek", dtDataObject, &DC_HB_JEDNOTKY),
    Saved("Podklady", dtDataObject, &DC_HB_PODKLADY),
    Saved("Rekapitulace", dtDataObject, &DC_HB_REKAPITULACE),
    Saved("Klient neni objednatel", dtBool),
    Saved("Jmeno klienta", dtString),
    Saved("Obchodní zástupce"_cp, dtString),
    Saved("Objednatel", dtDataObject, &DC_ADRESA),
    Saved("Znalec", dtDataObject, &DC_ADRESA),
    Saved("SPodíl"_cp, dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("VPodil", dtDataObject, &DC_VLASTNICKY_PODIL),
    Saved("PDF Odhad", dtFile),
    Saved("PDF Supervize", dtFile),
    EndOfTable(),
};

// The client and the valuer stand here as single lines of text, where the saved appraisal holds
// DC_ADRESA records. The rows are RunTime ones throughout, and "BS" at the end is the one
// sub-record among them.
DataItem hbOdhadVItems[] = {
    RunTime("Předmět ocenění txt"_cp, dtString),
    RunTime("Pobočka txt"_cp, dtString),
    RunTime("Typ ocenění txt"_cp, dtString),
    RunTime("Typ pozemku txt", dtString),
    RunTime("Katastrální úřad txt"_cp, dtString),
    RunTime("Typ obce txt", dtString),
    RunTime("Ulice txt", dtString),
    RunTime("Obchodovatelnost txt", dtString),
    RunTime("Typ budovy txt", dtString),
    RunTime("Objednatel jmeno1", dtString),
    RunTime("Objednatel jmeno2", dtString),
    RunTime("Objednatel spolecnost", dtString),
    RunTime("Objednatel ulice", dtString),
    RunTime("Objednatel mesto", dtString),
    RunTime("Klient jmeno1", dtString),
    RunTime("Klient jmeno2", dtString),
    RunTime("Klient spolecnost", dtString),
    RunTime("Klient ulice", dtString),
    RunTime("Klient mesto", dtString),
    RunTime("Jmeno znalce", dtString),
    RunTime("Ulice znalce", dtString),
    RunTime("Mesto znalce", dtString),
    RunTime("Telefon", dtString),
    RunTime("Fax", dtString),
    RunTime("E-mail", dtString),
    RunTime("Spodil1txt", dtString),
    RunTime("Spodil2txt", dtString),
    RunTime("Seznam pozemků"_cp, dtString),
    RunTime("Technik", dtString),
    RunTime("Technik ičo"_cp, dtDword),
    RunTime("Schvalovatel", dtString),
    RunTime("Koncese doložka typ text"_cp, dtString),
    RunTime("Koncese doložka txt"_cp, dtRichText),
    RunTime("Dispozice", dtRichText),
    RunTime("Dispozice BS", dtRichText),
    RunTime("Závady"_cp, dtRichText),
    RunTime("Konstrukce tisk", dtList, &DC_HB_KONSTRUKCE_TISK),
    RunTime("Počet stran příloh"_cp, dtWord),
    RunTime("Počet souboru"_cp, dtWord),
    RunTime("IsBudova", dtBool),
    RunTime("IsAnyJednotka", dtBool),
    RunTime("IsAreál"_cp, dtBool),
    RunTime("IsSupervize", dtBool),
    RunTime("IsTypBudovy", dtBool),
    RunTime("IsBS", dtBool),
    RunTime("IsFullBS", dtBool),
    RunTime("IsNovostavba", dtBool),
    RunTime("IsPlochyPrehled", dtBool),
    RunTime("IsDum", dtBool),
    RunTime("IsDomek", dtBool),
    RunTime("IsChata", dtBool),
    RunTime("IsCMHB", dtBool),
    RunTime("IsCMSS", dtBool),
    RunTime("IsCSOB", dtBool),
    RunTime("Verze", dtString),
    RunTime("BS", dtDataObject, &DC_HB_OCENENI_BS, "Budoucí stav"_cp),
    EndOfTable(),
};

// A flat row of RunTime values: there is no sub-record to create and no Saved item to convert, and
// its declaration names neither function.
DataItem hbProtokolVItems[] = {
    RunTime("Is Jednotka", dtBool),
    RunTime("Klient", dtString),
    RunTime("Odhadce", dtString),
    RunTime("Předmět ocenění txt"_cp, dtString),
    RunTime("Typ ocenění txt"_cp, dtString),
    RunTime("Obec txt", dtString),
    RunTime("Kraj txt", dtString),
    RunTime("Katastrální území txt"_cp, dtString),
    RunTime("Celková rozestavěnost"_cp, dtDouble),
    RunTime("Vyhotovil txt", dtString),
    EndOfTable(),
};

// A building's valuation starts with the usual shares of its first twenty constructions, fully
// built, for housing.
void InitHbValuation(TKXDataObject* object) {
  // Appends rows to the "Konstrukce" list and writes the name and the share under "Název" and
  // "Podíl", which therefore have to be items of DC_HB_KONSTRUKCE.
  AppendConstructionShares(object, "Konstrukce", &DC_HB_KONSTRUKCE, "Název"_cp, "Podíl"_cp, kHbValuationConstructions);
  object->SetByte("Rozestavěnost typ"_cp, 0);
  object->SetDouble("Rozestavěnost"_cp, 100.0);
  // These codes get an explicit 0; "Druh konstrukce", "Výtah" and "Stav jednotky" are bytes of the
  // table too but are not set here.
  SetBytes(object, {"Typ budovy", "Typ jednotky", "Stav stavby"}, 0);
  object->SetWord("Počet stání"_cp, 0);
  object->SetString("Převažující užívání"_cp, "bydlení"_cp);
  // The name without accents is the record; the accented one is the number.
  CreateSubRecords(object, {"Opotrebeni"});
}

// The report's record starts blank and not with the defaults of a saved valuation: where
// InitHbValuation puts 100.0 into "Rozestavěnost", this one marks it as having no value, so that
// an unfilled figure can be told from a real 0. No construction rows are added either.
void InitHbFutureValuation(TKXDataObject* object) {
  SetBytes(object, {"Podlaží"_cp, "Stav stavby"}, 0);
  // The sixteen names are doubles of hbOceneniBsItems; "Opotřebení budovy", "Cena jednotky",
  // "Výměra hlavní" and "Výměra ostatní" are doubles as well but stay outside the list.
  SetNoValue(object, {"Podíl bytových jednotek"_cp, "Podíl nebytových jednotek"_cp, "Procento užívání nemovitosti"_cp,
                      "Jednotková cena celkem"_cp, "Jednotková cena balkonů"_cp, "Jednotková cena příslušenství"_cp,
                      "Plocha celkem", "Plocha J celkem", "Plocha B celkem", "Plocha T celkem", "Opotřebení"_cp,
                      "Rozestavěnost"_cp, "Jednotková cena"_cp, "Obestavěný prostor celkem"_cp,
                      "Jednotková cena pozemku"_cp, "Výměra celkem"_cp});
  CreateSubRecords(object, {"Opotrebeni"});
}

void InitHbParcel(TKXDataObject* object) {
  // No value instead of 0, so that a parcel not yet priced differs from one priced at nothing.
  SetNoValue(object, {"Jednotková cena"_cp, "Jednotková cena B"_cp});
  // With 1 and 1 the share is 1/1, the whole parcel; a 0 left in the lower number would make the
  // fraction undefined. The "SPodil" flag itself is not set here.
  object->SetQword("SPodil 1", 1);
  object->SetQword("SPodil 2", 1);
  object->SetByte("KindOfPart", 0);
  // ConvertHbParcel fetches this sub-record by name and hands it to the parser of the old number.
  CreateSubRecords(object, {"Parcelní číslo"_cp});
}

// The monthly rent and the yearly rent per square metre begin without a value, so a rent not yet
// entered differs from a rent of 0; "Roční nájem" is left alone.
void InitHbYieldRow(TKXDataObject* object) { SetNoValue(object, {"Měsíční nájem"_cp, "Roční nájem m2"_cp}); }

// The 10.0 and the 7.0 are plain starting values. Results such as "Ztráta nájemného Kč" and
// "Výnosová hodnota" are not worked out here, so in a fresh record they do not yet reflect them.
void InitHbYield(TKXDataObject* object) {
  object->SetDouble("Ztráta nájemného"_cp, 10.0);
  SetBytes(object, {"Pojištění typ"_cp, "Odpisy typ", "Stav"}, 0);
  object->SetDouble("Kapitalizace", 7.0);
}

// "Rozestavěnost" starts at 100.0 as in a building's valuation, and both counting flags are set,
// so a new unit is marked for the present and the future total alike.
void InitHbUnitRow(TKXDataObject* object) {
  object->SetDouble("Rozestavěnost"_cp, 100.0);
  object->SetBool("Spočítat budoucí"_cp, true);
  object->SetBool("Spočítat stávající"_cp, true);
}

// All six byte items of the findings table get a starting code: the position starts at 2 and the
// other five at 0.
void InitHbFindings(TKXDataObject* object) {
  object->SetByte("Poloha vzhledem k užívání"_cp, 2);
  SetBytes(object,
           {"Nemovitost v KN", "Vznikla věc"_cp, "Záplavové území"_cp, "Pojištění proti povodni"_cp,
            "Omezení zahrnutá v ceně"_cp},
           0);
  // The empty mark and not a literal 0, so code that asks whether a choice was made has to compare
  // with the same constant.
  object->SetDword("RPZ", kEmptyDword);
}

// Equal weights to begin with: three new rows have 1, 1 and 1, a third each of their sum. Starting
// at 0 would give a sum of 0, by which no weighted mean can be divided.
void InitHbComparable(TKXDataObject* object) { object->SetDouble("Váha"_cp, 1.0); }

void InitHbRecapitulation(TKXDataObject* object) {
  // Sets the flag that ends in "auto"; "Is porovnávací hodnota" is not touched.
  object->SetBool("Is Porovnávací hodnota auto"_cp, true);
  object->SetByte("Obchodovatelnost", 0);
  // These five prices start without a value, so a variant that was never priced can be told from
  // one priced at 0. The cost and yield values of the table are not in the list.
  SetNoValue(object, {"Obvyklá cena stávající"_cp, "Varianta cena stávající"_cp, "Obvyklá cena budoucí"_cp,
                      "Varianta cena budoucí"_cp, "Minimální cena budoucí"_cp});
  SetBytes(object, {"Reálnost nákladů"_cp, "Typ nákladů"_cp, "Typ provádění stavby"_cp}, 0);
}

// A building added to a complex gets both valuations at once, whether or not a future state is
// wanted, so code that opens either one finds a record.
void InitHbComplexBuilding(TKXDataObject* object) {
  CreateSubRecords(object, {"Ocenění"_cp, "Ocenění - budoucí stav"_cp});
}

// The options that once chose the kind of appraisal are gone: a fresh record is an external
// one (1).
void InitHbAppraisal(TKXDataObject* object) {
  // The setters follow the types in hbOdhadItems: "Typ nemovitosti" is a word, "Typ stavby" a
  // double word, "Kraj" and "Okres" are bytes. A type changed in the table has to be changed here
  // too.
  object->SetByte("Stavby na pozemku", 1);
  object->SetWord("Typ nemovitosti", 11);
  object->SetDword("Typ stavby", 1);
  SetBytes(object, {"Typ pozemku", "Typ ČPČE"_cp, "Okres"}, 0);
  object->SetByte("Vypracovat jako", 1);
  object->SetByte("Kraj", 11);
  // The place defaults form a set: "Kód KU" and "Katastrální území" both take
  // kHbDefaultCadastralArea, and a change of either constant calls for a look at the "Kraj" and
  // "Okres" codes above.
  object->SetDword("Obec", kHbDefaultMunicipality);
  object->SetDword("Kód KU"_cp, kHbDefaultCadastralArea);
  object->SetDword("Katastrální území"_cp, kHbDefaultCadastralArea);
  object->SetDword("Počet obyvatel"_cp, 0);
  // The item is text, so today's date is written in its dotted form, and code that needs a date
  // again has to parse that form.
  object->SetString("Datum vyhotovení"_cp, Today().DateToString(edfDot));
  object->SetByte("Typ odhadu", 1);
  // Creates the thirteen dtDataObject items of hbOdhadItems, the whole set of them. A sub-record
  // added to the table has to be added here too, or this function leaves a fresh appraisal without
  // it. "SPodíl" carries an accent and "VPodil" does not. The lists "Objekty" and "Protokoly" are
  // not touched.
  CreateSubRecords(object, {"Ocenění"_cp, "Ocenění - budoucí stav"_cp, "Ocenění pozemku"_cp, "Objednatel", "Znalec",
                            "VPodil", "SPodíl"_cp, "Výnosová metoda"_cp, "Tabulka jednotek", "Místopis a rizika"_cp,
                            "Podklady", "Rekapitulace", "Parcelní číslo"_cp});
}

// The report record starts with the bank as the valuer and the running program's version.
void InitHbAppraisalReport(TKXDataObject* object) {
  // Fixed texts: the "Znalec" address record of the saved appraisal is not consulted here.
  object->SetString("Jmeno znalce", "ČSOB Hypoteční banka"_cp);
  object->SetString("Ulice znalce", "Radlická 333/150"_cp);
  object->SetString("Mesto znalce", "150 57 Praha 5");
  // The version of the program now running, which can differ from the "Taxaro version" text kept
  // in a saved appraisal.
  object->SetString("Verze", RunningProgramVersion());
  CreateSubRecords(object, {"BS"});
}

// The first version kept the parcel number as text.
bool ConvertHbParcel(TKXDataObject* stored, TKXDataObject* object) {
  // Comes first and carries the items that match in name and type. The parcel number does not
  // match, being text in the old record and a DC_PC record in the new one, so it is fetched
  // separately below.
  object->Assign(stored);
  TKXDataClassObject* record = StoredRecord(stored);
  // The name is checked together with the type, and a null record is ruled out first, so GetString
  // runs just where the text item exists. Otherwise an empty text goes to the parser.
  const bool asText = record && StoredRecordHasItem(*record, "Parcelní číslo"_cp, dtString);
  ParcelNumberFromText(object->GetDataObject("Parcelní číslo"_cp),
                       asText ? record->GetString("Parcelní číslo"_cp) : TKXString());
  return true;
}

// Items of the same name and type carry over; the rest keep their defaults. The appraisal
// record of versions 0 and 1 once lost everything here; it keeps what still matches too.
bool ConvertHbMatchingItems(TKXDataObject* stored, TKXDataObject* object) {
  // Renaming or retyping a Saved item therefore loses its old value, unless a converter of its own
  // fetches it as ConvertHbParcel does.
  object->Assign(stored);
  return true;
}

}  // namespace

// Each row joins the class object, its name, the current version, the item table, the starting
// function and the converter. The three classes above version 0, DC_HB_POZEMEK, DC_HB_NALEZ and
// DC_HB_ODHAD, are also the three with a converter, so raising a version calls for one. The rows
// keep the order of the definitions at the top.
HbClassDeclarations HbAppraisalDeclarations() {
  // Static, so that the rows are still there after the return.
  static const HbClassDeclaration declarations[] = {
      {&DC_HB_KONSTRUKCE_TISK, "DC_HB_KONSTRUKCE_TISK", 0, hbKonstrukceTiskItems, nullptr, nullptr},
      {&DC_HB_POZEMEK, "DC_HB_POZEMEK", 1, hbPozemekItems, InitHbParcel, ConvertHbParcel},
      {&DC_HB_OCENENI, "DC_HB_OCENENI", 0, hbOceneniItems, InitHbValuation, nullptr},
      {&DC_HB_OCENENI_BS, "DC_HB_OCENENI_BS", 0, hbOceneniBsItems, InitHbFutureValuation, nullptr},
      {&DC_HB_PRISLUSENSTVI_ITEM, "DC_HB_PRISLUSENSTVI_ITEM", 0, hbPrislusenstviItemItems, nullptr, nullptr},
      {&DC_HB_OCENENI_POZEMEK, "DC_HB_OCENENI_POZEMEK", 0, hbOceneniPozemekItems, nullptr, nullptr},
      {&DC_HB_VYNOS_ITEM, "DC_HB_VYNOS_ITEM", 0, hbVynosItemItems, InitHbYieldRow, nullptr},
      {&DC_HB_VYNOS, "DC_HB_VYNOS", 0, hbVynosItems, InitHbYield, nullptr},
      {&DC_HB_JEDNOTKY_ITEM, "DC_HB_JEDNOTKY_ITEM", 0, hbJednotkyItemItems, InitHbUnitRow, nullptr},
      {&DC_HB_JEDNOTKY, "DC_HB_JEDNOTKY", 0, hbJednotkyItems, nullptr, nullptr},
      {&DC_HB_NALEZ, "DC_HB_NALEZ", 1, hbNalezItems, InitHbFindings, ConvertHbMatchingItems},
      {&DC_HB_NAKLAD_ITEM, "DC_HB_NAKLAD_ITEM", 0, hbNakladItemItems, nullptr, nullptr},
      {&DC_HB_SN, "DC_HB_SN", 0, hbSnItems, InitHbComparable, nullptr},
      {&DC_HB_REKAPITULACE, "DC_HB_REKAPITULACE", 0, hbRekapitulaceItems, InitHbRecapitulation, nullptr},
      {&DC_HB_AREAL_ITEM, "DC_HB_AREAL_ITEM", 0, hbArealItemItems, InitHbComplexBuilding, nullptr},
      {&DC_HB_ODHAD, "DC_HB_ODHAD", 2, hbOdhadItems, InitHbAppraisal, ConvertHbMatchingItems},
      {&DC_HB_ODHAD_V, "DC_HB_ODHAD_V", 0, hbOdhadVItems, InitHbAppraisalReport, nullptr},
      {&DC_HB_PROTOKOL_V, "DC_HB_PROTOKOL_V", 0, hbProtokolVItems, nullptr, nullptr},
  };
  return declarations;
}
