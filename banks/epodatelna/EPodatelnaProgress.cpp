/*
 * Turns a transfer's byte counts into the Czech progress text and an integer bar position; both
 * are plain calculations without shared state.
 */
#include "banks/epodatelna/EPodatelnaProgress.h"

#include <algorithm>
#include <string>

#include "platform/rtl/text/Cp1250Literal.h"

AnsiString EPodatelnaTransferText(bool sent, std::uint64_t bytes, std::uint64_t totalBytes) {
  return AnsiString(sent ? "Data (odeslaná / celkem): "_cp : "Data (přijatá / celkem): "_cp) +
         std::to_string(bytes / 1024) + " kB / " + std::to_string(totalBytes / 1024) + " kB";
}

int EPodatelnaBarPosition(std::uint64_t bytes, std::uint64_t totalBytes, int base, int span) {
  if (totalBytes == 0) return base;
  // 64 bits for the product: a 100 MB upload times a span of 70 would overflow 32.
  const std::uint64_t done = std::min(bytes, totalBytes);
  // With 50 of 200 bytes, base 10 and span 70: 3500 / 200 cuts to 17, giving 27.
  return base + int(done * std::uint64_t(std::max(span, 0)) / totalBytes);
}
