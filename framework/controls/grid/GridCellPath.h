#pragma once

#include "GridTypes.h"

#include "platform/rtl/text/AnsiString.h"

// The data path of a grid cell: for a vector grid the grid's path, the column's path, ".#" and
// the row (the column names a vector, the row its slot); for the sequence kinds the grid's
// path, ".#", the row, "." and the column's path (element of the list, then its item). An empty
// column path gives an empty path.
AnsiString ComposeCellPath(const AnsiString& gridReference, const AnsiString& columnReference, eGridType type,
                           int row);
