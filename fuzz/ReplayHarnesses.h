#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A harness of the replay program: the reader it feeds and its entry point.
struct ReplayHarness {
  const char* Reader;
  int (*TestOneInput)(const std::uint8_t* data, std::size_t size);
};

// Every harness registered in CMakeLists.txt, in the order of registration.
std::span<const ReplayHarness> ReplayHarnesses();
