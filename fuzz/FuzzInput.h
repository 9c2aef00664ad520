#pragma once

#include <cstddef>
#include <cstdint>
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

// Stops the run so that the fuzzer reports the input: what was read broke a promise that
// no sanitizer watches.
[[noreturn]] void Broken(const char* what);
