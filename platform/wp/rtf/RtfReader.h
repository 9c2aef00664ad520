#pragma once

#include <string_view>

class TWPDocument;

namespace rtf {

// Replaces the document's content with the RTF text. RTF comes from files, templates and
// the clipboard, so the reader trusts nothing: a text that does not start with "{\rtf", has
// unbalanced braces, nests groups deeper than kMaxGroupDepth, or holds a picture larger than
// kMaxPictureBytes raises EReadError and leaves the document empty. Fonts beyond the 255 the
// model numbers, colours beyond 255 and tab stops beyond the 128 of the tab table are not
// kept; characters that name them take no font, the automatic colour or no tab.
// Text bytes are read in the document's code page (\ansicpgN) unless their font is Central
// European; \uN characters become code page 1250 with their \ucN fallbacks skipped.
void ReadDocument(std::string_view rtf, TWPDocument& document);
// Whether the text starts as the reader requires RTF to: with "{\rtf".
bool StartsAsRtf(std::string_view text);

inline constexpr int kMaxGroupDepth = 256;
inline constexpr std::size_t kMaxPictureBytes = 64u << 20;
inline constexpr int kMaxStyles = 4096;
// Lists and old-style paragraph numberings beyond these are read as plain paragraphs.
inline constexpr int kMaxLists = 4096;
inline constexpr std::size_t kMaxFootnoteBytes = 1u << 20;

}  // namespace rtf
