#pragma once

#include <cstdint>

// How a text sits in its box: the panels' captions and the sheet's headers and cells.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
