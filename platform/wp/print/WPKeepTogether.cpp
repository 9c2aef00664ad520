#include "WPKeepTogether.h"

#include "platform/wp/view/WPQtDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace wp {

namespace {

// What a page break may move: a paragraph of the body or one row of a table.
struct Unit {
  QTextBlock block;
  QTextTable* table = nullptr;
  int row = 0;
  bool keep = false;
  bool keepNext = false;
};

// Where a unit's lines stand in the view: the top of its first and last lines and the bottom
// of its last. Lines never straddle a page, so a line's top tells its page.
struct Extent {
  double top = std::numeric_limits<double>::max();
  double lastTop = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();

  void Add(const Extent& other) {
    top = std::min(top, other.top);
    lastTop = std::max(lastTop, other.lastTop);
    bottom = std::max(bottom, other.bottom);
  }
};

// A row-start nudge past the page's end, so that the table moves the row to the next page.
constexpr double kPastPageEnd = 1;

// The cells that begin in the row, each once.
std::vector<QTextTableCell> CellsOfRow(const QTextTable& table, int row) {
  std::vector<QTextTableCell> cells;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    if (cell.isValid() && cell.row() == row && cell.column() == column) cells.push_back(cell);
  }
  return cells;
}

bool RowHasMark(const QTextTable& table, int row, int mark) {
  for (const QTextTableCell& cell : CellsOfRow(table, row))
    for (auto it = cell.begin(); !it.atEnd(); ++it)
      if (it.currentBlock().blockFormat().boolProperty(mark)) return true;
  return false;
}

// A row keeps with the next when a paragraph of its cells does, as in a word processor; a
// table's first row always does, being its heading: a heading alone at a page's foot heads
// nothing.
bool RowKeepsWithNext(const QTextTable& table, int row) {
  if (row + 1 >= table.rows()) return false;
  return row == 0 || RowHasMark(table, row, kKeepNextProperty);
}

QTextFormat::PageBreakFlags BreaksOf(const Unit& unit) {
  return unit.table ? unit.table->format().pageBreakPolicy() : unit.block.blockFormat().pageBreakPolicy();
}

std::vector<Unit> UnitsOf(const QTextDocument& view) {
  std::vector<Unit> units;
  for (auto it = view.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      for (int row = 0; row < table->rows(); ++row)
        units.push_back({{}, table, row, RowHasMark(*table, row, kKeepRowProperty), RowKeepsWithNext(*table, row)});
    } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
      const QTextBlockFormat format = block.blockFormat();
      units.push_back({block, nullptr, 0, format.boolProperty(kKeepProperty), format.boolProperty(kKeepNextProperty)});
    }
  }
  // A page break between a paragraph and the next parts them whatever their marks: keeping them
  // together would only move the paragraph after a blank rest of its page.
  for (std::size_t i = 0; i + 1 < units.size(); ++i)
    if ((BreaksOf(units[i]) & QTextFormat::PageBreak_AlwaysAfter) ||
        (BreaksOf(units[i + 1]) & QTextFormat::PageBreak_AlwaysBefore))
      units[i].keepNext = false;
  return units;
}

Extent ExtentOf(const QTextDocument& view, const QTextBlock& block) {
  const QRectF bounds = view.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return {bounds.top(), bounds.top(), bounds.bottom()};
  const QTextLine first = layout->lineAt(0);
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  return {bounds.top() + first.y(), bounds.top() + last.y(), bounds.top() + last.y() + last.height()};
}

double CellPadding(const QTextTable& table, const QTextTableCell& cell, QTextFormat::Property side) {
  const QTextFormat format = cell.format();
  return format.hasProperty(side) ? format.doubleProperty(side) : table.format().cellPadding();
}

Extent ExtentOf(const QTextDocument& view, const Unit& unit) {
  if (!unit.table) return ExtentOf(view, unit.block);
  Extent extent;
  for (const QTextTableCell& cell : CellsOfRow(*unit.table, unit.row))
    for (auto it = cell.begin(); !it.atEnd(); ++it)
      if (it.currentBlock().isValid()) extent.Add(ExtentOf(view, it.currentBlock()));
  return extent;
}

// Where the row's cells begin: above their first lines by the cells' top padding.
double RowTop(const QTextDocument& view, const Unit& unit) {
  double top = std::numeric_limits<double>::max();
  for (const QTextTableCell& cell : CellsOfRow(*unit.table, unit.row)) {
    const QTextBlock first = cell.firstCursorPosition().block();
    top = std::min(top, ExtentOf(view, first).top - CellPadding(*unit.table, cell, QTextFormat::TableCellTopPadding));
  }
  return top;
}

class Pages {
 public:
  Pages(QTextDocument& view, std::vector<Unit> units)
      : view_(view), height_(view.pageSize().height()), units_(std::move(units)) {}

  void Keep() {
    for (std::size_t i = 0; i < units_.size(); ++i) {
      if (units_[i].keep) KeepTogether(i);
      if (units_[i].keepNext && i + 1 < units_.size()) KeepWithNext(i);
    }
  }

 private:
  int PageOf(double y) const { return int(std::floor(y / height_)); }
  Extent ExtentAt(std::size_t index) const { return ExtentOf(view_, units_[index]); }

  // Whether nothing of the body stands before the unit on its page.
  bool StartsPage(std::size_t index) const {
    return index == 0 || PageOf(ExtentAt(index - 1).lastTop) < PageOf(ExtentAt(index).top);
  }

  void KeepTogether(std::size_t index) {
    const Extent extent = ExtentAt(index);
    if (PageOf(extent.top) == PageOf(extent.lastTop) || extent.bottom - extent.top > height_) return;
    if (!StartsPage(index)) Push(index);
  }

  // The run of paragraphs that keep with the next moves as one, from its first paragraph.
  void KeepWithNext(std::size_t index) {
    if (PageOf(ExtentAt(index).lastTop) == PageOf(ExtentAt(index + 1).top)) return;
    std::size_t first = index;
    while (first > 0 && units_[first - 1].keepNext) --first;
    if (!StartsPage(first)) Push(first);
  }

  void Push(std::size_t index) {
    const Unit& unit = units_[index];
    if (!unit.table) {
      QTextBlockFormat format = unit.block.blockFormat();
      format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(unit.block).setBlockFormat(format);
    } else if (unit.row == 0) {
      QTextTableFormat format = unit.table->format();
      format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
      unit.table->setFormat(format);
    } else {
      PushRow(unit);
    }
  }

  // A row inside a table moves down when the row above it reaches past the page's end: the
  // table then starts the row at the next page's top, as it does with a row that has no room.
  void PushRow(const Unit& unit) {
    const double top = RowTop(view_, unit);
    const double extra = (PageOf(top) + 1) * height_ - top + kPastPageEnd;
    for (QTextTableCell cell : CellsOfRow(*unit.table, unit.row - 1)) {
      QTextTableCellFormat format = cell.format().toTableCellFormat();
      format.setBottomPadding(CellPadding(*unit.table, cell, QTextFormat::TableCellBottomPadding) + extra);
      cell.setFormat(format);
    }
  }

  QTextDocument& view_;
  double height_;
  std::vector<Unit> units_;
};

}  // namespace

void KeepTogetherAcrossPages(QTextDocument& view) {
  if (view.pageSize().height() <= 0) return;
  Pages(view, UnitsOf(view)).Keep();
}

}  // namespace wp
