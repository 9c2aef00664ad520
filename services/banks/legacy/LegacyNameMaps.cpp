/*
 * Supplies the tables that turn method, variant and section names of the older files into present
 * ones. Most are fixed arrays, while the section map of the general set is put together once, on
 * the first call of GvSectionMap, from a fixed list and from names built around decree numbers.
 * Each finished map closes with kNameMapEnd and carries no length. The lookup takes the first
 * exact match, so order matters where an old name is repeated, and a name without a pair is left
 * as it was. Names with Czech accents are written with _cp, which a new accented name needs too.
 */
#include "services/banks/legacy/LegacyNameMaps.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// MapLegacyName stops at the null old name, so a map without this last pair would be read past its
// end. New pairs go before it, since those behind it are never reached.
constexpr LegacyNamePair kNameMapEnd = {nullptr, nullptr};

}  // namespace

// Method descriptors.
const LegacyNamePair kSpMethodMap[] = {
    {"SporitelnaOb", "VecnaHodnota"},
    {"SporitelnaOstatniOb", "VecnaHodnota"},
    {"SporitelnaPrislusenstvi", "VecnaHodnota"},
    {"SporitelnaPz", "PozemkyTrh"},
    {"SporitelnaPorov", "PorovnavaciTrh"},
    {"SporitelnaVynos", "VynosTrh"},
    kNameMapEnd,
};
// Only the building and comparison descriptors have pairs; for any other name the lookup gives
// null and the old name stays.
const LegacyNamePair kHbMethodMap[] = {{"HBOb", "VecnaHodnota"}, {"HBPorov", "PorovnavaciTrh"}, kNameMapEnd};
// Belongs to the REV_ZEVID row of the methodology table, as do the other two maps with the same
// prefix.
const LegacyNamePair kMbMethodMap[] = {
    {"ZEvidOb", "VecnaHodnota"},
    {"ZEvidPz", "PozemkyTrh"},
    {"ZEvidPorov", "PorovnavaciTrh"},
    {"ZEvidVynos", "VynosTrh"},
    kNameMapEnd,
};
// Matching is on the whole name: "BrandhofOb" gives "VecnaHodnota", but a longer name such as
// "BrandhofOstatniOb" has no pair here and gives null.
const LegacyNamePair kBhMethodMap[] = {
    {"BrandhofOb", "VecnaHodnota"},
    {"BrandhofPz", "PozemkyTrh"},
    {"BrandhofPorov", "PorovnavaciTrh"},
    {"BrandhofVynos", "VynosTrh"},
    kNameMapEnd,
};
// Three building descriptors fall together into "VecnaHodnota"; the difference between main, other
// and accessory objects survives in kCkSectionMap, which keeps three separate targets. "VynosTrh"
// is reached both by the descriptor "CKOMVynos" and by a readable Czech title.
const LegacyNamePair kCkMethodMap[] = {
    {"CKOMOb", "VecnaHodnota"},
    {"CKOMOstatniOb", "VecnaHodnota"},
    {"CKOMPrislusenstvi", "VecnaHodnota"},
    {"CKOMPz", "PozemkyTrh"},
    {"CKOMPorov", "PorovnavaciTrh"},
    {"CKOMVynos", "VynosTrh"},
    {"Výnosová hodnota"_cp, "VynosTrh"},
    kNameMapEnd,
};
// The building descriptor is "RaiffeisenObjekty" in full, not the short "Ob" ending of the
// neighbouring maps, so it cannot be derived from their pattern.
const LegacyNamePair kRfMethodMap[] = {
    {"RaiffeisenObjekty", "VecnaHodnota"},
    {"RaiffeisenPz", "PozemkyTrh"},
    {"RaiffeisenPorov", "PorovnavaciTrh"},
    {"RaiffeisenVynos", "VynosTrh"},
    kNameMapEnd,
};
const LegacyNamePair kBwMethodMap[] = {
    {"BawagOb", "VecnaHodnota"},
    {"BawagPz", "PozemkyTrh"},
    {"BawagPorov", "PorovnavaciTrh"},
    {"BawagVynos", "VynosTrh"},
    kNameMapEnd,
};
// The pairs are grouped by their new name. The target cannot be worked out by dropping "AC" from a
// descriptor: "ObecnaMetodikaPorov" goes to "VecnaHodnotaOstatni" but "ObecnaMetodikaACPorov" to
// "PorovnavaciTrh", and "ObecnaMetodikaPozVolna" goes to "VecnaHodnotaOstatni" but
// "ObecnaMetodikaACPozVolna" to "PozemkyAll". Each spelling therefore needs its own pair.
const LegacyNamePair kGvMethodMap[] = {
    {"Vyhl053Ob", "VecnaHodnota"},
    {"Vyhl053Br", "VecnaHodnota"},
    {"Vyhl053Pr", "VecnaHodnota"},
    {"Vyhl364Ob", "VecnaHodnota"},
    {"Vyhl364Br", "VecnaHodnota"},
    {"Vyhl364Pr", "VecnaHodnota"},
    {"Vyhl337Ob", "VecnaHodnota"},
    {"Vyhl337Br", "VecnaHodnota"},
    {"Vyhl337Pr", "VecnaHodnota"},
    {"Vyhl457Ob", "VecnaHodnota"},
    {"Vyhl457Br", "VecnaHodnota"},
    {"Vyhl457Pr", "VecnaHodnota"},
    {"Vyhl457ObPoz", "VecnaHodnota"},
    {"Vyhl457VynosAdminMD", "VecnaHodnota"},
    {"Vyhl337ObPoz", "VecnaHodnota"},
    {"Vyhl337VynosAdminMD", "VecnaHodnota"},
    {"Vyhl523Br", "VecnaHodnota"},
    {"Vyhl523Pr", "VecnaHodnota"},
    {"Vyhl523ObPoz", "VecnaHodnota"},
    {"Vyhl523VynosAdminMD", "VecnaHodnota"},
    {"ObecnaMetodikaObTHU", "VecnaHodnota"},
    {"ObecnaMetodikaObAC", "VecnaHodnota"},
    {"ObecnaMetodikaOstatniObTHU", "VecnaHodnota"},
    {"ObecnaMetodikaOstatniObAC", "VecnaHodnota"},
    {"ObecnaMetodikaObSimple", "VecnaHodnota"},
    {"ObecnaMetodikaACObAC", "VecnaHodnota"},
    {"ObecnaMetodikaACObTHU", "VecnaHodnota"},
    {"ObecnaMetodikaACOstatniObTHU", "VecnaHodnota"},
    {"ObecnaMetodikaACOstatniObAC", "VecnaHodnota"},
    {"ObecnaMetodikaACVecnaVolna", "VecnaHodnota"},
    {"ObecnaMetodikaObSimpleAC", "VecnaHodnota"},
    {"ObecnaMetodikaACVyhlACOb", "VecnaHodnota"},
    {"ObecnaMetodikaVecnaVolna", "VecnaHodnota"},
    {"Vyhl053Pz", "VecnaHodnotaOstatni"},
    {"Vyhl364Pz", "VecnaHodnotaOstatni"},
    {"Vyhl337Pz", "VecnaHodnotaOstatni"},
    {"Vyhl457Pz", "VecnaHodnotaOstatni"},
    {"Vyhl523Pz", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozemkyPM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozemkyTP", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozemkyIM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozemkySIM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozemkyCM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozVyhl", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACPozemkyPM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACPozemkyTP", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACPozemkyIM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACPozemkySIM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACPozemkyCM", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACPozVyhl", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPozVolna", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPr", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaPorov", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaBr", "VecnaHodnotaOstatni"},
    {"ObecnaMetodikaACVyhlACPz", "VecnaHodnotaOstatni"},
    {"Porosty4Pozemky424MD", "VecnaHodnotaOstatni"},
    {"Byt199PrislusenstviPozemkyMD", "VecnaHodnotaPrislusenstvi"},
    {"ObecnaMetodikaPrislusenstviAC", "VecnaHodnotaPrislusenstvi"},
    {"ObecnaMetodikaPrislusenstviTHU", "VecnaHodnotaPrislusenstvi"},
    {"ObecnaMetodikaACPrislusenstviAC", "VecnaHodnotaPrislusenstvi"},
    {"ObecnaMetodikaACPrislusenstviTHU", "VecnaHodnotaPrislusenstvi"},
    {"Byt053PrislusenstviObjektyMD", "ObjektyAllPrislusenstvi"},
    {"Byt053PrislusenstviPozemkyMD", "ObjektyAllPrislusenstvi"},
    {"Byt053PrislusenstviBremenaMD", "ObjektyAllPrislusenstvi"},
    {"Byt364PrislusenstviObjektyMD", "ObjektyAllPrislusenstvi"},
    {"Byt364PrislusenstviPozemkyMD", "ObjektyAllPrislusenstvi"},
    {"Byt364PrislusenstviBremenaMD", "ObjektyAllPrislusenstvi"},
    {"Byt337PrislusenstviObjektyMD", "ObjektyAllPrislusenstvi"},
    {"Byt337PrislusenstviPozemkyMD", "ObjektyAllPrislusenstvi"},
    {"Byt337PrislusenstviBremenaMD", "ObjektyAllPrislusenstvi"},
    {"MultiByt053MD", "ObjektyAllPrislusenstvi"},
    {"MultiByt364MD", "ObjektyAllPrislusenstvi"},
    {"MultiByt337MD", "ObjektyAllPrislusenstvi"},
    {"ObecnaMetodikaVynos", "VynosTrh"},
    {"ObecnaMetodikaACVynos", "VynosTrh"},
    {"ObecnaMetodikaVynosVolna", "VynosTrh"},
    {"ObecnaMetodikaACVynosVolna", "VynosTrh"},
    {"ObecnaMetodikaACPorov", "PorovnavaciTrh"},
    {"ObecnaMetodikaACBr", "PorovnavaciTrh"},
    {"ObecnaMetodikaACPr", "PorovnavaciTrh"},
    {"ObecnaMetodikaACPS", "PorovnavaciTrh"},
    {"ObecnaMetodikaACBrAC", "PorovnavaciTrh"},
    {"ObecnaMetodikaPorovVolna", "PorovnavaciTrh"},
    {"ObecnaMetodikaACPorovVolna", "PorovnavaciTrh"},
    {"ObecnaMetodikaACPozVolna", "PozemkyAll"},
    kNameMapEnd,
};

// Variants.
#define TAXARO_LEGACY_YIELD_VARIANTS                        \
  {"VYNOSOVA_HODNOTA_HS_VAR0", "VYNOSOVA_HODNOTA_VAR0"},     \
  {"VYNOSOVA_HODNOTA_HS_VAR1", "VYNOSOVA_HODNOTA_VAR1"},     \
  {"VYNOSOVA_HODNOTA_HS_VAR2", "VYNOSOVA_HODNOTA_VAR2"},     \
  {"VYNOSOVA_HODNOTA_HS_VAR3", "VYNOSOVA_HODNOTA_VAR3"},     \
  {"VYNOSOVA_HODNOTA_HS_VAR4", "VYNOSOVA_HODNOTA_VAR4"},     \
  {"VYNOSOVA_HODNOTA_HS_VAR5", "VYNOSOVA_HODNOTA_VAR5"}
// Like the yield list above, this expands to six pairs without a trailing comma, so the map using
// it writes the comma itself. A change here reaches the Hb, Bh, Rf and Bw maps, but not the Sp and
// Mb maps, which spell their HSK pairs out and also have "Ing stavba HSK".
#define TAXARO_LEGACY_HSK_VARIANTS      \
  {"Hala HSK", "Vecna THU"},            \
  {"Budova HSK", "Vecna THU"},          \
  {"Domek HSK", "Vecna THU"},           \
  {"Chata HSK", "Vecna THU"},           \
  {"Garáž HSK"_cp, "Vecna THU"},        \
  {"Vedlejsi stavba HSK", "Vecna THU"}

// The building kinds all become "Vecna THU", so the old kind cannot be told from the new variant
// name. "Hala" and "Hala HSK" both need a pair because a lookup never matches on a prefix. Yield
// variants keep their digit, "VYNOSOVA_HODNOTA_HS_VAR3" becoming "VYNOSOVA_HODNOTA_VAR3", except
// for the HS06 one, which goes to the BD variant.
const LegacyNamePair kSpVariantMap[] = {
    {"Byt v budově"_cp, "Vecna THU"},
    {"Byt v hale", "Vecna THU"},
    {"Hala", "Vecna THU"},
    {"Budova", "Vecna THU"},
    {"Hala HSK", "Vecna THU"},
    {"Budova HSK", "Vecna THU"},
    {"Domek HSK", "Vecna THU"},
    {"Chata HSK", "Vecna THU"},
    {"Garáž HSK"_cp, "Vecna THU"},
    {"Ing stavba HSK", "Vecna THU"},
    {"Uprava", "Vecna THU"},
    {"Vedlejsi stavba", "Vecna THU"},
    {"Věcná hodnota dle THU"_cp, "Vecna THU"},
    {"Vedlejsi stavba HSK", "Vecna THU"},
    {"Studna", "Vecna THU"},
    {"Garáž"_cp, "Vecna THU"},
    TAXARO_LEGACY_YIELD_VARIANTS,
    {"VYNOSOVA_HODNOTA_VAR_HS06", "VYNOSOVA_HODNOTA_VAR_BD"},
    kNameMapEnd,
};
// Yield variants are translated here although the method and section maps of this group have no
// yield entry.
const LegacyNamePair kHbVariantMap[] = {
    {"Věcná hodnota dle THU"_cp, "Vecna THU"},
    TAXARO_LEGACY_HSK_VARIANTS,
    TAXARO_LEGACY_YIELD_VARIANTS,
    kNameMapEnd,
};
// The same pairs as in kSpVariantMap without "Studna", plain "Garáž" and the HS06 yield variant;
// those three names would stay unchanged here.
const LegacyNamePair kMbVariantMap[] = {
    {"Byt v budově"_cp, "Vecna THU"},
    {"Byt v hale", "Vecna THU"},
    {"Hala", "Vecna THU"},
    {"Budova", "Vecna THU"},
    {"Hala HSK", "Vecna THU"},
    {"Budova HSK", "Vecna THU"},
    {"Domek HSK", "Vecna THU"},
    {"Chata HSK", "Vecna THU"},
    {"Garáž HSK"_cp, "Vecna THU"},
    {"Ing stavba HSK", "Vecna THU"},
    {"Uprava", "Vecna THU"},
    {"Vedlejsi stavba", "Vecna THU"},
    {"Věcná hodnota dle THU"_cp, "Vecna THU"},
    {"Vedlejsi stavba HSK", "Vecna THU"},
    TAXARO_LEGACY_YIELD_VARIANTS,
    kNameMapEnd,
};
// Consists of the two shared lists alone, twelve pairs. Unlike in kHbVariantMap, "Věcná hodnota
// dle THU" has no pair and keeps its old name.
const LegacyNamePair kBhVariantMap[] = {TAXARO_LEGACY_HSK_VARIANTS, TAXARO_LEGACY_YIELD_VARIANTS, kNameMapEnd};
// The old yield names are in lower case with a CKOM suffix, and case counts in the lookup. The
// digit is kept, so var2 becomes VAR2, and only 1 to 4 are covered.
const LegacyNamePair kCkVariantMap[] = {
    {"Věcná hodnota dle THU"_cp, "Vecna THU"},
    {"vynosova_hodnota_var1_CKOM", "VYNOSOVA_HODNOTA_VAR1"},
    {"vynosova_hodnota_var2_CKOM", "VYNOSOVA_HODNOTA_VAR2"},
    {"vynosova_hodnota_var3_CKOM", "VYNOSOVA_HODNOTA_VAR3"},
    {"vynosova_hodnota_var4_CKOM", "VYNOSOVA_HODNOTA_VAR4"},
    kNameMapEnd,
};
// Two old names lead to "VYNOSOVA_HODNOTA_VAR0": the RB variant and, through the shared list,
// "VYNOSOVA_HODNOTA_HS_VAR0". After conversion they can no longer be told apart.
const LegacyNamePair kRfVariantMap[] = {
    TAXARO_LEGACY_HSK_VARIANTS,
    {"Vecna RB", "Vecna THU"},
    {"VYNOSOVA_HODNOTA_VAR_RB", "VYNOSOVA_HODNOTA_VAR0"},
    TAXARO_LEGACY_YIELD_VARIANTS,
    kNameMapEnd,
};
// The spelling differs from pair to pair, "Vecna BAWAG" beside "Pozemky PM Bawag", and has to stay
// so because the comparison is case-sensitive. No old name is repeated between the shared lists
// and the pairs after them, so their order has no effect.
const LegacyNamePair kBwVariantMap[] = {
    TAXARO_LEGACY_HSK_VARIANTS,
    TAXARO_LEGACY_YIELD_VARIANTS,
    {"Vecna BAWAG", "Vecna THU"},
    {"Pozemky PM Bawag", "Pozemky PM"},
    {"POROVNAVACI_HODNOTA_VAR_BW", "POROVNAVACI_HODNOTA_VAR"},
    {"VYNOSOVA_HODNOTA_VAR_BAWAG", "VYNOSOVA_HODNOTA_VAR0"},
    kNameMapEnd,
};
#undef TAXARO_LEGACY_HSK_VARIANTS
#undef TAXARO_LEGACY_YIELD_VARIANTS

// "VYNOSOVA_HODNOTA_VAR1" stands twice; the first row wins.
const LegacyNamePair kGvVariantMap[] = {
    {"Ing stavba", "Vecna THU"},
    {"Vedlejsi stavba", "Vecna THU"},
    {"Vyhl053Pr", "Vecna THU"},
    {"Vyhl364Pr", "Vecna THU"},
    {"Vyhl337Pr", "Vecna THU"},
    {"Porosty 1", "Vecna THU"},
    {"Porosty 2", "Vecna THU"},
    {"Porosty 3", "Vecna THU"},
    {"Porosty 4", "Vecna THU"},
    {"Porosty 5", "Vecna THU"},
    {"Věcná břemena"_cp, "Vecna THU"},
    {"Věcná břemena 2"_cp, "Vecna THU"},
    {"Vecna THU", "Vecna THU"},
    {"Vecna simple", "Vecna THU"},
    {"Uprava", "Vecna THU"},
    {"Věcná hodnota stavby dle THU"_cp, "Vecna THU"},
    {"Vedlejší stavba"_cp, "Vecna THU"},
    {"Garáž"_cp, "Vecna THU"},
    {"Studna", "Vecna THU"},
    {"Venkovní úprava"_cp, "Vecna THU"},
    {"Jiná stavba"_cp, "Vecna THU"},
    {"Věcná hodnota příslušenství procentem"_cp, "Vecna THU"},
    {"Věcná hodnota dle THU"_cp, "Vecna THU"},
    {"Věcná hodnota jednotky dle THU"_cp, "Vecna THU"},
    {"Porosty 6", "Vecna THU"},
    {"Domek", "Vecna THU"},
    {"Rybnik", "Vecna THU"},
    {"Budova", "Vecna THU"},
    {"Hala", "Vecna THU"},
    {"Inženýrská stavba"_cp, "Vecna THU"},
    {"Rodinný dům"_cp, "Vecna THU"},
    {"Chata", "Vecna THU"},
    {"Byt v budově"_cp, "Vecna THU"},
    {"Byt v hale", "Vecna THU"},
    {"Byt v rodinném domě"_cp, "Vecna THU"},
    {"Nebytový prostor v budově"_cp, "Vecna THU"},
    {"Nebytový prostor v hale"_cp, "Vecna THU"},
    {"Nebytová jednotka v budově"_cp, "Vecna THU"},
    {"Nebytová jednotka v hale"_cp, "Vecna THU"},
    {"Nebyt v rodinném domě"_cp, "Vecna THU"},
    {"Skupina jednotek", "Vecna THU"},
    {"Hrbitov", "Vecna THU"},
    {"Jina stavba", "Vecna THU"},
    {"Stavba z více konstrukčních systémů"_cp, "Vecna THU"},
    {"Stavba s víceúčelovým užitím"_cp, "Vecna THU"},
    {"Hřbitovní stavby"_cp, "Vecna THU"},
    {"Stavba určená k odstranění"_cp, "Vecna THU"},
    {"Byt", "Vecna THU"},
    {"Kombinace nákladové a výnosové metody"_cp, "Vecna THU"},
    {"Rybniční stavby a vodní díla"_cp, "Vecna THU"},
    {"Skupina dvou a více jednotek"_cp, "Vecna THU"},
    {"VOLNA_METODA_VAR_VEC", "Vecna THU"},
    {"VOLNA_METODA_VAR_POR", "Vecna THU"},
    {"VOLNA_METODA_VAR_POZ", "Vecna THU"},
    {"VOLNA_METODA_VAR_VYN", "Vecna THU"},
    {"PorovAdminDomek1", "POROVNAVACI_HODNOTA_VAR"},
    {"PorovAdminDomek2", "POROVNAVACI_HODNOTA_VAR"},
    {"PorovAdminDomek3", "POROVNAVACI_HODNOTA_VAR"},
    {"PorovAdminByt1", "POROVNAVACI_HODNOTA_BD_VAR"},
    {"PorovAdminByt2", "POROVNAVACI_HODNOTA_BD_VAR"},
    {"PorovAdminByt3", "POROVNAVACI_HODNOTA_BD_VAR"},
    {"Pozemky", "Pozemky PM"},
    {"Pozemky 1", "Pozemky PM"},
    {"Pozemky 2", "Pozemky PM"},
    {"Pozemky 3", "Pozemky PM"},
    {"Pozemky 4", "Pozemky PM"},
    {"Pozemky 5", "Pozemky PM"},
    {"Pozemky 6", "Pozemky PM"},
    {"Pozemky 7", "Pozemky PM"},
    {"Pozemky 8", "Pozemky PM"},
    {"Pozemky 9", "Pozemky PM"},
    {"Pozemky 10", "Pozemky PM"},
    {"Pozemky 11", "Pozemky PM"},
    {"Pozemky 12", "Pozemky PM"},
    {"Pozemky 13", "Pozemky PM"},
    {"Pozemky TP", "Pozemky PM"},
    {"Pozemky IM", "Pozemky PM"},
    {"Pozemky SIM", "Pozemky PM"},
    {"Pozemky PM", "Pozemky PM"},
    {"Pozemky CM", "Pozemky PM"},
    {"POROVNAVACI_HODNOTA_POZ_UZSVM_VAR", "Pozemky PM"},
    {"Výnosová metoda 1"_cp, "VYNOSOVA_HODNOTA_VAR0"},
    {"VYNOSOVA_HODNOTA_VAR1", "VYNOSOVA_HODNOTA_VAR0"},
    {"Výnosová metoda 2"_cp, "VYNOSOVA_HODNOTA_VAR1"},
    {"VYNOSOVA_HODNOTA_VAR1", "VYNOSOVA_HODNOTA_VAR1"},
    {"Výnosová metoda 3"_cp, "VYNOSOVA_HODNOTA_VAR2"},
    {"VYNOSOVA_HODNOTA_VAR2", "VYNOSOVA_HODNOTA_VAR2"},
    {"Výnosová metoda 4"_cp, "VYNOSOVA_HODNOTA_VAR3"},
    {"VYNOSOVA_HODNOTA_VAR3", "VYNOSOVA_HODNOTA_VAR3"},
    {"VYNOSOVA_HODNOTA_VAR4", "VYNOSOVA_HODNOTA_VAR4"},
    {"VYNOSOVA_HODNOTA_VAR5", "VYNOSOVA_HODNOTA_VAR5"},
    kNameMapEnd,
};

// Sections.
const LegacyNamePair kSpSectionMap[] = {
    {"ObjektySporitelna", "ObjektyAll"},
    {"ObjektyOstatniSporitelna", "ObjektyAllOstatni"},
    {"PrislusenstviSporitelna", "ObjektyAllPrislusenstvi"},
    {"SporitelnaPozemky", "PozemkyAll"},
    {"SporitelnaPorovnání"_cp, "PorovnaniAll"},
    {"SporitelnaVýnosy"_cp, "VynosovaAll"},
    kNameMapEnd,
};
// Has the same reach as kHbMethodMap, buildings and comparison; a land or yield section would keep
// its old name.
const LegacyNamePair kHbSectionMap[] = {{"ObjektyHB", "ObjektyAll"}, {"HBPorovnání"_cp, "PorovnaniAll"}, kNameMapEnd};
// Section names and method descriptors are different sets: "ZEvidPozemky" is found here and
// "ZEvidPz" in kMbMethodMap. Looking a name up in the wrong map gives null, not an error.
const LegacyNamePair kMbSectionMap[] = {
    {"ObjektyZEvid", "ObjektyAll"},
    {"ZEvidPozemky", "PozemkyAll"},
    {"ZEvidPorovnání"_cp, "PorovnaniAll"},
    {"ZEvidVýnosy"_cp, "VynosovaAll"},
    kNameMapEnd,
};
// The objects section carries the bank's name at its end and the others at their start, so the old
// names follow no single pattern.
const LegacyNamePair kBhSectionMap[] = {
    {"ObjektyBrandhof", "ObjektyAll"},
    {"BrandhofPozemky", "PozemkyAll"},
    {"BrandhofPorovnání"_cp, "PorovnaniAll"},
    {"BrandhofVýnosy"_cp, "VynosovaAll"},
    kNameMapEnd,
};
const LegacyNamePair kRfSectionMap[] = {
    {"ObjektyRaiffeisen", "ObjektyAll"},
    {"RaiffeisenPozemky", "PozemkyAll"},
    {"RaiffeisenPorovnání"_cp, "PorovnaniAll"},
    {"RaiffeisenVýnosy"_cp, "VynosovaAll"},
    kNameMapEnd,
};
const LegacyNamePair kBwSectionMap[] = {
    {"ObjektyBawag", "ObjektyAll"},
    {"BawagPozemky", "PozemkyAll"},
    {"BawagPorovnání"_cp, "PorovnaniAll"},
    {"BawagVýnosy"_cp, "VynosovaAll"},
    kNameMapEnd,
};
// Keeps main, other and accessory objects in three sections, as kSpSectionMap does, whereas the
// Mb, Bh, Rf and Bw maps have a single objects section.
const LegacyNamePair kCkSectionMap[] = {
    {"ObjektyCKOM", "ObjektyAll"},
    {"ObjektyOstatniCKOM", "ObjektyAllOstatni"},
    {"PrislusenstviCKOM", "ObjektyAllPrislusenstvi"},
    {"CKOMPozemky", "PozemkyAll"},
    {"CKOMPorovnání"_cp, "PorovnaniAll"},
    {"CKOMVýnosy"_cp, "VynosovaAll"},
    kNameMapEnd,
};

namespace {

// Has no end pair on purpose: GvSections copies these pairs to the front of its map, and an end
// pair among them would hide the decree names that follow. Similar names differ in target:
// "ObecnaMetodikaBřemena" goes to "ObjektyAll", "ObecnaMetodikaACBřemena" to "PorovnaniAll", and
// "ObecnaMetodikaACBřemenaAC" to "ObjektyAll" again.
const LegacyNamePair kGvNamedSections[] = {
    {"ObjektyObecnaMetodika", "ObjektyAll"},
    {"ObjektyOstatniObecnaMetodika", "ObjektyAllOstatni"},
    {"PrislusenstviObecnaMetodika", "ObjektyAllPrislusenstvi"},
    {"ObecnaMetodikaPozemky", "PozemkyAll"},
    {"ObecnaMetodikaPorosty", "PozemkyAll"},
    {"ObecnaMetodikaRybniky", "PozemkyAll"},
    {"ObecnaMetodikaVýnosy"_cp, "VynosovaAll"},
    {"ObecnaMetodikaPorovnání"_cp, "PorovnaniAll"},
    {"ObecnaMetodikaBřemena"_cp, "ObjektyAll"},
    {"ObjektyObecnaMetodikaAC", "ObjektyAll"},
    {"ObjektyOstatniObecnaMetodikaAC", "ObjektyAllOstatni"},
    {"PrislusenstviObecnaMetodikaAC", "ObjektyAllPrislusenstvi"},
    {"ObecnaMetodikaACPozemky", "PozemkyAll"},
    {"ObecnaMetodikaACRybniky", "PozemkyAll"},
    {"ObecnaMetodikaACVýnosy"_cp, "VynosovaAll"},
    {"ObecnaMetodikaACPorovnání"_cp, "PorovnaniAll"},
    {"ObecnaMetodikaACBřemena"_cp, "PorovnaniAll"},
    {"ObecnaMetodikaACObjektyAC", "ObjektyAll"},
    {"ObecnaMetodikaACObjektyACPozemkyAC", "PozemkyAll"},
    {"ObecnaMetodikaACPravoStavby", "ObjektyAll"},
    {"ObecnaMetodikaACBřemenaAC"_cp, "ObjektyAll"},
};

// The decree numbers of the section map in its order, and those without a ponds section.
constexpr const char* kGvSectionDecrees[] = {"178", "295", "279", "127", "173", "338", "325", "540", "452", "640",
                                             "617", "76",  "003", "456", "460", "387", "450", "441", "199", "345",
                                             "053", "443", "188", "488", "364", "337", "457", "523"};
// The numbers must be spelled as in kGvSectionDecrees, because texts are compared: "53" would not
// exclude "053".
constexpr std::string_view kGvDecreesWithoutPonds[] = {"053", "364", "337", "457", "523"};

// Answers true for a number it does not know, so a decree newly added to the list gets a ponds
// section unless it is also entered above.
bool HasPondsSection(std::string_view decree) {
  for (std::string_view without : kGvDecreesWithoutPonds)
    if (decree == without) return false;
  return true;
}

// The names live as long as the map, which lives for the whole run.
struct GvSections {
  // Builds 240 pairs and the end pair: 21 fixed ones, then eight for each of 28 decrees less the
  // five missing ponds sections, which makes 219.
  GvSections() {
    for (const LegacyNamePair& pair : kGvNamedSections) pairs.push_back(pair);
    for (const char* decree : kGvSectionDecrees) {
      // A std::string is needed for the joins below, as two character pointers cannot be added.
      const std::string n = decree;
      Add("Objekty" + n, "ObjektyAll");
      Add("PravoStavby" + n, "ObjektyAll");
      // Here the number stands inside the name: decree 178 gives "Vyhl178PS" and, on the next
      // line, "Vyhl178Pr".
      Add("Vyhl" + n + "PS", "ObjektyAll");
      Add("Vyhl" + n + "Pr", "ObjektyAll");
      // For 053 no "Rybniky053" is made, so such a section name would find no pair and stay as it
      // is.
      if (HasPondsSection(n)) Add("Rybniky" + n, "ObjektyAll");
      // The _cp text is made a string first so that the number can be appended. This is the one
      // decree section that goes to "PorovnaniAll".
      Add(std::string("Břemena"_cp) + n, "PorovnaniAll");
      Add("Pozemky" + n, "PozemkyAll");
      // Growths of a decree go with the objects, while "ObecnaMetodikaPorosty" in the fixed list
      // goes to "PozemkyAll".
      Add("Porosty" + n, "ObjektyAll");
    }
    // Has to come after the last Add, since the lookup would not see a pair appended behind it.
    pairs.push_back(kNameMapEnd);
  }
  // Takes over the old name but stores only the pointer to the new one, so newName must outlive
  // the map; the constructor passes string literals.
  void Add(std::string oldName, const char* newName) {
    names.push_back(std::move(oldName));
    // The pointer is taken from the stored string, not from the parameter, which was moved from
    // and ends with the call.
    pairs.push_back({names.back().c_str(), newName});
  }

  // A deque leaves its elements in place when it grows at the end, so the pointers in pairs remain
  // valid. In a vector the strings would move, and a short one such as "Objekty178" may keep its
  // characters inside the string object itself. A copy of the whole struct would still point into
  // the names of the original.
  std::deque<std::string> names;
  // May move its pairs while growing, which does no harm because its address is first handed out
  // after the constructor has finished.
  std::vector<LegacyNamePair> pairs;
};

}  // namespace

const LegacyNamePair* GvSectionMap() {
  // Built on the first call, under the language's guarantee that only one thread does it; later
  // calls, such as those for the other general rows, reuse it.
  static const GvSections sections;
  return sections.pairs.data();
}
