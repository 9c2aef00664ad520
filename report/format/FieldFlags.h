#pragma once

#include <cstdint>

// The flags of a field command ("[Cena|2t]"), one bit per flag character.
enum TFieldFlag : std::uint32_t {
  ffLetters = 0x1,          // "l": lower-case letters
  ffLettersUpper = 0x2,     // "L": upper-case letters
  ffCurrency = 0x4,         // "-": money
  ffCapital = 0x8,          // "c": text with its first letter upper case
  ffAllCapitals = 0x10,     // "C": text all upper case
  ffWords = 0x20,           // "w": Czech words
  ffWordsCapital = 0x40,    // "W": Czech words, first letter upper case
  ffAbsolute = 0x80,        // "a": absolute value
  ffSign = 0x100,           // "s": only the sign
  ffOppositeSign = 0x200,   // "n": only the opposite sign
  ffDigits = 0x400,         // "0" to "9": decimal places or digits, the count kept beside the flags
  ffUnit = 0x800,           // "j": a unit follows the value
  ffNoZero = 0x1000,        // "z": nothing when the value is zero
  ffNoGrouping = 0x2000,    // "t": no thousands separators
  ffRoman = 0x4000,         // "R": upper-case Roman numerals
  ffPlus = 0x8000,          // "+": "+" before a positive number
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
