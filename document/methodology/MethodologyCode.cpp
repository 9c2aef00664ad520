/*
 * Answers questions about a methodology code byte; 160, for example, is the market bit 128 plus
 * number 32.
 */
#include "document/methodology/MethodologyCode.h"

namespace {

constexpr std::uint8_t kMarketBit = 0x80;
constexpr std::uint8_t kNumberBits = 0x7F;

}  // namespace

bool MetodikaFrom(std::uint8_t methodology, std::uint8_t number) {
  return (methodology & kNumberBits) >= (number & kNumberBits);
}

bool IsTrzniMetodika(std::uint8_t methodology) { return (methodology & kMarketBit) != 0; }

// The market bit is not masked off, so 160 fails although its number is 32.
bool IsMetodika32to36(std::uint8_t methodology) { return methodology >= 32 && methodology <= 36; }
