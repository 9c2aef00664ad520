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

// While one lives on a thread, the registered query is asked at the first question only and
// its answer given to every later one there. A document being read makes a fresh cost-method
// record for each of its buildings, and each asked the catalogue (which looks for its file on
// the disk) anew, within one reading whose catalogue does not change; the answer goes with
// the scope. A scope within another asks on its own.
class RtsStartingPositionAskedOnce {
 public:
  RtsStartingPositionAskedOnce();
  ~RtsStartingPositionAskedOnce();
  RtsStartingPositionAskedOnce(const RtsStartingPositionAskedOnce&) = delete;
  RtsStartingPositionAskedOnce& operator=(const RtsStartingPositionAskedOnce&) = delete;

  std::optional<RtsStartingPosition> Answer(const RtsStartingPositionQuery& query);

 private:
  RtsStartingPositionAskedOnce* outer_;
  bool asked_ = false;
  std::optional<RtsStartingPosition> answer_;
};
