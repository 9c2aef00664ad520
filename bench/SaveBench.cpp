// A durable save of a small and of a large file, and one settings value set in a store that
// already holds a thousand: each costs one sync of the file and one of its folder, so the
// times follow the disk's sync time rather than the size of what is saved.
#include "BenchFolder.h"

#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/registry/RegistryStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void SaveFile(benchmark::State& state) {
  const BenchFolder folder;
  const std::string bytes(std::size_t(state.range(0)), 'x');
  const std::string target = folder.Path() + "/odhad.pos";
  for (auto _ : state) SaveFileReplacing(target, bytes);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(SaveFile)->Arg(10 << 10)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void SetSettingsValue(benchmark::State& state) {
  const BenchFolder folder;
  SetRegistryFolder(folder.Path());
  HKEY key = nullptr;
  RegCreateKeyEx(HKEY_CURRENT_USER, "Bench", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                 nullptr);
  const std::string text = "C:\\Data\\Odhady\\odhad.pos";
  // The thousand values in one save.
  reg::CurrentStore().Modify(reg::kCurrentUser, [&](reg::TRegKey& tree, bool& changed) -> LONG {
    reg::TRegKey& bench = *tree.FindSubkey("Bench");
    for (int i = 0; i < 1000; ++i) bench.values.push_back({"Value" + std::to_string(i), REG_SZ, text});
    changed = true;
    return ERROR_SUCCESS;
  });
  for (auto _ : state)
    RegSetValueEx(key, "Value500", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()), DWORD(text.size()));
  RegCloseKey(key);
  SetRegistryFolder("");
}
BENCHMARK(SetSettingsValue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
