#pragma once

#include <QString>

#include <string_view>

class TTextHeader;

namespace wp::view {

// Whether the font number names a font of the symbol character set, or Wingdings by its name
// whatever set it is given, whose check boxes no machine without that font draws from their
// code-page letters.
bool IsSymbolFont(const TTextHeader& header, int font);
// Whether the font's name is that of the check boxes' symbol font.
bool IsSymbolFontName(std::string_view name);
// The view's text of characters in a symbol font: its check boxes as the ballot boxes of
// Unicode, every other character as its code-page letter.
QString SymbolFontViewText(std::string_view text);
// The model's text of a view's text in a symbol font: the ballot boxes back to their
// code-page letters, so that the text's bytes stay as they were.
void SymbolFontModelText(QString& text);

}  // namespace wp::view
