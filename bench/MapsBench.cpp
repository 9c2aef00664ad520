// The maps' work on full-size data: the municipality name index over a generated register of
// 6,300 municipalities and 13,100 cadastral areas, and the parcel map drawing 2,000 parcels.
#include "BenchFolder.h"

#include "services/maps/LexikonNameIndex.h"
#include "services/maps/forms/ParcelMapPainting.h"
#include "platform/lexicon/FileLexikon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Two independent benchmarks on generated data. The first writes a register to a temporary folder,
// loads it once and times building the name index together with one search in it. The second
// builds parcel boundaries once and times painting them into an image in memory. The numbers are
// computed from the running index, so each run works on the same data.
constexpr int kBenchMunicipalities = 6300;
constexpr int kBenchAreas = 13100;
constexpr int kBenchParcels = 2000;

const char* const kBenchWords[] = {"Horní", "Dolní", "Nová", "Stará", "Velké", "Malé", "Lhota", "Újezd", "Ves",
                                   "Hradiště", "Kostelec", "Týnec", "Říčany", "Plzeň", "Brod", "Hora"};

// Two words picked by n and n / 16, then n itself: 18 gives "Nová Dolní 18". The word pairs repeat
// after 256 names, and the number keeps the names distinct.
std::string BenchName(int n) {
  return std::string(kBenchWords[n % 16]) + " " + kBenchWords[(n / 16) % 16] + " " + std::to_string(n);
}

// A register in the lexicon's file format: 14 regions of 6 districts, the municipalities spread
// over them, each with two areas (the first 500 with three) and a population.
std::string WriteBenchLexikon(const std::string& folder) {
  const std::string path = folder + "/obce.tsv";
  // The stream is closed when the function returns, so the file is complete before the caller
  // loads it.
  std::ofstream file(path);
  for (int region = 1; region <= 14; ++region) {
    file << "KRAJ\t" << region << "\tKraj " << region << "\n";
    for (int district = 0; district < 6; ++district)
      file << "OKRES\t" << region << "\t" << district << "\tOkres " << region << "-" << district << "\n";
  }
  int area = 0;
  for (int m = 0; m < kBenchMunicipalities; ++m) {
    // Region m % 14 + 1 and district (m / 14) % 6 go through all 84 pairs in turn, 75
    // municipalities to each; m = 20 lands in region 7, district 1.
    const int code = 500000 + m;
    file << "OBEC\t" << code << "\t" << BenchName(m) << "\t" << 10000 + m << "\t" << 1 + m % 14 << "\t"
         << (m / 14) % 6 << "\n";
    file << "OBYVATELE\t" << code << "\t2023-01-01\t" << 100 + m << "\n";
    // 13100 - 2 * 6300 = 500 municipalities get a third area: 500 * 3 + 5800 * 2 = 13100. Changing
    // either constant moves this limit.
    const int areas = m < kBenchAreas - 2 * kBenchMunicipalities ? 3 : 2;
    // The area number runs on across municipalities, so area codes never repeat.
    for (int a = 0; a < areas && area < kBenchAreas; ++a, ++area)
      file << "KU\t" << 600000 + area << "\t" << BenchName(area + 7) << "\t" << code << "\t12.5\n";
  }
  return path;
}

void BM_LexikonNameIndex(benchmark::State& state) {
  BenchFolder folder;
  FileLexikon lexikon;
  if (!lexikon.Load(WriteBenchLexikon(folder.Path()))) {
    // Without a loaded register the timing would mean nothing, so the benchmark reports the error
    // and ends before its loop.
    state.SkipWithError(lexikon.LoadError().c_str());
    return;
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    LexikonNameIndex index(lexikon);
    entries = index.Entries().size();
    benchmark::DoNotOptimize(index.Find("rican"));
  }
  state.counters["entries"] = double(entries);
}
BENCHMARK(BM_LexikonNameIndex)->Unit(benchmark::kMillisecond);

// 2,000 parcels in a grid of 50 × 40, every fifth with a courtyard.
std::vector<TParcelBoundary> BenchBoundaries(TParcelMapParcels& parcels) {
  std::vector<TParcelBoundary> boundaries;
  // One pass fills both the returned boundaries and the id lists in the caller's parcels: by i % 3
  // the unit gets 667, the deeds 667 and the access 666.
  for (int i = 0; i < kBenchParcels; ++i) {
    // Parcels lie 20 apart and are 18 wide, so a gap stays between neighbours. Parcel 51 is in
    // column 1 of row 1: y = 742980, x = 1043020.
    const double y = 743000 - (i % 50) * 20.0;
    const double x = 1043000 + (i / 50) * 20.0;
    TParcelBoundary boundary;
    boundary.id = 1000 + i;
    boundary.kmen = std::uint32_t(i + 1);
    boundary.rings.push_back({{y, x}, {y - 18, x}, {y - 18, x + 18}, {y - 9, x + 19}, {y, x + 18}});
    // The second ring lies wholly inside the first, 6 in from its corner and 6 on a side.
    if (i % 5 == 0) boundary.rings.push_back({{y - 6, x + 6}, {y - 12, x + 6}, {y - 12, x + 12}, {y - 6, x + 12}});
    (i % 3 == 0 ? parcels.unit : i % 3 == 1 ? parcels.deeds : parcels.access).push_back(boundary.id);
    boundaries.push_back(std::move(boundary));
  }
  return boundaries;
}

void BM_ParcelMapDrawing(benchmark::State& state) {
  TParcelMapParcels parcels;
  const std::vector<TParcelBoundary> boundaries = BenchBoundaries(parcels);
  QImage view(1000, 700, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // A painter for each iteration, ended before the next one opens on the same image; the image
    // is not cleared between them.
    QPainter painter(&view);
    PaintParcelMap(painter, view.size(), boundaries, parcels);
  }
}
BENCHMARK(BM_ParcelMapDrawing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
