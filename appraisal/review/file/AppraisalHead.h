#pragma once

#include <string_view>

// Whether the first bytes of a file are those of an appraisal file: one this program reads, or
// one it refuses with a word of its own (made by an older program of the series, for TXR3000,
// or for another program of the maker). The reading itself checks the rest.
bool HeadsAnAppraisal(std::string_view head);
