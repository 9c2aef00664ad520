/*
 * Holds the tables that turn registry code texts into Czech names, and the linear search through
 * them. The tables carry no length: the search runs until it meets a null code text, so each needs
 * its closing row. A search without a hit yields a shared row with empty texts, which lets a
 * caller use the names without testing for a miss first.
 */
#include "identification/verification/ParcelCodeLists.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>

namespace {

// 0 cannot stand for "no code", because the first parcel type, numbering and land kind all have
// code 0. No row of the tables uses this value.
constexpr std::uint32_t kParcelCodeNone = UINT32_MAX;
// The texts are empty but not null, since a null code text is what marks the end of a table.
const KnCodeRow kParcelCodeEmptyRow{kParcelCodeNone, kParcelCodeNone, "", "", ""};

// A row whose name is also its short name.
constexpr KnCodeRow ParcelCodeRow(std::uint32_t code, std::uint32_t knCode, const char* codeText, const char* name) {
  return {code, knCode, codeText, name, name};
}

}  // namespace

// The closing row shares code 0 with the PKN row, so only its null code text tells the two apart.
const KnCodeRow KnParcelTypes[] = {
    {0, 1, "PKN", "Pozemek katastru nemovitostí (KN)"_cp, "Parcela KN"},
    {1, 2, "PZE", "Parcela zjednodušené evidence (ZE)"_cp, "Parcela ZE"},
    {0, 0, nullptr, nullptr, nullptr},
};

// The first number counts from 0 while the registry's counts from 1: the text "2" leads to code 1.
const KnCodeRow KnParcelNumberings[] = {
    ParcelCodeRow(0, 1, "1", "Stavební parcela"_cp),
    ParcelCodeRow(1, 2, "2", "Pozemková parcela"_cp),
    {0, 0, nullptr, nullptr, nullptr},
};

// The registry's numbers have gaps, so the first number cannot be worked out from the text: "7"
// has code 5 and "10" has code 6.
const KnCodeRow KnLandKinds[] = {
    ParcelCodeRow(0, 2, "2", "orná půda"_cp),
    ParcelCodeRow(1, 3, "3", "chmelnice"),
    ParcelCodeRow(2, 4, "4", "vinice"),
    ParcelCodeRow(3, 5, "5", "zahrada"),
    ParcelCodeRow(4, 6, "6", "ovocný sad"_cp),
    ParcelCodeRow(5, 7, "7", "trvalý travní porost"_cp),
    ParcelCodeRow(6, 10, "10", "lesní pozemek"_cp),
    ParcelCodeRow(7, 11, "11", "vodní plocha"_cp),
    ParcelCodeRow(8, 13, "13", "zastavěná plocha a nádvoří"_cp),
    ParcelCodeRow(9, 14, "14", "ostatní plocha"_cp),
    {0, 0, nullptr, nullptr, nullptr},
};

// The cadastre numbers the land uses from 31.
const KnCodeRow KnLandUses[] = {
    ParcelCodeRow(1, 31, "1", "skleník, pařeniště"_cp),
    ParcelCodeRow(2, 32, "2", "školka"_cp),
    ParcelCodeRow(3, 33, "3", "plantáž dřevin"_cp),
    ParcelCodeRow(4, 34, "4", "les jiný než hospodářský"_cp),
    ParcelCodeRow(5, 35, "5", "lesní pozemek, na kterém je budova"_cp),
    ParcelCodeRow(6, 36, "6", "rybník"_cp),
    ParcelCodeRow(7, 37, "7", "vodní tok v korytě přirozeném nebo upraveném"_cp),
    ParcelCodeRow(8, 38, "8", "vodní tok v korytě umělém"_cp),
    ParcelCodeRow(9, 39, "9", "vodní nádrž přírodní"_cp),
    ParcelCodeRow(10, 40, "10", "vodní nádrž umělá"_cp),
    ParcelCodeRow(11, 41, "11", "zamokřená plocha"_cp),
    ParcelCodeRow(12, 42, "12", "společný dvůr"_cp),
    ParcelCodeRow(13, 43, "13", "zbořeniště"_cp),
    ParcelCodeRow(14, 44, "14", "dráha"_cp),
    ParcelCodeRow(15, 45, "15", "dálnice"_cp),
    ParcelCodeRow(16, 46, "16", "silnice"),
    ParcelCodeRow(17, 47, "17", "ostatní komunikace"_cp),
    ParcelCodeRow(18, 48, "18", "ostatní dopravní plocha"_cp),
    ParcelCodeRow(19, 49, "19", "veřejná zeleň"_cp),
    ParcelCodeRow(20, 50, "20", "sportoviště a rekreační plocha"_cp),
    ParcelCodeRow(21, 51, "21", "hřbitov, urnový háj"_cp),
    ParcelCodeRow(22, 52, "22", "kulturní a osvětová plocha"_cp),
    ParcelCodeRow(23, 53, "23", "manipulační plocha"_cp),
    ParcelCodeRow(24, 54, "24", "dobývací prostor"_cp),
    ParcelCodeRow(25, 55, "25", "skládka"_cp),
    ParcelCodeRow(26, 56, "26", "jiná plocha"_cp),
    ParcelCodeRow(27, 57, "27", "neplodná půda"_cp),
    ParcelCodeRow(28, 58, "28", "vodní plocha, na které je budova"_cp),
    ParcelCodeRow(29, 59, "29", "fotovoltaická elektrárna"_cp),
    {0, 0, nullptr, nullptr, nullptr},
};

// The table must fit the kind of code, because the same text recurs between them: "2" is "orná
// půda" among the land kinds but "školka" among the land uses. An empty text matches no row and
// gives the shared empty row. The result refers to static data, so it may be kept.
const KnCodeRow& FindKnCodeByText(const KnCodeRow* table, const AnsiString& codeText) {
  for (const KnCodeRow* row = table; row->codeText; ++row)
    if (codeText == row->codeText) return *row;
  return kParcelCodeEmptyRow;
}
