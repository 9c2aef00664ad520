// The spreadsheet conversion's writer on a long sheet: 20,000 rows of a text, a whole number,
// a decimal, a logical value, a date and a date with its time written as the CSV file that
// Xls2CSV_ODBC leaves for the program.
#include "platform/rtl/files/SaveFile.h"
#include "platform/workbook/WorkbookCells.h"
#include "webdesk/convert/SheetCsv.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TWorkbookCells LongSheet(std::uint32_t rows) {
  TWorkbookCells cells;
  cells.Set(1, 1, {TWorkbookCellKind::Text, "Nájemce", 0});
  for (std::uint32_t row = 2; row <= rows + 1; ++row) {
    cells.Set(row, 1, {TWorkbookCellKind::Text, "Nájemce \"" + std::to_string(row) + "\" s.r.o.", 0});
    cells.Set(row, 2, {TWorkbookCellKind::Whole, {}, double(row)});
    cells.Set(row, 3, {TWorkbookCellKind::Decimal, {}, row * 12.25});
    cells.Set(row, 4, {TWorkbookCellKind::Logical, {}, double(row % 2)});
    cells.Set(row, 5, {TWorkbookCellKind::Date, {}, 45000.0 + row % 3000});
    cells.Set(row, 6, {TWorkbookCellKind::DateTime, {}, 45000.5 + row % 3000});
  }
  return cells;
}

void BM_WriteSheetAsCsv(benchmark::State& state) {
  const TWorkbookCells cells = LongSheet(std::uint32_t(state.range(0)));
  QTemporaryDir dir;
  const AnsiString path = QDir(dir.path()).filePath(QStringLiteral("list.csv")).toStdString();
  for (auto _ : state) {
    const AnsiString text = SheetCsvText(cells, ',');
    SaveFileReplacing(path, text);
    benchmark::DoNotOptimize(text.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteSheetAsCsv)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
