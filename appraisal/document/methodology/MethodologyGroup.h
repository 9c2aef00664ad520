#pragma once

#include <cstdint>

// The methodologies of one bank or banking group share a group: the code divided by 10,
// remainder dropped. The code is sign-extended and divided as an unsigned 32-bit number, so a
// negative code has a group that no bank registers.
std::uint32_t MethodologyGroup(std::int16_t code);
