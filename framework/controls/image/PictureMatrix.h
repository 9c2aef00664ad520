#pragma once

#include <cstdint>

// The resolution a host gives the picture panel when asked: dots per inch, 300 unless changed.
struct TPictureMatrix {
  std::int32_t Resolution = 300;
};
