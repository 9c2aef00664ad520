#pragma once

struct TWPTable;
class TWPRichText;

// The horizontal alignment of a table: the dialog's list order.
enum TTableAlignment { taLeft = 0, taCenter = 1, taRight = 2 };

// The table's width as a share of the available width, per cent rounded half up to one decimal.
double TableWidthPercent(int indentLeft, int indentRight, int available);
// The alignment the indents show.
TTableAlignment TableAlignmentOf(int indentLeft, int indentRight);

struct TTableIndents {
  int Left = 0;
  int Right = 0;
};
// The indents that give a table the width (per cent) and alignment.
TTableIndents TableIndentsFor(TTableAlignment alignment, double percent, int available);

// The table operations of the editor on its text, at the caret.
bool InTable(const TWPRichText& text);
// The table that holds the caret, null outside a table.
TWPTable* CaretTable(TWPRichText& text);
int GetTableColCount(const TWPRichText& text);
int GetTableRowCount(const TWPRichText& text);
// The width a table is measured against: the page's text width.
int AvailableTableWidth(const TWPRichText& text);
// Inserts a table of empty cells between paragraphs, never inside one: before the caret's
// paragraph when the caret stands at its start, otherwise after it (a table at the end of the
// text is followed by an empty paragraph); puts the caret into the first cell. The cells take
// the character look of the caret's paragraph but none of its paragraph formatting (bullets,
// numbering, indents, borders).
void AddTable(TWPRichText& text, int columns, int rows);
