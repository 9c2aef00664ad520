// The XML exporter on large data: a list of 20,000 items, each a complex element with a text, a
// decimal and an attribute checked against facets, and a file of 16 MB as Base64, each exported
// and written into memory.
#include "core/classes/KXBasic.h"
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/files/Stream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times the XSD exporter from a record to finished XML in memory, for a long list and for one
// large file. Each benchmark pairs a static schema tree with a record whose field names the tree
// refers to, and hands both to ExportIntoMemory, which runs the shared exporter and returns the
// size of the output. The main function sets up the restrictions, the definitions and the record
// classes first, since the trees and the records are built from them when a benchmark runs.
constexpr int kItems = 20000;
constexpr std::size_t kFileBytes = 16u << 20;

// The field names tie three places together: these rows, the setters in the benchmarks and the
// schema elements. A name changed in one has to be changed in the others.
DataItem itemRows[] = {kxrows::Saved("Nazev", dtString), kxrows::Saved("Cena", dtDouble),
                       kxrows::Saved("Kod", dtDword), kxrows::EndOfTable()};
TKXDataClass DC_BENCH_XSD_ITEM;
DataItem recordRows[] = {kxrows::Saved("Polozky", dtList, &DC_BENCH_XSD_ITEM), kxrows::Saved("Soubor", dtFile),
                         kxrows::EndOfTable()};
TKXDataClass DC_BENCH_XSD_RECORD;

// Both classes are declared once, from main, before any record is made from them. The list row of
// the record class only holds the address of the item class.
void DeclareClasses() {
  DC_BENCH_XSD_ITEM.Declare("DC_BENCH_XSD_ITEM", 0, itemRows, 0, nullptr, nullptr, true);
  DC_BENCH_XSD_RECORD.Declare("DC_BENCH_XSD_RECORD", 0, recordRows, 0, nullptr, nullptr, true);
}

TKXXSDExporter& Exporter() {
  static TKXXSDExporter exporter;
  // Answers every question about an element's occurrence with "required", so the export runs to
  // its end without anyone to ask.
  exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return int(XSD::occRequired); };
  return exporter;
}

// Returns the size of the written XML, or -1 when either the export or the writing fails, so
// callers can tell a failure from any real size.
std::int64_t ExportIntoMemory(const XSD::Element* root, TKXDataObject& record) {
  TKXXSDExporter& exporter = Exporter();
  if (!exporter.ExportToXml(root, &record, false)) return -1;
  TMemoryStream* stream = nullptr;
  if (!exporter.GenerateMemoryStream(stream)) return -1;
  // The exporter passes the new stream out through the reference and the caller has to free it.
  // The unique_ptr does so after the size has been read.
  std::unique_ptr<TMemoryStream> owned(stream);
  return stream->GetSize();
}

void BM_ExportList(benchmark::State& state) {
  // These statics are initialized on the first run of the function, after main has called
  // InitXsdRestrictions. At namespace scope they would be built before main, ahead of that call.
  static XSD::Restriction& nameFacets = XSD::maxTextLen(255) | XSD::minLen(1);
  static XSD::Restriction& priceFacets = XSD::fracDigits(2) | XSD::totalDgts(15) | XSD::minIncl(0);
  static const XSD::Element attributes[] = {
      {"kod", XSD::ekInteger, XSD::pPosInt, "Kod", dtDword, nullptr, nullptr, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  // The tables are built from the leaves up, as each parent takes the address of its children's
  // table. Each table ends with kEndRecord, because no length is passed along.
  static const XSD::Element itemContent[] = {
      {"Nazev", XSD::ekString, &nameFacets, "Nazev", dtString, nullptr, nullptr, XSD::occRequired, nullptr, "Nazev|Seznam"},
      {"Cena", XSD::ekDecimal, &priceFacets, "Cena", dtDouble, nullptr, nullptr, XSD::occRequired, nullptr, "Cena|Seznam"},
      XSD::kEndRecord};
  static const XSD::Element listContent[] = {
      {"Polozka", XSD::ekComplex, XSD::pnoRestr, nullptr, 0, itemContent, attributes, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  static const XSD::Element rootContent[] = {
      {"Polozky", XSD::ekList, XSD::pnoRestr, "Polozky", dtList, listContent, nullptr, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  static const XSD::Element root[] = {
      {"Dokument", XSD::ekComplex, XSD::pnoRestr, nullptr, 0, rootContent, nullptr, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  TKXDataClassObject record{&DC_BENCH_XSD_RECORD};
  for (int i = 0; i < kItems; ++i) {
    auto* item = new TKXDataClassObject(&DC_BENCH_XSD_ITEM);
    item->SetString("Nazev", TKXString(("Polozka " + std::to_string(i)).c_str()));
    // Prices stay within the facets: the largest is 19,999 * 12.5 = 249,987.5, with one decimal
    // place and no negative value.
    item->SetDouble("Cena", i * 12.5);
    // Codes start at 1, as the attribute is declared with pPosInt and the first item would
    // otherwise carry 0.
    item->SetDword("Kod", std::uint32_t(i + 1));
    record.GetList("Polozky")->Insert(item);
  }
  std::int64_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = ExportIntoMemory(root, record));
  // Only the size from the last pass is kept, so this check and the throughput below rest on that
  // pass.
  if (bytes < 0) state.SkipWithError("the export failed");
  state.SetItemsProcessed(state.iterations() * kItems);
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ExportList)->Unit(benchmark::kMillisecond);

void BM_ExportFile(benchmark::State& state) {
  static const XSD::Element rootContent[] = {
      {"Soubor", XSD::ekFile, XSD::pnoRestr, "Soubor", dtFile, nullptr, nullptr, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  static const XSD::Element root[] = {
      {"Dokument", XSD::ekComplex, XSD::pnoRestr, nullptr, 0, rootContent, nullptr, XSD::occRequired, nullptr, nullptr},
      XSD::kEndRecord};
  TKXDataClassObject record{&DC_BENCH_XSD_RECORD};
  TMemoryStream content;
  std::string bytes(kFileBytes, '\0');
  // The content is computed from the index, so it varies along the file yet is the same on every
  // run: index 1 gives 7919 >> 3 = 989, whose low byte is 221.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919) >> 3);
  content.WriteBuffer(bytes.data(), bytes.size());
  // The reference is to the record's own slot, so a file created on the next line is stored in the
  // record and not just in a local variable.
  TKXFile*& file = record.GetFile("Soubor");
  if (!file) file = new TKXFile();
  file->SetStream(&content);
  std::int64_t written = 0;
  for (auto _ : state) benchmark::DoNotOptimize(written = ExportIntoMemory(root, record));
  if (written < 0) state.SkipWithError("the export failed");
  // Throughput counts the 16,777,216 bytes of the source file and not the output, which Base64
  // makes about a third longer.
  state.SetBytesProcessed(state.iterations() * std::int64_t(kFileBytes));
}
BENCHMARK(BM_ExportFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RegisterCoreClasses();
  // The restrictions and definitions are set up before the benchmarks run, because the static
  // schema tables read them on first use.
  InitXsdRestrictions();
  InitXsdDefinitions();
  DeclareClasses();
  benchmark::Initialize(&argc, argv);
  // A mistyped option ends the program with 1 before anything is measured.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
