/*
 * Keeps floor lines grouped into storeys: neighbouring lines with equal "Idx" belong together, so
 * numbering, splitting and renaming all depend on a line's place in the list. Rows are read
 * through FloorLineAt, which answers null beyond either end, so the neighbour tests need no bounds
 * checks of their own. A new line must already be in the list when NumberInsertedLine is called,
 * since its row is found by pointer.
 */
#include "appraisal/methods/cost/areas/FloorLines.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

namespace {

constexpr int kEmptyIdx = 255;

TKXDataObject* FloorLineAt(TKXList* lines, int row) {
  if (!lines || row < 0 || row >= lines->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(lines->GetItem(std::uint16_t(row))->GetInternalData());
}

int FloorLineRow(TKXList* lines, const TKXDataObject* line) {
  for (int row = 0; lines && line && row < lines->GetCount(); ++row)
    if (FloorLineAt(lines, row) == line) return row;
  return -1;
}

bool SharesNeighboursIdx(TKXList* lines, int row, int number) {
  for (const int neighbour : {row - 1, row + 1}) {
    TKXDataObject* line = FloorLineAt(lines, neighbour);
    if (line && line->GetByte("Idx") == number) return true;
  }
  return false;
}

// The highest "Idx" of the other lines; an empty one does not count.
int HighestIdx(TKXList* lines, int skippedRow) {
  int highest = 0;
  for (int row = 0; row < lines->GetCount(); ++row) {
    const std::uint8_t idx = FloorLineAt(lines, row)->GetByte("Idx");
    if (row != skippedRow && idx != kEmptyIdx && idx > highest) highest = idx;
  }
  return highest;
}

}  // namespace

std::uint8_t NextFloorKind(std::uint8_t kind) { return kind < 2 ? std::uint8_t(kind + 1) : 0; }

bool ContinuesStorey(TKXList* lines, int row) {
  TKXDataObject* line = FloorLineAt(lines, row);
  TKXDataObject* above = FloorLineAt(lines, row - 1);
  return line && above && line->GetByte("Idx") == above->GetByte("Idx");
}

void NumberInsertedLine(TKXList* lines, TKXDataObject* line, bool isCopy) {
  const int row = FloorLineRow(lines, line);
  if (row < 0) return;
  if (isCopy && row > 0 && ContinuesStorey(lines, row)) return;
  int number = lines->GetCount() + 1;
  if (SharesNeighboursIdx(lines, row, number)) number = HighestIdx(lines, row) + 1;
  // 255 is the empty "Idx"; past it any number that neither neighbour has will do.
  if (number >= kEmptyIdx) number = 1;
  while (SharesNeighboursIdx(lines, row, number)) ++number;
  // The number is below 255 here: a restart at 1 has two neighbours to pass at most and ends at 3
  // or lower, so the cast loses nothing.
  line->SetByte("Idx", std::uint8_t(number));
}

void EmptySplitPart(TKXList* lines, int row) {
  TKXDataObject* part = FloorLineAt(lines, row);
  if (!part) return;
  if (TKXList* rooms = part->GetList("Jednotky")) rooms->Clear(true);
  part->SetDouble("UPlocha", KX_NaN);
  part->SetDouble("PPlocha", KX_NaN);
}

int CopyNameAlongStorey(TKXList* lines, int row) {
  TKXDataObject* line = FloorLineAt(lines, row);
  if (!line) return row + 1;
  int next = row + 1;
  // Each line is compared with the one above it. For "Idx" 1, 1, 1, 2 and row 0, rows 1 and 2 are
  // renamed and 3 is returned.
  while (ContinuesStorey(lines, next)) {
    FloorLineAt(lines, next)->SetString("Nazev", line->GetString("Nazev"));
    ++next;
  }
  return next;
}
