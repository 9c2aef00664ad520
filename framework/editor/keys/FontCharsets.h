#pragma once

class TParagraph;
class TTextHeader;
class TWPDocument;

// Western character sets (0 ANSI, 1 default, 128) of a font become the Central European one
// (238); a free entry (empty name) stays as it is.
void FixFontCharset(TTextHeader& header, int fontNumber);
// The same for every font that the paragraphs from first to last (both included; null last
// for the end of the text) refer to, by paragraph or by character.
void FixPastedFonts(TWPDocument& document, TParagraph* first, TParagraph* last);
