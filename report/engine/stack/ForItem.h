#pragma once

#include <cstdint>

// How the engine calls a loop function: to start the loop, to answer a name inside its body,
// or to move to the next element.
enum TForFceMode : std::uint8_t {
  fmStart = 0,
  fmLookup = 1,
  fmNext = 2,
};

// The state of one running "for". The texts are the command's own tokens, which the template
// keeps alive for as long as the loop runs.
struct TForItem {
  // The command's last token: the list's name for the default loop, free text for a
  // registered loop function.
  const char* argument = nullptr;
  // The command's first token; inside the body it answers the repetition's number from 1.
  const char* counterName = nullptr;
  // Left to the loop function; the default loop keeps its TKXList here.
  void* list = nullptr;
  // The current element, counted from 0.
  std::int32_t index = 0;
  // Left to the loop function.
  std::int32_t spare = 0;
  std::uint32_t count = 0;
  // Where the "for" command's marker stands in the template.
  std::int32_t start = 0;
};
