/*
 * Keeps two replaceable sources of code tables and asks the installed one anew at each request, so
 * a table is never cached here.
 */
#include "appraisal/sections/recap/RecapitulationCodeBooks.h"

#include <utility>

namespace {

const BookCodeItem kRecapNoCodes[] = {{0, nullptr, nullptr, {nullptr, nullptr, nullptr}}};

// The local static is constructed on first use, so a source can be installed even during static
// initialisation.
TRecapitulationCodeBook& RecapPurchaseDocumentsSource() {
  static TRecapitulationCodeBook source;
  return source;
}

TRecapitulationCodeBook& RecapBankTechniciansSource() {
  static TRecapitulationCodeBook source;
  return source;
}

const BookCodeItem* RecapCodesOf(const TRecapitulationCodeBook& source) {
  // A missing source and a source that returns null both end in the empty table, so callers get a
  // non-null pointer.
  const BookCodeItem* table = source ? source() : nullptr;
  return table ? table : kRecapNoCodes;
}

}  // namespace

TRecapitulationCodeBook SetRecapPurchaseDocuments(TRecapitulationCodeBook source) {
  return std::exchange(RecapPurchaseDocumentsSource(), std::move(source));
}
TRecapitulationCodeBook SetRecapBankTechnicians(TRecapitulationCodeBook source) {
  return std::exchange(RecapBankTechniciansSource(), std::move(source));
}
const BookCodeItem* RecapPurchaseDocuments() { return RecapCodesOf(RecapPurchaseDocumentsSource()); }
const BookCodeItem* RecapBankTechnicians() { return RecapCodesOf(RecapBankTechniciansSource()); }
