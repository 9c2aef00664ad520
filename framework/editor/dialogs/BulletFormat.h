#pragma once

#include "platform/wp/model/WPNumbering.h"

#include <optional>
#include <vector>

class TWPRichText;

// The marks the bullets dialog offers, in its order: bullets, then numberings.
struct TBulletChoice {
  const char* Preview;  // what the dialog's tile shows of the mark, in UTF-8 (the square has no code page 1250 letter)
  TWPNumberLevel Level;
};
const std::vector<TBulletChoice>& BulletChoices();
const std::vector<TBulletChoice>& NumberingChoices();

// The hanging indent the dialog gives a paragraph it numbers, twips.
inline constexpr int kBulletIndent = 360;

// The level of the caret's paragraph; none outside a list.
std::optional<TWPNumberLevel> CurrentNumberLevel(const TWPRichText& text);
// Whether two levels draw the same mark (their indents aside).
bool SameMark(const TWPNumberLevel& a, const TWPNumberLevel& b);

// Numbers the selected paragraphs with the level's mark, or takes them out of their lists
// (none). Paragraphs that all stand in one list change that list's mark at their level, so
// the whole list follows; others join the list of the paragraph before them when it draws
// the same mark, else a new list. A paragraph that joins a list takes the level's indents; one
// that leaves it gives up the indents its list gave it. False when nothing changed.
bool ApplyNumbering(TWPRichText& text, const std::optional<TWPNumberLevel>& level);
