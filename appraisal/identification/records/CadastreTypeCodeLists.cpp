/*
 * Holds further constant tables of the same row shape, with no code of its own; the searches that
 * read them are defined with the other code lists and work on these unchanged. Each table ends in
 * a row with a null code text, which stops a search, so new rows go before it and the array size
 * grows here and in the header together. The header must stay included: its extern declarations
 * make these constants visible to other source files, since a namespace-level const is otherwise
 * private to its own file.
 */
#include "appraisal/identification/records/CadastreCodeLists.h"

#include "platform/rtl/text/Cp1250Literal.h"

// The lists of the exports, the unit searches, the building-type choices and the data packages.

const KnCodeRow KnBuildingUsesCurrent[26] = {
    {2, 2, "2", "Zemědělská usedlost"_cp, "Zemědělská usedlost"_cp},
    {6, 6, "6", "Bytový dům"_cp, "Bytový dům"_cp},
    {7, 7, "7", "Rodinný dům"_cp, "Rodinný dům"_cp},
    {8, 8, "8", "Stavba pro individuální rekreaci"_cp, "Stavba pro individuální rekreaci"_cp},
    {9, 9, "9", "Stavba pro shromažďování většího počtu osob"_cp, "Stavba pro shromažďování většího počtu osob"_cp},
    {10, 10, "10", "Stavba pro obchod"_cp, "Stavba pro obchod"_cp},
    {11, 11, "11", "Stavba ubytovacího zařízení"_cp, "Stavba ubytovacího zařízení"_cp},
    {12, 12, "12", "Stavba pro výrobu a skladování"_cp, "Stavba pro výrobu a skladování"_cp},
    {13, 13, "13", "Zemědělská stavba"_cp, "Zemědělská stavba"_cp},
    {14, 14, "14", "Stavba pro administrativu"_cp, "Stavba pro administrativu"_cp},
    {15, 15, "15", "Stavba občanského vybavení"_cp, "Stavba občanského vybavení"_cp},
    {16, 16, "16", "Stavba technického vybavení"_cp, "Stavba technického vybavení"_cp},
    {17, 17, "17", "Stavba pro dopravu"_cp, "Stavba pro dopravu"_cp},
    {18, 18, "18", "Garáž"_cp, "Garáž"_cp},
    {19, 19, "19", "Jiná stavba"_cp, "Jiná stavba"_cp},
    {20, 20, "20", "Víceúčelová stavba"_cp, "Víceúčelová stavba"_cp},
    {21, 21, "21", "Skleník"_cp, "Skleník"_cp},
    {22, 22, "22", "Přehrada"_cp, "Přehrada"_cp},
    {23, 23, "23", "Hráz přehrazující vodní tok nebo údolí"_cp, "Hráz přehrazující vodní tok nebo údolí"_cp},
    {24, 24, "24", "Hráz k ochraně nemovitostí před zaplavením při povodni"_cp, "Hráz k ochraně nemovitostí před zaplavením při povodni"_cp},
    {25, 25, "25", "Hráz ohrazující umělou vodní nádrž"_cp, "Hráz ohrazující umělou vodní nádrž"_cp},
    {26, 26, "26", "Jez"_cp, "Jez"_cp},
    {27, 27, "27", "stavba k plaveb.účelům v korytech nebo na březích vod.toků"_cp, "stavba k plaveb.účelům v korytech nebo na březích vod.toků"_cp},
    {28, 28, "28", "stavba k využití vodní energie (vodní elektrárna)"_cp, "stavba k využití vodní energie (vodní elektrárna)"_cp},
    {29, 29, "29", "stavba odkaliště"_cp, "stavba odkaliště"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// All three codes of a row agree and run from 1 to 9. They have meaning only within this list:
// "Garáž" is 3 as a unit use but 18 as a building use, so a code must be looked up in the table it
// was stored for.
const KnCodeRow KnUnitUses[10] = {
    {1, 1, "1", "Byt"_cp, "Byt"_cp},
    {2, 2, "2", "Ateliér"_cp, "Ateliér"_cp},
    {3, 3, "3", "Garáž"_cp, "Garáž"_cp},
    {4, 4, "4", "Dílna nebo provozovna"_cp, "Dílna nebo provozovna"_cp},
    {5, 5, "5", "Jiný nebytový prostor"_cp, "Jiný nebytový prostor"_cp},
    {6, 6, "6", "Rozestavěná jednotka"_cp, "Rozestavěná jednotka"_cp},
    {7, 7, "7", "Skupina bytů"_cp, "Skupina bytů"_cp},
    {8, 8, "8", "Skupina nebytových prostorů"_cp, "Skupina nebytových prostorů"_cp},
    {9, 9, "9", "Skupina bytů a nebytových prostorů"_cp, "Skupina bytů a nebytových prostorů"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// The codes start at 3, so a row's place in the array is not its code: code 3 is the first row and
// code 4 the second. Codes 1 and 2 find nothing, and KnCodeValue gives -1 for them.
const KnCodeRow KnUnitTypes[3] = {
    {3, 3, "3", "Jednotka vymezená podle zákona č.72/1994 Sb."_cp, "Jednotka vymezená podle zákona č.72/1994 Sb."_cp},
    {4, 4, "4", "Jednotka vymezená podle občanského zákoníku"_cp, "Jednotka vymezená podle občanského zákoníku"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// Rows stand in the order of their export numbers, 1 to 7, and the internal codes follow another
// order. Internal code 4 is the last row and exports as 7, while 5 and 6 export as themselves.
// Indexing the array with an internal code would take the wrong row: position 4 holds "Poschoďová
// garáž", whose internal code is 5. FindKnCodeRow compares the codes and is not affected by the
// order.
const KnCodeRow KnBuildingTypesExtended[8] = {
    {0, 1, "1", "Budova s číslem popisným"_cp, "Budova s číslem popisným"_cp},
    {1, 2, "2", "Budova s číslem evidenčním"_cp, "Budova s číslem evidenčním"_cp},
    {2, 3, "3", "Budova bez čísla popisného nebo evidenčního"_cp, "Budova bez čísla"_cp},
    {3, 4, "4", "Rozestavěná budova"_cp, "Rozestavěná budova"_cp},
    {5, 5, "5", "Poschoďová garáž"_cp, "Poschoďová garáž"_cp},
    {6, 6, "6", "Vodní dílo"_cp, "Vodní dílo"_cp},
    {4, 7, "7", "Budova s rozestavěnými jednotkami"_cp, "Budova s rozestavěnými jednotkami"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// These rows repeat the first four of KnBuildingTypesExtended with the same internal codes, so a
// stored code from 0 to 3 means the same in both. A code from 4 to 6, valid in the longer list,
// finds nothing here: the short name is then empty and the export number -1.
const KnCodeRow KnBuildingTypesBasic[5] = {
    {0, 1, "1", "Budova s číslem popisným"_cp, "Budova s číslem popisným"_cp},
    {1, 2, "2", "Budova s číslem evidenčním"_cp, "Budova s číslem evidenčním"_cp},
    {2, 3, "3", "Budova bez čísla popisného nebo evidenčního"_cp, "Budova bez čísla"_cp},
    {3, 4, "4", "Rozestavěná budova"_cp, "Rozestavěná budova"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// The internal codes and export numbers match those of KnBuildingTypesExtended for the types both
// hold, so the same stored code can be shown in either form: KnShortNameOf gives "CE" for code 1
// here and "Budova s číslem evidenčním" there. The name of code 4 is worded differently in the two
// lists, so a name taken from one is not found by FindKnCodeByName in the other; carry the code
// across instead of the name.
const KnCodeRow KnBuildingTypeAbbreviations[6] = {
    {0, 1, "1", "Budova s číslem popisným"_cp, "CP"_cp},
    {1, 2, "2", "Budova s číslem evidenčním"_cp, "CE"_cp},
    {2, 3, "3", "Budova bez čísla popisného nebo evidenčního"_cp, "BC"_cp},
    {3, 4, "4", "Rozestavěná budova"_cp, "RB"_cp},
    {4, 7, "7", "Budova s rozestavěnou jednotkou"_cp, "RJ"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// Internal codes jump from 2 to 7, so the fourth row must be reached by its code and not by its
// position. The name includes the abbreviation: FindKnCodeByName needs "PO - Právnická osoba",
// while "PO" alone is only the short name that KnShortNameOf gives for code 1. The code texts must
// not be null even though this list is not searched by them in a useful way, since a null one
// would end every search at that row.
const KnCodeRow KnOwnershipTypesBasic[5] = {
    {0, 0, "", "FO - Fyzická osoba"_cp, "FO"},
    {1, 1, "", "PO - Právnická osoba"_cp, "PO"},
    {2, 2, "", "SJ - Společné jmění"_cp, "SJ"},
    {7, 7, "", "MCP - Manželství cizího práva"_cp, "MCP"},
    {0, 0, nullptr, nullptr, nullptr},
};

// Codes run from 1 to 37 without a gap, and the internal code equals the export number. Several
// names begin with the whole of another, such as code 36, which adds "- dočasně odňato" to the
// name of code 26. The search compares entire texts, so the shorter name finds 26 and never 36; a
// prefix comparison would confuse them. The abbreviations, dots and spacing inside the names are
// part of the match as well, so rewording a name here stops texts stored in the earlier wording
// from being found.
const KnCodeRow KnProtectionKinds[38] = {
    {1, 1, "1", "menší chráněné území"_cp, "menší chráněné území"_cp},
    {2, 2, "2", "rozsáhlé chráněné území"_cp, "rozsáhlé chráněné území"_cp},
    {3, 3, "3", "vnitř.lázeň.území, ložis.slatin a rašeliny, ochr.pásmo 1.st."_cp, "vnitř.lázeň.území, ložis.slatin a rašeliny, ochr.pásmo 1.st."_cp},
    {4, 4, "4", "památkově chráněné území"_cp, "památkově chráněné území"_cp},
    {5, 5, "5", "značka geodetického bodu a její chráněné území"_cp, "značka geodetického bodu a její chráněné území"_cp},
    {6, 6, "6", "národní park - I.zóna"_cp, "národní park - I.zóna"_cp},
    {7, 7, "7", "národní park - II.zóna"_cp, "národní park - II.zóna"_cp},
    {8, 8, "8", "národní park - III.zóna"_cp, "národní park - III.zóna"_cp},
    {9, 9, "9", "ochranné pásmo národního parku"_cp, "ochranné pásmo národního parku"_cp},
    {10, 10, "10", "chráněná krajinná oblast - I.zóna"_cp, "chráněná krajinná oblast - I.zóna"_cp},
    {11, 11, "11", "chráněná krajinná oblast - II.-IV.zóna"_cp, "chráněná krajinná oblast - II.-IV.zóna"_cp},
    {12, 12, "12", "národní přírodní rezervace nebo národní přírodní památka"_cp, "národní přírodní rezervace nebo národní přírodní památka"_cp},
    {13, 13, "13", "přírodní rezervace nebo přírodní památka"_cp, "přírodní rezervace nebo přírodní památka"_cp},
    {14, 14, "14", "ochr. pásmo jiného zvlášť chrán. území nebo pam.stromu"_cp, "ochr. pásmo jiného zvlášť chrán. území nebo pam.stromu"_cp},
    {15, 15, "15", "nemovitá národní kulturní památka"_cp, "nemovitá národní kulturní památka"_cp},
    {16, 16, "16", "pam. rezervace - budova, pozemek v památkové rezervaci"_cp, "pam. rezervace - budova, pozemek v památkové rezervaci"_cp},
    {17, 17, "17", "pam. zóna - budova, pozemek v památkové zóně"_cp, "pam. zóna - budova, pozemek v památkové zóně"_cp},
    {18, 18, "18", "nemovitá kulturní památka"_cp, "nemovitá kulturní památka"_cp},
    {19, 19, "19", "ochr.pásmo nem.kult.pam.,pam.zóny,rezervace,nem.nár.kult.pam"_cp, "ochr.pásmo nem.kult.pam.,pam.zóny,rezervace,nem.nár.kult.pam"_cp},
    {20, 20, "20", "vnitřní území lázeňského místa"_cp, "vnitřní území lázeňského místa"_cp},
    {21, 21, "21", "přír. léč. zdroj nebo zdroj přír. miner. vody"_cp, "přír. léč. zdroj nebo zdroj přír. miner. vody"_cp},
    {22, 22, "22", "ochr. pásmo přír. léčiv. zdroje nebo zdroje přír. miner.vody"_cp, "ochr. pásmo přír. léčiv. zdroje nebo zdroje přír. miner.vody"_cp},
    {23, 23, "23", "chr.lož.území, chr.území pro zvl.zásahy do z.kůry"_cp, "chr.lož.území, chr.území pro zvl.zásahy do z.kůry"_cp},
    {24, 24, "24", "chráněná značka geodetického bodu"_cp, "chráněná značka geodetického bodu"_cp},
    {25, 25, "25", "chráněné území značky geodetického bodu"_cp, "chráněné území značky geodetického bodu"_cp},
    {26, 26, "26", "pozemek určený k plnění funkcí lesa"_cp, "pozemek určený k plnění funkcí lesa"_cp},
    {27, 27, "27", "zemědělský půdní fond"_cp, "zemědělský půdní fond"_cp},
    {28, 28, "28", "ochranné pásmo vodního díla"_cp, "ochranné pásmo vodního díla"_cp},
    {29, 29, "29", "ochranné pásmo vodního zdroje"_cp, "ochranné pásmo vodního zdroje"_cp},
    {30, 30, "30", "ochranné pásmo vodního díla 1.stupně"_cp, "ochranné pásmo vodního díla 1.stupně"_cp},
    {31, 31, "31", "ochranné pásmo vodního díla 2.stupně"_cp, "ochranné pásmo vodního díla 2.stupně"_cp},
    {32, 32, "32", "ochranné pásmo vodního zdroje 1.stupně"_cp, "ochranné pásmo vodního zdroje 1.stupně"_cp},
    {33, 33, "33", "ochranné pásmo vodního zdroje 2.stupně"_cp, "ochranné pásmo vodního zdroje 2.stupně"_cp},
    {34, 34, "34", "evropsky významná lokalita"_cp, "evropsky významná lokalita"_cp},
    {35, 35, "35", "ptačí oblast"_cp, "ptačí oblast"_cp},
    {36, 36, "36", "pozemek určený k plnění funkcí lesa - dočasně odňato"_cp, "pozemek určený k plnění funkcí lesa - dočasně odňato"_cp},
    {37, 37, "37", "zemědělský půdní fond - dočasně odňato"_cp, "zemědělský půdní fond - dočasně odňato"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};
