#pragma once

#include <cstddef>

// Writes every byte to the descriptor, resuming after interruptions and short writes.
// 0, or the errno of the failure.
int WriteAll(int fd, const char* data, std::size_t size);
