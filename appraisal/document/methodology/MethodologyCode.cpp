/*
 * Compares and classifies one-byte codes; the comparisons mask off the market bit, so 0xA0 and
 * 0x20 are equal, both number 32.
 */
#include "appraisal/document/methodology/MethodologyCode.h"

namespace {

constexpr std::uint8_t kMarketBit = 0x80;
constexpr std::uint8_t kNumberBits = 0x7F;

}  // namespace

bool MetodikaEqual(std::uint8_t first, std::uint8_t second) { return (first & kNumberBits) == (second & kNumberBits); }
bool MetodikaUpTo(std::uint8_t code, std::uint8_t bound) { return (code & kNumberBits) <= (bound & kNumberBits); }
bool MetodikaFrom(std::uint8_t code, std::uint8_t bound) { return (code & kNumberBits) >= (bound & kNumberBits); }
bool IsVyhlaskovaMetodika(std::uint8_t code) { return (code & kMarketBit) == 0; }
bool IsTrzniMetodika(std::uint8_t code) { return (code & kMarketBit) != 0; }
// No masking here: 0xA0 has number 32 yet fails, because the whole byte is 160.
bool IsMetodika32to36(std::uint8_t code) { return code >= 32 && code <= 36; }
