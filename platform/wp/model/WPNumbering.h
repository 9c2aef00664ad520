#pragma once

#include "WPAttr.h"

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>
#include <vector>

class TWPDocument;
class TParagraph;
struct TParAttr;

// How a list level draws its mark: a bullet (the level's text alone) or a number in one of
// the counting kinds, or nothing.
enum TWPNumberKind : std::uint8_t {
  nkBullet = 0,
  nkArabic = 1,
  nkLowerLetter = 2,
  nkUpperLetter = 3,
  nkLowerRoman = 4,
  nkUpperRoman = 5,
  nkNone = 6,
};

// One level of a list: its mark, the number it starts at and the indents its paragraphs take.
struct TWPNumberLevel {
  std::uint8_t Kind = nkBullet;
  std::int32_t Start = 1;
  // A bullet's mark is TextBefore; a number stands between the two texts ("(", "1", ")").
  AnsiString TextBefore;
  AnsiString TextAfter;
  std::uint8_t Font = kNoFont;  // the mark's font, kNoFont the paragraph's
  std::int32_t IndentLeft = 0;  // twips, as the level gives them to its paragraphs
  std::int32_t IndentFirst = 0;
  bool operator==(const TWPNumberLevel&) const = default;
};

inline constexpr int kNumberLevelCount = 9;

// A list of a text: paragraphs name it by number and count on within it, also past
// paragraphs of other lists or none; a paragraph of a level counts anew after one of a
// lower level.
struct TWPNumberList {
  std::vector<TWPNumberLevel> Levels;  // at least one, at most kNumberLevelCount
  bool operator==(const TWPNumberList&) const = default;
};

// The mark of a numbered paragraph, without what follows it: "3.", "b)", "•".
AnsiString NumberMark(const TWPNumberLevel& level, int number);

// Counts the paragraphs of a chain in order: each paragraph's number within its list and
// level. Give it every paragraph of the chain from the first.
class TWPNumberCounter {
 public:
  explicit TWPNumberCounter(const TWPDocument& document) : document_(document) {}
  // The paragraph's level, null for a paragraph outside every list (which counts nothing).
  const TWPNumberLevel* Next(const TParAttr& attr);
  // The number Next gave the last paragraph.
  int Number() const { return number_; }
  // Whether the last paragraph started a new run of its level: the first of its list and
  // level, or the first after a paragraph of a lower level of its list.
  bool StartsRun() const { return startsRun_; }

 private:
  const TWPDocument& document_;
  // Per list, the count of each level; -1 where a run has not begun.
  std::vector<std::array<int, kNumberLevelCount>> counts_;
  int number_ = 0;
  bool startsRun_ = false;
};

// The mark of one paragraph, counted from the start of its chain; empty outside a list.
AnsiString NumberMarkOf(const TWPDocument& document, const TParagraph& paragraph);
