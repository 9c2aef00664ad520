#include "WPSymbolText.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/wp/model/WPAttr.h"
#include "platform/wp/model/WPTextHeader.h"

#include <array>

namespace wp::view {

namespace {

struct TSymbolBox {
  char code;           // the symbol font's character
  char16_t letter;     // the code page's letter of that byte
  char16_t ballotBox;  // what the view shows
};

constexpr std::array<TSymbolBox, 3> kSymbolBoxes = {{
    {'\xA8', u'\u00A8', u'\u2610'},  // empty box
    {'\xFD', u'\u00FD', u'\u2612'},  // box with a cross
    {'\xFE', u'\u0163', u'\u2611'},  // box with a tick
}};

}  // namespace

bool IsSymbolFontName(std::string_view name) { return name == "Wingdings"; }

// The report's check boxes name their font without its character set.
bool IsSymbolFont(const TTextHeader& header, int font) {
  if (font == kNoFont) return false;
  const TWPFont& named = header.Font(font);
  return named.Charset == kSymbolCharset || IsSymbolFontName(named.Name.c_str());
}

QString SymbolFontViewText(std::string_view text) {
  QString view = QString::fromStdU16String(cp1250::ToUtf16(text));
  for (const TSymbolBox& box : kSymbolBoxes) view.replace(QChar(box.letter), QChar(box.ballotBox));
  return view;
}

void SymbolFontModelText(QString& text) {
  for (const TSymbolBox& box : kSymbolBoxes) text.replace(QChar(box.ballotBox), QChar(box.letter));
}

}  // namespace wp::view
