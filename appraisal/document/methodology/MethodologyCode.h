#pragma once

#include <cstdint>

// A methodology code is one byte: bit 7 marks a market methodology (clear: a decree one), the
// low seven bits are the methodology's number.

// The numbers are equal.
bool MetodikaEqual(std::uint8_t first, std::uint8_t second);
// The code's number is at most the bound's.
bool MetodikaUpTo(std::uint8_t code, std::uint8_t bound);
// The code's number is at least the bound's.
bool MetodikaFrom(std::uint8_t code, std::uint8_t bound);
bool IsVyhlaskovaMetodika(std::uint8_t code);
bool IsTrzniMetodika(std::uint8_t code);
// The whole byte, market bit included, lies from 32 to 36; a market code never does.
bool IsMetodika32to36(std::uint8_t code);
