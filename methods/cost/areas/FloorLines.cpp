/*
 * Works on a list of floor lines in which neighbouring lines with the same "Idx" form one storey.
 * A row outside the list yields no line, so the functions can be asked about the row before the
 * first or after the last.
 */
#include "methods/cost/areas/FloorLines.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

namespace {

TKXDataObject* FloorLineAt(TKXList* lines, int row) {
  if (!lines || row < 0 || row >= lines->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(lines->GetItem(std::uint16_t(row))->GetInternalData());
}

}  // namespace

// Runs 0, 1, 2 and back to 0; a value above 2 also returns to 0.
std::uint8_t NextFloorKind(std::uint8_t kind) { return kind < 2 ? std::uint8_t(kind + 1) : 0; }

// The first row has no line above it and so never continues a storey.
bool ContinuesStorey(TKXList* lines, int row) {
  TKXDataObject* line = FloorLineAt(lines, row);
  TKXDataObject* above = FloorLineAt(lines, row - 1);
  return line && above && line->GetByte("Idx") == above->GetByte("Idx");
}

void NumberInsertedLine(TKXList* lines, int position, bool isCopy) {
  TKXDataObject* line = FloorLineAt(lines, position);
  if (!line) return;
  // A copy placed under a line of its own storey stays in that storey. Any other line gets a
  // number from the count, which already includes it: inserted as the fourth line, it gets 5.
  if (isCopy && position > 0 && ContinuesStorey(lines, position)) return;
  line->SetByte("Idx", std::uint8_t(lines->GetCount() + 1));
}

void EmptySplitPart(TKXList* lines, int row) {
  TKXDataObject* part = FloorLineAt(lines, row);
  if (!part) return;
  if (TKXList* rooms = part->GetList("Jednotky")) rooms->Clear(true);
  part->SetDouble("UPlocha", KX_NaN);
  part->SetDouble("PPlocha", KX_NaN);
}

// Returns the row after the storey, where a caller can go on. With "Idx" 1, 1, 1, 2 and row 0,
// rows 1 and 2 take the name and the result is 3.
int CopyNameAlongStorey(TKXList* lines, int row) {
  TKXDataObject* line = FloorLineAt(lines, row);
  if (!line) return row + 1;
  int next = row + 1;
  while (ContinuesStorey(lines, next)) {
    FloorLineAt(lines, next)->SetString("Nazev", line->GetString("Nazev"));
    ++next;
  }
  return next;
}
