/*
 * Compares one-byte methodology codes by their low seven bits; the top bit is left out of the
 * comparison and read on its own as the market mark.
 */
#include "shell/MethodologyCodeTests.h"

namespace {

constexpr std::uint8_t kMarket = 0x80;
constexpr std::uint8_t kNumber = 0x7F;

}  // namespace

bool MetodikaEqual(std::uint8_t first, std::uint8_t second) { return (first & kNumber) == (second & kNumber); }
bool MetodikaUpTo(std::uint8_t code, std::uint8_t bound) { return (code & kNumber) <= (bound & kNumber); }
bool MetodikaFrom(std::uint8_t code, std::uint8_t bound) { return (code & kNumber) >= (bound & kNumber); }
bool IsVyhlaskovaMetodika(std::uint8_t code) { return (code & kMarket) == 0; }
bool IsTrzniMetodika(std::uint8_t code) { return (code & kMarket) != 0; }
// The top bit is not masked off, so 0xA0 (32 plus that bit) gives false.
bool IsMetodika32to36(std::uint8_t code) { return code >= 32 && code <= 36; }
