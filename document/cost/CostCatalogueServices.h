#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// What a new cost-method record learns of the price catalogues, which the cost-method library
// above this one owns: it reports them here.

// Whether the RTS and the ÚRS price catalogues exist, as the cost-method frame found when it
// built its pricing choices; both false until it has.
void RecordPricingCatalogues(bool rtsAvailable, bool ursAvailable);
bool IsRtsPricingAvailable();
bool IsUrsPricingAvailable();

// Where pricing by the RTS catalogue starts: the last position of catalogue 0 before its keys
// stop rising, and the first price column filled for that position (9 when none is).
struct RtsStartingPosition {
  std::uint32_t position;
  std::uint8_t priceColumn;
};

// Answers the starting position when the RTS catalogue exists, nothing otherwise.
using RtsStartingPositionQuery = std::function<std::optional<RtsStartingPosition>()>;

// The catalogue library registers its query at start-up; an empty query withdraws it.
void SetRtsStartingPositionQuery(RtsStartingPositionQuery query);
// Nothing while no query is registered.
std::optional<RtsStartingPosition> QueryRtsStartingPosition();
