// A large appraisal (four hundred buildings, each with its cost method's floors and areas, and
// their land) saved as the program saves it and read back as it opens it, beside a plain
// durable write and read of the same bytes: the difference is what the appraisal's own stream
// form costs on top of the disk.
#include "BenchFolder.h"

#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Each building brings a parcel with it, so the default appraisal has 800 objects.
constexpr int kBuildings = 400;
// About 10 MB of appraisal.
constexpr int kBuildingsOf10Mb = 1130;
// Each floor makes two records, one in "Podlazi" and one in "Vymera list": 12 a building, 4,800 in
// the default appraisal.
constexpr int kFloors = 6;

// The factory given to TKXReview in Prepare; the lexicon has nothing loaded into it, so no lexicon
// file of the user is needed.
std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

// Fills the two lists in step, the floor and its area under the same name: floor 0 of building 7
// gives "1.NP budovy 7" in both. The data must be that of a method that has both lists.
void AddFloors(TKXDataObject& data, int building) {
  for (int floor = 0; floor < kFloors; ++floor) {
    const std::string name = std::to_string(floor + 1) + ".NP budovy " + std::to_string(building);
    auto* record = new TKXDataClassObject(&DC_PODLAZI_VECNA);
    record->SetByte("Idx", std::uint8_t(floor));
    record->SetString("Nazev", name.c_str());
    // A formula rather than a plain number, as a user may type it: this one comes to 103.25, the
    // area's below to 100.
    record->SetExpression("Plocha", TKXExpression("12.5*8+3.25"));
    data.GetList("Podlazi")->Insert(record);
    // The record's class is asked of the list itself, so it fits whatever class the method's data
    // declares for it.
    auto* area = new TKXDataClassObject(data.GetListClass("Vymera list"));
    area->SetString("Nazev", name.c_str());
    area->SetExpression("OP", TKXExpression("12.5*8"));
    data.GetList("Vymera list")->Insert(area);
  }
}

// Needs Prepare to have run first, for the registered classes and the lexicon factory. The objects
// are built against the document and the methodology's sections, then inserted building by
// building, each followed by its parcel.
std::unique_ptr<TKXReview> LargeAppraisal(int buildings = kBuildings) {
  TKXMReview* methodology = BuildAllBankReview();
  auto document = std::make_unique<TKXReview>(methodology);
  document->GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2);
  for (int building = 0; building < buildings; ++building) {
    auto* object = new TKXObject(document.get(), methodology->FindSection("SG_OBJEKTY"));
    object->GetData().SetString("Name", ("Budova " + std::to_string(building)).c_str());
    // The cost method is the building's first one, already present once the object is constructed.
    AddFloors(object->GetMethod(0)->GetData(), building);
    document->Objects(false)->Insert(object);
    auto* land = new TKXObject(document.get(), methodology->FindSection("SG_POZEMKY"));
    land->GetData().SetString("Name", ("Pozemek " + std::to_string(building)).c_str());
    document->Objects(false)->Insert(land);
  }
  return document;
}

// Reads in binary mode, so the bytes arrive unchanged; a file that can't be opened gives an empty
// string.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Called at the start of every benchmark, because a filter on the command line may run any one of
// them alone. Message boxes get their default answer, so that no question waits for a user in the
// middle of a measurement.
void Prepare() {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory(EmptyLexikon);
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
}

// The appraisal is built once before the loop and stays out of the time. Each round saves it over
// the same path and reads it into a fresh review, whose destruction is timed as well.
void SaveAndOpenAppraisal(benchmark::State& state) {
  Prepare();
  const BenchFolder folder;
  const std::string path = folder.Path() + "/odhad.pos";
  std::unique_ptr<TKXReview> document = LargeAppraisal();
  for (auto _ : state) {
    document->WriteToFile(path.c_str());
    TFileStream file(path.c_str(), fmOpenRead);
    TKXReview read;
    read.Read(&file);
    benchmark::DoNotOptimize(read.Objects(false));
  }
  // Taken after the loop, since the file exists only once a round has saved it; a MB here is
  // 1,048,576 bytes.
  state.counters["MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
  // The file's size counts once a round, although the round both writes and reads it.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(std::filesystem::file_size(path)));
}
BENCHMARK(SaveAndOpenAppraisal)->Unit(benchmark::kMillisecond);

// The two halves apart: the save alone, and the opening of a file saved once.
void SaveAppraisal(benchmark::State& state) {
  Prepare();
  const BenchFolder folder;
  const std::string path = folder.Path() + "/odhad.pos";
  std::unique_ptr<TKXReview> document = LargeAppraisal();
  // From the second round on, the save replaces the file left by the round before.
  for (auto _ : state) document->WriteToFile(path.c_str());
}
BENCHMARK(SaveAppraisal)->Unit(benchmark::kMillisecond);

// The opening of the appraisal of so many buildings.
void OpenAppraisal(benchmark::State& state) {
  Prepare();
  const BenchFolder folder;
  const std::string path = folder.Path() + "/odhad.pos";
  // The appraisal is a temporary that is gone at the end of this statement, so only the saved file
  // is left when the timing starts.
  LargeAppraisal(int(state.range(0)))->WriteToFile(path.c_str());
  for (auto _ : state) {
    TFileStream file(path.c_str(), fmOpenRead);
    TKXReview read;
    read.Read(&file);
    benchmark::DoNotOptimize(read.Objects(false));
  }
  state.counters["MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
}
// Run twice, with 400 and with 1,130 buildings, to show how the opening grows with the size.
BENCHMARK(OpenAppraisal)->Arg(kBuildings)->Arg(kBuildingsOf10Mb)->Unit(benchmark::kMillisecond);

// The bar of a save: the same bytes written plainly into the file and synced to the disk.
void PlainWriteOfSameBytes(benchmark::State& state) {
  Prepare();
  const BenchFolder folder;
  const std::string path = folder.Path() + "/odhad.pos";
  TMemoryStream stream;
  // The appraisal is turned into bytes once, before the loop, so the rounds time the disk alone.
  LargeAppraisal()->Write(&stream);
  const AnsiString bytes = stream.Bytes();
  for (auto _ : state) {
    // Truncated in each round, so that the file is written anew and does not grow.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A write that stores fewer bytes than asked counts as failed too. The fsync belongs to the
    // timed round, as the bar is a durable write.
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(file) != 0) {
      state.SkipWithError("the plain write failed");
      break;
    }
    ::close(file);
  }
  state.counters["MB"] = double(bytes.size()) / (1 << 20);
}
BENCHMARK(PlainWriteOfSameBytes)->Unit(benchmark::kMillisecond);

// The bar of SaveAndOpenAppraisal: the same bytes go through SaveFileReplacing and come back as
// one string, with no document written or rebuilt. What the other takes beyond this is the cost of
// the stream form.
void WriteAndReadSameBytes(benchmark::State& state) {
  Prepare();
  const BenchFolder folder;
  const std::string path = folder.Path() + "/odhad.pos";
  TMemoryStream stream;
  LargeAppraisal()->Write(&stream);
  const AnsiString bytes = stream.Bytes();
  for (auto _ : state) {
    SaveFileReplacing(path.c_str(), bytes);
    benchmark::DoNotOptimize(FileBytes(path));
  }
  state.counters["MB"] = double(bytes.size()) / (1 << 20);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(WriteAndReadSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
