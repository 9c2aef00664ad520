#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The places (row and column, from 1) of the logical values on the named sheet (UTF-8) of an
// .xls workbook's bytes, read from the sheet's BIFF8 records: FreeXL reads them as whole
// numbers. The compound file and its records come from outside: every sector, chain and record
// is checked against the bytes there are, and a workbook that cannot be walked gives no places.
std::set<std::pair<std::uint32_t, std::uint32_t>> XlsLogicalCells(std::string_view bytes, const std::string& sheet);
