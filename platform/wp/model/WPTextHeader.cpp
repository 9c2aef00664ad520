/*
 * Keeps the tables that a text refers to by number: fonts in a fixed array where an empty name
 * marks a free entry, colours and tab stops in vectors that grow until Clear. Colour and tab
 * numbers already handed out stay valid until then.
 */
#include "WPTextHeader.h"

#include <algorithm>

TTextHeader::TTextHeader() { Clear(); }

int TTextHeader::FindFont(const AnsiString& name) const {
  for (int i = 0; i < kFontCount - 1; ++i)
    if (!fonts_[i].Name.empty() && fonts_[i].Name == name) return i;
  return -1;
}

int TTextHeader::AddFont(const TWPFont& font) {
  const int found = FindFont(font.Name);
  if (found >= 0) return found;
  // Entry 255 is the overflow slot: once 0 to 254 are taken, each further new name overwrites it,
  // and FindFont does not search it.
  int free = kFontCount - 1;
  for (int i = 0; i < kFontCount - 1; ++i)
    if (fonts_[i].Name.empty()) {
      free = i;
      break;
    }
  fonts_[std::size_t(free)] = font;
  return free;
}

TWPColor TTextHeader::NrToColor(int number) const {
  return number > 0 && number < ColorCount() ? colors_[std::size_t(number)] : 0;
}

int TTextHeader::ColorToNr(TWPColor color) {
  // Starting past entry 0 gives black (0) an entry of its own instead of the automatic colour; it
  // relies on Clear leaving one entry.
  const auto found = std::find(colors_.begin() + 1, colors_.end(), color);
  if (found != colors_.end()) return int(found - colors_.begin());
  if (colors_.size() >= kColorCount) return 0;
  colors_.push_back(color);
  return int(colors_.size()) - 1;
}

bool TTextHeader::AppendColor(TWPColor color) {
  if (colors_.size() >= kColorCount) return false;
  colors_.push_back(color);
  return true;
}

int TTextHeader::AddTab(const TTabStop& tab) {
  const auto found = std::find(tabs_.begin(), tabs_.end(), tab);
  if (found != tabs_.end()) return int(found - tabs_.begin());
  if (tabs_.size() >= kTabCount) return -1;
  tabs_.push_back(tab);
  return int(tabs_.size()) - 1;
}

void TTextHeader::Clear() {
  Page = {};
  DecimalTabChar = ',';
  TabDefault = 720;
  RoundTabs = false;
  fonts_.fill({});
  colors_.assign(1, 0);
  tabs_.clear();
}
