/*
 * Rewrites the character sets of fonts that pasted text refers to. The entries belong to the
 * document header's shared table, so other text using the same entry changes too; meeting a font
 * again does no harm.
 */
#include "FontCharsets.h"

#include "platform/wp/model/WPDocument.h"

void FixFontCharset(TTextHeader& header, int fontNumber) {
  if (fontNumber < 0 || fontNumber >= kNoFont) return;
  TWPFont& font = header.Font(fontNumber);
  if (font.Name.empty()) return;
  if (font.Charset == 0 || font.Charset == 1 || font.Charset == 128) font.Charset = kCentralEuropeanCharset;
}

void FixPastedFonts(TWPDocument& document, TParagraph* first, TParagraph* last) {
  for (TParagraph* paragraph = first; paragraph; paragraph = paragraph->Next()) {
    FixFontCharset(document.Header, paragraph->Attr.Font);
    for (int l = 0; l < paragraph->LineCount(); ++l) {
      const TLine& line = *paragraph->Line(l);
      for (int i = 0; i < line.Length(); ++i) FixFontCharset(document.Header, line.AttrAt(i).Font);
    }
    // Tested after the work, so last is included; null never matches.
    if (paragraph == last) break;
  }
}
