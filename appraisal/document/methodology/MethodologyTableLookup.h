#pragma once

#include "appraisal/document/methodology/MethodologyTables.h"

#include <cstddef>
#include <cstdint>

namespace methodologytables {

// The row of the exact code, else the first row of the code's group, else the end row. Rows
// after the end row are never read; a table without its end row answers its last row.
template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], std::int16_t code, std::int16_t endCode) {
  for (const Row& row : rows) {
    if (row.code == endCode) break;
    if (row.code == code) return &row;
  }
  const std::int64_t group = MethodologyGroup(code);
  for (const Row& row : rows) {
    if (row.code == endCode) return &row;
    if (row.code == group) return &row;
  }
  return &rows[N - 1];
}

}  // namespace methodologytables
