#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <vector>

// The menu offers as many suggestions as the speller's answer buffer of 256 bytes held: each
// word with its terminating zero, and one more zero after the last.
inline constexpr std::size_t kSuggestionBufferSize = 256;

// The leading suggestions that fit the buffer; empty words end the list as they ended it.
std::vector<AnsiString> FitSuggestionBuffer(const std::vector<AnsiString>& suggestions,
                                            std::size_t bufferSize = kSuggestionBufferSize);
