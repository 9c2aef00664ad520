// The user's text stack of 5,000 snippets: loading its index at start-up, and saving one
// changed snippet, which writes that snippet's text and the index behind the old blocks
// rather than the whole file.
#include "BenchFolder.h"

#include "platform/rtl/files/Stream.h"
#include "report/texts/TextStackFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kStackItems = 5000;

// A user's stack of 5,000 snippets of about 2 kB of RTF each, saved in the folder.
void WriteStack(const std::string& folder) {
  TTextStackFile stack(folder + "/", folder + "/");
  stack.Load();
  const std::string text = "{\\rtf1\\ansi " + std::string(2000, 'x') + "}";
  for (int i = 0; i < kStackItems; ++i) {
    TPolozkaZasobniku item;
    item.Name = "Text " + std::to_string(i);
    item.Shortcut = "t" + std::to_string(i);
    item.Context = std::uint16_t(700 + i % 20);
    item.TimeStamp = 1;
    item.Modified = true;
    item.Text = std::make_unique<TMemoryStream>();
    item.Text->WriteBuffer(text.data(), text.size());
    item.Size = std::uint32_t(text.size());
    stack.AddItem(std::move(item));
  }
  stack.Save();
}

void LoadTextStack(benchmark::State& state) {
  const BenchFolder folder;
  WriteStack(folder.Path());
  for (auto _ : state) {
    TTextStackFile stack(folder.Path() + "/", folder.Path() + "/");
    stack.Load();
    benchmark::DoNotOptimize(stack.Count());
  }
}
BENCHMARK(LoadTextStack)->Unit(benchmark::kMillisecond);

void SaveOneChangedText(benchmark::State& state) {
  const BenchFolder folder;
  WriteStack(folder.Path());
  TTextStackFile stack(folder.Path() + "/", folder.Path() + "/");
  stack.Load();
  const std::string text = "{\\rtf1\\ansi Zmena}";
  for (auto _ : state) {
    TPolozkaZasobniku& item = stack.GetItem(kStackItems / 2);
    item.Text = std::make_unique<TMemoryStream>();
    item.Text->WriteBuffer(text.data(), text.size());
    item.Size = std::uint32_t(text.size());
    item.Modified = true;
    stack.Save();
  }
}
BENCHMARK(SaveOneChangedText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
