#pragma once

#include "services/banks/csob/mortgage/BookCodeLookups.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <span>

class TKXDataObject;

// Values that several builders of the mortgage bank's export records write alike.

// The bank's code text of the program's code, as the record's book code.
void SetHbCode(TKXDataObject& record, const char* item, std::uint32_t code, const CodePair* table);
// "A" when set, else "N".
const char* HbYesNo(bool value);
// The text as a decimal whole number; the empty Dword when it is none (a year typed as "1995?",
// a building part named "A").
std::uint32_t HbDecimalOrEmpty(const AnsiString& text);
// A Word item's value as a Dword, empty staying empty.
std::uint32_t HbWordValue(std::uint16_t value);
// The value itself, or the empty Dword for 0 and for an empty value.
std::uint32_t HbCountOrEmpty(std::uint32_t count);

// A partial reconstruction's flag and the bank's code of it.
struct HbReconstructionKind {
  std::uint32_t flag;
  const char* code;
};
// With the partial-reconstruction flag 2 set, one record of "DilciRekonstrukce" per kind whose
// flag is set, in the kinds' order; nothing without it.
void AppendHbPartialReconstructions(TKXDataObject& record, std::uint32_t flags,
                                    std::span<const HbReconstructionKind> kinds);
