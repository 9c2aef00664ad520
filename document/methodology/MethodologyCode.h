#pragma once

#include <cstdint>

// A methodology code byte: bit 7 marks a market methodology, the low seven bits are the
// methodology's number.

// Whether the code's number is at least the number's (both without the market bit).
bool MetodikaFrom(std::uint8_t methodology, std::uint8_t number);
bool IsTrzniMetodika(std::uint8_t methodology);
// Whether the whole byte, market bit included, lies in 32 to 36.
bool IsMetodika32to36(std::uint8_t methodology);
