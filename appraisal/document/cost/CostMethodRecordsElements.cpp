/*
 * Lays out two records of the cost method, the building element and the other structure, and
 * registers their classes. An element carries its grade, its shares in percent and its prices; an
 * other structure carries its identification, quantity, unit and prices. Both classes get their
 * starting values from routines that address items by name, so a renamed row has to be renamed
 * there as well.
 */
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/cost/CostMethodRecordsDefaults.h"
#include "appraisal/document/cost/CostMethodRecordsTables.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

using namespace costmethod;

// An element can be divided into parts: each part is a record of its own, told apart by "Index",
// with its percentage in "Podil". A division of 60 to 40 is thus two records with 60 and 40, while
// InitElement starts an undivided one at index 0 and 100. The percentages are bytes and hold whole
// numbers only; the degrees of completion are doubles. Names with accents are written with _cp,
// and code that looks them up must spell them the same way, as InitElement does for "Dokončenost".
// The last row is saved although it follows run-time ones.
DataItem elementItems[] = {
    Saved("Konstrukce", dtByte, nullptr, "Identifikátor konstrukce"_cp),
    Saved("Název konstrukce"_cp, dtString, nullptr, "Název konstrukce"_cp),
    Saved("Cena konstrukce", dtDouble, nullptr, "Cena konstrukce pro konstrukce navíc"_cp),
    Saved("Přepočíst podíl"_cp, dtBool, nullptr, "Přepočítávat objemový podíl z ceny"_cp),
    Saved("Index", dtByte, nullptr, "Pořadové číslo části v případě dělených konstrukcí"_cp),
    RunTime("Image idx", dtInt8, nullptr, "Index ikonky zobrazující způsob hodnocení konstr. u bytů"_cp),
    Saved("ZP", dtDouble, nullptr, "Základní objemový podíl"_cp),
    Saved("Popis", dtString, nullptr, "Popis provedení konstrukce"_cp),
    Saved("Select", dtWord, nullptr, "Identifikátor vybrané hodnoty z nabídky"_cp),
    Saved("Podil", dtByte, nullptr, "Procentuelní podíl části v případě dělené konstrukce"_cp),
    Saved("Cena", dtDouble, nullptr, "Cena konstrukce"),
    Saved("Computed_cena", dtDouble, nullptr, "Vypocitana cena konstrukce"),
    Saved("S1", dtBool, nullptr, "Podstandart"),
    Saved("S2", dtBool, nullptr, "Standard"),
    Saved("S3", dtBool, nullptr, "Nadstandart"),
    Saved("S4", dtBool, nullptr, "Chybí"_cp),
    Saved("S5", dtBool, nullptr, "Absolutní nadstandard"_cp),
    Saved("Manual", dtBool, nullptr, "Manuálně zadaná cena"_cp),
    Saved("Podil P", dtByte, nullptr, "Procentuelní podíl podstandardní části konstrukce"_cp),
    Saved("Podil S", dtByte, nullptr, "Procentuelní podíl standardní části konstrukce"_cp),
    Saved("Podil N", dtByte, nullptr, "Procentuelní podíl nadstandardí části konstrukce"_cp),
    Saved("Podil C", dtByte, nullptr, "Procentuelní podíl chybějící části konstrukce"_cp),
    Saved("Rozestavenost", dtDouble, nullptr, "Hodnota rozestavěnosti konstrukce"_cp),
    Saved("Bouraci_prace", dtDouble, nullptr, "Bourací práce"_cp),
    Saved("Dokončenost"_cp, dtDouble, nullptr, "Hodnota dokončenosti konstrukce"_cp),
    Saved("D norm", dtDouble, nullptr, "Upr. obj. podíl konstrukce vč. rozest. norm. na 100%"_cp),
    Saved("KDR", dtBool, nullptr, "Konstrukce dotčená rekonstrukcí"_cp),
    Saved("IsKonstrukceManual", dtBool),
    RunTime("Druh", dtString, nullptr, "Text druhu vybavení (standard, podstandard ..)"_cp),
    RunTime("S", dtString, nullptr, "Zkratka druhu vybavení (PSNCAX)"_cp),
    RunTime("K", dtDouble, nullptr, "Koeficient pro přepočet v tabulce podle druhu vybavení"_cp),
    Saved("UP", dtDouble, nullptr, "Upravený podíl v setinné míře (parciální část K4)"_cp),
    EndOfTable(),
};

// All rows are saved, including the texts that stand beside the codes for the flat's floor and
// layout, so a change to such a code has to keep its text in step. "Index" is a double word here
// but a byte in an element, so the two records need different setters for it.
DataItem otherStructureItems[] = {
    Saved("DruhOstatniStavby", dtDword),
    Saved("Identifikace", dtString),
    Saved("Index", dtDword),
    Saved("StavbaIdx", dtDword),
    Saved("IsKN", dtBool),
    Saved("Typ stavby", dtDword),
    Saved("Druh stavby", dtDword),
    Saved("Nazev", dtString),
    Saved("PC", dtString),
    Saved("Popis", dtString),
    Saved("Podlazi bytu", dtDword),
    Saved("Dispozice bytu", dtDword),
    Saved("Podlazi bytu txt", dtString),
    Saved("Dispozice bytu txt", dtString),
    Saved("Mnozstvi", dtDouble),
    Saved("Jednotka", dtString),
    Saved("JC", dtDouble),
    Saved("RC", dtDouble),
    Saved("RCB", dtDouble),
    Saved("Rozestavenost", dtDouble),
    Saved("Opotrebeni", dtDouble),
    Saved("VH", dtDouble),
    Saved("VHB", dtDouble),
    Saved("Poznamka", dtString),
    Saved("NNTH", dtBool),
    EndOfTable(),
};

}  // namespace

namespace costmethod {

// Both classes are at version 0 and have no conversion. Changing the type of a saved row would
// call for a higher version and a converting routine, since the copy by name takes over only items
// of equal name and type.
void DeclareElementClasses() {
  DC_VECNA_VYBAVENI_ITEM.Declare("DC_VECNA_VYBAVENI_ITEM", 0, elementItems, 0, InitElement, nullptr, true);
  DC_VECNA_OSTATNI.Declare("DC_VECNA_OSTATNI", 0, otherStructureItems, 0, InitOtherStructure, nullptr, true);
}

}  // namespace costmethod
