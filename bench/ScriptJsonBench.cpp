// A page reader's work on a long script result: 5,000 rows of three keys parsed and read by
// path, row by row, as the cadastre and listing readers read their tables.
#include "webdesk/JsonReader.h"

#include <benchmark/benchmark.h>

namespace {

QString ScriptResultRows(int rows) {
  QString text = QStringLiteral("[");
  for (int row = 1; row <= rows; ++row) {
    if (row > 1) text += u',';
    text += QStringLiteral(R"({"nazev":"Parcela %1","url":"https://example.test/p/%1","hodnota":"%1 m\u00b2"})")
                .arg(row);
  }
  return text + u']';
}

void BM_ReadScriptRowsByPath(benchmark::State& state) {
  const int rows = int(state.range(0));
  const QString text = ScriptResultRows(rows);
  for (auto _ : state) {
    TipwJSON json;
    json.InputData(text);
    json.Parse();
    qsizetype total = 0;
    for (int row = 1; json.HasXPath(QStringLiteral("/json/[%1]").arg(row)); ++row)
      for (const char* key : {"nazev", "url", "hodnota"}) {
        json.XPath(QStringLiteral("/json/[%1]/%2").arg(row).arg(QLatin1String(key)));
        total += json.XText().size();
      }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ReadScriptRowsByPath)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
