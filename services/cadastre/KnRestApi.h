#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The registry's REST interface (its JSON replies are outside input).

// Larger replies fail: a unit's record is a few kilobytes.
inline constexpr std::uint64_t kKnRestMaxReplyBytes = 1024 * 1024;

// A unit's share in the common parts of the house, numerator first.
struct TKnUnitShare {
  std::uint32_t numerator = 1;
  std::uint32_t denominator = 1;
};

// The share of a unit's REST record ("data"."podilNaSpolecnychCastechDomu" with "citatel" and
// "jmenovatel"); nothing when the reply is no JSON object, lacks either object, or either number
// is missing or below 1.
std::optional<TKnUnitShare> ReadUnitShareReply(const std::string& reply);
