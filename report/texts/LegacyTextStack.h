#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TStackBytes;

// The text stack of the older program generation, "txr.gcl": a clipboard file of sections,
// each standing for one kind of text (its atom, a number or a name), holding named entries
// whose data blocks carry plain or rich text.

enum class TLegacyBlockKind { String, RichString, RichText, Unknown };

// One data block of an entry: the visible text of its paragraphs and the context keys of the
// items it becomes, one per row of its section's atom (none when no row matches the atom).
struct TLegacyText {
  AnsiString Name;
  TLegacyBlockKind Kind = TLegacyBlockKind::Unknown;
  std::vector<AnsiString> Paragraphs;
  std::vector<std::uint16_t> Contexts;
};

// Whether the bytes start with the clipboard file's signature.
bool HasLegacySignature(std::string_view bytes);

// Every data block of the file in section, entry and block order. Any damage (a count, length
// or atom that reaches past what remains, sections that read more than the file holds) raises
// EReadError and nothing is returned.
std::vector<TLegacyText> ReadLegacyTextStack(std::string_view bytes);

// Reads the next paragraph of rich-text records starting before end into text (its runs that
// are not hidden); false, with the reader at end, when no paragraph starts before end. A run
// that reaches past the file raises EReadError.
bool ReadLegacyParagraph(TStackBytes& file, std::size_t end, AnsiString& text);

// The block as the stack's text stream holds a rich text: the font, 12 points, justified.
AnsiString ConvertLegacyText(const TLegacyText& text, const AnsiString& fontName);
