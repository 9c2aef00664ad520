#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TMemoryStream;

// What every harness shares: the harness's bytes in the forms the readers take. Linked
// beside it comes the start-up that the fuzzer calls before the first input: every class is
// registered, as the program's start-up does, the application object is made on the offscreen
// platform, and message boxes are answered silently with their default button.

std::string_view BytesOf(const std::uint8_t* data, std::size_t size);

// Takes the first byte off the input: it chooses among a harness's ways of reading. An
// empty input chooses 0.
std::uint8_t TakeSelector(std::string_view& bytes);

// Replaces the stream's content with the bytes and rewinds it.
void Fill(TMemoryStream& stream, std::string_view bytes);

// The run's own folder under the temporary folder, made at the first call and removed with
// everything in it as the process ends, for a harness whose reader takes files.
const std::string& FuzzFolder();

// Stops the run so that the fuzzer reports the input: what was read broke a promise that
// no sanitizer watches.
[[noreturn]] void Broken(const char* what);

// Opens a harness's entry point, `data` and `size` its parameters. A libFuzzer program has one
// harness and calls LLVMFuzzerTestOneInput; the replay program links every harness and compiles
// them in batches, so there the entry point takes the name of the reader it feeds (the one
// taxaro_add_fuzzer registers), by which the replay table calls it. A harness keeps its helpers
// and its entry point in a namespace named after its file, since the harnesses of a batch share
// one anonymous namespace and their helpers' names repeat from harness to harness.
#ifdef TAXARO_FUZZ_REPLAY
#define TAXARO_FUZZ_ENTRY(reader) extern "C" int TaxaroReplay_##reader(const std::uint8_t* data, std::size_t size)
#else
#define TAXARO_FUZZ_ENTRY(reader) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif
