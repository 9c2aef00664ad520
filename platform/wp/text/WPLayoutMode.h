#pragma once

#include <cstdint>

// How an editor lays out its text: as one long page, as pages with gaps between them, or as
// whole pages.
enum TWPLayoutMode : std::uint8_t { wplayNormal, wplayPageGap, wplayFullLayout };
