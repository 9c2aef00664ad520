// Reading and writing the RTF of a 50-page report through the document model, beside a plain
// pass over the same bytes (the floor that any reader of them has).
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// About 50 pages: per page a heading, four paragraphs of Czech text with hidden runs and
// fields, and a 3x4 table; a small picture every fifth page.
std::string ReportRtf() {
  // The raw strings keep RTF's backslashes as they are. The first brace stays open through all the
  // pages and is closed only by the return statement.
  std::string rtf =
      R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}{\f1\froman\fcharset238 Times New Roman;}})"
      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
      R"({\stylesheet{\s0 Normal;}{\s1\sbasedon0\snext0\keepn\sb240\b\fs28 Nadpis 1;}})"
      R"({\header\pard\qr\f0\fs16 Znaleck\'fd posudek \'e8. 123/2026\par})";
  const std::string sentence =
      R"(P\'f8edm\'ectem ocen\'ecn\'ed je rodinn\'fd d\'f9m \'e8.p. 1234 v obci \'8elu\'9dou\'e8ky, )"
      R"(kter\'fd stoj\'ed na pozemku parc. \'e8. 567/8 o v\'fdm\'ee\'f8e 812 m{\super 2}. )";
  // In all 50 headings, 200 paragraphs, 200 table rows with 600 cells, and 10 pictures. There are
  // no page breaks: a "page" here is only an amount of content.
  for (int page = 1; page <= 50; ++page) {
    rtf += R"(\pard\s1\keepn\sb240\plain\f0\fs28\b )" + std::to_string(page) + R"(. Kapitola\par)";
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
      rtf += R"(\pard\qj\fi284\sa120\tx1440\tqr\tx9000\plain\f1\fs22 )";
      for (int i = 0; i < 5; ++i) rtf += sentence;
      rtf += R"({\v skryt\'e1 pozn\'e1mka}{\field{\*\fldinst{ MERGEFIELD Cena }}{\fldrslt{1 250 000 K\'e8}}}\tab {\cf1 konec}\par)";
    }
    for (int row = 0; row < 4; ++row) {
      rtf += R"(\trowd\clbrdrt\brdrs\brdrw10\cellx3000\cellx6000\cellx9000)";
      for (int cell = 0; cell < 3; ++cell) rtf += R"(\pard\intbl\plain\f0\fs20 Bu\'f2ka )" + std::to_string(cell) + R"(\cell)";
      rtf += R"(\row)";
    }
    if (page % 5 == 0) {
      rtf += R"(\pard\qc{\pict\pngblip\picw64\pich64\picwgoal960\pichgoal960 )";
      // 2,048 pairs of hex digits, so 2,048 bytes of picture data in 4,096 characters. They do not
      // form a real PNG image and serve only to be carried through reading and writing.
      for (int i = 0; i < 2048; ++i) rtf += "8f";
      rtf += R"(}\par)";
    }
  }
  return rtf + "}";
}

// Built at the first call and then shared, so all three benchmarks work on the same text, and its
// building stays outside their loops.
const std::string& Report() {
  static const std::string rtf = ReportRtf();
  return rtf;
}

// Looks at every byte once and copies all but line breaks. The space is reserved beforehand, so
// the copy never has to grow. The report is built without line breaks, so the copy ends up as long
// as the source.
void BM_ScanBytes(benchmark::State& state) {
  const std::string& rtf = Report();
  for (auto _ : state) {
    std::string copy;
    copy.reserve(rtf.size());
    for (const char ch : rtf)
      if (ch != '\r' && ch != '\n') copy += ch;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
}
BENCHMARK(BM_ScanBytes)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
  const std::string& rtf = Report();
  for (auto _ : state) {
    // A new document each round, so reading always starts from an empty one; making and destroying
    // it is part of the measured time.
    TWPDocument document;
    rtf::ReadDocument(rtf, document);
    benchmark::DoNotOptimize(document.Body.Count());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state) {
  TWPDocument document;
  // Read once ahead of the loop, so only the writing is timed.
  rtf::ReadDocument(Report(), document);
  std::size_t size = 0;
  for (auto _ : state) {
    const AnsiString written = rtf::WriteDocument(document);
    size = written.size();
    benchmark::DoNotOptimize(written.data());
  }
  // The rate counts the bytes written, whereas BM_ReadRtf counts the bytes read. The two texts
  // need not be equally long, so compare times as well as rates.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
