/*
 * Keeps two replaceable sources of code tables for the recapitulation and asks the matching source
 * for its table on each read, so a newly set source counts from the next call.
 */
#include "appraisal/recap/RecapitulationCodeBooks.h"

namespace {

const BookCodeItem kRecapNoCodes[] = {{0, nullptr, nullptr, {nullptr, nullptr, nullptr}}};

TRecapitulationCodeBook& RecapPurchaseDocumentsSource() {
  static TRecapitulationCodeBook source;
  return source;
}

TRecapitulationCodeBook& RecapBankTechniciansSource() {
  static TRecapitulationCodeBook source;
  return source;
}

const BookCodeItem* RecapCodesOf(const TRecapitulationCodeBook& source) {
  // An unset source and one that returns null both end in the fallback row, so callers get a table
  // in either case.
  const BookCodeItem* table = source ? source() : nullptr;
  return table ? table : kRecapNoCodes;
}

}  // namespace

void SetRecapPurchaseDocuments(TRecapitulationCodeBook source) { RecapPurchaseDocumentsSource() = std::move(source); }
void SetRecapBankTechnicians(TRecapitulationCodeBook source) { RecapBankTechniciansSource() = std::move(source); }
const BookCodeItem* RecapPurchaseDocuments() { return RecapCodesOf(RecapPurchaseDocumentsSource()); }
const BookCodeItem* RecapBankTechnicians() { return RecapCodesOf(RecapBankTechniciansSource()); }
