// An appraisal's report from the templates to the PDF file, as "Výstup do PDF" makes it: the
// report engine fills the program's own templates into RTF, the text is read from it, laid out
// into pages with a page-number footer and drawn into the PDF, which is saved durably. The
// appraisal's sizes give reports of about 50, 60 and 80 pages. One report is made before the
// timing starts: it loads the templates and the fonts, which a program does once.
#include "BenchFolder.h"
#include "LargeAppraisal.h"

#include "program/reportoutput/ReportFiles.h"
#include "platform/wp/fonts/WPFontMapping.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/text/WPRichText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

TWPHeaderFooters PageNumberFooter() {
  TWPHeaderFooters footers;
  footers.Assign(wpIsFooter, wpraOnAllPages,
                 R"({\rtf1\ansi\ansicpg1250\qc Strana {\field{\*\fldinst PAGE}{\fldrslt 1}} z {\field{\*\fldinst NUMPAGES}{\fldrslt 1}}\par})");
  return footers;
}

void BM_AppraisalReportToPdf(benchmark::State& state) {
  bench::StartQuietly();
  const std::map<std::string, std::string> templates = bench::ShippedTemplates();
  bench::TAppraisalSize size;
  size.buildings = int(state.range(0));
  size.rentedHouses = size.buildings / 2;
  size.parcels = size.buildings / 2;
  size.plannedBuildings = size.buildings / 10;
  const std::unique_ptr<TKXReview> review = bench::LargeAppraisal(size);
  TKXReporter engine;
  bench::UseTemplates(engine, templates);
  const TWPHeaderFooters footers = PageNumberFooter();
  const BenchFolder folder;
  const AnsiString path = folder.Path() + "/posudek.pdf";
  const auto reportToPdf = [&]() -> std::size_t {
    const std::unique_ptr<TMemoryStream> rtf = bench::AppraisalReport(engine, *review);
    if (!rtf) return 0;
    rtf->SetPosition(0);
    TWPRichText report;
    report.LoadFromStream(*rtf);
    WriteReportPdf(report.Document(), footers, path, TPdfDocumentInfo(), 80);
    return std::size_t(rtf->GetSize());
  };
  const std::size_t rtfSize = reportToPdf();
  if (rtfSize == 0) {
    state.SkipWithError("the report gave nothing");
    return;
  }
  for (auto _ : state) reportToPdf();
  TWPRichText report;
  const std::unique_ptr<TMemoryStream> rtf = bench::AppraisalReport(engine, *review);
  rtf->SetPosition(0);
  report.LoadFromStream(*rtf);
  state.counters["pages"] = TWPPaginator(report.Document(), footers).PageCount();
  state.counters["rtf_kB"] = double(rtfSize) / 1024.0;
  TKXReview::SetLexikonFactory(nullptr);
}
BENCHMARK(BM_AppraisalReportToPdf)->Arg(250)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Layout needs fonts, which come with an application object.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  wp::MapReportFonts();
  // Each case runs for at least three seconds, unless the command line asks for another time (the
  // test run's short round asks for none).
  std::vector<char*> arguments(argv, argv + argc);
  static char threeSeconds[] = "--benchmark_min_time=3";
  if (std::none_of(arguments.begin(), arguments.end(),
                   [](const char* argument) { return std::strncmp(argument, "--benchmark_min_time", 20) == 0; }))
    arguments.insert(arguments.begin() + 1, threeSeconds);
  int count = int(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
