/*
 * Holds constant code tables and the linear searches over them. A caller passes a table with a
 * code, code text or name and gets back a row, a short name or an export number. The tables carry
 * no length: each search runs until it meets a row whose code text is null, so that closing row
 * must stay last. A failed row search answers one shared row, which KnCodeValue recognises by its
 * address.
 */
#include "appraisal/identification/records/CadastreCodeLists.h"

#include "platform/rtl/text/Cp1250Literal.h"

// The internal code, the export number and the code text agree in this list, running from 1 to 30.
// Code 0 therefore finds nothing: the closing row also carries 0, but the search stops on its null
// code text before comparing its code.
const KnCodeRow KnBuildingUses[31] = {
    {1, 1, "1", "Průmyslový objekt"_cp, "Průmyslový objekt"_cp},
    {2, 2, "2", "Zemědělská usedlost"_cp, "Zemědělská usedlost"_cp},
    {3, 3, "3", "Objekt k bydlení"_cp, "Objekt k bydlení"_cp},
    {4, 4, "4", "Objekt lesního hospodářství"_cp, "Objekt lesního hospodářství"_cp},
    {5, 5, "5", "Objekt občanské vybavenosti"_cp, "Objekt občanské vybavenosti"_cp},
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
    {30, 30, "30", "Rozestavěné jednotky"_cp, "Rozestavěné jednotky"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// Internal codes start at 0 here while the export numbers start at 1, so the two must not be
// mixed: internal code 1 is "Pozemková parcela", whose export number is 2.
const KnCodeRow KnParcelNumberingKinds[3] = {
    {0, 1, "1", "Stavební parcela"_cp, "Stavební parcela"_cp},
    {1, 2, "2", "Pozemková parcela"_cp, "Pozemková parcela"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// The code text is a letter code, not the export number, so FindKnCodeByText finds the first row
// by "PKN" and not by "1". The name and the short name differ too, and only the longer one is
// matched by FindKnCodeByName.
const KnCodeRow KnParcelTypes[3] = {
    {0, 1, "PKN", "Pozemek katastru nemovitostí (KN)"_cp, "Parcela KN"_cp},
    {1, 2, "PZE", "Parcela zjednodušené evidence (ZE)"_cp, "Parcela ZE"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// The export numbers have a gap that the internal codes lack: KnCodeValue turns internal code 2
// into 6. The last row is found by its full name, "Přídělový plán nebo jiný podklad", and not by
// the short "Přídělový plán".
const KnCodeRow KnSimplifiedEvidenceOrigins[4] = {
    {0, 3, "3", "Evidence nemovitostí"_cp, "Evidence nemovitostí"_cp},
    {1, 4, "4", "Pozemkový katastr"_cp, "Pozemkový katastr"_cp},
    {2, 6, "6", "Přídělový plán nebo jiný podklad"_cp, "Přídělový plán"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// Internal codes are consecutive, but the export numbers skip 8, 9 and 12, so no fixed offset
// converts one into the other: 5 gives 7, 6 gives 10 and 8 gives 13. Use KnCodeValue for the
// conversion.
const KnCodeRow KnLandKinds[11] = {
    {0, 2, "2", "orná půda"_cp, "orná půda"_cp},
    {1, 3, "3", "chmelnice"_cp, "chmelnice"_cp},
    {2, 4, "4", "vinice"_cp, "vinice"_cp},
    {3, 5, "5", "zahrada"_cp, "zahrada"_cp},
    {4, 6, "6", "ovocný sad"_cp, "ovocný sad"_cp},
    {5, 7, "7", "trvalý travní porost"_cp, "trvalý travní porost"_cp},
    {6, 10, "10", "lesní pozemek"_cp, "lesní pozemek"_cp},
    {7, 11, "11", "vodní plocha"_cp, "vodní plocha"_cp},
    {8, 13, "13", "zastavěná plocha a nádvoří"_cp, "zastavěná plocha a nádvoří"_cp},
    {9, 14, "14", "ostatní plocha"_cp, "ostatní plocha"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// Here the code text repeats the internal code, while the export number is 30 higher. "rybník" has
// internal code 6 and code text "6", but KnCodeValue gives 36 for it.
const KnCodeRow KnLandUses[30] = {
    {1, 31, "1", "skleník, pařeniště"_cp, "skleník, pařeniště"_cp},
    {2, 32, "2", "školka"_cp, "školka"_cp},
    {3, 33, "3", "plantáž dřevin"_cp, "plantáž dřevin"_cp},
    {4, 34, "4", "les jiný než hospodářský"_cp, "les jiný než hospodářský"_cp},
    {5, 35, "5", "lesní pozemek, na kterém je budova"_cp, "lesní pozemek, na kterém je budova"_cp},
    {6, 36, "6", "rybník"_cp, "rybník"_cp},
    {7, 37, "7", "vodní tok v korytě přirozeném nebo upraveném"_cp, "vodní tok v korytě přirozeném nebo upraveném"_cp},
    {8, 38, "8", "vodní tok v korytě umělém"_cp, "vodní tok v korytě umělém"_cp},
    {9, 39, "9", "vodní nádrž přírodní"_cp, "vodní nádrž přírodní"_cp},
    {10, 40, "10", "vodní nádrž umělá"_cp, "vodní nádrž umělá"_cp},
    {11, 41, "11", "zamokřená plocha"_cp, "zamokřená plocha"_cp},
    {12, 42, "12", "společný dvůr"_cp, "společný dvůr"_cp},
    {13, 43, "13", "zbořeniště"_cp, "zbořeniště"_cp},
    {14, 44, "14", "dráha"_cp, "dráha"_cp},
    {15, 45, "15", "dálnice"_cp, "dálnice"_cp},
    {16, 46, "16", "silnice"_cp, "silnice"_cp},
    {17, 47, "17", "ostatní komunikace"_cp, "ostatní komunikace"_cp},
    {18, 48, "18", "ostatní dopravní plocha"_cp, "ostatní dopravní plocha"_cp},
    {19, 49, "19", "veřejná zeleň"_cp, "veřejná zeleň"_cp},
    {20, 50, "20", "sportoviště a rekreační plocha"_cp, "sportoviště a rekreační plocha"_cp},
    {21, 51, "21", "hřbitov, urnový háj"_cp, "hřbitov, urnový háj"_cp},
    {22, 52, "22", "kulturní a osvětová plocha"_cp, "kulturní a osvětová plocha"_cp},
    {23, 53, "23", "manipulační plocha"_cp, "manipulační plocha"_cp},
    {24, 54, "24", "dobývací prostor"_cp, "dobývací prostor"_cp},
    {25, 55, "25", "skládka"_cp, "skládka"_cp},
    {26, 56, "26", "jiná plocha"_cp, "jiná plocha"_cp},
    {27, 57, "27", "neplodná půda"_cp, "neplodná půda"_cp},
    {28, 58, "28", "vodní plocha, na které je budova"_cp, "vodní plocha, na které je budova"_cp},
    {29, 59, "29", "fotovoltaická elektrárna"_cp, "fotovoltaická elektrárna"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

// Export number 0 is a real value in this list, which is why KnCodeValue reports a missing row as
// -1 and not as 0.
const KnCodeRow KnAreaDeterminationMethods[4] = {
    {0, 0, "0", "Graficky nebo v digitalizované mapě"_cp, "Graficky nebo v digitalizované mapě"_cp},
    {1, 1, "1", "Jiným číselným způsobem"_cp, "Jiným číselným způsobem"_cp},
    {2, 2, "2", "Ze souřadnic v S-JSTK"_cp, "Ze souřadnic v S-JSTK"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};

const char* KnShortNameOf(const KnCodeRow* codes, std::uint32_t code) {
  // A null list is accepted here and gives the empty text; the row searches below read their table
  // at once and need a real one.
  for (const KnCodeRow* row = codes; row && row->codeText; ++row)
    if (row->code == code) return row->shortText;
  return "";
}

// The row searches answer a reference to this very object, so a caller can detect a miss by
// comparing addresses. As a constant of the whole program, it and the table rows stay valid after
// the search returns.
const KnCodeRow KnEmptyCodeItem{UINT32_MAX, UINT32_MAX, "", "", ""};

const KnCodeRow& FindKnCodeByText(const KnCodeRow* table, const AnsiString& codeText) {
  // The null test comes before the comparison, so the closing row's missing text is never
  // compared.
  for (const KnCodeRow* row = table; row->codeText; ++row)
    if (codeText == row->codeText) return *row;
  return KnEmptyCodeItem;
}

const KnCodeRow& FindKnCodeRow(const KnCodeRow* table, std::uint32_t code) {
  // The code is compared with the internal code only. An export number passed by mistake may hit
  // another row: in KnLandKinds, 7 is the export number of "trvalý travní porost" but the internal
  // code of "vodní plocha".
  for (const KnCodeRow* row = table; row->codeText; ++row)
    if (row->code == code) return *row;
  return KnEmptyCodeItem;
}

const KnCodeRow& FindKnCodeByName(const KnCodeRow* table, const AnsiString& name) {
  for (const KnCodeRow* row = table; row->codeText; ++row)
    if (name == row->text) return *row;
  return KnEmptyCodeItem;
}

std::int32_t KnCodeValue(const KnCodeRow* table, std::uint32_t code) {
  const KnCodeRow& row = FindKnCodeRow(table, code);
  // The address is tested because the shared row's own number is the largest unsigned value and
  // not a code. For KnLandKinds, internal code 9 gives 14 and internal code 10 gives -1.
  return &row == &KnEmptyCodeItem ? -1 : std::int32_t(row.knCode);
}
