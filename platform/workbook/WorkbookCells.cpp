/*
 * Holds a sheet's non-empty cells in a map of rows, each a map of columns, packs them into flat
 * bytes and back, and renders them as semicolon-separated text. Cells enter through Set, from
 * Decode too, so unpacked bytes meet the same limits as freshly read ones. Set also keeps the last
 * used row and column, which WorkbookDriverText takes as the edges of its text.
 */
#include "platform/workbook/WorkbookCells.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/workbook/WorkbookSheet.h"
#include "platform/workbook/XlsxDocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

void TWorkbookCells::Set(std::uint32_t row, std::uint32_t column, TWorkbookCell cell) {
  if (row == 0 || row > kMaxRow || column == 0 || column > kMaxColumn) throw EWorkbookError("Sešit je poškozený."_cp);
  if (++count_ > kWorkbookMaxCells) throw EWorkbookError("List sešitu má příliš mnoho buněk."_cp);
  // The place is checked and the cell counted before this return, so a sheet of blanks still
  // reaches the limit, yet blanks never widen LastRow or LastColumn.
  if (cell.Kind == TWorkbookCellKind::Empty) return;
  cells_[row][column] = std::move(cell);
  lastRow_ = std::max(lastRow_, row);
  lastColumn_ = std::max(lastColumn_, column);
}

const TWorkbookCell* TWorkbookCells::Cell(std::uint32_t row, std::uint32_t column) const {
  const auto found = cells_.find(row);
  if (found == cells_.end()) return nullptr;
  const auto cell = found->second.find(column);
  return cell == found->second.end() ? nullptr : &cell->second;
}

namespace {

template <typename Value>
void PutRaw(std::string& bytes, Value value) {
  char raw[sizeof(Value)];
  std::memcpy(raw, &value, sizeof(Value));
  bytes.append(raw, sizeof(Value));
}

// Reads the encoded cells, each within what is left.
class CellBytes {
 public:
  explicit CellBytes(std::string_view bytes) : bytes_(bytes) {}
  bool Empty() const { return bytes_.empty(); }
  template <typename Value>
  Value Raw() {
    Value value;
    std::memcpy(&value, Take(sizeof(Value)).data(), sizeof(Value));
    return value;
  }
  std::string_view Take(std::size_t count) {
    // Checked before the view is cut, so neither Raw's memcpy nor a text length read from the
    // bytes can reach past the end.
    if (count > bytes_.size()) throw EWorkbookError("Sešit se nepodařilo přečíst."_cp);
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }

 private:
  std::string_view bytes_;
};

}  // namespace

// Each cell becomes 21 bytes (row 4, column 4, kind 1, number 8, text length 4) and then its text,
// so "Ahoj" takes 25. Fields go in the machine's own byte order, and Decode must read them in the
// same sequence.
std::string TWorkbookCells::Encode() const {
  std::string bytes;
  for (const auto& [row, columns] : cells_)
    for (const auto& [column, cell] : columns) {
      PutRaw(bytes, row);
      PutRaw(bytes, column);
      PutRaw(bytes, static_cast<std::uint8_t>(cell.Kind));
      PutRaw(bytes, cell.Number);
      PutRaw(bytes, static_cast<std::uint32_t>(cell.Text.size()));
      bytes += cell.Text;
    }
  return bytes;
}

TWorkbookCells TWorkbookCells::Decode(std::string_view bytes) {
  TWorkbookCells cells;
  CellBytes reader(bytes);
  while (!reader.Empty()) {
    const auto row = reader.Raw<std::uint32_t>();
    const auto column = reader.Raw<std::uint32_t>();
    const auto kind = reader.Raw<std::uint8_t>();
    TWorkbookCell cell;
    cell.Number = reader.Raw<double>();
    cell.Text = std::string(reader.Take(reader.Raw<std::uint32_t>()));
    // DateTime is the last kind; one added after it must move this bound, or Decode refuses its
    // cells.
    if (kind > std::uint8_t(TWorkbookCellKind::DateTime)) throw EWorkbookError("Sešit se nepodařilo přečíst."_cp);
    cell.Kind = TWorkbookCellKind(kind);
    cells.Set(row, column, std::move(cell));
  }
  return cells;
}

// An absent cell still gets its separator: with three columns and only B holding 5 the line is
// ";5;". A sheet with nothing below row 1 gives an empty text.
AnsiString WorkbookDriverText(const TWorkbookCells& cells, const TFormatSettings& format) {
  AnsiString text;
  for (std::uint32_t row = 2; row <= cells.LastRow(); ++row) {
    for (std::uint32_t column = 1; column <= cells.LastColumn(); ++column) {
      if (column > 1) text += ';';
      const TWorkbookCell* cell = cells.Cell(row, column);
      if (!cell) continue;
      if (cell->Kind == TWorkbookCellKind::Text)
        text += QuotedWorkbookText(cell->Text);
      else if (cell->Kind == TWorkbookCellKind::Logical)
        text += cell->Number != 0 ? "1" : "0";
      else
        text += WorkbookNumberField(cell->Number, format);
    }
    text += "\r\n";
    if (text.size() > kWorkbookMaxPartSize) throw EWorkbookError("List sešitu je příliš velký."_cp);
  }
  return text;
}

AnsiString QuotedWorkbookText(const std::string& utf8) {
  AnsiString text = "\"";
  for (char c : cp1250::FromUtf8(utf8)) {
    // The text a"b comes out as "a""b"; CR LF becomes two blanks, one for each character.
    if (c == '"')
      text += "\"\"";
    else if (c == '\r' || c == '\n')
      text += ' ';
    else
      text += c;
  }
  return text + "\"";
}

AnsiString WorkbookNumberField(double number, const TFormatSettings& format) {
  return std::isfinite(number) ? FloatToStr(number, format) : AnsiString();
}
