#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string_view>

namespace rtf {

// The plain text of a rich text, in code page 1250, as the rich-text pack's "ANSI" save format
// gives it:
// - paragraphs are joined by CR LF; the mark that ends the last paragraph adds no line break;
//   \line is CR LF as well, \tab a tab; a page or section break starts a new line only when
//   text follows it on the same paragraph;
// - the cells of a table row are separated by tabs and the row ends like a paragraph;
// - \'hh bytes are read in the document's code page (\ansicpgN; a font declared Central
//   European keeps code page 1250), \uN characters are converted, with the \ucN fallback
//   characters that follow them skipped;
// - only visible body text counts: font, colour and style tables, document information,
//   pictures, objects, headers, footers, footnotes, comments, list numbers and bullets, field
//   instructions (the field results stay) and hidden text are left out.
// Damaged input never fails: unbalanced braces, truncated escapes and oversized counts end
// or shorten what they cover, and groups nested deeper than the reader keeps track of share
// the state of the deepest tracked group. Input that does not start as RTF ("{\rtf") is plain
// text already and comes back unchanged.
AnsiString ToPlainText(std::string_view rtf);

}  // namespace rtf
