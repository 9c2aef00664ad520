/*
 * Gives seven sets of old methodologies one shared conversion, steered by a constant
 * LegacyHookKind for each set. The public hooks only pass their kind to RunLegacyHook, which
 * splits on the old class: with one, ConvertLegacyCodes swaps a single value through a code table;
 * without one, CloseLegacyConversion finishes the document from its "Obsolete" record and its
 * first title deed. The closing call must come after the records and deeds are read, because it
 * copies from them. Codes that a table lacks pass through unchanged.
 */
#include "services/banks/legacy/LegacyHooks.h"

#include "services/banks/legacy/LegacyTextJoin.h"
#include "core/classes/KXVariant.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

// A code table: pairs of old and new codes, searched from the top, ended by kLegacyCodeEnd.
struct LegacyCodePair {
  // Signed so that the end mark fits, but compared as unsigned: an old code of -1 would match
  // 4294967295, the number that stands for each oversized value.
  std::int32_t oldCode;
  std::int32_t newCode;
};
// Every table needs this row, or 255 where the search runs with byteCodes, since the search has no
// other bound.
constexpr std::int32_t kLegacyCodeEnd = -65534;

// Sporitelna's table names the old type 6 twice; the first pair wins.
const LegacyCodePair kSporitelnaPropertyTypes[] = {
    {100, 11},  {101, 41},
    {102, 51},  {103, 21},
    {1031, 21}, {104, 36},
    {6, 71},    {106, 72},
    {107, 173}, {105, 61},
    {150, 125}, {0, 11},
    {1, 41},    {2, 51},
    {3, 21},    {31, 21},
    {4, 36},    {6, 173},
    {7, 173},   {5, 61},
    {81, 171},  {82, 172},
    {51, 125},  {52, 125},
    {53, 125},  {54, 125},
    {55, 125},  {56, 125},
    {57, 125},  {58, 125},
    {59, 125},  {60, 125},
    {61, 125},  {62, 125},
    {63, 125},  {64, 125},
    {65, 125},  {66, 125},
    {67, 125},  {68, 125},
    {69, 125},  {70, 125},
    {71, 125},  {72, 125},
    {99, 161},  {kLegacyCodeEnd, 0},
};
const LegacyCodePair kBrandhofPropertyTypes[] = {
    {1, 11},  {2, 12},  {3, 21},   {4, 21},  {5, 139}, {6, 139}, {7, 131},
    {8, 141}, {9, 139}, {10, 139}, {11, 41}, {12, 42}, {13, 43}, {14, 161},
    {15, 22}, {16, 83}, {17, 35},  {18, 36}, {19, 32}, {20, 33}, {kLegacyCodeEnd, 0},
};
const LegacyCodePair kZEvidPropertyTypes[] = {
    {1001, 11}, {1002, 12}, {1, 41}, {2, 51}, {1031, 21}, {1032, 21}, {4, 36}, {6, 71}, {5, 61}, {kLegacyCodeEnd, 0},
};
const LegacyCodePair kCkomPropertyTypes[] = {
    {0, 11}, {1, 41}, {2, 51}, {3, 21}, {4, 36}, {6, 173}, {5, 61}, {53, 121}, {72, 125}, {kLegacyCodeEnd, 0},
};
const LegacyCodePair kRaiffeisenPropertyTypes[] = {
    {6, 173}, {3, 21}, {1, 41}, {5, 61}, {0, 11}, {2, 51}, {kLegacyCodeEnd, 0},
};
// A pair to 0 is not the same as no pair: 8 is rewritten as 0, while 59, which has no row, stays
// 59.
const LegacyCodePair kBawagPropertyTypes[] = {
    {0, 11},   {1, 12},   {2, 21},   {3, 11},   {4, 32},   {5, 33},
    {6, 35},   {7, 36},   {8, 0},    {9, 0},    {10, 151}, {11, 152},
    {12, 0},   {13, 161}, {14, 162}, {15, 163}, {16, 164}, {17, 141},
    {18, 142}, {19, 143}, {20, 144}, {21, 41},  {22, 42},  {23, 43},
    {24, 51},  {25, 52},  {26, 53},  {27, 71},  {28, 72},  {29, 0},
    {30, 0},   {31, 0},   {32, 0},   {33, 0},   {34, 0},   {35, 0},
    {36, 0},   {37, 131}, {38, 132}, {39, 133}, {40, 135}, {41, 136},
    {42, 137}, {43, 138}, {44, 139}, {45, 111}, {46, 112}, {47, 113},
    {48, 114}, {49, 115}, {50, 116}, {51, 121}, {52, 124}, {53, 122},
    {54, 123}, {55, 125}, {56, 0},   {57, 0},   {58, 0},   {kLegacyCodeEnd, 0},
};
const LegacyCodePair kGeneralPropertyTypes[] = {
    {0, 11}, {1, 41}, {2, 51}, {3, 21}, {4, 36}, {5, 61}, {50, 121}, {kLegacyCodeEnd, 0},
};
const LegacyCodePair kLegacyBuildingTypes[] = {{0, 1}, {1, 2}, {2, 4}, {kLegacyCodeEnd, 0}};
// The same three new codes as above, reached from 11 to 13; old 0 to 2 have no pair here and stay
// as they are.
const LegacyCodePair kBawagBuildingTypes[] = {{11, 1}, {12, 2}, {13, 4}, {kLegacyCodeEnd, 0}};
// The old single purpose becomes the bit of a set of purposes; the empty 255 ends the table,
// so an empty purpose stays empty.
const LegacyCodePair kLegacyLoanPurposes[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {255, 0}};
const LegacyCodePair kCkomMethodology[] = {{2816, 81}, {kLegacyCodeEnd, 0}};

// Every old construction code n from 0 to 26 becomes n + 1.
struct SporitelnaConstructionTable {
  SporitelnaConstructionTable() {
    for (std::int32_t n = 0; n <= 26; ++n) pairs[n] = {n, n + 1};
    // The end row takes the last of the 28 places, right after 26 with its new code 27. It stops
    // the search only when byteCodes is set; otherwise the search would run past the array.
    pairs[27] = {255, 0};
  }
  LegacyCodePair pairs[28];
};
const LegacyCodePair* SporitelnaConstructions() {
  static const SporitelnaConstructionTable table;
  return table.pairs;
}

// With byteCodes, 255 ends a table as well as the usual mark. A table with a real code 255 must
// therefore be searched without it, and one that ends with 255 must be searched with it.
bool IsLegacyTableEnd(const LegacyCodePair& pair, bool byteCodes) {
  return pair.oldCode == kLegacyCodeEnd || (byteCodes && pair.oldCode == 255);
}

// The value's new code when a pair names it; the value is compared as unsigned, 4294967295 when
// it does not fit in 32 bits, and the new code is written as an unsigned 32-bit value.
void MapLegacyCode(void* valueSlot, const LegacyCodePair* table, bool byteCodes) {
  auto* value = static_cast<TKXVariant*>(valueSlot);
  if (!value) return;
  // Oversized values are held at the top of the range rather than cut, so 4294967296 does not turn
  // into code 0, which Sporitelna's table would convert to 11.
  const std::uint32_t old = value->unsignedValue > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(value->unsignedValue);
  // The end row is recognised before its code is compared, so a loan purpose of 255 stays 255 and
  // does not become the 0 beside it.
  for (const LegacyCodePair* pair = table; !IsLegacyTableEnd(*pair, byteCodes); ++pair)
    if (std::uint32_t(pair->oldCode) == old) {
      *value = std::uint32_t(pair->newCode);
      return;
    }
}

bool IsLegacyKey(const char* oldClass, const char* oldLabel, const char* keyClass, const char* keyLabel) {
  return std::strcmp(oldClass, keyClass) == 0 && std::strcmp(oldLabel, keyLabel) == 0;
}

// What a hook of the family does: its tables and its closing steps.
struct LegacyHookKind {
  // This table and the next are searched without a null check, so every kind must name both.
  const LegacyCodePair* propertyTypes;
  const LegacyCodePair* buildingTypes;
  bool loanPurpose;
  const LegacyCodePair* methodology;
  bool constructions;
  bool joinObsoleteTexts;  // T1
  bool joinGeneralTexts;   // T2
  bool markMethods;        // M
  const char* heating;     // M+: the heating source of the current state, null for M alone
  // Read only when heating is set, and then it must be set too.
  const char* heatingFuture;
  bool prices;           // P
  const char* deedName;  // N: the item of the first title deed that names the deeds
};

// Class and label must both match, and a value that no branch takes keeps its old code. The same
// happens when the kind switches a step off: with loanPurpose false the purpose is left as read.
void ConvertLegacyCodes(const LegacyHookKind& kind, const char* oldClass, const char* oldLabel, void* value) {
  if (IsLegacyKey(oldClass, oldLabel, "DC_REVIEW_DATA", "Typ nemovitosti"))
    return MapLegacyCode(value, kind.propertyTypes, false);
  if (IsLegacyKey(oldClass, oldLabel, "DC_REVIEW_DATA", "Typ stavby"))
    return MapLegacyCode(value, kind.buildingTypes, false);
  if (kind.loanPurpose && IsLegacyKey(oldClass, oldLabel, "DC_REVIEW_DATA", "Ucel uveru"))
    return MapLegacyCode(value, kLegacyLoanPurposes, true);
  if (kind.methodology && IsLegacyKey(oldClass, oldLabel, "DC_REVIEW_DATA", "Metodika"))
    return MapLegacyCode(value, kind.methodology, false);
  // The two equipment classes share one table, and byteCodes must be true for it because it ends
  // with 255.
  if (kind.constructions && (IsLegacyKey(oldClass, oldLabel, "DC_VECNA_VYBAVENI_ITEM", "Konstrukce") ||
                             IsLegacyKey(oldClass, oldLabel, "DC_VYBAVENI_ITEM", "Konstrukce")))
    return MapLegacyCode(value, SporitelnaConstructions(), true);
}

void MarkLegacyMethods(const LegacyHookKind& kind, TKXReview& document, TKXDataObject& obsolete) {
  for (bool future : {false, true}) {
    TKXDataObject* data = document.FindMethodData("SG_OBJEKTY", future);
    if (!data) continue;
    data->SetByte("OrigSource", 0);
    // A kind without a heating item stops here, so the construction characteristic is not taken
    // over either.
    if (!kind.heating) continue;
    // The construction items have fixed names, one for each state, whereas the heating names come
    // from the kind; only kCkomHook names two different ones.
    data->SetDword("Konstrukcni charakteristika", obsolete.GetDword(future ? "Konstrukce BS" : "Druh konstrukce"));
    data->SetDword("Vytapeni", obsolete.GetDword(future ? kind.heatingFuture : kind.heating));
  }
}

void CloseLegacyConversion(const LegacyHookKind& kind, TKXDataObject& root, TKXReview& document) {
  TKXDataObject* obsolete = root.GetDataObject("Obsolete");
  if (obsolete && kind.joinObsoleteTexts) {
    JoinLegacyTexts(root, "Nalez.Mistopis TXT", *obsolete, {"Situace 2", "Situace 3"});
    JoinLegacyTexts(root, "Nalez.Celkovy popis TXT", *obsolete,
                    {"Popis staveb 1", "Popis staveb 2", "Popis staveb 3", "Popis staveb 4", "Popis staveb 5"});
  }
  // Fills the same two findings texts as the step above. No kind sets both flags, so each text is
  // joined at most once in a conversion.
  if (obsolete && kind.joinGeneralTexts) {
    JoinLegacyTexts(root, "Nalez.Mistopis TXT", *obsolete, {"Podklady txt", "Situace 1"});
    JoinLegacyTexts(root, "Nalez.Celkovy popis TXT", *obsolete, {"Celkový popis"_cp});
  }
  if (obsolete && kind.markMethods) MarkLegacyMethods(kind, document, *obsolete);
  if (obsolete && kind.prices) {
    root.SetDouble("Rekapitulace.Obvykla cena SS", obsolete->GetDouble("Obvykla cena SS"));
    root.SetDouble("Rekapitulace.Obvykla cena BS", obsolete->GetDouble("Obvykla cena BS"));
    root.SetDouble("Rekapitulace.Kupni cena", obsolete->GetDouble("Kupni cena"));
  }
  // The deeds' name does not depend on the "Obsolete" record. The converter puts a new deed into
  // an empty list before this call, but the count is still tested because item 0 is read directly.
  TKXList* deeds = root.GetList("Listy vlastnictvi.Listy vlastnictvi");
  if (kind.deedName && deeds && deeds->GetCount())
    root.SetString("Listy vlastnictvi.Nazev",
                   static_cast<TKXDataObject*>(deeds->GetItem(0)->GetInternalData())->GetString(kind.deedName));
}

void RunLegacyHook(const LegacyHookKind& kind, TKXDataObject* data, const char* oldClass, const char* oldLabel,
                   void* valueSlot) {
  // The class decides what valueSlot points to: a variant when there is one, the document when it
  // is null. This test has to come before the cast below.
  if (oldClass) return ConvertLegacyCodes(kind, oldClass, oldLabel, valueSlot);
  if (data && valueSlot) CloseLegacyConversion(kind, *data, *static_cast<TKXReview*>(valueSlot));
}

// The values follow the field order of LegacyHookKind, so swapping two neighbouring flags in the
// struct would change what each kind does without a compile error. Only this kind converts
// construction codes.
const LegacyHookKind kSporitelnaHook = {kSporitelnaPropertyTypes,
                                        kLegacyBuildingTypes,
                                        true,
                                        nullptr,
                                        true,
                                        true,
                                        false,
                                        true,
                                        "Vytapeni",
                                        "Vytapeni",
                                        true,
                                        "Nazev"};
const LegacyHookKind kBrandhofHook = {
    kBrandhofPropertyTypes, kLegacyBuildingTypes, true, nullptr, false, true, false, true,
    "Vytapeni",             "Vytapeni",           true, "Nazev"};
const LegacyHookKind kZEvidHook = {kZEvidPropertyTypes, kLegacyBuildingTypes, true, nullptr, false, true, false, true,
                                   "Vytapeni",          "Vytapeni",           true, "Nazev"};
// The only kind with a methodology table, and the only one with a separate heating item for the
// future state.
const LegacyHookKind kCkomHook = {
    kCkomPropertyTypes, kLegacyBuildingTypes, true, kCkomMethodology, false, true, false, true,
    "Druh vytapeni",    "Druh vytapeni BS",   true, "Nazev"};
const LegacyHookKind kRaiffeisenHook = {kRaiffeisenPropertyTypes,
                                        kLegacyBuildingTypes,
                                        true,
                                        nullptr,
                                        false,
                                        true,
                                        false,
                                        true,
                                        "Vytapeni",
                                        "Vytapeni",
                                        true,
                                        "Nazev"};
// With null heating the methods only get OrigSource set to 0. No texts are joined, but the prices
// and the deeds' name are still taken over.
const LegacyHookKind kBawagHook = {kBawagPropertyTypes,
                                   kBawagBuildingTypes,
                                   true,
                                   nullptr,
                                   false,
                                   false,
                                   false,
                                   true,
                                   nullptr,
                                   nullptr,
                                   true,
                                   "Nazev"};
// Converts no loan purpose and leaves the methods and prices alone; it joins the general texts
// instead and takes the deeds' name from the item "LV".
const LegacyHookKind kGeneralHook = {kGeneralPropertyTypes,
                                     kLegacyBuildingTypes,
                                     false,
                                     nullptr,
                                     false,
                                     false,
                                     true,
                                     false,
                                     nullptr,
                                     nullptr,
                                     false,
                                     "LV"};

}  // namespace

// The unnamed parameters belong to the common hook signature and are not used by this family.
// Another set needs only its own kind and a wrapper of this form.
void SporitelnaReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                          TKXDataObject*, std::int32_t) {
  RunLegacyHook(kSporitelnaHook, data, oldClass, oldLabel, valueSlot);
}

void ZEvidReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                     TKXDataObject*, std::int32_t) {
  RunLegacyHook(kZEvidHook, data, oldClass, oldLabel, valueSlot);
}

void BrandhofReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                        TKXDataObject*, std::int32_t) {
  RunLegacyHook(kBrandhofHook, data, oldClass, oldLabel, valueSlot);
}

void CkomReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                    TKXDataObject*, std::int32_t) {
  RunLegacyHook(kCkomHook, data, oldClass, oldLabel, valueSlot);
}

void RaiffeisenReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                          TKXDataObject*, std::int32_t) {
  RunLegacyHook(kRaiffeisenHook, data, oldClass, oldLabel, valueSlot);
}

void BawagReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                     TKXDataObject*, std::int32_t) {
  RunLegacyHook(kBawagHook, data, oldClass, oldLabel, valueSlot);
}

void GeneralReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                       TKXDataObject*, std::int32_t) {
  RunLegacyHook(kGeneralHook, data, oldClass, oldLabel, valueSlot);
}
