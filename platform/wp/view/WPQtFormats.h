#pragma once

#include "platform/wp/model/WPParagraph.h"

#include <QTextFormat>
#include <QTextListFormat>

#include <cstdint>

class TWPDocument;

// The formats of the view and what they carry of the model. The view shows what Qt can draw;
// the rest of a paragraph's or a character's attribute (borders, shading, page breaks, cell
// edges, the exact font and colour numbers) travels with the view's format as the model's own
// value, tied to the document it was made of, so that what nobody changed comes back as it was.
namespace wp::view {

inline constexpr double kTwipsPerPixel = 15.0;  // at 96 dots per inch
// How the view shows a field's end mark and the start of a field other than a merge field.
inline constexpr char16_t kZeroWidthSpace = 0x200B;
inline constexpr char16_t kZeroWidthJoiner = 0x200D;
// The view's property that says whether it shows hidden text.
inline constexpr char kShowHiddenProperty[] = "wpShowHidden";

// A paragraph's attribute as the view carries it.
struct TCarriedPar {
  std::uint64_t Generation = 0;
  TParAttr Attr;
  bool operator==(const TCarriedPar&) const = default;
};

// A character's attribute as the view carries it.
struct TCarriedChar {
  std::uint64_t Generation = 0;
  TAttr Attr;
  bool operator==(const TCarriedChar&) const = default;
};

// A paragraph's list and level as the view's list carries them.
struct TCarriedList {
  std::uint64_t Generation = 0;
  std::int32_t List = 0;
  std::uint8_t Level = 0;
  bool operator==(const TCarriedList&) const = default;
};

// The block property with the carried paragraph, and the character property with the carried
// character.
inline constexpr int kCarriedParProperty = 0x100110;
inline constexpr int kCarriedCharProperty = 0x100111;
// The block property of the empty block the view keeps before a table that opens the text
// or another table, and after a table that ends the text: no paragraph of the model.
inline constexpr int kTableFillerProperty = 0x100112;
// The list property with the carried list and level.
inline constexpr int kCarriedListProperty = 0x100113;
// A block property with a number drawn from the carried paragraph's parts that the view shows
// nothing of (its table cell above all). Qt files its formats under a hash that cannot look
// into a carried value, so without it every cell of every table shares one hash and each new
// block format is compared with all of them.
inline constexpr int kCarriedParKeyProperty = 0x100117;

// What the view shows of a paragraph and of a character, the model's values carried along.
QTextBlockFormat BlockFormat(const TWPDocument& document, const TParAttr& attr);
QTextCharFormat CharFormat(const TWPDocument& document, const TAttr& attr, bool showHidden);
// What the view shows of a list level: the nearest of its bullets or numberings, the texts
// around a number; the view draws the mark left of the paragraph's text.
QTextListFormat ListFormat(const TWPDocument& document, int list, int level);

}  // namespace wp::view
