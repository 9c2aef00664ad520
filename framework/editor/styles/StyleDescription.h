#pragma once

#include "platform/rtl/text/AnsiString.h"

class TTextHeader;
class TWPParStyle;

// The Czech description of a paragraph style for the styles dialog. Without a base style it
// lists the font, size, style bits, alignment, the lengths that are set and the line spacing;
// with one it starts with the base's name and " + " and lists what differs from the base.
// Fonts the styles name are looked up in (and added to) the text's font table.
AnsiString DescribeStyle(const TWPParStyle& style, const TWPParStyle* base, TTextHeader& header);

// A length in twips as centimetres rounded half up to two decimals, in the current number
// format ("0,5").
AnsiString TwipsToCmText(int twips);
// The line spacing as the description names it ("jednoduché", "1,5 řádku", "přesně 0,5 cm").
AnsiString LineSpacingText(int lineSpacing, bool multiple);
