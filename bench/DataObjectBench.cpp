// Typed access by path on a record of about 100 items with nested lists, and writing, reading
// and copying a tree of about 10,000 records.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kElements = 100;
constexpr int kSubElements = 99;

// Row names live as long as the classes.
std::vector<std::string> names;

// Hands out a pointer into a string held by names, so that vector must not grow beyond its
// capacity: short strings keep their characters inside the object, and these would move with it.
// DeclareClasses reserves 256 places and uses 95.
const char* Name(const std::string& text) { return names.emplace_back(text).c_str(); }

// Here sub gives the class of a list or sub-record, or the element type of an array, and count the
// array's length, as in the 12 dwords of Barvy.
DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}, std::uint16_t count = 0) {
  return DataItem{name, type, sub, count, 0, 1, nullptr};
}

TKXDataClass leafClass;
TKXDataClass itemClass;
TKXDataClass recordClass;
// Declare is given pointers into these vectors, so they live as long as the classes and are left
// unchanged once declared.
std::vector<DataItem> leafRows;
std::vector<DataItem> itemRows;
std::vector<DataItem> recordRows;

void DeclareClasses() {
  names.reserve(256);
  // An empty row ends each table, because Declare gets the start of the rows but not their number.
  leafRows = {Row("Nazev", dtString), Row("Cena", dtDouble), Row("Kod", dtDword), {}};
  leafClass.Declare("DC_B_LEAF", 1, leafRows.data(), 0, nullptr, nullptr, true);
  itemRows = {Row("Nazev", dtString), Row("Hodnota", dtDouble), Row("Pocet", dtInt32),
              Row("Podpolozky", dtList, &leafClass), {}};
  itemClass.Declare("DC_B_ITEM", 1, itemRows.data(), 0, nullptr, nullptr, true);
  for (int i = 0; i < 30; ++i) recordRows.push_back(Row(Name("Cena " + std::to_string(i)), dtDouble));
  for (int i = 0; i < 20; ++i) recordRows.push_back(Row(Name("Kod " + std::to_string(i)), dtDword));
  for (int i = 0; i < 20; ++i) recordRows.push_back(Row(Name("Text " + std::to_string(i)), dtString));
  for (int i = 0; i < 15; ++i) recordRows.push_back(Row(Name("Cislo " + std::to_string(i)), dtInt32));
  for (int i = 0; i < 10; ++i) recordRows.push_back(Row(Name("Volba " + std::to_string(i)), dtBool));
  recordRows.push_back(Row("Barvy", dtArray, dtDword, 12));
  recordRows.push_back(Row("Detail", dtDataObject, &itemClass));
  recordRows.push_back(Row("Polozky", dtList, &itemClass));
  recordRows.push_back(Row("Vzorec", dtExpression));
  recordRows.push_back({});
  recordClass.Declare("DC_B_RECORD", 1, recordRows.data(), 0, nullptr, nullptr, true);
}

// A record of about 100 items; its list holds kElements items of kSubElements leaves each
// (about 10,000 records in all).
std::unique_ptr<TKXDataClassObject> MakeTree() {
  auto record = std::make_unique<TKXDataClassObject>(&recordClass);
  for (int i = 0; i < 30; ++i) record->SetDouble(("Cena " + std::to_string(i)).c_str(), i * 1.5);
  for (int i = 0; i < 20; ++i) record->SetString(("Text " + std::to_string(i)).c_str(), TKXString("hodnota textu"));
  // The sub-record is created explicitly, so that BM_GetDoubleInSubRecord has one to walk into.
  record->CreateDataObject("Detail", TKXDataObject::kNoIndex);
  TKXList* items = record->GetList("Polozky");
  for (int i = 0; i < kElements; ++i) {
    auto* item = new TKXDataClassObject(&itemClass);
    item->SetString("Nazev", TKXString(("Polozka " + std::to_string(i)).c_str()));
    item->SetDouble("Hodnota", i);
    TKXList* leaves = item->GetList("Podpolozky");
    for (int j = 0; j < kSubElements; ++j) {
      auto* leaf = new TKXDataClassObject(&leafClass);
      leaf->SetString("Nazev", TKXString("list"));
      leaf->SetDouble("Cena", j);
      leaves->Insert(leaf);
    }
    items->Insert(item);
  }
  return record;
}

// Built on the first call, which comes before a timed loop, and shared by all benchmarks after it.
// The Set benchmarks change values in it but add no records, so its record count is the same
// whatever order or filter is used.
TKXDataClassObject& Tree() {
  static const std::unique_ptr<TKXDataClassObject> tree = MakeTree();
  return *tree;
}

std::string TreeBytes() {
  TMemoryStream stream;
  Tree().Write(&stream);
  return stream.Bytes();
}

void BM_GetDoubleTopLevel(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  for (auto _ : state) benchmark::DoNotOptimize(record.GetDouble("Cena 27"));
}
BENCHMARK(BM_GetDoubleTopLevel);

void BM_SetDoubleTopLevel(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  double value = 0;
  for (auto _ : state) record.SetDouble("Cena 27", value += 1);
}
BENCHMARK(BM_SetDoubleTopLevel);

void BM_GetStringInListElement(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  std::uint16_t i = 0;
  // The % in the path stands for the extra argument, here 0 to 99 in turn, so the element changes
  // each time. When the 16-bit counter wraps after 65,535, the index jumps from 35 to 0 and stays
  // in range.
  for (auto _ : state) benchmark::DoNotOptimize(&record.GetString("Polozky.%.Nazev", i++ % kElements));
}
BENCHMARK(BM_GetStringInListElement);

void BM_SetDoubleTwoListsDeep(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  std::uint16_t i = 0;
  // The argument picks the item of the outer list; #42 is a fixed place in the inner one, which
  // holds 99 leaves.
  for (auto _ : state) record.SetDouble("Polozky.%.Podpolozky.#42.Cena", 1.0, i++ % kElements);
}
BENCHMARK(BM_SetDoubleTwoListsDeep);

void BM_GetDoubleInSubRecord(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  for (auto _ : state) benchmark::DoNotOptimize(record.GetDouble("Detail.Hodnota"));
}
BENCHMARK(BM_GetDoubleInSubRecord);

void BM_GetArrayElement(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  std::uint16_t i = 0;
  // 12 is the length given to Barvy in DeclareClasses; the two must change together.
  for (auto _ : state) benchmark::DoNotOptimize(record.GetDword("Barvy.%", i++ % 12));
}
BENCHMARK(BM_GetArrayElement);

void BM_UnresolvedPath(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  // Items have no Chybi row, so the path fails only at its last part: this measures a failed
  // look-up that has walked into a list first.
  for (auto _ : state) benchmark::DoNotOptimize(record.GetDouble("Polozky.%.Chybi", 3));
}
BENCHMARK(BM_UnresolvedPath);

void BM_WriteTree(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    TMemoryStream stream;
    record.Write(&stream);
    bytes += stream.GetSize();
  }
  state.SetBytesProcessed(bytes);
  // One root and 100 items with 99 leaves each: 1 + 100 * (1 + 99) = 10,001 records. The Detail
  // sub-record is left out of the count.
  state.SetItemsProcessed(state.iterations() * (1 + kElements * (1 + kSubElements)));
}
BENCHMARK(BM_WriteTree)->Unit(benchmark::kMillisecond);

void BM_ReadTree(benchmark::State& state) {
  const std::string bytes = TreeBytes();
  for (auto _ : state) {
    // The bytes are made once outside the loop, but each iteration copies them into a fresh
    // stream, and that copy is timed too. The stream has to be rewound because writing leaves its
    // position at the end.
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    TKXDataClassObject record;
    record.Read(&stream);
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
  state.SetItemsProcessed(state.iterations() * (1 + kElements * (1 + kSubElements)));
}
BENCHMARK(BM_ReadTree)->Unit(benchmark::kMillisecond);

void BM_ReadTreeWithoutClasses(benchmark::State& state) {
  const std::string bytes = TreeBytes();
  for (auto _ : state) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    TKXDataClassObject record;
    // Takes the same bytes as BM_ReadTree, so the two times can be compared.
    record.ReadUnknownEx(&stream);
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(BM_ReadTreeWithoutClasses)->Unit(benchmark::kMillisecond);

void BM_CopyTree(benchmark::State& state) {
  TKXDataClassObject& record = Tree();
  for (auto _ : state) {
    // The copy is destroyed at the end of each iteration, so the time covers freeing it as well as
    // making it.
    TKXDataClassObject copy(record);
    benchmark::DoNotOptimize(copy.GetBuffer());
  }
  state.SetItemsProcessed(state.iterations() * (1 + kElements * (1 + kSubElements)));
}
BENCHMARK(BM_CopyTree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The classes have to be in place before any benchmark runs, since the shared tree is built from
  // them.
  RegisterCoreClasses();
  DeclareClasses();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
