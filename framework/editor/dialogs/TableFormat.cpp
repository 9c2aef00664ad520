/*
 * Converts between a table's indents and its width and alignment, and answers questions about or
 * inserts a table at the caret. A table has no container in the body: its cells are ordinary
 * paragraphs in sequence, each carrying a TCellDef with table id, column and row. Counting columns
 * or rows therefore means scanning the body for the caret table's id, where 0 stands for no table.
 */
#include "framework/editor/dialogs/TableFormat.h"

#include "platform/wp/text/WPRichText.h"

#include <algorithm>
#include <cmath>

double TableWidthPercent(int indentLeft, int indentRight, int available) {
  if (available <= 0) return 100;
  // With 9000 available and indents of 1000 and 2000, 66.67 per cent is scaled to 666.7, rounded
  // to 667 and returned as 66.7.
  return std::floor(double(available - indentLeft - indentRight) / available * 100 * 10 + 0.5) * 0.1;
}

TTableAlignment TableAlignmentOf(int indentLeft, int indentRight) {
  // The order matters: two zero indents, a full-width table, count as left rather than centred.
  // Unequal indents that are both non-zero also fall back to left.
  if (indentLeft == 0) return taLeft;
  if (indentLeft == indentRight) return taCenter;
  if (indentRight == 0) return taRight;
  return taLeft;
}

TTableIndents TableIndentsFor(TTableAlignment alignment, double percent, int available) {
  // The space left over: at 50 per cent of 9000 it is 4500, which centring splits into 2250 on
  // each side.
  const double free = available - percent * 0.01 * available;
  switch (alignment) {
    case taLeft: return {0, int(std::trunc(free))};
    case taCenter: return {int(std::trunc(free * 0.5)), int(std::trunc(free * 0.5))};
    case taRight: return {int(std::trunc(free)), 0};
  }
  return {};
}

namespace {

int CaretTableId(const TWPRichText& text) {
  const TParagraph* paragraph = text.ActiveParagraph();
  return paragraph && paragraph->IsTable() && paragraph->Attr.Cell ? paragraph->Attr.Cell->TableId : 0;
}

// The largest column or row number of the caret's table, plus one.
template <typename Member>
int TableExtent(const TWPRichText& text, Member member) {
  const int id = CaretTableId(text);
  if (id == 0) return 0;
  int extent = 0;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next())
    if (p->Attr.Cell && p->Attr.Cell->TableId == id) extent = std::max(extent, (*p->Attr.Cell).*member + 1);
  return extent;
}

}  // namespace

bool InTable(const TWPRichText& text) { return CaretTableId(text) != 0; }

TWPTable* CaretTable(TWPRichText& text) {
  const int id = CaretTableId(text);
  return id ? text.Document().Table(id) : nullptr;
}

int GetTableColCount(const TWPRichText& text) { return TableExtent(text, &TCellDef::Column); }

int GetTableRowCount(const TWPRichText& text) { return TableExtent(text, &TCellDef::Row); }

int AvailableTableWidth(const TWPRichText& text) {
  const TWPPageSetup& page = text.Document().Header.Page;
  // Kept at 1 or more even when the margins use up the page, so it can serve as a divisor.
  return std::max(1, page.LaidWidth() - page.LeftMargin - page.RightMargin);
}

void AddTable(TWPRichText& text, int columns, int rows) {
  columns = std::max(1, columns);
  rows = std::max(1, rows);
  TWPParagraphList& body = text.Document().Body;
  TParagraph* current = text.ActiveParagraph();
  const bool atStart = !current || (text.ActiveLine() == current->FirstLine() && text.ActivePosInLine() == 0);
  // At a paragraph's start the table goes in front of it, so the insertion point is the paragraph
  // before, which is null for the first one.
  TParagraph* after = current ? (atStart ? current->Prev() : current) : body.Last();
  // The cells write in the paragraph's characters, not in its list or indents.
  TParAttr cellAttr;
  if (current) {
    cellAttr.Font = current->Attr.Font;
    cellAttr.DefaultAttr = current->Attr.DefaultAttr;
  }
  // Must be settled before the loop, as inserting cells changes which paragraph is last.
  const bool last = after == body.Last();
  const int id = text.NewTable({}, 0, 0, 0);
  const int width = AvailableTableWidth(text);
  TParagraph* first = nullptr;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      TParagraph* cell = body.InsertAfter(after);
      cell->Attr = cellAttr;
      cell->Attr.Include(paprIsTable);
      // The fourth value is the cell's right edge, worked out from the full width so that rounding
      // does not add up: 10000 over 3 columns gives 3333, 6666 and 10000. The 64-bit product
      // cannot overflow.
      cell->Attr.Cell = TCellDef{id, column, row, int(std::int64_t(width) * (column + 1) / columns), {}};
      after = cell;
      if (!first) first = cell;
    }
  // The text goes on after the table.
  if (last) body.InsertAfter(after)->Attr = cellAttr;
  // Columns and rows were raised to at least 1, so there is a first cell.
  text.SetLocation({first, first->FirstLine(), 0});
}
