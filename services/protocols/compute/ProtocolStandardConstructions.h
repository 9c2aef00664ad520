#pragma once

#include <cstdint>
#include <span>

class TKXDataObject;

// The usual constructions of a building with their shares, which a protocol starts from when
// its appraisal values no main building. The numbers skip 11 and 23; the shares add up to 100.
struct ProtocolStandardConstruction {
  std::uint8_t number;
  double share;
  // With its running number, the one-digit ones after a blank (code page 1250).
  const char* name;
};

std::span<const ProtocolStandardConstruction> ProtocolStandardConstructions();

// Appends one row per standard construction to the protocol's "Konstrukce P": name, share as
// "Podil" and "UP", number, split part 100, index 0 and the separate item "Rozestavěnost" 0
// (its "Rozestavenost" keeps the row's default of 100).
void AppendStandardConstructions(TKXDataObject& protocol);
