/*
 * Looks up the display text of a choice in flat tables, where groups are bracketed by start and
 * end entries and a marker entry ends the table. CreateChoiceText handles missing and empty tables
 * and leaves the search to FindChoiceText, which descends into groups by recursion and steps over
 * them with SkipChoiceGroup. The BookCode functions do the same for code lists, whose end is a row
 * with a null code, and can turn such a list into a choice table.
 */
#include "KXChoiceText.h"

#include "core/classes/KXBasic.h"

#include <cstring>

const char* NotStatedText() { return "Neuvedeno"; }

namespace {

const char* ShownText(const SelItem& item) { return item.alt_text ? item.alt_text : item.text; }

}  // namespace

std::size_t SkipChoiceGroup(const SelItem* table, std::size_t groupStart) {
  int depth = 0;
  std::size_t position = groupStart;
  for (; table[position].id != kSelItemEnd; ++position) {
    if (table[position].id == kSelItemGroupStart) ++depth;
    // Only the end that brings the depth back to 0 closes the group: for start, choice, start,
    // choice, end, end the depth runs 1, 1, 2, 2, 1, 0, and the answer is position 6.
    if (table[position].id == kSelItemGroupEnd && --depth == 0) return position + 1;
  }
  return position;
}

bool FindChoiceText(AnsiString& result, std::uint32_t id, const SelItem* table, std::size_t position, bool fullText) {
  for (;;) {
    const SelItem& item = table[position];
    // The markers are tested before the id, so a value equal to a marker's id is never taken for a
    // choice.
    if (item.id == kSelItemEnd || item.id == kSelItemGroupEnd) return false;
    if (item.id == kSelItemGroupStart) {
      if (FindChoiceText(result, id, table, position + 1, fullText)) {
        // Captions are added as the recursion returns, so the outermost group ends up first: "A -
        // B - text".
        if (fullText) result = AnsiString(ShownText(item)) + " - " + result;
        return true;
      }
      position = SkipChoiceGroup(table, position);
      continue;
    }
    if (item.id == id) {
      result = ShownText(item);
      return true;
    }
    ++position;
  }
}

bool CreateChoiceText(AnsiString& text, const SelItem* table, std::int32_t value, bool fullText) {
  text.clear();
  if (!table) {
    text = NotStatedText();
    return false;
  }
  if (table[0].id == kSelItemEnd) {
    text = NotStatedText();
    return true;
  }
  if (FindChoiceText(text, std::uint32_t(value), table, 0, fullText)) return true;
  text = NotStatedText();
  return false;
}

std::int32_t FirstChoiceId(const SelItem* table) {
  if (!table) return -1;
  std::size_t position = 0;
  while (table[position].id == kSelItemGroupStart || table[position].id == kSelItemGroupEnd) ++position;
  return std::int32_t(table[position].id);
}

std::size_t BookCodeRowCount(const BookCodeItem* rows) {
  std::size_t count = 0;
  if (rows) {
    while (rows[count].code) ++count;
  }
  return count;
}

AnsiString BookCodeRowText(const BookCodeItem* rows, std::int32_t index) {
  // A null table has no rows, so every index falls outside it. A row inside the table that has no
  // text gives an empty string instead.
  if (index < 0 || std::size_t(index) >= BookCodeRowCount(rows)) return NotStatedText();
  const char* text = rows[index].text;
  return text ? text : "";
}

std::int32_t FindBookCodeRow(const BookCodeItem* rows, const char* code) {
  const std::size_t count = BookCodeRowCount(rows);
  for (std::size_t row = 0; row < count; ++row) {
    if (std::strcmp(rows[row].code, code) == 0) return std::int32_t(row);
  }
  return -1;
}

std::vector<SelItem> BookCodeChoices(const BookCodeItem* rows) {
  std::vector<SelItem> choices;
  const std::size_t count = BookCodeRowCount(rows);
  for (std::size_t row = 0; row < count; ++row) {
    // The entries point to the texts of the rows, so the rows must outlive the returned table.
    choices.push_back({std::uint32_t(row), rows[row].text ? rows[row].text : "", nullptr, kSelItemNoImage});
  }
  choices.push_back({kSelItemEnd, "", nullptr, kSelItemNoImage});
  return choices;
}
