/*
 * Builds the text path that ties a grid cell to its data.
 */
#include "GridCellPath.h"

#include <string>

AnsiString ComposeCellPath(const AnsiString& gridReference, const AnsiString& columnReference, eGridType type,
                           int row) {
  if (columnReference.empty()) return AnsiString();
  const std::string index = ".#" + std::to_string(row);
  if (type == rtVector) return gridReference + columnReference + index;
  // Grid "L", column "x", row 2: "L.#2.x" here, "Lx.#2" for a vector.
  return gridReference + index + "." + columnReference;
}
