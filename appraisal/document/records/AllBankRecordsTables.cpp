/*
 * Defines the item tables from which AllBankRecords.cpp declares its record classes. A row gives
 * an item's name and type and, for nested records, lists and bundles, the class of what it holds.
 * That class is named by address or by text; only obsoleteItems and reviewDataItems have rows with
 * text, and RegisterAllBankDataClasses binds those two by name before it declares anything. Item
 * names are the keys under which records are read, so renaming one cuts off the code and the
 * stored records that use the old name. Each table must close with EndOfTable, because the header
 * declares the arrays without a size.
 */
#include "appraisal/document/records/AllBankRecordsTables.h"

#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace allbank {

// The address of an owner imported from a bank's data.
DataItem adrXmlBwItems[] = {
    Saved("Ulice", dtString), Saved("Cislo popisne", dtString), Saved("Cislo orientacni", dtString),
    Saved("PSC", dtString),   Saved("Obec", dtString),          EndOfTable(),
};

// The imported owner. The address is a nested record with a class and table of its own, so address
// items belong in adrXmlBwItems and are reached through "Adresa". DeclareAllBankClasses declares
// the address class first, ahead of the class that refers to it.
DataItem vlastnikBwItems[] = {
    Saved("Titul", dtString),
    Saved("Jmeno", dtString),
    Saved("Prijmeni", dtString),
    Saved("Spolecnost", dtString),
    Saved("Adresa", dtDataObject, &DC_ADR_XML_BW),
    Saved("ICO RC", dtString),
    EndOfTable(),
};

// The imported parcel. Unlike the owner, it consists of run-time items only, so nothing in it is
// written with the appraisal, and whatever must last has to be copied into saved items. The two SP
// items are separate whole numbers: 1 and 3 stay exact, where their quotient held as a double
// would be rounded.
DataItem pozemekBwItems[] = {
    RunTime("Parcelni cislo", dtString),
    RunTime("Vymera", dtDouble),
    RunTime("SP Citatel", dtDword),
    RunTime("SP Jmenovatel", dtDword),
    EndOfTable(),
};

// Values taken over from files of older generations while they are converted; never written.
// The land valuation's class is declared by a higher library and bound by name.
DataItem obsoleteItems[] = {
    RunTime("Konstrukce", dtDword),
    RunTime("Vytapeni", dtDword),
    RunTime("Podklady txt", dtRichText),
    RunTime("Celkový popis"_cp, dtRichText),
    RunTime("Popis", dtRichText),
    RunTime("Situace 1", dtRichText),
    RunTime("Situace 2", dtRichText),
    RunTime("Situace 3", dtRichText),
    RunTime("Popis staveb 1", dtRichText),
    RunTime("Popis staveb 2", dtRichText),
    RunTime("Popis staveb 3", dtRichText),
    RunTime("Popis staveb 4", dtRichText),
    RunTime("Popis staveb 5", dtRichText),
    RunTime("Druh konstrukce", dtDword),
    RunTime("Druh vytapeni", dtDword),
    RunTime("Druh vytapeni BS", dtDword),
    RunTime("Konstrukce BS", dtDword),
    RunTime("Podminka vhodnosti", dtRichText),
    RunTime("SPodil 1", dtQword),
    RunTime("SPodil 2", dtQword),
    RunTime("Název"_cp, dtString),
    RunTime("Obvykla cena SS", dtDouble),
    RunTime("Obvykla cena BS", dtDouble),
    RunTime("Jedn_cenaM2", dtDouble),
    RunTime("Kupni cena", dtDouble),
    RunTime("Posouzení nákladů"_cp, dtBool),
    RunTime("Typ nákladů"_cp, dtByte),
    RunTime("Typ provádění stavby"_cp, dtByte),
    RunTime("Reálnost nákladů"_cp, dtByte),
    RunTime("Poznámky k nákladům"_cp, dtString),
    RunTime("LV", dtString),
    RunTime("Poznámka vztah ke KN"_cp, dtRichText),
    RunTime("Poloha v obci kód"_cp, dtBookCode),
    RunTime("Okolí nemovitosti kód"_cp, dtDword),
    RunTime("IdStavbaLV", dtDword),
    RunTime("Vytápění kód"_cp, dtDword),
    RunTime("Typ konstrukce kód"_cp, dtDword),
    RunTime("KCCena", dtDouble),
    RunTime("Popis pozemku", dtRichText),
    RunTime("Druh rekonstrukce", dtDword),
    RunTime("Stav stavby", dtBookCode),
    RunTime("Počet bytových jednotek RD"_cp, dtDword),
    RunTime("Rekonstrukce stavby rok", dtString),
    RunTime("Dílčí rekonstrukce rok"_cp, dtString),
    RunTime("Rekolaudace rok", dtString),
    RunTime("Forma užívání"_cp, dtByte),
    RunTime("OBS Oceneni pozemku", dtDataObject, "DC_POZEMKY_PM"),
    RunTime("OBS Is Vynosova metoda", dtBool),
    RunTime("OBS Vynosova metoda", dtDataObject, &DC_VYNOSOVA_TRH),
    RunTime("OBS Vynosova metoda BS", dtDataObject, &DC_VYNOSOVA_TRH),
    EndOfTable(),
};

// One entry of the space type catalogue. The class is declared without an initialiser, so a new
// entry gets no defaults from here and the code that adds it has to set both items. Nothing in the
// table keeps two entries from having the same "Id".
DataItem typProstoruItems[] = {
    Saved("Id", dtDword),
    Saved("Name", dtString),
    EndOfTable(),
};

// The catalogue itself, held by the root record as "Definice typu prostor". Its default categories
// do not come from the class, which has no initialiser: InitReviewData creates the record and then
// calls InitSpaceTypeDefinitions on it. A catalogue created in another way needs that call too if
// it is to hold the default categories.
DataItem typyProstorItems[] = {
    Saved("Seznam", dtList, &DC_TYP_PROSTORU),
    EndOfTable(),
};

// The root record of an appraisal. Rows naming a class by text name classes that higher
// libraries declare; the valued objects' bundles hold objects of the document's class.
DataItem reviewDataItems[] = {
    Saved("Id", dtDword),
    Saved("Object UID", dtDword),
    Saved("TXA version", dtString),
    Saved("User Id", dtString),
    Saved("EO data", dtDataObject, &DC_USER),
    Saved("Externi odhadce", dtString),
    Saved("Typ dokumentu", dtByte),
    Saved("Druh odhadu", dtByte),
    Saved("Zjednoduseny odhad", dtBool),
    Saved("IsXMLLoaded", dtBool),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Develop", dtDataObject, &DC_PREHLED_RD),
    Saved("Analyza", dtDataObject, &DC_ANALYZA),
    Saved("Definice typu prostor", dtDataObject, &DC_TYPY_PROSTOR),
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, "DC_LISTY_VLASTNICTVI"),
    Saved("Nalez", dtDataObject, &DC_NALEZ),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    Saved("Podklady", dtDataObject, &DC_PODKLADY),
    Saved("Obsolete", dtDataObject, &DC_OBSOLETE),
    Saved("SupervizeBH", dtDataObject, "DC_SUPERVIZE_BH"),
    Saved("SupervizeHB", dtDataObject, "DC_SUPERVIZE_HB"),
    Saved("Protokoly", dtList, &DC_PROTOKOLY_ITEM),
    Saved("Posouzeni nakladu", dtDataObject, "DC_POSOUZENI_NAKLADU"),
    Saved("Rent Roll", dtDataObject, "DC_RENT_ROLL"),
    Saved("Metody oceneni", dtRichText),
    Saved("Analyza trhu", dtRichText),
    Saved("PPTH LV", dtString),
    Saved("PPTH KU", dtString),
    Saved("PPTH Pozemky", dtString),
    Saved("PPTH Pozemky zastavene", dtString),
    Saved("PPTH Pozemky ostatni", dtString),
    Saved("PPTH Cislo jednotky", dtString),
    Saved("PPTH Cislo popisne", dtString),
    RunTime("Vlastnici", dtList, "DC_LV_VLASTNIK"),
    EndOfTable(),
};

// Flags that the methodology sets at run time for one bank's rules or another.
DataItem staticDataItems[] = {
    RunTime("Is178", dtBool), RunTime("Is295", dtBool),
    RunTime("Is279", dtBool), RunTime("Is127", dtBool),
    RunTime("Is173", dtBool), RunTime("Is338", dtBool),
    RunTime("Is325", dtBool), RunTime("Is540", dtBool),
    RunTime("Is452", dtBool), RunTime("Is640", dtBool),
    RunTime("Is617", dtBool), RunTime("Is76", dtBool),
    RunTime("Is003", dtBool), EndOfTable(),
};

}  // namespace allbank
