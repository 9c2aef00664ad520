/*
 * Gives the profile lists their sort order, which also decides which entries count as duplicates.
 */
#include "report/engine/profiles/ProfileEntries.h"

#include "platform/rtl/files/Stream.h"

TVariantaSablony::TVariantaSablony() : TPredekSablonyAVarianty(kVarianta) {}

// Defined here, where TMemoryStream is complete, because deleting Text needs its full type.
TVariantaSablony::~TVariantaSablony() = default;

int CompareSablony(const TSablona& a, const TSablona& b) { return str_cmp(a.Nazev.c_str(), b.Nazev.c_str()); }

int CompareVarianty(const TVariantaSablony& a, const TVariantaSablony& b) {
  const int byName = str_cmp(a.Nazev.c_str(), b.Nazev.c_str());
  if (byName != 0) return byName;
  // Equal names may coexist under different templates.
  if (a.IdSablony == b.IdSablony) return 0;
  return a.IdSablony < b.IdSablony ? -1 : 1;
}

int CompareProfily(const TProfil& a, const TProfil& b) { return str_cmp(a.Nazev.c_str(), b.Nazev.c_str()); }
