/*
 * Ties the code of an older methodology to the number, hook and name maps used to convert it.
 * FindLegacyMethodology walks the table to a row, and that row's method, variant or section map
 * can then be handed to MapLegacyName. The table is built on its first use and stays unchanged, so
 * row pointers hold for the rest of the run. Both walks rely on a null end entry instead of a
 * length.
 */
#include "services/banks/legacy/LegacyMethodologyTable.h"

#include "services/banks/legacy/HbGroupHook.h"
#include "services/banks/legacy/LegacyClassMaps.h"
#include "services/banks/legacy/LegacyHooks.h"
#include "services/banks/legacy/LegacyNameMaps.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr char kTaxaroAc[] = "Taxaro AC";

// A row of the general set: the general methodologies and the decrees.
LegacyMethodologyRow LegacyGeneralRow(const char* code) {
  // The section map comes from a call because it is assembled at run time; each general row gets
  // the same pointer. The number 11 is also that of REV_SPORITELNA, so it does not identify the
  // general set.
  return {code, kTaxaroAc, 11, GeneralReviewHook, kGvClassMap, kGvMethodMap, kGvVariantMap, GvSectionMap()};
}

// Keeps a code findable with its display name though nothing can be converted; the hook and maps
// are null. With a null code it also makes the end row.
LegacyMethodologyRow LegacyRowWithoutConversion(const char* code, const char* displayName) {
  return {code, displayName, kNoLegacyConversion, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// Members share the hook and maps and differ by code and number: the two rows displayed as ČSOB
// have 23 and 22.
LegacyMethodologyRow LegacyHbGroupRow(const char* code, const char* displayName, std::int16_t number) {
  return {code, displayName, number, HbGroupReviewHook, kHbClassMap, kHbMethodMap, kHbVariantMap, kHbSectionMap};
}

}  // namespace

// The decree numbers stand as the old files wrote them: 003 and 053 with their leading zeros,
// 76 with two digits.
const LegacyMethodologyRow* LegacyMethodologyTable() {
  static const LegacyMethodologyRow rows[] = {
      {"REV_SPORITELNA", "Horácká spořitelna"_cp, 11, SporitelnaReviewHook, kSpClassMap, kSpMethodMap, kSpVariantMap,
       kSpSectionMap},
      LegacyRowWithoutConversion("REV_KB", "Komerční banka"_cp),
      LegacyHbGroupRow("REV_HYPOTECNI_BANKA", "Hypoteční banka"_cp, 21),
      LegacyRowWithoutConversion("REV_ZB", "Živnostenská banka"_cp),
      LegacyRowWithoutConversion("REV_OM", "Obecná metodika"_cp),
      LegacyHbGroupRow("REV_CSOB", "ČSOB"_cp, 23),
      LegacyHbGroupRow("REV_CMSS", "Českomoravská stavební spořitelna"_cp, 25),
      LegacyHbGroupRow("REV_CSOB_HYPO", "ČSOB"_cp, 22),
      {"REV_ZEVID", "zEvid", 61, ZEvidReviewHook, kMbClassMap, kMbMethodMap, kMbVariantMap, kMbSectionMap},
      {"REV_BRANDHOF", "Brandhof bank", 41, BrandhofReviewHook, kBhClassMap, kBhMethodMap, kBhVariantMap,
       kBhSectionMap},
      {"REV_CKOM", "Česká komora odhadců majetku"_cp, 81, CkomReviewHook, kCkClassMap, kCkMethodMap, kCkVariantMap,
       kCkSectionMap},
      {"REV_RAIFFEISEN", "Raiffeisen bank", 31, RaiffeisenReviewHook, kRfClassMap, kRfMethodMap, kRfVariantMap,
       kRfSectionMap},
      {"REV_BAWAG", "Max banka", 51, BawagReviewHook, kBwClassMap, kBwMethodMap, kBwVariantMap, kBwSectionMap},
      LegacyGeneralRow("REV_OBECNA_METODIKA"),
      LegacyGeneralRow("REV_OBECNA_METODIKA_AC"),
      LegacyGeneralRow("REV_VYHLASKA178"),
      LegacyGeneralRow("REV_VYHLASKA295"),
      LegacyGeneralRow("REV_VYHLASKA279"),
      LegacyGeneralRow("REV_VYHLASKA127"),
      LegacyGeneralRow("REV_VYHLASKA173"),
      LegacyGeneralRow("REV_VYHLASKA338"),
      LegacyGeneralRow("REV_VYHLASKA325"),
      LegacyGeneralRow("REV_VYHLASKA540"),
      LegacyGeneralRow("REV_VYHLASKA452"),
      LegacyGeneralRow("REV_VYHLASKA640"),
      LegacyGeneralRow("REV_VYHLASKA617"),
      LegacyGeneralRow("REV_VYHLASKA76"),
      LegacyGeneralRow("REV_VYHLASKA003"),
      LegacyGeneralRow("REV_VYHLASKA456"),
      LegacyGeneralRow("REV_VYHLASKA460"),
      LegacyGeneralRow("REV_VYHLASKA364"),
      LegacyGeneralRow("REV_VYHLASKA387"),
      LegacyGeneralRow("REV_VYHLASKA450"),
      LegacyGeneralRow("REV_VYHLASKA441"),
      LegacyGeneralRow("REV_VYHLASKA199"),
      LegacyGeneralRow("REV_VYHLASKA053"),
      LegacyGeneralRow("REV_VYHLASKA443"),
      LegacyGeneralRow("REV_VYHLASKA457"),
      LegacyGeneralRow("REV_VYHLASKA188"),
      LegacyGeneralRow("REV_VYHLASKA488"),
      LegacyGeneralRow("REV_VYHLASKA424"),
      LegacyGeneralRow("REV_VYHLASKA337"),
      LegacyRowWithoutConversion(nullptr, nullptr),
  };
  return rows;
}

// Codes are unique; were they not, the last equal row would answer.
const LegacyMethodologyRow* FindLegacyMethodology(std::string_view code) {
  const LegacyMethodologyRow* found = nullptr;
  // The null code must stop the loop before the comparison, which would otherwise build a string
  // view from null. Whole texts are compared, so "REV_CSOB" does not match "REV_CSOB_HYPO".
  for (const LegacyMethodologyRow* row = LegacyMethodologyTable(); row->code; ++row)
    if (row->code == code) found = row;
  return found;
}

// Compares the map's address, not its contents.
bool IsHbGroupRow(const LegacyMethodologyRow& row) { return row.classMap == kHbClassMap; }

const char* MapLegacyName(const LegacyNamePair* map, std::string_view oldName) {
  // A null map, as in rows without conversion, gives null at once.
  for (const LegacyNamePair* pair = map; pair && pair->oldName; ++pair)
    if (pair->oldName == oldName) return pair->newName;
  return nullptr;
}
