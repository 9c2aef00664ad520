/*
 * Works out the marks of numbered paragraphs in two steps: a counter walks the chain and finds
 * each number, then the level's kind and texts turn that number into a string. The counter
 * remembers a count for every list and level, so it has to see the paragraphs in order from the
 * first. NumberMarkOf replays the chain up to one paragraph on each call; to mark a whole text,
 * one running counter saves the repeated walks.
 */
#include "WPNumbering.h"

#include "WPDocument.h"

#include <algorithm>

namespace {

AnsiString NumberingRoman(int number, bool upper) {
  // Values must stay in falling order with the subtractive pairs among them, as the loop takes the
  // largest that fits: 1994 gives m, cm, xc, iv.
  static constexpr std::pair<int, const char*> kDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                            {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                            {5, "v"},    {4, "iv"},   {1, "i"}};
  // Roman numerals end at 3999; larger numbers are written in digits.
  if (number <= 0 || number >= 4000) return AnsiString(std::to_string(number));
  AnsiString text;
  for (const auto& [value, digits] : kDigits)
    for (; number >= value; number -= value) text += digits;
  if (upper) std::ranges::transform(text, text.begin(), [](char c) { return char(c - 'a' + 'A'); });
  return text;
}

// a ... z, then aa, bb, ... as word processors count on.
AnsiString NumberingLetter(int number, bool upper) {
  if (number <= 0) return AnsiString(std::to_string(number));
  // The remainder picks the letter and the quotient how often it repeats: 26 gives "z", 27 "aa",
  // 28 "bb", 53 "aaa".
  const char letter = char((upper ? 'A' : 'a') + (number - 1) % 26);
  return AnsiString(std::size_t((number - 1) / 26 + 1), letter);
}

}  // namespace

AnsiString NumberMark(const TWPNumberLevel& level, int number) {
  // A bullet ignores both the number and TextAfter. Kind is a plain byte, and a value outside the
  // enum is counted in digits like nkArabic.
  switch (level.Kind) {
    case nkBullet: return level.TextBefore;
    case nkNone: return AnsiString();
    case nkLowerLetter: return level.TextBefore + NumberingLetter(number, false) + level.TextAfter;
    case nkUpperLetter: return level.TextBefore + NumberingLetter(number, true) + level.TextAfter;
    case nkLowerRoman: return level.TextBefore + NumberingRoman(number, false) + level.TextAfter;
    case nkUpperRoman: return level.TextBefore + NumberingRoman(number, true) + level.TextAfter;
    default: return level.TextBefore + AnsiString(std::to_string(number)) + level.TextAfter;
  }
}

const TWPNumberLevel* TWPNumberCounter::Next(const TParAttr& attr) {
  const TWPNumberLevel* level = document_.NumberLevel(attr.NumberList, attr.NumberLevel);
  startsRun_ = false;
  // Leaves the counts alone, so a list goes on after plain paragraphs; number_ still holds the
  // earlier result.
  if (!level) return nullptr;
  if (counts_.size() < std::size_t(attr.NumberList)) {
    std::array<int, kNumberLevelCount> none;
    none.fill(-1);
    counts_.resize(std::size_t(attr.NumberList), none);
  }
  auto& counts = counts_[std::size_t(attr.NumberList - 1)];
  const int at = std::min<int>(attr.NumberLevel, kNumberLevelCount - 1);
  startsRun_ = counts[std::size_t(at)] < 0;
  counts[std::size_t(at)] = startsRun_ ? level->Start : counts[std::size_t(at)] + 1;
  // Deeper levels start anew: with Start 1 everywhere, levels 0, 1, 1, 0, 1 are numbered 1, 1, 2,
  // 2, 1. Other lists keep their counts.
  std::fill(counts.begin() + at + 1, counts.end(), -1);
  number_ = counts[std::size_t(at)];
  return level;
}

AnsiString NumberMarkOf(const TWPDocument& document, const TParagraph& paragraph) {
  if (paragraph.Attr.NumberList == 0) return AnsiString();
  const TParagraph* first = &paragraph;
  while (first->Prev()) first = first->Prev();
  TWPNumberCounter counter(document);
  // Stops before the paragraph itself, whose own Next call below also supplies the level.
  for (const TParagraph* p = first; p != &paragraph; p = p->Next()) counter.Next(p->Attr);
  const TWPNumberLevel* level = counter.Next(paragraph.Attr);
  return level ? NumberMark(*level, counter.Number()) : AnsiString();
}
