#pragma once

#include "WPParagraph.h"

#include "platform/rtl/text/AnsiString.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kFontCount = 256;
inline constexpr int kColorCount = 256;
inline constexpr int kCentralEuropeanCharset = 238;
inline constexpr int kSymbolCharset = 2;

// RTF font families, in the order of their RTF keywords (\fnil, \froman, ...).
enum TWPFontFamily : std::uint8_t { ffNil, ffRoman, ffSwiss, ffModern, ffScript, ffDecor, ffTech, ffBidi };

struct TWPFont {
  AnsiString Name;  // empty for a free entry
  std::uint8_t Family = ffNil;
  std::uint8_t Charset = 0;
  bool operator==(const TWPFont&) const = default;
};

enum TTabKind : std::uint8_t { tkLeft, tkCenter, tkRight, tkDecimal };

struct TTabStop {
  std::int32_t Pos = 0;  // twips
  std::uint8_t Kind = tkLeft;
  bool operator==(const TTabStop&) const = default;
};

// A colour as 0x00RRGGBB.
using TWPColor = std::uint32_t;

// The page size code of DIN A4.
inline constexpr int wp_DinA4 = 5;

struct TWPPageSetup {
  int PageSize = wp_DinA4;
  std::int32_t PageWidth = 11906;  // twips
  std::int32_t PageHeight = 16838;
  std::int32_t LeftMargin = 1440;
  std::int32_t RightMargin = 1440;
  std::int32_t TopMargin = 1440;
  std::int32_t BottomMargin = 1440;
  std::int32_t MarginHeader = 720;  // the page header's distance from the page's top edge
  std::int32_t MarginFooter = 720;  // the page footer's distance from the page's bottom edge
  bool Landscape = false;
  bool operator==(const TWPPageSetup&) const = default;
  // The page as it lies: a landscape page is the wider way round, whether its sizes are held
  // as the portrait sheet's (as the page dialog keeps them) or already turned (as other
  // programs write them).
  std::int32_t LaidWidth() const { return Landscape ? std::max(PageWidth, PageHeight) : PageWidth; }
  std::int32_t LaidHeight() const { return Landscape ? std::min(PageWidth, PageHeight) : PageHeight; }
};

// What a text shares between its paragraphs: fonts, colours, tab stops and the page.
class TTextHeader {
 public:
  TTextHeader();

  TWPPageSetup Page;
  char DecimalTabChar = ',';
  std::int32_t TabDefault = 720;  // the step of the default tab stops, twips
  bool RoundTabs = false;         // new tab stops are snapped to the ruler's grid

  const TWPFont& Font(int number) const { return fonts_[std::size_t(number & 0xFF)]; }
  TWPFont& Font(int number) { return fonts_[std::size_t(number & 0xFF)]; }
  // The number of the font of that name among the first 255 entries, -1 when none.
  int FindFont(const AnsiString& name) const;
  // The number of the font of that name, written into the first free entry when missing
  // (entry 255 when none of the first 255 is free).
  int AddFont(const TWPFont& font);

  // Entry 0 is the automatic colour; its value is not used.
  int ColorCount() const { return int(colors_.size()); }
  TWPColor NrToColor(int number) const;
  // The number of a colour, added when missing; 0 when the table is full.
  int ColorToNr(TWPColor color);
  // Appends a colour even when the table holds it already, so that numbers read from a
  // colour table stay as they are; false when the table is full.
  bool AppendColor(TWPColor color);

  const std::vector<TTabStop>& Tabs() const { return tabs_; }
  // The index of a tab stop in the tab table, added when missing; -1 when the table is full.
  int AddTab(const TTabStop& tab);

  void Clear();

 private:
  std::array<TWPFont, kFontCount> fonts_;
  std::vector<TWPColor> colors_;
  std::vector<TTabStop> tabs_;
};
