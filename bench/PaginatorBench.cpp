// Laying out a 50-page report into pages and drawing them into a PDF, the work behind every
// print, preview and PDF output.
#include "platform/wp/fonts/WPFontMapping.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/print/WPPrintPages.h"
#include "platform/wp/text/WPRichText.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <numeric>
#include <string>

namespace {

// About 50 pages: per page a heading that keeps with the next paragraph, four paragraphs of
// Czech text and a 3x4 table; with keepTogether every paragraph and row keeps together too.
std::string ReportRtf(bool keepTogether = false) {
  const std::string keep = keepTogether ? R"(\keep)" : "";
  const std::string rowKeep = keepTogether ? R"(\trkeep)" : "";
  std::string rtf = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}{\f1\froman\fcharset238 Times New Roman;}})";
  const std::string sentence =
      R"(P\'f8edm\'ectem ocen\'ecn\'ed je rodinn\'fd d\'f9m \'e8.p. 1234 v obci \'8elu\'9dou\'e8ky, )"
      R"(kter\'fd stoj\'ed na pozemku parc. \'e8. 567/8 o v\'fdm\'ee\'f8e 812 m{\super 2}. )";
  for (int page = 1; page <= 50; ++page) {
    rtf += R"(\pard\keepn\sb240\plain\f0\fs28\b )" + std::to_string(page) + R"(. Kapitola\par)";
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
      rtf += R"(\pard)" + keep + R"(\qj\fi284\sa120\plain\f1\fs22 )";
      for (int i = 0; i < 5; ++i) rtf += sentence;
      rtf += R"(\par)";
    }
    for (int row = 0; row < 4; ++row) {
      rtf += R"(\trowd)" + rowKeep + R"(\cellx3000\cellx6000\cellx9000)";
      for (int cell = 0; cell < 3; ++cell) rtf += R"(\pard\intbl\plain\f0\fs20 Bu\'f2ka )" + std::to_string(cell) + R"(\cell)";
      rtf += R"(\row)";
    }
  }
  return rtf + "}";
}

TWPHeaderFooters Footers() {
  TWPHeaderFooters footers;
  footers.Assign(wpIsFooter, wpraOnAllPages,
                 R"({\rtf1\ansi\ansicpg1250\qc Strana {\field{\*\fldinst PAGE}{\fldrslt 1}} z {\field{\*\fldinst NUMPAGES}{\fldrslt 1}}\par})");
  return footers;
}

void BM_Paginate(benchmark::State& state) {
  TWPRichText text;
  text.SetRtfText(ReportRtf());
  const TWPHeaderFooters footers = Footers();
  for (auto _ : state) {
    const TWPPaginator paginator(text.Document(), footers);
    benchmark::DoNotOptimize(paginator.PageCount());
  }
}
BENCHMARK(BM_Paginate)->Unit(benchmark::kMillisecond);

// The same report when every paragraph and row must not split across pages.
void BM_PaginateKeptTogether(benchmark::State& state) {
  TWPRichText text;
  text.SetRtfText(ReportRtf(true));
  const TWPHeaderFooters footers = Footers();
  for (auto _ : state) {
    const TWPPaginator paginator(text.Document(), footers);
    benchmark::DoNotOptimize(paginator.PageCount());
  }
}
BENCHMARK(BM_PaginateKeptTogether)->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& state) {
  TWPRichText text;
  text.SetRtfText(ReportRtf());
  const TWPPaginator paginator(text.Document(), Footers());
  std::vector<int> pages(std::size_t(paginator.PageCount()));
  std::iota(pages.begin(), pages.end(), 0);
  state.counters["pages"] = double(pages.size());
  for (auto _ : state) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    PrintPages(paginator, writer, pages);
    benchmark::DoNotOptimize(pdf.size());
  }
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Layout needs fonts, which come with an application object.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  wp::MapReportFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
