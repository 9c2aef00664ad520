/*
 * Stores what was reported about the two price catalogues and passes starting-position questions
 * to the registered query. A question goes through the innermost RtsStartingPositionAskedOnce on
 * the calling thread if there is one, and straight to the query otherwise.
 */
#include "appraisal/document/cost/CostCatalogueServices.h"

#include <utility>

namespace {

bool rtsPricing = false;
bool ursPricing = false;

RtsStartingPositionQuery& StartingPositionQuery() {
  // Built at first use, so a query can be registered even while other globals are still being
  // initialised.
  static RtsStartingPositionQuery query;
  return query;
}

thread_local RtsStartingPositionAskedOnce* startingPositionScope = nullptr;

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
  if (!query) return std::nullopt;
  return startingPositionScope ? startingPositionScope->Answer(query) : query();
}

RtsStartingPositionAskedOnce::RtsStartingPositionAskedOnce()
    : outer_(std::exchange(startingPositionScope, this)) {}

// Scopes must end in the reverse order of their creation, or this would restore the wrong one.
RtsStartingPositionAskedOnce::~RtsStartingPositionAskedOnce() { startingPositionScope = outer_; }

std::optional<RtsStartingPosition> RtsStartingPositionAskedOnce::Answer(const RtsStartingPositionQuery& query) {
  if (!asked_) {
    answer_ = query();
    // Set only after the query returns: an empty answer is kept too, but a query that throws is
    // asked again.
    asked_ = true;
  }
  return answer_;
}
