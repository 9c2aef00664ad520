// Stands in for libFuzzer in the normal build: hands every file of the given folders, and
// every file given itself, to the harness of the named reader once, so that the tests replay
// each corpus. A fault shows as a crash, an exception or a run that never ends.
//
//   taxaro_fuzz_replay <reader> <folder or file>...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "ReplayHarnesses.h"
#include "core/data/KXUnresolvedPaths.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

const ReplayHarness* HarnessOf(std::string_view reader) {
  for (const ReplayHarness& harness : ReplayHarnesses())
    if (reader == harness.Reader) return &harness;
  return nullptr;
}

std::vector<std::filesystem::path> InputsOf(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path given(argv[i]);
    if (!std::filesystem::is_directory(given)) {
      inputs.push_back(given);
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(given))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// The input in a buffer of exactly its size, so that a read past its end is one past the
// allocation.
std::vector<std::uint8_t> Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A record path that does not resolve stops the replay, as it fails a test in the test programs:
// the program answers it with a fallback, so it shows nowhere else.
void AbortOnUnresolvedPath(const char* className, const char* path, std::uint8_t requested) {
  std::fprintf(stderr, "the record path \"%s\" does not resolve in the class %s (requested type %d)\n", path,
               className, int(requested));
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  const ReplayHarness* harness = argc > 1 ? HarnessOf(argv[1]) : nullptr;
  if (harness == nullptr) {
    std::fprintf(stderr, "usage: %s <reader> <folder or file>...\nreaders:", argv[0]);
    for (const ReplayHarness& known : ReplayHarnesses()) std::fprintf(stderr, " %s", known.Reader);
    std::fprintf(stderr, "\n");
    return 1;
  }
  const std::vector<std::filesystem::path> inputs = InputsOf(argc, argv);
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 1;
  }
  SetUnresolvedPathHook(&AbortOnUnresolvedPath);
  LLVMFuzzerInitialize(&argc, &argv);
  for (const auto& path : inputs) {
    const std::vector<std::uint8_t> bytes = Load(path);
    std::fprintf(stderr, "%s\n", path.filename().c_str());
    harness->TestOneInput(bytes.data(), bytes.size());
  }
  std::printf("replayed %zu inputs\n", inputs.size());
  return 0;
}
