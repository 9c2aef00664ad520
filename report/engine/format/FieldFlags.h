#pragma once

#include <cstdint>

// The flags of a field command ("[Cena|2t]"), one bit per flag character.
enum TFieldFlag : std::uint32_t {
  flLetters = 0x1,          // "l": lower-case letters
  flLettersUpper = 0x2,     // "L": upper-case letters
  flCurrency = 0x4,         // "-": money
  flCapital = 0x8,          // "c": text with its first letter upper case
  flAllCapitals = 0x10,     // "C": text all upper case
  flWords = 0x20,           // "w": Czech words
  flWordsCapital = 0x40,    // "W": Czech words, first letter upper case
  flAbsolute = 0x80,        // "a": absolute value
  flSign = 0x100,           // "s": only the sign
  flOppositeSign = 0x200,   // "n": only the opposite sign
  flDigits = 0x400,         // "0" to "9": decimal places or digits, the count kept beside the flags
  flUnit = 0x800,           // "j": a unit follows the value
  flNoZero = 0x1000,        // "z": nothing when the value is zero
  flNoGrouping = 0x2000,    // "t": no thousands separators
  flRoman = 0x4000,         // "R": upper-case Roman numerals
  flPlus = 0x8000,          // "+": "+" before a positive number
  flTrimZeros = 0x10000,    // "d": with decimal places, at most that many: trailing zeros dropped
};

// The flags of a check-box command: what makes the box checked.
enum TCheckFlag : std::uint32_t {
  cfNotZero = 1,    // check(name)
  cfEquals = 2,     // check(name,N)
  cfBitSet = 3,     // check(name,BN)
  cfBitClear = 4,   // check(name,RN)
};

// The flags of a symbol command: which of the configured signs it writes.
enum TSymbolFlag : std::uint32_t {
  sfMultiply = 1,   // "*"
  sfDivide = 2,     // "/"
  sfDecimal = 3,    // ","
};

inline bool HasFieldFlag(std::uint32_t flags, std::uint32_t flag) { return (flags & flag) != 0; }
