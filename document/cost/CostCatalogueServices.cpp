/*
 * Keeps the reported catalogue flags and the registered query in process-wide state, for new
 * cost-method records to read.
 */
#include "document/cost/CostCatalogueServices.h"

#include <utility>

namespace {

bool rtsPricing = false;
bool ursPricing = false;

RtsStartingPositionQuery& StartingPositionQuery() {
  // Built on first use, so registration works even during static initialisation.
  static RtsStartingPositionQuery query;
  return query;
}

}  // namespace

void RecordPricingCatalogues(bool rtsAvailable, bool ursAvailable) {
  rtsPricing = rtsAvailable;
  ursPricing = ursAvailable;
}

bool IsRtsPricingAvailable() { return rtsPricing; }
bool IsUrsPricingAvailable() { return ursPricing; }

void SetRtsStartingPositionQuery(RtsStartingPositionQuery query) { StartingPositionQuery() = std::move(query); }

std::optional<RtsStartingPosition> QueryRtsStartingPosition() {
  const RtsStartingPositionQuery& query = StartingPositionQuery();
  // Calling an empty std::function would throw.
  return query ? query() : std::nullopt;
}
